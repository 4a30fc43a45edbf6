// The on-screen side of the component layer, on Qt's offscreen platform:
// real key events on the selector, the timer driver's no-restart rule, the
// label's automatic width, scroll bars on a small window, the default error
// report, and closing the window while a timer runs.
#include "Convert.h"
#include "FormWindow.h"
#include "LabelView.h"
#include "SceneView.h"
#include "ScrollBarView.h"
#include "TForm1.h"
#include "TimerDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>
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
    EXPECT_EQ(static_cast<QScrollBar*>(selector())->value(), 0);
}

TEST_F(ShownForm, DraggingTheThumbSetsThePositionUnderIt)
{
    auto* bar = static_cast<QScrollBar*>(selector());
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    for (int x = thumb.center().x(); x <= bar->width(); x += 3)
        QTest::mouseMove(bar, {x, thumb.center().y()});
    QTest::mouseRelease(bar, Qt::LeftButton, {}, {bar->width(), thumb.center().y()});
    EXPECT_EQ(m_form->ScrollBar1->Position, 3);
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
}

TEST_F(ShownForm, MovingTheComponentMovesTheWidgetWithOneEvent)
{
    m_form->ScrollBar1->Position = 2;
    EXPECT_EQ(static_cast<QScrollBar*>(selector())->value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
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

TEST_F(ShownForm, SelectorAndReadOutSpeakCzechAndTheSelectorsValueIsTheReadOut)
{
    m_form->ScrollBar1->OnChange = [this](Component*) {
        m_form->Label1->Caption = "Napětí: 0,2V";
    };
    press(Qt::Key_Right);

    QAccessibleInterface* selectorFace = QAccessible::queryAccessibleInterface(selector());
    ASSERT_NE(selectorFace, nullptr);
    EXPECT_EQ(selectorFace->role(), QAccessible::Slider);
    EXPECT_EQ(selectorFace->text(QAccessible::Name), QString::fromUtf8("Volba napětí"));
    EXPECT_EQ(selectorFace->text(QAccessible::Value), QString::fromUtf8("Napětí: 0,2V"));
    EXPECT_EQ(selectorFace->text(QAccessible::Description), QString::fromUtf8("Napětí: 0,2V"));
    ASSERT_NE(selectorFace->valueInterface(), nullptr);
    EXPECT_EQ(selectorFace->valueInterface()->currentValue().toInt(), 1);
    EXPECT_EQ(selectorFace->valueInterface()->minimumValue().toInt(), -1);
    EXPECT_EQ(selectorFace->valueInterface()->maximumValue().toInt(), 3);

    QAccessibleInterface* readOutFace =
        QAccessible::queryAccessibleInterface(window->viewOf(m_form->Label1));
    ASSERT_NE(readOutFace, nullptr);
    EXPECT_EQ(readOutFace->text(QAccessible::Name), QString::fromUtf8("Napětí na diodě"));
    EXPECT_EQ(readOutFace->text(QAccessible::Description),
              QString::fromUtf8("Napětí přiložené na tunelovou diodu"));
}

TEST(TimerDriver, EnablingARunningTimerKeepsItsInterval)
{
    Timer timer(100000, false);
    TimerDriver driver(timer, nullptr);
    EXPECT_FALSE(driver.qtimer().isActive());
    timer.Enabled = true;
    ASSERT_TRUE(driver.qtimer().isActive());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const int before = driver.qtimer().remainingTime();
    timer.Enabled = true;
    EXPECT_LE(driver.qtimer().remainingTime(), before);
    EXPECT_LT(driver.qtimer().remainingTime(), 100000 - 20);
    timer.Enabled = false;
    EXPECT_FALSE(driver.qtimer().isActive());
    timer.Enabled = true;  // from stopped: a fresh interval
    EXPECT_GT(driver.qtimer().remainingTime(), 100000 - 20);
}

TEST(ErrorReport, ExceptionInAHandlerIsShownAndTheLoopGoesOn)
{
    Timer failing(1, true);
    Timer counting(1, true);
    TimerDriver failingDriver(failing, nullptr);
    TimerDriver countingDriver(counting, nullptr);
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
