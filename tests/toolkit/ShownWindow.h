// The real main window as the program shows it, on Qt's offscreen platform
// (whose screen QtTestMain.cpp makes a desktop's), with a voice and a save
// dialog of the test's choosing: by default no speech at all, and a dialog
// that is only asked (`asked`) and answers with `answer`, else cancels.
#pragma once

#include "TForm1.h"
#include "qt/FormWindow.h"
#include "qt/SceneView.h"
#include "qt/WrappedLabelView.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

struct ShownWindow {
    // What the save dialog was asked.
    struct Asked {
        QString title;
        QString suggested;
    };

    // `paused`: paused before it is shown, so that its pictures and the
    // core's are of one moment.
    explicit ShownWindow(Voice::Engine voices = {}, bool paused = false)
        : form(std::make_unique<TForm1>())
    {
        Form1 = form.get();
        form->create();
        if (paused)
            form->lesson().perform(Command::Pause);
        window = std::make_unique<FormWindow>(*form, std::move(voices),
                                              [this](QWidget*, const QString& title, const QString& suggested) {
                                                  asked.push_back({title, suggested});
                                                  return answer ? answer() : QString();
                                              });
        window->show();
        QApplication::processEvents();
    }
    ~ShownWindow()
    {
        window.reset();
        Form1 = nullptr;
    }
    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    // A key as the keyboard sends it: to whatever has the focus, through
    // the application's events.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), key, modifiers);
        QApplication::processEvents();
    }

    [[nodiscard]] QWidget* view(const Control* control) const { return window->viewOf(control); }
    [[nodiscard]] QWidget* selector() const { return view(form->ScrollBar1); }
    [[nodiscard]] SceneView* scene() const { return static_cast<SceneView*>(view(form->Panel2)); }
    [[nodiscard]] WrappedLabelView* caption() const { return static_cast<WrappedLabelView*>(view(form->Label2)); }
    [[nodiscard]] QImage shotOfScene() const
    {
        return scene()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    [[nodiscard]] QString title() const { return window->windowTitle(); }
    [[nodiscard]] QImage picture() const { return window->pictures().picture(); }
    [[nodiscard]] static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    std::unique_ptr<TForm1> form;
    std::unique_ptr<FormWindow> window;
    std::function<QString()> answer;
    std::vector<Asked> asked;
};
