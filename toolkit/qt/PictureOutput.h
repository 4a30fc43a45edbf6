// The form as shown, taken out for a lesson: onto the clipboard as an image
// (Ctrl+C), or into a PNG file the person names (Ctrl+S). The picture is the
// client area as the person sees it, at its zoom, with the names and the
// caption where they are shown, and nothing of the window around it: no
// frame, menu, dialog or scroll bar, and in full screen not the margins.
// Nothing is written but the file the person accepts.
#pragma once

#include "Form.h"

#include <QImage>
#include <QString>
#include <functional>

class QWidget;

class PictureOutput {
public:
    // Asks where to save, under the command's name, offering `suggested`;
    // the file chosen, or nothing where the person cancelled.
    using AskFile = std::function<QString(QWidget* parent, const QString& title, const QString& suggested)>;

    // `window` is the dialogs' parent; `zoomShown` the zoom it shows.
    PictureOutput(Form& form, QWidget& window, std::function<int()> zoomShown, AskFile ask);

    // The content as shown, in device pixels, whatever the window's size or
    // scroll position: the core's picture, its text drawn by Qt as the
    // views draw it.
    [[nodiscard]] QImage picture() const;
    void copy() const;
    // Asks for a file, then writes the picture as it was when asked; says
    // so in a message box where it cannot be written.
    void save() const;

    // The pictures folder, else the home folder, with the form's name for
    // the picture of the state on show.
    [[nodiscard]] QString suggestedFile() const;

    // Qt's save dialog, for PNG files.
    static QString askWithDialog(QWidget* parent, const QString& title, const QString& suggested);

private:
    Form& m_form;
    QWidget& m_window;
    std::function<int()> m_zoomShown;
    AskFile m_ask;
};
