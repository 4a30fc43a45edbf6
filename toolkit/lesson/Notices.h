// The line under the form: what a start could not use, and a picture that
// did not reach the clipboard, in the language spoken; the newest first.
#pragma once

#include "Commands.h"

#include <optional>
#include <string>
#include <vector>

// A line under the form, and the command it offers, if any.
struct Notice {
    std::string text;
    std::optional<Command> offer;

    friend bool operator==(const Notice&, const Notice&) = default;
};

class Notices {
public:
    // Parameters of a start that could not be used, as given ("zoom=7").
    void badParameters(const std::vector<std::string>& given) { m_badParameters = given; }
    // The picture did not reach the clipboard, or was asked for again.
    void pictureNotCopied(bool notCopied) { m_pictureNotCopied = notCopied; }

    // Empty where there is nothing to say.
    [[nodiscard]] Notice now(const CommandTexts& texts) const;

private:
    std::vector<std::string> m_badParameters;
    bool m_pictureNotCopied = false;
};
