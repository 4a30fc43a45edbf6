// The aids a person may turn on: off until asked for, on from the start
// where asked for or remembered, and remembered only where a person chose.
#include "Form.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class AidedForm : public Form {
public:
    AidedForm()
        : Form("Skrzevid", {0, 0, 887, 523}, White)
    {
        // Both hooks are set before a test touches the form, so `remembered` holds what was
        // reported for storing, in order, and `shown` counts the calls of the other hook.
        OnAidChosen = [this](const std::string& key, bool on) { remembered.emplace_back(key, on); };
        OnAids = [this] { ++shown; };
    }
    std::vector<std::pair<std::string, bool>> remembered;
    int shown = 0;
};

} // namespace

TEST(FormAids, OffUntilAskedForAndEachAToggleOfItsOwn)
{
    AidedForm form;
    const std::pair<Command, Key> aids[] = {
        {Command::Labels, Key::L}, {Command::Caption, Key::D}, {Command::Voice, Key::V}};
    for (const auto& [aid, key] : aids) {
        EXPECT_FALSE(form.aidOn(aid));
        EXPECT_TRUE(Form::isToggle(aid));
        EXPECT_TRUE(form.keyPress({key}));
        EXPECT_TRUE(form.aidOn(aid)) << aidOf(aid)->name;
        EXPECT_TRUE(form.isOn(aid));
        // The last flag marks a key's auto-repeat. The form still answers true, so the press
        // counts as handled, but the aid must stay as the first press left it.
        EXPECT_TRUE(form.keyPress({key, false, false, false, false, true}));
        EXPECT_TRUE(form.aidOn(aid)) << "a held key toggles once";
    }
    // Six presses, three of them repeats, give three calls and three remembered entries: a repeat
    // reports nothing.
    EXPECT_EQ(form.shown, 3);
    EXPECT_EQ(form.remembered,
              (std::vector<std::pair<std::string, bool>>{{"labels", true}, {"caption", true}, {"voice", true}}));
    EXPECT_FALSE(form.keyPress({Key::L, false, true}));  // Ctrl+L is not the program's
    // Labels was on from its key, so the command turns it off, and the choice is reported as
    // false: switching off is remembered too.
    EXPECT_TRUE(form.perform(Command::Labels));
    EXPECT_FALSE(form.aidOn(Command::Labels));
    EXPECT_EQ(form.remembered.back(), (std::pair<std::string, bool>{"labels", false}));
}

TEST(FormAids, AtStartAskedForElseRememberedElseOffAndOnlyAChoiceIsRemembered)
{
    const struct {
        bool asked;
        std::optional<bool> stored;
        bool on;
        // Empty means that nothing is reported, which differs from reporting false.
        std::optional<bool> remembered;
    } cases[] = {
        {false, std::nullopt, false, std::nullopt},
        {false, false, false, std::nullopt},
        {false, true, true, std::nullopt},
        {true, std::nullopt, true, true},
        {true, false, true, true},
        {true, true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        AidedForm form;
        // `asked` false means only that nobody asked, so a stored true still turns the aid on.
        // Asked for over a stored false, it comes on and true is reported; with true stored
        // already, nothing is.
        form.startAid(Command::Caption, c.asked, c.stored);
        EXPECT_EQ(form.aidOn(Command::Caption), c.on) << c.asked << " " << c.stored.value_or(-1);
        if (c.remembered)
            EXPECT_EQ(form.remembered, (std::vector<std::pair<std::string, bool>>{{"caption", *c.remembered}}));
        else
            EXPECT_TRUE(form.remembered.empty());
        // Starting one aid must leave the other two as they were.
        EXPECT_FALSE(form.aidOn(Command::Labels));
        EXPECT_FALSE(form.aidOn(Command::Voice));
    }
}
