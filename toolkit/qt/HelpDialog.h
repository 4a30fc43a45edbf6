// The help as a dialog: what a person must know first, if anything, the
// form's keys, each with what it does, and what the picture shows now, in
// the program's language, with a button that closes it (Escape too). The
// whole text is one label that nothing else names, so that a screen reader
// reads it as the dialog opens, before the button that has the focus.
#pragma once

#include "Form.h"

#include <QDialog>

class QLabel;
class QPushButton;

class HelpDialog : public QDialog {
public:
    HelpDialog(const HelpContent& content, QWidget* parent);

    [[nodiscard]] QLabel* text() const { return m_text; }
    [[nodiscard]] QPushButton* closeButton() const { return m_close; }

private:
    QLabel* m_text;
    QPushButton* m_close;
};
