// The on-screen side of the component layer, on Qt's offscreen platform:
// real key events on the selector, the clock's one wake-up, the
// label's automatic width, scroll bars on a small window, the default error
// report, and closing the window while a timer runs.
#include "ClockDriver.h"
#include "Convert.h"
#include "FormWindow.h"
#include "LabelView.h"
#include "SceneView.h"
#include "ScrollBarView.h"
#include "TForm1.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// The real main window, shown, with its change handler replaced by a probe.
class ShownForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_form = std::make_unique<TForm1>();
        Form1 = m_form.get();
        m_form->create();
        m_form->ScrollBar1->OnChange = [this](Component*) {
            changes.push_back(m_form->ScrollBar1->Position);
        };
        window = std::make_unique<FormWindow>(*m_form);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        Form1 = nullptr;
    }

    QWidget* selector() const { return window->viewOf(m_form->ScrollBar1); }
    void press(Qt::Key key) { QTest::keyClick(selector(), key); }

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<FormWindow> window;
    std::vector<int> changes;
};

} // namespace

TEST_F(ShownForm, SelectorHoldsTheFocusFromTheStart)
{
    EXPECT_EQ(window->focusWidget(), selector());
}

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

TEST_F(ShownForm, DraggingTheThumbSetsThePositionUnderIt)
{
    const QRect thumb = toQRect(m_form->ScrollBar1->partRect(ScrollBar::Part::Thumb));
    QTest::mousePress(selector(), Qt::LeftButton, {}, thumb.center());
    for (int x = thumb.center().x(); x <= selector()->width(); x += 3)
        QTest::mouseMove(selector(), {x, thumb.center().y()});
    QTest::mouseRelease(selector(), Qt::LeftButton, {}, {selector()->width(), thumb.center().y()});
    EXPECT_EQ(m_form->ScrollBar1->Position, 3);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
}

TEST_F(ShownForm, SelectorAndPanelShowTheComponentsOwnPictures)
{
    m_form->ScrollBar1->Position = 2;
    EXPECT_EQ(changes, (std::vector<int>{2}));
    for (const auto& [view, expected] :
         {std::pair{selector(), m_form->ScrollBar1->render()},
          std::pair{window->viewOf(m_form->Panel1), m_form->Panel1->render()}}) {
        // The panel's children are drawn over it; its picture shows elsewhere.
        QWidget* hidden[] = {window->viewOf(m_form->Label1), selector()};
        if (view != selector())
            for (QWidget* child : hidden)
                child->hide();
        const QImage shot = view->grab().toImage().convertToFormat(QImage::Format_RGB888);
        for (QWidget* child : hidden)
            child->show();
        EXPECT_EQ(shot, toQImage(expected));
    }
}

TEST_F(ShownForm, LabelGrowsToTheRightWithALongerText)
{
    QWidget* label = window->viewOf(m_form->Label1);
    const QRect before = label->geometry();
    EXPECT_EQ(before.topLeft(), QPoint(55, 45));
    m_form->Label1->Caption = "Napětí: -0,1V and a good deal more";
    const QRect after = label->geometry();
    EXPECT_EQ(after.left(), 55);
    EXPECT_GT(after.width(), before.width());
    EXPECT_EQ(static_cast<QLabel*>(label)->text(), QString::fromUtf8("Napětí: -0,1V and a good deal more"));
}

TEST_F(ShownForm, ClientAreaHoldsTheWholeSceneUnscaled)
{
    EXPECT_EQ(window->viewport()->size(), QSize(873, 489));
    EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->verticalScrollBar()->isVisible());
    EXPECT_EQ(window->devicePixelRatio(), 1.0);
}

TEST_F(ShownForm, SmallWindowShowsScrollBarsAndKeepsTheContentAsItIs)
{
    window->resize(400, 300);
    QApplication::processEvents();
    EXPECT_TRUE(window->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window->verticalScrollBar()->isVisible());
    EXPECT_EQ(window->widget()->size(), QSize(873, 489));
    EXPECT_EQ(window->viewOf(m_form->Panel1)->geometry(), QRect(0, 368, 185, 121));
}

TEST_F(ShownForm, ScenePanelShowsTheCompositorsPicture)
{
    auto* scene = static_cast<SceneView*>(window->viewOf(m_form->Panel2));
    m_form->Image5->Visible = true;
    m_form->Particles[1]->Left = 600;
    const QImage shot = scene->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const Raster expected = m_form->Panel2->scene()->render();
    ASSERT_EQ(shot.size(), QSize(expected.width(), expected.height()));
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
    void SetUp() override
    {
        ShownForm::SetUp();
        m_form->ScrollBar1->OnChange = [this](Component* sender) { m_form->ScrollBar1Change(sender); };
    }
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
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);

    struct Step {
        Qt::Key key;
        double volts;
        const char* readOut;
    };
    const Step steps[] = {
        {Qt::Key_Right, 0.2, "Napětí: 0,2V"}, {Qt::Key_End, 0.6, "Napětí: 0,6V"},
        {Qt::Key_Home, -0.1, "Napětí: -0,1V"}, {Qt::Key_Right, 0.0, "Napětí:  0V"},
    };
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), step.volts) << step.readOut;
        EXPECT_EQ(slider->text(QAccessible::Description), QString::fromUtf8(step.readOut));
    }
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
    EXPECT_EQ(text->text(0, -1), QString::fromUtf8("Napětí: -0,1V"));
    EXPECT_EQ(readOut->text(QAccessible::Name), QString::fromUtf8("Napětí: -0,1V"));
    EXPECT_EQ(text->text(8, 10), "-0");
    EXPECT_EQ(readOut->text(QAccessible::Description),
              QString::fromUtf8("Napětí přiložené na tunelovou diodu"));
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
    EXPECT_EQ(std::set<QString>(seen.begin(), seen.end()).size(), 5u);
}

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
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        EXPECT_EQ(window->focusWidget(), selector()) << widget->metaObject()->className();
    }
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QTest::keyClick(window->focusWidget(), key);
        EXPECT_EQ(window->focusWidget(), selector());
    }
}

TEST_F(ShownForm, KeysAtAnEndStayWithTheSelectorAndDoNotScrollTheWindow)
{
    window->resize(120, 100);
    QApplication::processEvents();
    window->horizontalScrollBar()->setValue(50);
    window->verticalScrollBar()->setValue(50);
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_End,
                        Qt::Key_Right, Qt::Key_Up, Qt::Key_PageUp})
        press(key);
    EXPECT_EQ(changes, (std::vector<int>{-1, 3}));
    EXPECT_EQ(window->horizontalScrollBar()->value(), 50);
    EXPECT_EQ(window->verticalScrollBar()->value(), 50);
}

TEST(ClockDriver, WaitsForTheClocksNextTickAndForNothingElse)
{
    Clock clock;
    ClockDriver driver(clock, nullptr);
    Timer timer(100000, false);
    timer.attachTo(clock);
    EXPECT_FALSE(driver.qtimer().isActive());
    timer.Enabled = true;
    ASSERT_TRUE(driver.qtimer().isActive());
    EXPECT_GT(driver.qtimer().remainingTime(), 100000 - 1000);
    clock.setPaused(true);  // nothing is due while paused
    EXPECT_FALSE(driver.qtimer().isActive());
    clock.setPaused(false);
    EXPECT_TRUE(driver.qtimer().isActive());
    timer.Enabled = false;
    EXPECT_FALSE(driver.qtimer().isActive());
}

TEST(ErrorReport, ExceptionInAHandlerIsShownAndTheLoopGoesOn)
{
    Clock clock;
    ClockDriver driver(clock, nullptr);
    Timer failing(1, true);
    Timer counting(1, true);
    failing.attachTo(clock);
    counting.attachTo(clock);
    failing.OnTimer = [&](Component*) {
        failing.Enabled = false;
        throw std::runtime_error("no timer left");
    };
    // Quitting closes every window, so the report is looked for before that.
    QString reported;
    int ticks = 0;
    counting.OnTimer = [&](Component*) {
        if (++ticks < 20)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                reported = box->text();
        QApplication::quit();
    };
    QTimer::singleShot(5000, [] { QApplication::exit(1); });  // a safety net only
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(reported, "no timer left");
}

TEST(FormWindow, ClosingTheWindowWhileATimerRunsEndsTheLoop)
{
    TForm1 form;
    Form1 = &form;
    form.create();
    int ticks = 0;
    form.Timer1->OnTimer = [&](Component*) { ++ticks; };
    form.Timer1->Enabled = true;
    auto window = std::make_unique<FormWindow>(form);
    window->show();
    QTimer::singleShot(350, window.get(), [&] { window->close(); });
    QTimer::singleShot(5000, [] { QApplication::exit(1); });  // a safety net only
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_GT(ticks, 0);
    window.reset();
    Form1 = nullptr;
}
