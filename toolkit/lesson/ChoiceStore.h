// What a person chose, kept from one start to the next: the language, each
// aid on or off, and the zoom. A front end gives the store (the desktop's settings
// file, the browser's local storage), which keeps texts under names;
// which names, and how each choice is written, is decided once, here
// (Choices). Nothing is written but what a person chose.
#pragma once

#include "Aids.h"

#include <optional>
#include <string>

class ChoiceStore {
public:
    virtual ~ChoiceStore() = default;
    // Nothing where nothing is kept, or the store cannot be read.
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& name) const = 0;
    virtual void write(const std::string& name, const std::string& value) = 0;
};

// The choices in a store, if there is one: a start without one remembers nothing.
class Choices {
public:
    void use(ChoiceStore* store) { m_store = store; }

    // The language's code; empty where none is kept.
    [[nodiscard]] std::string language() const;
    [[nodiscard]] std::optional<bool> aid(const Aid& aid) const;
    // A whole zoom in a window; none where none is kept.
    [[nodiscard]] std::optional<int> zoom() const;

    void keepLanguage(const std::string& code);
    void keepAid(const Aid& aid, bool on);
    void keepZoom(std::optional<int> zoom);  // none: the default

private:
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;
    void write(std::string_view name, const std::string& value);

    ChoiceStore* m_store = nullptr;
};
