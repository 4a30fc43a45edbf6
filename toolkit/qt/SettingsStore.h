// The desktop's store of a person's choices: the person's own configuration
// (~/.config/<name>/<name>.conf), through QSettings. Reading it writes
// nothing; only a choice does.
#pragma once

#include "ChoiceStore.h"

#include <QString>

class SettingsStore : public ChoiceStore {
public:
    // `name`: the program's settings name, "skrzevid".
    explicit SettingsStore(const std::string& name);

    [[nodiscard]] std::optional<std::string> read(const std::string& name) const override;
    void write(const std::string& name, const std::string& value) override;

private:
    QString m_name;
};
