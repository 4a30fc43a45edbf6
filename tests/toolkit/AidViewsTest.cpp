// The aids that explain the picture, on Qt's offscreen platform: the names
// drawn over the scene with the real font, inside their boxes and nowhere
// else, at zoom 1 and 2; the caption wrapped inside its box, the window that
// grows by it and shrinks back, and a screen reader's tree that holds it only
// while it is shown; the help's notice; and the voice, which takes what the
// form says once per event, with a stand-in engine and with the system's
// engine where no speech server can be reached.
#include "FakeSpeech.h"
#include "Languages.h"
#include "ShownWindow.h"
#include "TForm1.h"
#include "qt/Convert.h"
#include "qt/FormWindow.h"
#include "qt/HelpDialog.h"
#include "qt/SceneView.h"
#include "qt/WrappedLabelView.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMetaObject>
#include <QRawFont>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <set>
#include <string>
#include <vector>

namespace {

// The system's speech engine gets a speech server that is not there, never
// the machine's own.
[[maybe_unused]] const bool NoSpeechServer = [] {
    qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/skrzevid-test-speech");
    return true;
}();

using Shown = ShownWindow;

std::string words(const ProgramTexts& texts, int position)
{
    const auto state = static_cast<std::size_t>(position + 1);
    return texts.spokenVoltages[state] + ". " + texts.sceneDescriptions[state];
}

// Every character of the text has a glyph in the font: no box or
// substitute from another face. The raw font is the face's own file;
// QFontMetrics::inFontUcs4 would also accept a glyph of a fallback face.
void expectEveryCharacterInFont(const QString& text, const QFont& font, const std::string& where)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t c : text.toUcs4())
        EXPECT_TRUE(raw.supportsCharacter(c)) << where << ": U+" << std::hex << unsigned(c);
}

} // namespace

// --- The names on the picture -----------------------------------------------

// In every language and state, at zoom 1 and 2: the face is one the core
// asks for, every glyph is in it, the ink of every run lies inside its box,
// the text stands at its anchor as its alignment says (its start, its
// middle, the end of its ink), and a subscript is smaller and lower than
// the line.
TEST(Names, EveryNameOfEveryLanguageFitsItsBoxWithTheRealFont)
{
    const Shown shown;
    TForm1& form = *shown.form;
    ASSERT_TRUE(form.lesson().perform(Command::Labels));
    std::set<std::string> families;
    for (const std::string& family : form.Panel2->AnnotationFace.families)
        families.insert(family);
    for (const int zoom : {1, 2}) {
        shown.scene()->setZoom(zoom);
        for (std::size_t language = 0; language < form.lesson().Languages.all.size(); ++language) {
            for (int position = -1; position <= 3; ++position) {
                form.ScrollBar1->Position = position;
                const auto& annotations = form.Panel2->Annotations.get();
                const PaintedText& painted = shown.scene()->annotations();
                std::size_t runsSeen = 0;
                for (std::size_t i = 0; i < annotations.size(); ++i) {
                    const std::string where = form.lesson().language().code + " at " + std::to_string(position)
                        + ", zoom " + std::to_string(zoom) + ", name " + std::to_string(i);
                    const QRect nameBox = toQRect(annotations[i].box.scaled(zoom));
                    std::vector<const PaintedText::Run*> runs;
                    for (const PaintedText::Run& run : painted.runs())
                        if (run.piece == i)
                            runs.push_back(&run);
                    runsSeen += runs.size();
                    if (annotations[i].disc) {
                        EXPECT_TRUE(runs.empty()) << where;
                        const auto disc = std::find_if(painted.discs().begin(), painted.discs().end(),
                                                       [&](const PaintedText::Disc& d) { return d.piece == i; });
                        ASSERT_NE(disc, painted.discs().end()) << where;
                        EXPECT_EQ(disc->box, nameBox) << where;
                        continue;
                    }
                    ASSERT_FALSE(runs.empty()) << where;
                    const QRectF box(nameBox);
                    qreal left = box.right();
                    qreal right = box.left();
                    for (const PaintedText::Run* run : runs) {
                        EXPECT_EQ(run->clip, nameBox) << where;
                        const QFontMetricsF metrics(run->font);
                        EXPECT_TRUE(families.count(QFontInfo(run->font).family().toStdString())) << where;
                        expectEveryCharacterInFont(run->text, run->font, where);
                        const QRectF ink = metrics.tightBoundingRect(run->text).translated(run->baseline);
                        EXPECT_TRUE(box.contains(ink))
                            << where << ": '" << run->text.toStdString() << "' inks " << ink.x() << ","
                            << ink.y() << " " << ink.width() << "x" << ink.height() << " in " << box.x() << ","
                            << box.y() << " " << box.width() << "x" << box.height();
                        left = std::min(left, run->baseline.x());
                        right = std::max(right, run->baseline.x() + metrics.horizontalAdvance(run->text));
                    }
                    // Aligned by the advance, as the page's text is.
                    const qreal anchor = annotations[i].anchorX() * zoom;
                    switch (annotations[i].align) {
                    case TextAlign::Left: EXPECT_EQ(left, anchor) << where; break;
                    case TextAlign::Centre: EXPECT_NEAR((left + right) / 2, anchor, 1) << where; break;
                    case TextAlign::Right: EXPECT_NEAR(right, anchor, 1) << where; break;
                    }
                    ASSERT_EQ(runs.size(), annotations[i].runs.size()) << where;
                    const PaintedText::Run& line = *runs.front();
                    for (std::size_t r = 1; r < runs.size(); ++r) {
                        if (!annotations[i].runs[r].subscript)
                            continue;
                        EXPECT_LT(runs[r]->font.pixelSize(), line.font.pixelSize()) << where;
                        EXPECT_GT(runs[r]->baseline.y(), line.baseline.y()) << where;
                    }
                }
                EXPECT_EQ(runsSeen, painted.runs().size());
            }
            form.lesson().perform(Command::Language);
        }
    }
}

// With the clock paused nothing moves, so two shots of the scene, names off
// and on, differ only where the names are: inside their boxes, every text
// box with ink in it and every disc filled in its colour at its middle.
TEST(Names, AreDrawnOnlyInsideTheirBoxes)
{
    for (const int zoom : {1, 2}) {
        const Shown shown;
        TForm1& form = *shown.form;
        form.lesson().perform(Command::Pause);
        if (zoom == 2)
            shown.press(Qt::Key_Plus, Qt::ControlModifier);
        ASSERT_EQ(form.lesson().zoom(), zoom);
        for (int position = -1; position <= 3; ++position) {
            form.ScrollBar1->Position = position;
            QApplication::processEvents();
            const QImage off = shown.shotOfScene();
            form.lesson().perform(Command::Labels);
            QApplication::processEvents();
            const QImage on = shown.shotOfScene();
            const PaintedText placed = shown.scene()->annotations();
            const QRegion boxes = placed.area();
            ASSERT_FALSE(boxes.isEmpty());
            form.lesson().perform(Command::Labels);
            QApplication::processEvents();
            EXPECT_EQ(shown.shotOfScene(), off) << "names hidden again at " << position;

            ASSERT_EQ(on.size(), off.size());
            long outside = 0;
            for (int y = 0; y < on.height(); ++y)
                for (int x = 0; x < on.width(); ++x)
                    if (on.pixel(x, y) != off.pixel(x, y) && !boxes.contains(QPoint(x, y)))
                        ++outside;
            EXPECT_EQ(outside, 0) << "pixels changed outside the boxes at " << position << ", zoom " << zoom;
            const auto where = [&](const QRect& box) {
                return "box at " + std::to_string(box.x()) + "," + std::to_string(box.y()) + ", position "
                    + std::to_string(position) + ", zoom " + std::to_string(zoom);
            };
            for (const PaintedText::Disc& disc : placed.discs())
                EXPECT_EQ(QColor(on.pixel(disc.box.center())), disc.colour) << where(disc.box);
            std::set<std::pair<int, int>> texts;  // each name's box once, however many runs it has
            for (const PaintedText::Run& run : placed.runs()) {
                if (!texts.insert({run.clip.x(), run.clip.y()}).second)
                    continue;
                long inked = 0;
                for (int y = run.clip.top(); y <= run.clip.bottom(); ++y)
                    for (int x = run.clip.left(); x <= run.clip.right(); ++x)
                        inked += on.pixel(x, y) != off.pixel(x, y);
                EXPECT_GT(inked, 10 * zoom * zoom) << where(run.clip);
            }
        }
    }
}

// --- The caption ------------------------------------------------------------

// Every description of every language, wrapped in the caption's face at
// zoom 1 and 2, lies inside the caption less its margins, with a glyph for
// every character.
TEST(Caption, EveryDescriptionFitsItsBoxWhenWrapped)
{
    const Shown shown;
    TForm1& form = *shown.form;
    form.lesson().perform(Command::Caption);
    WrappedLabelView* caption = shown.caption();
    for (const int zoom : {1, 2}) {
        caption->setZoom(zoom);
        for (std::size_t language = 0; language < form.lesson().Languages.all.size(); ++language) {
            for (int position = -1; position <= 3; ++position) {
                form.ScrollBar1->Position = position;
                const std::string where = form.lesson().language().code + " at " + std::to_string(position) + ", zoom "
                    + std::to_string(zoom);
                ASSERT_EQ(caption->shownText().toStdString(), form.Panel2->AccessibleDescription.get()) << where;
                const QRectF lines = caption->linesBounds();
                EXPECT_TRUE(QRectF(caption->textRoom()).contains(lines))
                    << where << ": " << caption->lineCount() << " lines take " << lines.width() << " x "
                    << lines.height() << " of " << caption->textRoom().width() << " x "
                    << caption->textRoom().height();
                expectEveryCharacterInFont(caption->shownText(), caption->font(), where);
            }
            form.lesson().perform(Command::Language);
        }
    }
}

// D shows the caption under the scene and the client area grows by its
// height, as far as the 1920 x 1080 screen allows; D again and the window is
// its designed size, at each zoom. In full screen the zoom is again the
// largest that fits: the screen holds the taller content only once. Back in
// the window, the window fits what is shown now.
TEST(Caption, TheWindowGrowsByTheCaptionAndReturnsToItsDesignedSize)
{
    const Shown shown;
    const QSize designed(873, 489);
    const QSize captioned = designed + QSize(0, shown.form->Label2->bounds().height);
    const QSize room(1916, 1076);  // the screen less the offscreen frame's 2 px a side
    for (const int zoom : {1, 2}) {
        if (zoom == 2)
            shown.press(Qt::Key_Plus, Qt::ControlModifier);
        ASSERT_EQ(shown.form->lesson().zoom(), zoom);
        shown.press(Qt::Key_D);
        EXPECT_TRUE(shown.caption()->isVisible());
        EXPECT_EQ(shown.caption()->geometry(), QRect(QPoint(0, 489 * zoom), QSize(873, 104) * zoom));
        EXPECT_EQ(shown.caption()->font().pixelSize(), 15 * zoom);
        EXPECT_EQ(shown.window->widget()->size(), captioned * zoom);
        EXPECT_EQ(shown.window->size(), (captioned * zoom).boundedTo(room)) << "zoom " << zoom;
        shown.press(Qt::Key_D);
        EXPECT_FALSE(shown.caption()->isVisible());
        EXPECT_EQ(shown.window->widget()->size(), designed * zoom);
        EXPECT_EQ(shown.window->size(), designed * zoom) << "zoom " << zoom;
        EXPECT_FALSE(shown.window->verticalScrollBar()->isVisible()) << "zoom " << zoom;
    }

    const auto centred = [&](QSize size) {
        const QRect shownAt = shown.window->widget()->geometry();
        return shownAt.size() == size && std::abs(shownAt.center().x() - 960) <= 1
            && std::abs(shownAt.center().y() - 540) <= 1;
    };
    shown.press(Qt::Key_F11);
    ASSERT_TRUE(shown.window->isFullScreen());
    EXPECT_EQ(shown.form->lesson().zoom(), 2);
    shown.press(Qt::Key_D);
    EXPECT_EQ(shown.form->lesson().zoom(), 1);
    EXPECT_TRUE(centred(captioned)) << "with the caption in full screen";
    shown.press(Qt::Key_D);
    EXPECT_EQ(shown.form->lesson().zoom(), 2);
    EXPECT_TRUE(centred(designed * 2)) << "without the caption in full screen";
    shown.press(Qt::Key_D);
    shown.press(Qt::Key_Escape);
    ASSERT_FALSE(shown.window->isFullScreen());
    QApplication::processEvents();
    EXPECT_EQ(shown.window->size(), (captioned * 2).boundedTo(room)) << "back in the window";
    shown.press(Qt::Key_D);
    shown.press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(shown.window->size(), designed);
}

// A screen reader finds the caption only while it is shown, as static text
// whose text is the scene's description; changing with the state, it keeps
// no name or description of its own that Qt would announce.
TEST(Caption, IsInTheScreenReadersTreeOnlyWhileShown)
{
    const Shown shown;
    const auto captions = [&] {
        int found = 0;
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(shown.window->widget());
        for (int i = 0; i < area->childCount(); ++i)
            found += area->child(i)->object() == shown.caption();
        return found;
    };
    EXPECT_EQ(captions(), 0);
    shown.press(Qt::Key_D);
    ASSERT_EQ(captions(), 1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(shown.caption());
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    shown.press(Qt::Key_Right);
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    const QString description = QString::fromStdString(czechTexts().sceneDescriptions[2]);
    EXPECT_EQ(text->text(0, -1), description);
    EXPECT_EQ(face->text(QAccessible::Name), description);
    EXPECT_TRUE(shown.caption()->accessibleName().isEmpty());
    EXPECT_TRUE(shown.caption()->accessibleDescription().isEmpty());
    // A character on the second line lies below the first, inside the caption.
    const int second = shown.caption()->lineCount() > 1 ? description.indexOf(' ', description.size() / 2) + 1 : 0;
    const QRect first = text->characterRect(0);
    const QRect later = text->characterRect(second);
    const QRect onScreen(shown.caption()->mapToGlobal(QPoint(0, 0)), shown.caption()->size());
    EXPECT_TRUE(onScreen.contains(first));
    EXPECT_TRUE(onScreen.contains(later));
    EXPECT_GT(later.top(), first.top());
    EXPECT_EQ(text->offsetAtPoint(later.center()), second);
    shown.press(Qt::Key_D);
    EXPECT_EQ(captions(), 0);
}

// --- The help ---------------------------------------------------------------

TEST(Help, SaysFirstWhatAPersonMustKnowWhereThereIsAnything)
{
    FakeSpeech speech({"en"});
    const Shown shown(speech.engine());
    const auto helpText = [&] {
        shown.press(Qt::Key_F1);
        const QString read = QAccessible::queryAccessibleInterface(shown.window->help()->text())->text(QAccessible::Name);
        shown.press(Qt::Key_Escape);
        return read;
    };
    const QString notice = QString::fromStdString(czechTexts().commands.noVoiceNotice);
    const QString keys = QString::fromStdString(czechTexts().commands.helpKeysHeading);
    EXPECT_FALSE(helpText().contains(notice));
    shown.press(Qt::Key_V);  // no Czech voice
    const QString read = helpText();
    EXPECT_TRUE(read.contains(notice));
    EXPECT_LT(read.indexOf(notice), read.indexOf(keys)) << read.toStdString();
}

// --- The voice --------------------------------------------------------------

// Nothing is started until the voice is asked for. Then each event says its
// last word once, after the event: a command's outcome, a new state; two
// commands in one event say only the second; turned off, it stops.
TEST(Voice, TakesWhatTheFormSaysOncePerEvent)
{
    FakeSpeech speech({"cs", "en"});
    SpeechLog& log = speech.log;
    const Shown shown(speech.engine());
    shown.press(Qt::Key_Right);
    shown.press(Qt::Key_S);
    EXPECT_EQ(log.starts, 0);

    shown.press(Qt::Key_V);
    EXPECT_EQ(log.starts, 1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"in cs", "say hlas zapnut"}));
    log.calls.clear();
    shown.press(Qt::Key_Right);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"say " + words(czechTexts(), 2)}));

    log.calls.clear();
    QMetaObject::invokeMethod(
        shown.window.get(),
        [&] {
            shown.form->lesson().perform(Command::Slow);
            shown.form->lesson().perform(Command::Pause);
            EXPECT_TRUE(log.calls.empty()) << "nothing said before the event is over";
        },
        Qt::QueuedConnection);
    QApplication::processEvents();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"say pozastaveno"}));

    // The next language: its voice first, then its name in it.
    log.calls.clear();
    shown.form->lesson().perform(Command::Language);
    QApplication::processEvents();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"in en", "say English"}));

    log.calls.clear();
    shown.press(Qt::Key_V);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"stop"}));
    log.calls.clear();
    shown.press(Qt::Key_Left);
    EXPECT_TRUE(log.calls.empty());
    shown.press(Qt::Key_V);
    EXPECT_EQ(log.starts, 1) << "one engine for the whole run";
}

// Where the engine has no voice for the language, the program stays silent
// and the title says why; the other language's voice brings it back, and
// Czech is never read with it.
TEST(Voice, WithoutAVoiceForTheLanguageTheTitleSaysSo)
{
    FakeSpeech speech({"en"});
    const SpeechLog& log = speech.log;
    const Shown shown(speech.engine());
    shown.press(Qt::Key_V);
    EXPECT_EQ(shown.window->windowTitle(), QString::fromUtf8("Skrzevid – bez hlasu"));
    shown.press(Qt::Key_Right);
    shown.form->lesson().chooseLanguage("en");
    QApplication::processEvents();
    EXPECT_EQ(shown.window->windowTitle(), "Skrzevid");
    shown.press(Qt::Key_Right);
    shown.form->lesson().chooseLanguage("cs");
    QApplication::processEvents();
    EXPECT_EQ(shown.window->windowTitle(), QString::fromUtf8("Skrzevid – bez hlasu"));
    shown.press(Qt::Key_Right);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"in cs", "in en", "say English", "say " + words(englishTexts(), 2),
                                                   "in cs"}));
}

// The system's engine with no speech server to reach: the program says it
// has no voice, and goes on. Each failed connection leaves libspeechd's
// message behind, in the library's own memory, where LeakSanitizer's fast
// unwinding cannot tell it from the program's: it is left out here.
TEST(Voice, WithNoSpeechServerTheProgramSaysItHasNoVoiceAndGoesOn)
{
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler libraryLeaks;
#endif
    const Shown shown(systemSpeaker);
    shown.press(Qt::Key_V);
    EXPECT_EQ(shown.window->windowTitle(), QString::fromUtf8("Skrzevid – bez hlasu"));
    shown.press(Qt::Key_Right);
    EXPECT_EQ(shown.form->ScrollBar1->Position, 1);
    shown.press(Qt::Key_V);
    EXPECT_EQ(shown.window->windowTitle(), "Skrzevid");
}
