// A store of choices in memory, in place of a front end's settings: what a
// start finds there, and every write, in order.
#pragma once

#include "ChoiceStore.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class MemoryStore : public ChoiceStore {
public:
    MemoryStore() = default;
    explicit MemoryStore(std::map<std::string, std::string> kept)
        : kept(std::move(kept))
    {
    }

    [[nodiscard]] std::optional<std::string> read(const std::string& name) const override
    {
        const auto it = kept.find(name);
        return it == kept.end() ? std::nullopt : std::optional(it->second);
    }
    void write(const std::string& name, const std::string& value) override
    {
        kept[name] = value;
        written.emplace_back(name, value);
    }

    std::map<std::string, std::string> kept;
    std::vector<std::pair<std::string, std::string>> written;
};
