// The aids a person may turn on: off until asked for, on from the start
// where asked for or kept, and kept only where a person chose, in the one
// encoding of the store.
#include "Form.h"
#include "MemoryStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A form whose lesson is started in the constructor against a store of its own, so a test sees
// what the start alone turned on and wrote. The store is taken by value: writes land in the
// member, not in the caller's copy.
class AidedForm : public Form {
public:
    explicit AidedForm(MemoryStore kept = {}, const StartOptions& asked = {})
        : Form("Skrzevid", {0, 0, 887, 523}, White)
        , store(std::move(kept))
    {
        // Set before the start, so a call made during it would be counted too; `shown` is already
        // 0, as member initialisers run before this body.
        lesson().OnAids = [this] { ++shown; };
        lesson().start(asked, &store);
    }
    MemoryStore store;
    int shown = 0;
};

using Writes = std::vector<std::pair<std::string, std::string>>;

} // namespace

TEST(FormAids, OffUntilAskedForAndEachAToggleOfItsOwn)
{
    AidedForm form;
    const std::pair<Command, Key> aids[] = {
        {Command::Labels, Key::L}, {Command::Caption, Key::D}, {Command::Voice, Key::V}};
    for (const auto& [aid, key] : aids) {
        EXPECT_FALSE(form.lesson().aidOn(aid));
        EXPECT_TRUE(Lesson::isToggle(aid));
        EXPECT_TRUE(form.keyPress({key}));
        EXPECT_TRUE(form.lesson().aidOn(aid)) << aidOf(aid)->name;
        EXPECT_TRUE(form.lesson().isOn(aid));
        // The last field marks a repeat: the press is still taken as the program's, but the aid
        // stays on.
        EXPECT_TRUE(form.keyPress({key, false, false, false, false, true}));
        EXPECT_TRUE(form.lesson().aidOn(aid)) << "a held key toggles once";
    }
    // Six presses were taken, but only the three that toggled may call the handler or write.
    EXPECT_EQ(form.shown, 3);
    EXPECT_EQ(form.store.written, (Writes{{"labels", "true"}, {"caption", "true"}, {"voice", "true"}}));
    // The refused Ctrl+L leaves the labels on, so the command below turns them off, which is kept
    // as "false" rather than dropped from the store.
    EXPECT_FALSE(form.keyPress({Key::L, false, true}));  // Ctrl+L is not the program's
    EXPECT_TRUE(form.lesson().perform(Command::Labels));
    EXPECT_FALSE(form.lesson().aidOn(Command::Labels));
    EXPECT_EQ(form.store.written.back(), (std::pair<std::string, std::string>{"labels", "false"}));
}

TEST(FormAids, AtStartAskedForElseRememberedElseOffAndOnlyAChoiceIsRemembered)
{
    // What a store holds: as written now, as the page once wrote it, or
    // something that is no choice.
    const struct {
        bool asked;
        std::optional<std::string> stored;
        bool on;
        // No value means that nothing may be written. Asked for over a stored "0", the aid is
        // written as "true"; a stored "1" turns it on but is not rewritten.
        std::optional<std::string> written;
    } cases[] = {
        {false, std::nullopt, false, std::nullopt},
        {false, "false", false, std::nullopt},
        {false, "true", true, std::nullopt},
        {false, "1", true, std::nullopt},
        {false, "0", false, std::nullopt},
        {false, "maybe", false, std::nullopt},
        {true, std::nullopt, true, "true"},
        {true, "false", true, "true"},
        {true, "0", true, "true"},
        {true, "true", true, std::nullopt},
    };
    for (const auto& c : cases) {
        MemoryStore kept;
        // No entry at all is a case apart from an entry that is no choice, such as "maybe"; both
        // end with the aid off.
        if (c.stored)
            kept.kept["caption"] = *c.stored;
        StartOptions asked;
        if (c.asked)
            asked.aids = {Command::Caption};
        const AidedForm form(kept, asked);
        const std::string what = std::to_string(c.asked) + " " + c.stored.value_or("none");
        EXPECT_EQ(form.lesson().aidOn(Command::Caption), c.on) << what;
        if (c.written)
            EXPECT_EQ(form.store.written, (Writes{{"caption", *c.written}})) << what;
        else
            EXPECT_TRUE(form.store.written.empty()) << what;
        // Only the caption is asked for or stored in these rows, so the other two aids must stay
        // off.
        EXPECT_FALSE(form.lesson().aidOn(Command::Labels));
        EXPECT_FALSE(form.lesson().aidOn(Command::Voice));
    }
}
