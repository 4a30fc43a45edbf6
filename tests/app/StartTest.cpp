// A start at a chosen view: reached as the arrows reach it, paused on the
// state's first picture; the view's address starts the same view again; the
// picture's name and the line under the form.
#include "FormFixture.h"
#include "Languages.h"
#include "MemoryStore.h"
#include "../animation/SceneState.h"

#include <string>
#include <vector>

namespace {

// The command line, the address written and the address read back all go by this one description,
// so they agree on names and allowed voltages.
const ProgramInfo Program{"Skrzevid", "id", "1.0", languageCodes(), "voltage",
                          {BiasVoltages.begin(), BiasVoltages.end()}};

StartOptions asked(const std::vector<std::string>& arguments)
{
    // A refused argument fails the test but the options are still returned, because the fatal
    // ASSERT macros cannot be used in a function that returns a value.
    const StartRequest request = readCommandLine(arguments, Program);
    EXPECT_TRUE(request.problems.empty());
    return request.options;
}

// Another window, driven by hand; the dash phase is shared, so each run
// starts from the same one.
struct Window {
    Window()
    {
        // Form1 is global and Window has no destructor of its own to put it back, so a test that
        // opens a Window must point Form1 at the fixture's form again before it ends.
        Form1 = &form;
        form.create();
    }
    TForm1 form;
};

} // namespace

using StartTest = FormFixture;

TEST_F(StartTest, AVoltageIsReachedAsTheArrowsReachItAndPausedOnItsFirstPicture)
{
    const struct {
        int position;
        void (TForm1::*tick)(Component*);
    } states[] = {{-1, &TForm1::Timer1Timer}, {1, &TForm1::Timer2Timer}, {3, &TForm1::Timer3Timer}};
    for (const auto& state : states) {
        // Saved before the first window is stepped and ticked, and put back before the second one
        // starts, so that both scenes are compared from the same dash phase.
        const int phase = Phase;
        Window stepped;
        // One key press for each state on the way: position 3 takes three presses of Right,
        // position -1 one of Left.
        while (stepped.form.ScrollBar1->Position != state.position)
            stepped.form.keyPress({state.position > 0 ? Key::Right : Key::Left});
        const SceneState first = sceneState(stepped.form);
        (stepped.form.*state.tick)(nullptr);
        const SceneState second = sceneState(stepped.form);

        Phase = phase;
        Window started;
        // Positions begin at -1 and the voltages at index 0, hence the + 1: position -1 takes
        // BiasVoltages[0] and position 3 takes BiasVoltages[4].
        started.form.lesson().start(
            asked({"--voltage", valueText(BiasVoltages[state.position + 1]), "--paused", "--zoom", "2"}), nullptr);
        EXPECT_EQ(sceneState(started.form), first) << state.position;
        EXPECT_TRUE(started.form.clock().paused());
        EXPECT_EQ(started.form.lesson().zoom(), 2);
        EXPECT_EQ(started.form.clock().nextWakeUp(), std::nullopt) << "it stays still";
        started.form.lesson().perform(Command::Step);  // the state's first tick
        EXPECT_EQ(sceneState(started.form), second) << state.position;
    }
    // Both windows of each round are destroyed by now, so Form1 would otherwise be left pointing
    // at a dead form.
    Form1 = &form();
}

TEST_F(StartTest, AStartTakesWhatIsAskedElseWhatWasKept)
{
    TForm1& f = form();
    // Labels are only kept, so they come on; the caption is kept as off but asked for, and the
    // request wins; the voice is in neither and stays off.
    MemoryStore kept({{"language", "en"}, {"labels", "true"}, {"caption", "false"}});
    f.lesson().start(asked({"--slow", "--caption"}), &kept);
    EXPECT_EQ(f.lesson().language().code, "en");
    EXPECT_TRUE(f.lesson().aidOn(Command::Labels));
    EXPECT_TRUE(f.lesson().aidOn(Command::Caption));
    EXPECT_FALSE(f.lesson().aidOn(Command::Voice));
    EXPECT_TRUE(f.clock().slow());
    EXPECT_FALSE(f.clock().paused());
    EXPECT_EQ(f.ScrollBar1->Position, 0);
    EXPECT_EQ(f.lesson().zoom(), 1);
}

TEST_F(StartTest, TheViewsAddressStartsTheSameView)
{
    TForm1& f = form();
    f.keyPress({Key::Left});
    f.lesson().perform(Command::Pause);
    f.lesson().perform(Command::ZoomIn);
    f.lesson().perform(Command::Language);
    f.lesson().perform(Command::Labels);
    const StartOptions view = f.lesson().view();
    const std::string query = addressQuery(view, Program);
    // The order is the address's own, not that of the commands above: the language was changed
    // before the labels, but zoom was changed after the pause. Switches that are on appear as a
    // bare name.
    EXPECT_EQ(query, "voltage=-0.1&paused&zoom=2&lang=en&labels");

    std::vector<AddressParameter> parameters;
    // The added separator ends the last parameter like the others, so the loop needs no special
    // case for it.
    std::string rest = query + "&";
    for (std::size_t at; (at = rest.find('&')) != std::string::npos; rest.erase(0, at + 1)) {
        const std::string pair = rest.substr(0, at);
        const auto equals = pair.find('=');
        // "zoom=2" splits into "zoom" and "2". "paused" has no equals sign, so substr up to npos
        // takes the whole word and the value is nullopt, which differs from an empty value.
        parameters.emplace_back(pair.substr(0, equals),
                                equals == std::string::npos ? std::nullopt : std::optional(pair.substr(equals + 1)));
    }
    Window opened;
    // Without a store, nothing kept can supply a setting that the address failed to carry.
    opened.form.lesson().start(readAddress(parameters, Program).options, nullptr);
    EXPECT_EQ(opened.form.lesson().view(), view);
    Form1 = &f;
}

TEST_F(StartTest, TakingThePictureOutIsOfferedWhereTheFrontEndCanAndNamedAfterTheState)
{
    TForm1& f = form();
    // Asks for the help anew on each call, so the rows before and after the handlers are set can
    // be compared.
    const auto helpRows = [&] {
        std::vector<std::string> keys;
        for (const auto& [k, what] : f.lesson().help().keys)
            keys.push_back(k);
        return keys;
    };
    EXPECT_FALSE(f.lesson().isOffered(Command::CopyPicture));
    EXPECT_FALSE(f.lesson().perform(Command::CopyPicture));
    EXPECT_FALSE(f.keyPress({Key::C, false, true})) << "Ctrl+C goes on where the program cannot copy";
    const auto before = helpRows();
    EXPECT_EQ(std::count(before.begin(), before.end(), "Ctrl+C"), 0);

    int copied = 0;
    int saved = 0;
    // Setting the handler is what makes the command available; until then it is refused, its key
    // is not consumed and the help omits it.
    f.lesson().OnCopyPicture = [&] { ++copied; };
    f.lesson().OnSavePicture = [&] { ++saved; };
    EXPECT_TRUE(f.keyPress({Key::C, false, true}));
    EXPECT_TRUE(f.keyPress({Key::S, false, true}));
    EXPECT_FALSE(f.clock().slow()) << "Ctrl+S is not S";
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(saved, 1);
    const auto rows = helpRows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Ctrl+C"), 1);
    EXPECT_FALSE(f.lesson().isOffered(Command::CopyLink)) << "a desktop has no address";

    EXPECT_EQ(f.lesson().PictureFile, "skrzevid-0V.png");
    f.keyPress({Key::Right});
    // The name follows the state and the language at once, with no save in between; the decimal
    // sign is a comma in Czech and a point in English.
    EXPECT_EQ(f.lesson().PictureFile, "skrzevid-0,2V.png");
    f.lesson().perform(Command::Language);
    EXPECT_EQ(f.lesson().PictureFile, "skrzevid-0.2V.png");
}

TEST_F(StartTest, TheLineUnderTheFormSaysWhatCouldNotBeUsedAndOffersTheFile)
{
    TForm1& f = form();
    EXPECT_EQ(f.lesson().notice(), Notice{});
    f.lesson().noticeBadParameters({"zoom=7", "voltage=0.3"});
    EXPECT_EQ(f.lesson().notice().text,
              "Adresa stránky obsahuje zoom=7, voltage=0.3, což není možné, a proto se program otevřel bez toho.");
    // The notice already on show is worded again in the new language, while the list of refused
    // parameters stays as it was.
    f.lesson().perform(Command::Language);
    EXPECT_NE(f.lesson().notice().text.find("zoom=7, voltage=0.3"), std::string::npos);
    EXPECT_EQ(f.lesson().notice().text.rfind("The page's address", 0), 0u) << "in the language spoken";

    f.lesson().OnSavePicture = [] {};
    f.lesson().noticePictureNotCopied();
    EXPECT_EQ(f.lesson().notice(), (Notice{englishTexts().commands.pictureNotCopiedNotice, Command::SavePicture}));
    // Carrying out the offered command withdraws the offer from the notice.
    f.lesson().perform(Command::SavePicture);
    EXPECT_EQ(f.lesson().notice().offer, std::nullopt);
}
