// The page's store of a person's choices: the browser's local storage for
// the page's origin, each choice under the program's settings name
// ("skrzevid.language"). Where the browser allows no storage, nothing is
// kept and nothing is read.
#pragma once

#include "ChoiceStore.h"

#include <string>

class LocalStore : public ChoiceStore {
public:
    // `name`: the program's settings name, "skrzevid".
    explicit LocalStore(std::string name);

    [[nodiscard]] std::optional<std::string> read(const std::string& name) const override;
    void write(const std::string& name, const std::string& value) override;

private:
    std::string m_prefix;
};
