// The on-screen side of the component layer, on Qt's offscreen platform:
// real key events on the selector, the clock's one wake-up, the
// label's automatic width and scroll bars on a small window; then the
// teaching commands: keys through the form's table, the title, zoom, full
// screen, the context menu, the help, and a touch on the selector. What
// needs Qt's own loop on real timers is in QtLoopTest.cpp.
#include "Enlarge.h"
#include "ShownWindow.h"
#include "TForm1.h"
#include "qt/ClockDriver.h"
#include "qt/Convert.h"
#include "qt/FormWindow.h"
#include "qt/HelpDialog.h"
#include "qt/KeyTranslation.h"
#include "qt/LabelView.h"
#include "qt/SceneView.h"
#include "qt/ScrollBarView.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

// The real main window, shown, with its change handler replaced by a probe.
class ShownForm : public ::testing::Test {
protected:
    // The probe records the new position and does nothing else, so in tests on this fixture the
    // form's own ScrollBar1Change does not run after a change. Announced puts that handler back.
    void SetUp() override
    {
        m_form->ScrollBar1->OnChange = [this](Component*) { changes.push_back(m_form->ScrollBar1->Position); };
    }

    [[nodiscard]] QWidget* selector() const { return shown.selector(); }
    void press(Qt::Key key) const { shown.press(key); }

    ShownWindow shown;
    // References, not owners: they alias the pointers inside shown, which is declared above them
    // because members are initialised in the order of their declaration.
    std::unique_ptr<TForm1>& m_form = shown.form;
    std::unique_ptr<FormWindow>& window = shown.window;
    // One entry for each change event, in order, so a test sees repeated or missing events as well
    // as wrong positions.
    std::vector<int> changes;
};

} // namespace

TEST_F(ShownForm, SelectorHoldsTheFocusFromTheStart)
{
    EXPECT_EQ(window->focusWidget(), selector());
}

// The selector starts at 0 and runs from -1 to 3. Nine presses give six events, since the second
// End, the Right after it and the Left after Home ask for a position beyond or equal to the end
// already reached.
TEST_F(ShownForm, KeysMoveTheSelectorOneStepAndRaiseOneChangeEach)
{
    press(Qt::Key_Right);  // towards 0.6 V
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    press(Qt::Key_End);
    press(Qt::Key_End);    // already at Max: no event
    press(Qt::Key_Right);  // likewise
    press(Qt::Key_Home);
    press(Qt::Key_Left);   // already at Min
    press(Qt::Key_PageUp); // a page is one step too
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 3, -1, 0}));
    EXPECT_EQ(m_form->ScrollBar1->Position, 0);
}

// Many mouse moves must yield just one event for each new position, and a pointer that leaves the
// bar on the right must leave the thumb at Max.
TEST_F(ShownForm, DraggingTheThumbSetsThePositionUnderIt)
{
    const QRect thumb = toQRect(m_form->ScrollBar1->partRect(ScrollBar::Part::Thumb));
    QTest::mousePress(selector(), Qt::LeftButton, {}, thumb.center());
    // Steps of 3 px are much shorter than the 17-px thumb, so the drag passes through 1 and 2 on
    // its way to 3 and does not jump over a position.
    for (int x = thumb.center().x(); x <= selector()->width(); x += 3)
        QTest::mouseMove(selector(), {x, thumb.center().y()});
    // The release is at x equal to the width, one pixel past the selector's last column, and must
    // not add a fourth event.
    QTest::mouseRelease(selector(), Qt::LeftButton, {}, {selector()->width(), thumb.center().y()});
    EXPECT_EQ(m_form->ScrollBar1->Position, 3);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
}

TEST_F(ShownForm, SelectorAndPanelShowTheComponentsOwnPictures)
{
    m_form->ScrollBar1->Position = 2;
    // Assigning Position from code raises the change event just as a key does.
    EXPECT_EQ(changes, (std::vector<int>{2}));
    for (const auto& [view, expected] :
         {std::pair{selector(), m_form->ScrollBar1->render()},
          std::pair{window->viewOf(m_form->Panel1), m_form->Panel1->render()}}) {
        // The panel's children are drawn over it; its picture shows elsewhere.
        QWidget* hidden[] = {window->viewOf(m_form->Label1), selector()};
        // grab() paints a widget together with its visible children, so the label and the selector
        // are hidden while the panel alone is compared. For the selector's own turn they must stay
        // visible.
        if (view != selector())
            for (QWidget* child : hidden)
                child->hide();
        // QImage counts two images as equal only if their formats agree, hence the conversion to
        // 24-bit RGB before the comparison with the component's picture.
        const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB888);
        for (QWidget* child : hidden)
            child->show();
        EXPECT_EQ(shot, toQImage(expected));
    }
}

// Setting Caption resizes the view at once: the geometry is read straight after the assignment,
// without letting Qt process events in between. The left edge must stay at 55 while the right one
// moves.
TEST_F(ShownForm, LabelGrowsToTheRightWithALongerText)
{
    QWidget* label = window->viewOf(m_form->Label1);
    const QRect before = label->geometry();
    EXPECT_EQ(before.topLeft(), QPoint(55, 45));
    m_form->Label1->Caption = "Napětí: -0,1V and a good deal more";
    const QRect after = label->geometry();
    EXPECT_EQ(after.left(), 55);
    EXPECT_GT(after.width(), before.width());
    // The caption is held as UTF-8 and the view's text as a QString, so the expected text has to
    // be decoded before the two can be compared.
    EXPECT_EQ(static_cast<LabelView*>(label)->shownText(), QString::fromUtf8("Napětí: -0,1V and a good deal more"));
}

TEST_F(ShownForm, ClientAreaHoldsTheWholeSceneUnscaled)
{
    EXPECT_EQ(window->viewport()->size(), QSize(873, 489));
    EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->verticalScrollBar()->isVisible());
    // The picture comparisons in this file rely on this ratio: with any other, grab() would return
    // more or fewer pixels than the component's own raster holds.
    EXPECT_EQ(window->devicePixelRatio(), 1.0);
}

TEST_F(ShownForm, SmallWindowShowsScrollBarsAndKeepsTheContentAsItIs)
{
    window->resize(400, 300);
    // Showing the scroll bars follows from the resize, so pending events are handled before their
    // visibility is read.
    QApplication::processEvents();
    EXPECT_TRUE(window->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window->verticalScrollBar()->isVisible());
    EXPECT_EQ(window->widget()->size(), QSize(873, 489));
    // The panel keeps its place at the bottom of the content, 368 + 121 = 489, although that is
    // below the 300-px window: the content is scrolled, not laid out again.
    EXPECT_EQ(window->viewOf(m_form->Panel1)->geometry(), QRect(0, 368, 185, 121));
}

TEST_F(ShownForm, ScenePanelShowsTheCompositorsPicture)
{
    auto* scene = static_cast<SceneView*>(window->viewOf(m_form->Panel2));
    // Both changes are made after the window was shown, so a view that went on painting its first
    // picture would fail the comparison.
    m_form->Image5->Visible = true;
    m_form->Particles[1]->Left = 600;
    const QImage shot = scene->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const Raster expected = m_form->Panel2->scene()->render();
    ASSERT_EQ(shot.size(), QSize(expected.width(), expected.height()));
    // Rows are compared one at a time because QImage pads each scan line to a multiple of four
    // bytes. Only width x 3 bytes of a row are pixels, and the padding may differ.
    for (int y = 0; y < expected.height(); ++y)
        ASSERT_EQ(0, std::memcmp(shot.constScanLine(y), expected.scanline(y),
                                 static_cast<std::size_t>(expected.width()) * 3))
            << "row " << y;
}

// What assistive technology reads, through Qt's accessible interfaces. The
// offscreen platform has no accessibility bridge, so the change events
// themselves are checked end to end, on a real bus.
class Announced : public ShownForm {
protected:
    // The base SetUp must run first, as it installs the probe that is then replaced here. With the
    // real handler back, a change of position reaches the read-out and the descriptions, and
    // changes stays empty.
    void SetUp() override
    {
        ShownForm::SetUp();
        m_form->ScrollBar1->OnChange = [this](Component* sender) { m_form->ScrollBar1Change(sender); };
    }
    // Qt keeps the interface in its own cache and owns it, so callers must not delete the pointer
    // returned here.
    QAccessibleInterface* face(QWidget* widget) const
    {
        return QAccessible::queryAccessibleInterface(widget);
    }
};

TEST_F(Announced, WindowIsAFrameNamedAfterTheProgram)
{
    EXPECT_EQ(face(window.get())->role(), QAccessible::Window);
    EXPECT_EQ(face(window.get())->text(QAccessible::Name), "Skrzevid");
}

TEST_F(Announced, SelectorSpeaksVoltsOncePerChangeAndIsDescribedByTheReadOut)
{
    QAccessibleInterface* slider = face(selector());
    ASSERT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(slider->text(QAccessible::Name), QString::fromUtf8("Volba napětí"));
    QAccessibleValueInterface* value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -0.1);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 0.6);
    // The positions are not evenly spaced in volts: -1 to 3 stand for -0.1, 0, 0.2, 0.4 and 0.6.
    // The step reported is the smallest gap, the one between -0.1 and 0.
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);

    struct Step {
        Qt::Key key;
        double volts;
        const char* readOut;
    };
    // The steps build on each other from position 0: Right goes to 1, End to 3, Home to -1, and
    // the last Right back to 0. The text for zero has two spaces after the colon and no decimals.
    const Step steps[] = {
        {Qt::Key_Right, 0.2, "Napětí: 0,2V"}, {Qt::Key_End, 0.6, "Napětí: 0,6V"},
        {Qt::Key_Home, -0.1, "Napětí: -0,1V"}, {Qt::Key_Right, 0.0, "Napětí:  0V"},
    };
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), step.volts) << step.readOut;
        // The description is the read-out's text, so it changes only if the form's handler has
        // updated the label by the time the key press returns.
        EXPECT_EQ(slider->text(QAccessible::Description), QString::fromUtf8(step.readOut));
    }
    // Assistive technology may set any number, not just one of the five voltages. 0.41 lies
    // between 0.4 and 0.6 and ends at the nearer one, position 2.
    value->setCurrentValue(0.41);
    EXPECT_EQ(m_form->ScrollBar1->Position, 2);
}

TEST_F(Announced, ReadOutIsTextThatFollowsTheVoltage)
{
    QWidget* label = window->viewOf(m_form->Label1);
    QAccessibleInterface* readOut = face(label);
    ASSERT_EQ(readOut->role(), QAccessible::StaticText);
    QAccessibleTextInterface* text = readOut->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8("Napětí:  0V"));
    press(Qt::Key_Left);
    // An end offset of -1 means up to the end of the text. The interface pointer fetched before
    // the key press still gives the new text.
    EXPECT_EQ(text->text(0, -1), QString::fromUtf8("Napětí: -0,1V"));
    EXPECT_EQ(readOut->text(QAccessible::Name), QString::fromUtf8("Napětí: -0,1V"));
    // Offsets count characters, not UTF-8 bytes, and the end is exclusive. In "Napětí: -0,1V" the
    // colon is at 6, the space at 7 and the minus at 8, so 8 to 10 gives "-0"; counted in bytes,
    // the two accented letters would shift it by two.
    EXPECT_EQ(text->text(8, 10), "-0");
    EXPECT_EQ(readOut->text(QAccessible::Description),
              QString::fromUtf8("Napětí přiložené na tunelovou diodu"));
    // characterRect answers in screen coordinates. The first character starts exactly at the
    // label's corner, so the text has no margin, and offsetAtPoint has to lead back from its
    // centre to offset 0.
    const QRect first = text->characterRect(0);
    EXPECT_EQ(first.topLeft(), label->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(text->offsetAtPoint(first.center()), 0);
}

TEST_F(Announced, SceneIsAPictureDescribedForEachState)
{
    QWidget* scene = window->viewOf(m_form->Panel2);
    QAccessibleInterface* picture = face(scene);
    ASSERT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_FALSE(picture->text(QAccessible::Name).isEmpty());
    std::vector<QString> seen{picture->text(QAccessible::Description)};
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Home}) {
        press(key);
        seen.push_back(picture->text(QAccessible::Description));
    }
    // The description at 0 and the four after the keys, at 1, 2, 3 and -1, cover all five
    // positions. A set drops duplicates, so a size of 5 means that no two states are described
    // alike.
    EXPECT_EQ(std::set<QString>(seen.begin(), seen.end()).size(), 5u);
}

// Every face follows a change of language at once, and so does the
// language Qt reports for the program's objects.
TEST_F(Announced, EveryNameAndTheLocaleFollowTheLanguage)
{
    QWidget* label = window->viewOf(m_form->Label1);
    QWidget* scene = window->viewOf(m_form->Panel2);
    // One step away from zero, so that the texts checked below hold a decimal separator: a comma
    // in Czech, a point in English.
    press(Qt::Key_Right);
    EXPECT_TRUE(QLocale().name().startsWith("cs")) << QLocale().name().toStdString();
    ASSERT_TRUE(m_form->lesson().perform(Command::Language));
    // Events queued by the change of language are handled before the names are read.
    QApplication::processEvents();
    EXPECT_TRUE(QLocale().name().startsWith("en")) << QLocale().name().toStdString();
    EXPECT_EQ(face(selector())->text(QAccessible::Name), "Voltage selector");
    EXPECT_EQ(face(selector())->text(QAccessible::Description), "Voltage: 0.2V");
    EXPECT_EQ(face(label)->text(QAccessible::Name), "Voltage: 0.2V");
    EXPECT_EQ(face(label)->text(QAccessible::Description), "The voltage across the tunnel diode");
    EXPECT_TRUE(face(scene)->text(QAccessible::Name).startsWith("Tunnel diode"));
    EXPECT_TRUE(face(scene)->text(QAccessible::Description).startsWith("0.2 V, forward bias"));
    // Texts made after the switch must be in the new language too, not just those that were on
    // show when it happened: position 2 reads "0.4V".
    press(Qt::Key_Right);
    EXPECT_EQ(face(label)->text(QAccessible::Name), "Voltage: 0.4V");
    m_form->lesson().perform(Command::Pause);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Skrzevid – paused"));
}

// The read-out's left edge stays at 55 in every language, and its widest
// text stays inside the panel, clear of its raised edge.
TEST_F(Announced, EveryReadOutFitsThePanel)
{
    QWidget* label = window->viewOf(m_form->Label1);
    const QWidget* panel = window->viewOf(m_form->Panel1);
    std::set<QString> texts;
    // Each pass ends by asking for the next language, so as many passes as there are languages go
    // once round the list.
    for (std::size_t language = 0; language < m_form->lesson().Languages.all.size(); ++language) {
        for (int position = -1; position <= 3; ++position) {
            // The assignment goes through the form's handler, which writes the new voltage into
            // the label. Since the last position of a pass is 3 and the next one starts at -1, it
            // is a real change each time.
            m_form->ScrollBar1->Position = position;
            const QRect shown = label->geometry();
            texts.insert(static_cast<LabelView*>(label)->shownText());
            EXPECT_EQ(shown.left(), 55);
            // QRect::right() is the last column inside the rectangle. With the panel 185 px wide
            // the text may reach column 182, which leaves columns 183 and 184 for the raised edge.
            EXPECT_LE(shown.right(), panel->width() - 3) << m_form->Label1->Caption.get();
            EXPECT_LE(shown.bottom(), selector()->geometry().top()) << m_form->Label1->Caption.get();
        }
        m_form->lesson().perform(Command::Language);
    }
    // The total is reached only if switching visits each language and no text occurs twice, so a
    // language passed over, or one that left the label as it was, shows up here.
    EXPECT_EQ(texts.size(), 5 * m_form->lesson().Languages.all.size());
}

// Keyboard users have no other stop in the window, so losing the focus to a panel or a scroll bar
// would leave the arrow keys without effect on the voltage.
TEST_F(ShownForm, NothingButTheSelectorTakesTheFocusAndTabKeepsIt)
{
    window->resize(400, 300);  // with the window's own scroll bars
    QApplication::processEvents();
    const std::pair<QWidget*, QPoint> clicks[] = {
        {window->viewOf(m_form->Panel2), {300, 100}},
        {window->viewOf(m_form->Panel1), {10, 10}},
        {window->viewOf(m_form->Label1), {5, 5}},
        {window->horizontalScrollBar(), {50, 5}},
        {window->verticalScrollBar(), {5, 50}},
        {window->viewport(), {390, 290}},
    };
    for (const auto& [widget, at] : clicks) {
        // The points are in the coordinates of the widget clicked. The focus is checked after each
        // click, so a failure names the class that took it.
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        EXPECT_EQ(window->focusWidget(), selector()) << widget->metaObject()->className();
    }
    // With no second widget in the focus chain, Tab and Shift+Tab both come back to where they
    // started.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QTest::keyClick(window->focusWidget(), key);
        EXPECT_EQ(window->focusWidget(), selector());
    }
}

TEST_F(ShownForm, KeysAtAnEndStayWithTheSelectorAndDoNotScrollTheWindow)
{
    // Far smaller than the 873 x 489 content, so that both scroll bars have room to move either
    // way from the 50 set below.
    window->resize(120, 100);
    QApplication::processEvents();
    window->horizontalScrollBar()->setValue(50);
    window->verticalScrollBar()->setValue(50);
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End,
                        Qt::Key_Right, Qt::Key_Up, Qt::Key_PageUp})
        press(key);
    // Home goes to -1, where Left, Down and Page Down have nothing left to do; End goes to 3,
    // where the same holds for Right, Up and Page Up. Six of the eight presses therefore raise no
    // event.
    EXPECT_EQ(changes, (std::vector<int>{-1, 3}));
    // A key event that the selector left unaccepted would pass to its parents, and a Qt scroll
    // area scrolls on arrow and page keys. The selector must take the key even when its position
    // cannot change.
    EXPECT_EQ(window->horizontalScrollBar()->value(), 50);
    EXPECT_EQ(window->verticalScrollBar()->value(), 50);
}

TEST(ClockDriver, WaitsForTheClocksNextTickAndForNothingElse)
{
    // The clock is declared first because the driver and the timer refer to it, and locals are
    // destroyed in reverse order.
    Clock clock;
    ClockDriver driver(clock, nullptr);
    // An interval of 100 000 ms is long enough that the timer cannot fire during the test, so each
    // change seen in the driver comes from a line here and not from a tick.
    Timer timer(100000, false);
    timer.attachTo(clock);
    EXPECT_FALSE(driver.qtimer().isActive());
    timer.Enabled = true;
    ASSERT_TRUE(driver.qtimer().isActive());
    // The Qt timer is set for the clock's next tick, not for a short polling interval. One second
    // of slack allows for a slow machine.
    EXPECT_GT(driver.qtimer().remainingTime(), 100000 - 1000);
    clock.setPaused(true);  // nothing is due while paused
    EXPECT_FALSE(driver.qtimer().isActive());
    // Leaving the pause must arm the Qt timer again without any further call, or the clock would
    // stand still for good.
    clock.setPaused(false);
    EXPECT_TRUE(driver.qtimer().isActive());
    timer.Enabled = false;
    EXPECT_FALSE(driver.qtimer().isActive());
}

// --- The teaching commands ---------------------------------------------------

namespace {

using Program = ShownWindow;

// A touch screen, registered once for the whole run.
QPointingDevice* touchScreen()
{
    // A function-local static is created on the first call and kept, so the later touches use the
    // same device and no test without a touch registers one.
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;

} // namespace

TEST(KeyTranslation, QtKeysBecomeTheCoresKeysWithTheirModifiers)
{
    // An empty expected value marks a key the program has no use for.
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<KeyPress> expected;
    };
    // After the key the values are shift, ctrl, alt and meta, so KeyPress{Key::S, false, false,
    // true} is Alt+S. The keypad modifier is not passed on: the keypad's Home becomes the plain
    // one. The decimal key is the exception and gets a key of its own, under a period or a comma.
    const Row rows[] = {
        {Qt::Key_Right, None, KeyPress{Key::Right}},
        {Qt::Key_Right, Qt::ControlModifier, KeyPress{Key::Right, false, true}},
        {Qt::Key_Home, Qt::KeypadModifier, KeyPress{Key::Home}},  // 7 on the keypad, Num Lock off
        {Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier, KeyPress{Key::Plus, false, true}},
        {Qt::Key_Plus, Qt::ShiftModifier | Qt::ControlModifier, KeyPress{Key::Plus, true, true}},
        {Qt::Key_Equal, Qt::ControlModifier, KeyPress{Key::Equals, false, true}},
        {Qt::Key_Period, Qt::KeypadModifier, KeyPress{Key::KeypadDecimal}},
        {Qt::Key_Comma, Qt::KeypadModifier, KeyPress{Key::KeypadDecimal}},  // the keypad's decimal key in Czech
        {Qt::Key_Comma, None, std::nullopt},
        {Qt::Key_F10, Qt::ShiftModifier, KeyPress{Key::F10, true}},
        {Qt::Key_S, Qt::AltModifier, KeyPress{Key::S, false, false, true}},
        {Qt::Key_S, Qt::ControlModifier, KeyPress{Key::S, false, true}},
        {Qt::Key_C, Qt::ControlModifier, KeyPress{Key::C, false, true}},
        {Qt::Key_F11, Qt::MetaModifier, KeyPress{Key::F11, false, false, false, true}},
        {Qt::Key_Question, Qt::ShiftModifier, KeyPress{Key::Question, true}},
        {Qt::Key_Menu, None, KeyPress{Key::Menu}},
        {Qt::Key_Tab, None, std::nullopt},
        {Qt::Key_A, None, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto press = keyPressOf(row.key, row.modifiers);
        ASSERT_EQ(press.has_value(), row.expected.has_value()) << QTest::toString(row.key);
        // Both sides are empty here, as the assertion above has just shown, so there is nothing to
        // compare.
        if (!press)
            continue;
        // The tuple leaves out repeat, which is checked on its own with the held key below.
        const auto fields = [](const KeyPress& p) { return std::tuple(p.key, p.shift, p.ctrl, p.alt, p.meta); };
        EXPECT_EQ(fields(*press), fields(*row.expected)) << QTest::toString(row.key);
    }
    const QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    EXPECT_TRUE(keyPressOf(held)->repeat);
    // Ctrl and the key where 0 sits, which a Czech layout gives as "é".
    const QKeyEvent czechZero(QEvent::KeyPress, Qt::Key_Eacute, Qt::ControlModifier, 19, 0xe9, 0x4,
                              QStringLiteral("é"));
    const auto zero = keyPressOf(czechZero);
    ASSERT_TRUE(zero.has_value());
    // The symbol alone would not do, so the result has to come from the native scan code in the
    // event, 19, and Ctrl must survive the translation.
    EXPECT_EQ(std::tuple(zero->key, zero->ctrl), std::tuple(Key::Zero, true));
}

// A Ukrainian layout gives Cyrillic letters, which Qt names by their capital's
// code point; the X keycode says where the key sits. Each letter key of the
// help works there as it does on a US layout, Ctrl+C and Ctrl+S too.
TEST(Commands, LetterKeysWorkByTheirPlaceOnACyrillicLayout)
{
    // The capital serves twice: as the key code that Qt reports and, in lower case, as the text of
    // the event.
    struct Row {
        char16_t capital;  // the Ukrainian letter on the key
        quint32 keycode;
        Qt::KeyboardModifiers modifiers;
        const char* what;
    };
    const Row rows[] = {
        {u'\u0406', 39, Qt::NoModifier, "S: slow motion"},   // І
        {u'\u0414', 46, Qt::NoModifier, "L: names"},         // Д
        {u'\u0412', 40, Qt::NoModifier, "D: caption"},       // В
        {u'\u041c', 55, Qt::NoModifier, "V: voice"},         // М
        {u'\u0421', 54, Qt::ControlModifier, "Ctrl+C: copy"},  // С
        {u'\u0406', 39, Qt::ControlModifier, "Ctrl+S: save"},
    };
    Program program;
    for (const Row& row : rows) {
        // The native virtual key and the native modifiers are 0, which leaves the keycode as the
        // only hint of where the key sits. The event is built by hand because QTest's key
        // functions take no scan code.
        QKeyEvent event(QEvent::KeyPress, row.capital, row.modifiers, row.keycode, 0, 0,
                        QString(QChar(row.capital)).toLower());
        QApplication::sendEvent(QApplication::focusWidget(), &event);
        QApplication::processEvents();
    }
    const Lesson& lesson = program.form->lesson();
    // Keycode 39 is sent twice, first alone and at the end with Ctrl. Slow motion is still on, so
    // Ctrl+S saved and did not also toggle it back.
    EXPECT_TRUE(lesson.isOn(Command::Slow));
    EXPECT_TRUE(lesson.aidOn(Command::Labels));
    EXPECT_TRUE(lesson.aidOn(Command::Caption));
    EXPECT_TRUE(lesson.aidOn(Command::Voice));
    EXPECT_FALSE(QApplication::clipboard()->image().isNull()) << "Ctrl+C copied nothing";
    EXPECT_EQ(program.asked.size(), 1U) << "Ctrl+S asked for no file";

    // A Cyrillic letter on a key where the program has no letter does nothing.
    QKeyEvent elsewhere(QEvent::KeyPress, u'\u0424', Qt::NoModifier, 38, 0, 0, QStringLiteral("\u0444"));  // Ф, US A
    EXPECT_FALSE(keyPressOf(elsewhere).has_value());
}

// A held key sends itself again: toggles happen once, zoom goes on.
TEST(Commands, AHeldKeyTogglesOnceAndZoomsOn)
{
    const Program program;
    // The first press is an ordinary one. Those after it carry the auto-repeat flag, as a window
    // system sends them while the key stays down.
    const auto hold = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats) {
        program.press(key, modifiers);
        for (int i = 0; i < repeats; ++i) {
            QKeyEvent again(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(QApplication::focusWidget(), &again);
        }
    };
    // Three repeats make four presses in all. Were each of them a toggle, the clock would be
    // running again at the end, so an odd number of repeats is needed for this check to mean
    // anything.
    hold(Qt::Key_Space, Qt::NoModifier, 3);
    EXPECT_TRUE(program.form->clock().paused());
    // The press takes the zoom from 1 to 2 and the one repeat takes it on to 3.
    hold(Qt::Key_Plus, Qt::ControlModifier, 1);
    EXPECT_EQ(program.form->lesson().zoom(), 3);
}

// Position, title and zoom are checked together in each row, so a key that does its own work but
// something else besides is caught as well. The expected values are those after one press, from
// position 0 at zoom 1.
TEST(Commands, KeysReachTheFormThroughTheWindow)
{
    struct Row {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int position;
        const char* title;
        int zoom;
    };
    const char* const running = "Skrzevid";
    const Row rows[] = {
        {"Right steps", Qt::Key_Right, None, 1, running, 1},
        {"the keypad's Right steps", Qt::Key_Right, Qt::KeypadModifier, 1, running, 1},
        {"Ctrl+Right does not step", Qt::Key_Right, Qt::ControlModifier, 0, running, 1},
        {"Alt+Right does not step", Qt::Key_Right, Qt::AltModifier, 0, running, 1},
        {"Meta+End does not jump", Qt::Key_End, Qt::MetaModifier, 0, running, 1},
        {"Space pauses", Qt::Key_Space, None, 0, "Skrzevid – pozastaveno", 1},
        {"a period pauses", Qt::Key_Period, None, 0, "Skrzevid – pozastaveno", 1},
        {"S slows", Qt::Key_S, None, 0, "Skrzevid – zpomaleno", 1},
        {"Ctrl+plus zooms in", Qt::Key_Plus, Qt::ControlModifier, 0, running, 2},
        {"Ctrl+plus on the keypad zooms in", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 0, running, 2},
        {"Ctrl+= zooms in", Qt::Key_Equal, Qt::ControlModifier, 0, running, 2},
        {"plus alone does nothing", Qt::Key_Plus, None, 0, running, 1},
        {"Ctrl+minus at zoom 1 does nothing", Qt::Key_Minus, Qt::ControlModifier, 0, running, 1},
    };
    for (const Row& row : rows) {
        // A new window for each row keeps a pause or a zoom from one row out of the next.
        const Program program;
        program.press(row.key, row.modifiers);
        EXPECT_EQ(program.form->ScrollBar1->Position, row.position) << row.what;
        EXPECT_EQ(program.title(), QString::fromUtf8(row.title)) << row.what;
        EXPECT_EQ(program.form->lesson().zoom(), row.zoom) << row.what;
        // A screen reader hears the state in the frame's name.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(program.window.get())->text(QAccessible::Name),
                  program.title())
            << row.what;
        // No command may take the focus from the selector, or the next arrow key would be lost.
        EXPECT_EQ(program.window->focusWidget(), program.selector()) << row.what;
    }
}

// Every pixel of the scene, the panel and the selector becomes k x k; the
// window grows with the content as far as the 1920 x 1080 screen allows.
TEST(Commands, ZoomEnlargesEveryPixelAndTheWindow)
{
    struct Row {
        Qt::Key key;
        int zoom;
        QSize client;
        bool scrollBars;
    };
    // The rows run in order on one window: up to 2, up to 3, back to 2, then straight to 1. Zoom 2
    // is 2 x 873 by 2 x 489. Zoom 3 would need 2619 x 1467, more than the screen, so the window
    // stops at 1916 x 1076 and scrolls.
    const Row rows[] = {
        {Qt::Key_Plus, 2, {1746, 978}, false},
        {Qt::Key_Plus, 3, {1916, 1076}, true},  // the screen less the offscreen frame's 2 px a side
        {Qt::Key_Minus, 2, {1746, 978}, false},
        {Qt::Key_0, 1, {873, 489}, false},
    };
    const Program program;
    for (const Row& row : rows) {
        program.press(row.key, Qt::ControlModifier);
        ASSERT_EQ(program.form->lesson().zoom(), row.zoom);
        EXPECT_EQ(program.window->widget()->size(), QSize(873, 489) * row.zoom);
        EXPECT_EQ(program.window->size(), row.client) << "zoom " << row.zoom;
        // Visible scroll bars take their width out of the window, so the viewport equals the
        // client area only without them.
        if (!row.scrollBars) {
            EXPECT_EQ(program.window->viewport()->size(), row.client) << "zoom " << row.zoom;
        }
        EXPECT_EQ(program.window->horizontalScrollBar()->isVisible(), row.scrollBars);
        EXPECT_EQ(program.window->verticalScrollBar()->isVisible(), row.scrollBars);
    }

    // The table ended at zoom 1, so this press gives the zoom of 2 for which the pictures below
    // are enlarged.
    program.press(Qt::Key_Plus, Qt::ControlModifier);
    const auto shot = [](QWidget* view) {
        return view->grab().toImage().convertToFormat(QImage::Format_RGB888);
    };
    EXPECT_EQ(shot(program.selector()), toQImage(enlargedRaster(program.form->ScrollBar1->render(), 2)));
    EXPECT_EQ(shot(program.window->viewOf(program.form->Panel2)),
              toQImage(enlargedRaster(program.form->Panel2->scene()->render(), 2)));
    QWidget* label = program.window->viewOf(program.form->Label1);
    EXPECT_EQ(label->pos(), QPoint(110, 90));
    // The label is not compared as a picture of enlarged pixels: its text is drawn with a larger
    // font, so its place, 2 x 55 by 2 x 45, and its font size are checked.
    EXPECT_EQ(label->font().pixelSize(), 32);
}

TEST(Commands, AClickOrATouchActsOnTheFormPixelUnderIt)
{
    for (const int zoom : {1, 2}) {
        const Program program;
        if (zoom == 2)
            program.press(Qt::Key_Plus, Qt::ControlModifier);
        const Rect arrow = program.form->ScrollBar1->partRect(ScrollBar::Part::LineRight).scaled(zoom);
        // The arrow's last device pixel, which a wrong mapping would miss.
        const QPoint corner(arrow.right() - 1, arrow.bottom() - 1);
        QTest::mouseClick(program.selector(), Qt::LeftButton, {}, corner);
        EXPECT_EQ(program.form->ScrollBar1->Position, 1) << "a click at zoom " << zoom;

        // The touch sequence sends its event when the temporary is destroyed, at the end of the
        // statement. Press and release are therefore two statements, which makes them two events.
        QTest::touchEvent(program.selector(), touchScreen()).press(0, corner);
        QTest::touchEvent(program.selector(), touchScreen()).release(0, corner);
        EXPECT_EQ(program.form->ScrollBar1->Position, 2) << "a touch at zoom " << zoom;
    }
}

// A finger is wider than the 17-px bar: at zoom 1 on a 96-dpi desktop a
// touch 11 px above or below its middle line is on the bar at that x, one 13
// px away is not; at zoom 2 the bar itself is the target, 34 px high. Points
// in the selector's own pixels, its middle line at 8.5 x zoom.
TEST(Commands, AFingerNearTheSelectorWorksIt)
{
    const struct {
        int zoom;
        int x;
        double offMiddle;
        int position;  // from 0
    } taps[] = {
        {1, 110, -11, 1}, {1, 110, 11, 1}, {1, 10, 11, -1},  // the right arrow; the left one
        {1, 110, -13, 0}, {1, 110, 13, 0},
        {2, 220, -9.5, 1}, {2, 220, 18.5, 0},
    };
    for (const auto& tap : taps) {
        const Program program;
        // Zoom starts at 1, so a tap at zoom 2 needs one press and a tap at zoom 1 none.
        for (int zoom = 1; zoom < tap.zoom; ++zoom)
            program.press(Qt::Key_Plus, Qt::ControlModifier);
        // This picks the pixel whose centre is that far from the middle line: at zoom 1 with -11,
        // 8.5 - 11 = -2.5 gives row -3. A bare cast would round towards zero and give -2, a row
        // too near to the bar.
        const QPoint at(tap.x, static_cast<int>(std::floor(8.5 * tap.zoom + tap.offMiddle)));
        // The point is in the selector's coordinates but the touch goes to the window, because a
        // row such as -3 or 19 lies outside the selector and has to be led to it.
        QTest::touchEvent(program.window.get(), touchScreen()).press(0, at, program.selector());
        QTest::touchEvent(program.window.get(), touchScreen()).release(0, at, program.selector());
        EXPECT_EQ(program.form->ScrollBar1->Position, tap.position)
            << "zoom " << tap.zoom << ", " << tap.offMiddle << " px off the middle line";
    }

    // A drag that starts below the thumb (at 34..51) takes it along.
    const Program program;
    // Row 19 is below the bar's last row, 16, and column 42 is within the thumb. The finger then
    // travels 54 px to the right without ever touching the bar itself, and the thumb follows to
    // the last position.
    QTest::touchEvent(program.window.get(), touchScreen()).press(0, {42, 19}, program.selector());
    QTest::touchEvent(program.window.get(), touchScreen()).move(0, {60, 20}, program.selector());
    QTest::touchEvent(program.window.get(), touchScreen()).move(0, {96, 19}, program.selector());
    QTest::touchEvent(program.window.get(), touchScreen()).release(0, {96, 19}, program.selector());
    EXPECT_EQ(program.form->ScrollBar1->Position, 3);
    EXPECT_EQ(QApplication::focusWidget(), program.selector());
}

TEST(Commands, FullScreenCentresTheLargestZoomAndEscapeReturnsToTheWindow)
{
    const Program program;
    program.press(Qt::Key_Plus, Qt::ControlModifier);
    // Taken at zoom 2 and before full screen, so the return can be checked against the exact place
    // and size of the window.
    const QRect before = program.window->geometry();
    program.press(Qt::Key_F11);
    EXPECT_TRUE(program.window->isFullScreen());
    EXPECT_EQ(program.form->lesson().zoom(), 2);  // 1920 x 1080 holds two of 873 x 489
    // The margins are half of what is left over: (1920 - 1746) / 2 = 87 and (1080 - 978) / 2 = 51.
    EXPECT_EQ(program.window->widget()->geometry(), QRect(QPoint(87, 51), QSize(1746, 978)));
    program.press(Qt::Key_Escape);
    EXPECT_FALSE(program.window->isFullScreen());
    EXPECT_EQ(program.window->geometry(), before);
    // The centring offset must be gone in the window, where the content starts at its corner
    // again.
    EXPECT_EQ(program.window->widget()->geometry(), QRect(0, 0, 1746, 978));
    program.press(Qt::Key_Escape);  // in the window it is nobody's
    EXPECT_FALSE(program.form->lesson().fullScreen());
}

TEST(Commands, MenuListsTheRowsAndPerformsThem)
{
    const Program program;
    struct Item {
        const char* label;
        const char* keys;
        bool checkable;
        bool enabled;
    };
    // The order is that of the menu, and the indexes used further down count these rows from 0: 0
    // pauses, 2 slows, 3 zooms in, 4 zooms out, 7 shows the names, 11 copies. The languages follow
    // at 14.
    const Item items[] = {
        {"Pozastavit", "Mezerník", false, true},
        {"Krok", "Tečka (.)", false, true},
        {"Zpomalit", "S", true, true},
        {"Zvětšit", "Ctrl+plus", false, true},
        {"Zmenšit", "Ctrl+minus", false, false},  // already at zoom 1
        {"Původní velikost", "Ctrl+0", false, true},
        {"Celá obrazovka", "F11, F", true, true},
        {"Popisky", "L", true, true},
        {"Popis stavu", "D", true, true},
        {"Hlas", "V", true, true},
        {"Průvodce", "G", true, true},
        {"Kopírovat obrázek", "Ctrl+C", false, true},
        {"Uložit obrázek", "Ctrl+S", false, true},
        // No link to the view: the desktop has no address.
        {"Nápověda", "F1, ?", false, true},
    };
    program.press(Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = Program::openMenu();
    ASSERT_NE(menu, nullptr);
    // Then the languages: a submenu of every language in its own words, the
    // one spoken checked.
    ASSERT_EQ(menu->actions().size(), static_cast<qsizetype>(std::size(items)) + 1);
    QMenu* languages = menu->actions().back()->menu();
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(menu->actions().back()->text(), "Jazyk");
    ASSERT_EQ(languages->actions().size(), static_cast<qsizetype>(program.form->lesson().Languages.all.size()));
    for (int i = 0; i < languages->actions().size(); ++i) {
        const QAction* item = languages->actions()[i];
        EXPECT_EQ(item->text().toStdString(), program.form->lesson().Languages.all[static_cast<std::size_t>(i)].name);
        EXPECT_TRUE(item->isCheckable());
        // The program starts in the first language of the list.
        EXPECT_EQ(item->isChecked(), i == 0);
        ASSERT_NE(item->actionGroup(), nullptr);
        // An exclusive group makes the languages a choice of one: checking another unchecks the
        // one before.
        EXPECT_TRUE(item->actionGroup()->isExclusive());
    }
    // The last action is the language submenu, which has no row in the table and was checked
    // above.
    for (int i = 0; i < menu->actions().size() - 1; ++i) {
        QAction* action = menu->actions()[i];
        const Item& item = items[i];
        // The keys in the menu's shortcut column, after a tab, where there are any.
        EXPECT_EQ(action->text(), *item.keys ? QString::fromUtf8(item.label) + '\t' + QString::fromUtf8(item.keys)
                                             : QString::fromUtf8(item.label));
        EXPECT_EQ(action->isCheckable(), item.checkable) << item.label;
        EXPECT_FALSE(action->isChecked()) << item.label;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.label;
        // The keys are shown only as text after the tab. A real shortcut on the action would let
        // Qt handle the key as well as the form's own table.
        EXPECT_TRUE(action->shortcut().isEmpty()) << item.label;  // the form's keys only
        // A screen reader hears the label, then the keys as the item's shortcut.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(action);
        EXPECT_EQ(face->role(), QAccessible::MenuItem) << item.label;
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(item.label));
        // Qt's list holds three strings here, and the keys have to be in the third, with the first
        // two empty.
        EXPECT_EQ(face->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  (QStringList{{}, {}, QString::fromUtf8(item.keys)}));
        EXPECT_EQ(bool(face->state().checkable), item.checkable) << item.label;
        EXPECT_EQ(bool(face->state().disabled), !item.enabled) << item.label;
        EXPECT_EQ(face->parent()->object(), menu) << item.label;
    }
    // Opened from the keyboard, the menu stands below the selector.
    EXPECT_EQ(menu->pos(), program.selector()->mapToGlobal(QPoint(0, program.selector()->height())));

    // Each choice as a person makes it, then the menu opened again.
    const auto choose = [&](int index) {
        QMenu* open = Program::openMenu();
        ASSERT_NE(open, nullptr);
        // Making the action current and pressing Return takes the same way as a person at the
        // keyboard, including the closing of the menu, which trigger() alone would not test.
        open->setActiveAction(open->actions()[index]);
        QTest::keyClick(open, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Program::openMenu(), nullptr);
        EXPECT_EQ(program.window->focusWidget(), program.selector());
        program.press(Qt::Key_Menu);
    };
    choose(2);
    EXPECT_TRUE(program.form->clock().slow());
    EXPECT_TRUE(Program::openMenu()->actions()[2]->isChecked());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Program::openMenu()->actions()[2])->state().checked);
    choose(0);
    EXPECT_TRUE(program.form->clock().paused());
    // The row keeps its place and its key but now names the opposite action, as the clock is
    // paused.
    EXPECT_EQ(Program::openMenu()->actions()[0]->text(), QString::fromUtf8("Pokračovat\tMezerník"));
    choose(3);
    EXPECT_EQ(program.form->lesson().zoom(), 2);
    // Zooming out was disabled at zoom 1 and becomes available at 2.
    EXPECT_TRUE(Program::openMenu()->actions()[4]->isEnabled());
    choose(7);
    EXPECT_TRUE(program.form->lesson().aidOn(Command::Labels));
    EXPECT_TRUE(Program::openMenu()->actions()[7]->isChecked());
    // Index 14 is the language submenu and 1 its second language. The action is triggered
    // directly, and the menu is opened again below to read its new texts.
    Program::openMenu()->actions()[14]->menu()->actions()[1]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(program.form->lesson().language().code, "en");
    program.press(Qt::Key_Menu);
    // The pause from before still holds after the change of language, so the first row says Resume
    // and not Pause.
    EXPECT_EQ(Program::openMenu()->actions()[0]->text(), QString::fromUtf8("Resume\tSpace"));
    EXPECT_EQ(Program::openMenu()->actions()[11]->text(), QString::fromUtf8("Copy picture\tCtrl+C"));
    EXPECT_EQ(Program::openMenu()->actions()[14]->text(), QString::fromUtf8("Language"));
    EXPECT_TRUE(Program::openMenu()->actions()[14]->menu()->actions()[1]->isChecked());

    QTest::keyClick(Program::openMenu(), Qt::Key_Escape);
    EXPECT_EQ(Program::openMenu(), nullptr);
    // With the menu closed, keys must reach the selector again.
    program.press(Qt::Key_Right);
    EXPECT_EQ(program.form->ScrollBar1->Position, 1);
}

TEST(Commands, RightClickAnywhereOpensTheMenuButTheMenuKeysEventDoesNot)
{
    const Program program;
    program.window->resize(400, 300);  // with the window's own scroll bars
    QApplication::processEvents();
    const std::pair<QWidget*, QPoint> places[] = {
        {program.window->viewOf(program.form->Panel2), {300, 100}},
        {program.selector(), {5, 5}},
        {program.window->horizontalScrollBar(), {50, 5}},
    };
    for (const auto& [widget, at] : places) {
        // The reason given is Mouse, which is what tells a right click from the event that comes
        // with the menu key further down.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &click);
        QMenu* menu = Program::openMenu();
        ASSERT_NE(menu, nullptr) << widget->metaObject()->className();
        // Fourteen commands and the language submenu, wherever the click was.
        EXPECT_EQ(menu->actions().size(), 15);
        // Closed before the next place is tried, so that the menu found there is one opened by
        // that click.
        menu->close();
    }
    // X11 sends the menu key as a context menu event too, before the key itself.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, {5, 5}, program.selector()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(program.selector(), &key);
    // Since the key itself also opens the menu, answering this event too would open it twice for
    // one press.
    EXPECT_EQ(Program::openMenu(), nullptr);
}

TEST(Commands, HelpOpensReadableAndClosesWithEscape)
{
    // Both keys must open the same dialog, and a new program for each shows that neither depends
    // on the other.
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_Question}) {
        const Program program;
        program.press(key);
        HelpDialog* help = program.window->help();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        // The lesson keeps its own note of whether help is shown. It has to agree with the dialog
        // both now and after the closing, which is checked below.
        EXPECT_TRUE(program.form->lesson().helpShown());
        EXPECT_EQ(help->windowTitle(), QString::fromUtf8("Nápověda"));
        EXPECT_EQ(QApplication::focusWidget(), help->closeButton());
        EXPECT_EQ(help->closeButton()->text(), QString::fromUtf8("Zavřít"));

        // A screen reader reads the dialog's one unrelated label as it opens.
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(help->text());
        // The whole help is one text: the keys first named, then a description of the present
        // state, which at the start is 0 V.
        const QString read = text->text(QAccessible::Name);
        for (const char* part : {"Klávesy", "šipka vpravo", "Shift+F10", "Ctrl+C", "Ctrl+S",
                                 "Co obrázek ukazuje teď", "Napětí 0 V: Fermiho hladina"})
            EXPECT_TRUE(read.contains(QString::fromUtf8(part))) << part;
        EXPECT_FALSE(read.contains(QString::fromUtf8("odkaz"))) << "a link, which the desktop has not";
        // A label tied to another widget by a relation would be taken as that widget's name and
        // not as the dialog's own text.
        EXPECT_TRUE(text->relations().isEmpty());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(help)->role(), QAccessible::Dialog);

        program.press(Qt::Key_Escape);
        // help() gives null once the dialog is closed, so callers have to test the pointer before
        // they use it.
        EXPECT_EQ(program.window->help(), nullptr);
        EXPECT_FALSE(program.form->lesson().helpShown());
        // The close button had the focus while the dialog was open. It must go back to the
        // selector, which the Right key then confirms.
        EXPECT_EQ(program.window->focusWidget(), program.selector());
        program.press(Qt::Key_Right);
        EXPECT_EQ(program.form->ScrollBar1->Position, 1);
    }
}
