// The picture taken out for a lesson, on Qt's offscreen platform: the client
// area at its zoom and nothing around it, whatever part of it the window
// shows and whatever the device pixel ratio (these tests run again at a
// scale factor of 2, see CMakeLists.txt); on the clipboard as Ctrl+C puts
// it; in the file Ctrl+S asks for, as it was when asked, offered in the
// pictures folder under the state's name, and no file where the person
// cancels or the file cannot be written.
#include "Enlarge.h"
#include "ShownWindow.h"
#include "TForm1.h"
#include "qt/Convert.h"
#include "qt/FormWindow.h"
#include "qt/SceneView.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The real main window, paused, so that the picture and the core's render
// are of one moment; its save dialog is the test's.
struct PausedWindow : ShownWindow {
    PausedWindow()
        : ShownWindow({}, true)
    {
    }
};

// Where a control's view lies in the client area.
QRect placeOf(const PausedWindow& lesson, const Control* control)
{
    QWidget* view = lesson.view(control);
    return {view->mapTo(lesson.window->widget(), QPoint(0, 0)), view->size()};
}

QImage partOf(const QImage& picture, const PausedWindow& lesson, const Control* control)
{
    return picture.copy(placeOf(lesson, control)).convertToFormat(QImage::Format_RGB888);
}

// The scale these tests run at (QtTestMain.cpp): the device pixel ratio
// they expect.
qreal scaleFactor()
{
    bool given = false;
    const double factor = qEnvironmentVariable("SKRZEVID_TEST_SCALE_FACTOR").toDouble(&given);
    return given ? factor : 1.0;
}

} // namespace

// The core's pictures of the scene and of the selector, enlarged by the
// zoom, with the names only inside their boxes; the caption where it is
// shown; and, at one device pixel per pixel, exactly what the window shows
// of its client area.
TEST(Pictures, AreTheClientAreaAtItsZoomWhateverTheWindowShows)
{
    struct Row {
        const char* what;
        std::function<void(PausedWindow&)> setUp;
    };
    const Row rows[] = {
        {"the opening window", [](PausedWindow&) {}},
        {"at zoom 2 in a small window scrolled to the middle",
         [](PausedWindow& lesson) {
             lesson.press(Qt::Key_Plus, Qt::ControlModifier);
             lesson.window->resize(400, 300);
             QApplication::processEvents();
             lesson.window->horizontalScrollBar()->setValue(500);
             lesson.window->verticalScrollBar()->setValue(300);
         }},
        {"with the names and the caption at 0.2 V",
         [](PausedWindow& lesson) {
             lesson.press(Qt::Key_Right);
             lesson.press(Qt::Key_L);
             lesson.press(Qt::Key_D);
         }},
        {"in full screen, without the margins around the content",
         [](PausedWindow& lesson) { lesson.press(Qt::Key_F11); }},
    };
    for (const Row& row : rows) {
        PausedWindow lesson;
        row.setUp(lesson);
        QApplication::processEvents();
        TForm1& form = *lesson.form;
        ASSERT_EQ(lesson.window->devicePixelRatio(), scaleFactor()) << row.what;
        const int zoom = form.lesson().zoom();
        const QImage picture = lesson.picture();
        EXPECT_EQ(picture.devicePixelRatio(), 1.0) << row.what;
        const Rect content = form.contentBounds();
        ASSERT_EQ(picture.size(), QSize(content.right(), content.bottom()) * zoom) << row.what;

        EXPECT_EQ(partOf(picture, lesson, form.ScrollBar1), toQImage(enlargedRaster(form.ScrollBar1->render(), zoom)))
            << row.what;
        const QImage scene = partOf(picture, lesson, form.Panel2);
        const QImage core = toQImage(enlargedRaster(form.Panel2->scene()->render(), zoom));
        ASSERT_EQ(scene.size(), core.size()) << row.what;
        const QRegion names = static_cast<SceneView*>(lesson.view(form.Panel2))->annotations().area();
        // The control panel lies over the scene's bottom-left corner.
        const QRect covered = placeOf(lesson, form.Panel1).translated(-placeOf(lesson, form.Panel2).topLeft());
        long outside = 0, inside = 0;
        for (int y = 0; y < core.height(); ++y)
            for (int x = 0; x < core.width(); ++x)
                if (!covered.contains(x, y) && scene.pixel(x, y) != core.pixel(x, y))
                    ++(names.contains(QPoint(x, y)) ? inside : outside);
        EXPECT_EQ(outside, 0) << row.what << ": pixels not the core's outside the names";
        EXPECT_EQ(inside > 0, form.lesson().aidOn(Command::Labels)) << row.what << ": the names";

        if (form.Label2->Visible) {
            const QImage caption = partOf(picture, lesson, form.Label2);
            const QRgb paper = caption.pixel(0, 0);
            long ink = 0;
            for (int y = 0; y < caption.height(); ++y)
                for (int x = 0; x < caption.width(); ++x)
                    ink += caption.pixel(x, y) != paper;
            EXPECT_GT(ink, 100) << row.what << ": the caption's text";
        }
        if (lesson.window->devicePixelRatio() == 1.0) {
            EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB888),
                      lesson.window->widget()->grab().toImage().convertToFormat(QImage::Format_RGB888))
                << row.what;
        }
    }
}

TEST(Pictures, CtrlCPutsThePictureOnTheClipboard)
{
    const PausedWindow lesson;
    lesson.press(Qt::Key_Plus, Qt::ControlModifier);
    lesson.press(Qt::Key_Right);
    QGuiApplication::clipboard()->clear();
    lesson.press(Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB888), lesson.picture().convertToFormat(QImage::Format_RGB888));
    EXPECT_EQ(copied.size(), QSize(873, 489) * 2);
    EXPECT_EQ(lesson.window->focusWidget(), lesson.view(lesson.form->ScrollBar1));
}

// Each answer of the dialog, and what is then in the folder. The animation
// goes on behind the dialog (here one frame is stepped while it is open):
// the file holds the picture of the moment the person asked.
TEST(Pictures, CtrlSWritesThePictureOfTheMomentWhereThePersonChose)
{
    struct Row {
        const char* what;
        QString answer;        // in the folder; empty: cancelled
        QString written;       // the one file in the folder afterwards
        bool warned;
    };
    const Row rows[] = {
        {"a name without a suffix gets .png", "lesson", "lesson.png", false},
        {"a name with its suffix", "0,2V.PNG", "0,2V.PNG", false},
        {"cancelled", "", "", false},
        {"a folder that is not there", "missing/lesson.png", "", true},
    };
    for (const Row& row : rows) {
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        PausedWindow lesson;
        lesson.press(Qt::Key_Right);
        const QImage before = lesson.picture();
        lesson.answer = [&] {
            lesson.form->lesson().perform(Command::Step);
            QApplication::processEvents();
            return row.answer.isEmpty() ? QString() : folder.filePath(row.answer);
        };
        QString warning;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        closer.start(10);
        lesson.press(Qt::Key_S, Qt::ControlModifier);
        closer.stop();

        ASSERT_EQ(lesson.asked.size(), 1u) << row.what;
        EXPECT_EQ(lesson.asked[0].title, QString::fromUtf8("Uložit obrázek")) << row.what;
        EXPECT_NE(lesson.picture(), before) << row.what << ": the step behind the dialog";
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(files, row.written.isEmpty() ? QStringList() : QStringList{row.written}) << row.what;
        if (!row.written.isEmpty()) {
            QImageReader reader(folder.filePath(row.written));
            EXPECT_EQ(reader.format(), "png") << row.what;
            EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB888),
                      before.convertToFormat(QImage::Format_RGB888))
                << row.what;
        }
        EXPECT_EQ(!warning.isEmpty(), row.warned) << row.what;
        if (row.warned) {
            EXPECT_TRUE(warning.contains(QDir::toNativeSeparators(folder.filePath(row.answer)))) << row.what;
        }
        EXPECT_EQ(lesson.window->focusWidget(), lesson.view(lesson.form->ScrollBar1)) << row.what;
    }
}

// The dialog offers the desktop's pictures folder, else the home folder,
// with the state's name in the program's language.
TEST(Pictures, SaveOffersThePicturesFolderAndTheStatesName)
{
    const QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString pictures = config.filePath(QStringLiteral("Obrázky"));
    QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"" + pictures.toUtf8() + "\"\n");
    dirs.close();
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    struct Row {
        const char* what;
        bool folderThere;
        bool english;
        QString suggested;
    };
    const Row rows[] = {
        {"the pictures folder", true, false, pictures + QStringLiteral("/skrzevid-0,2V.png")},
        {"the pictures folder, in English", true, true, pictures + QStringLiteral("/skrzevid-0.2V.png")},
        {"no pictures folder", false, false, QDir::homePath() + QStringLiteral("/skrzevid-0,2V.png")},
    };
    for (const Row& row : rows) {
        if (row.folderThere)
            QDir().mkpath(pictures);
        else
            QDir(pictures).removeRecursively();
        PausedWindow lesson;
        lesson.press(Qt::Key_Right);
        if (row.english)
            lesson.form->lesson().perform(Command::Language);
        lesson.press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(lesson.asked.size(), 1u) << row.what;
        EXPECT_EQ(lesson.asked[0].suggested, row.suggested) << row.what;
        EXPECT_EQ(lesson.asked[0].title, row.english ? "Save picture" : QString::fromUtf8("Uložit obrázek"))
            << row.what;
    }
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
}
