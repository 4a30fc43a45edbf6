// What assistive technology learns of a label: static text whose name is its
// text and which screen readers can read through the text interface.
#pragma once

#include <QAccessibleWidget>

// What a label's face needs of its view: the text it shows, and where.
class ShownText {
public:
    virtual ~ShownText() = default;
    [[nodiscard]] virtual QString shownText() const = 0;
    // The character at `offset` in the view's own coordinates; a null
    // rectangle where there is none.
    [[nodiscard]] virtual QRect characterRect(int offset) const = 0;
};

class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    LabelAccessible(QWidget* label, const ShownText& shown);

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;

    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Read-only text: no caret and no selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    [[nodiscard]] QString content() const { return m_shown.shownText(); }

    const ShownText& m_shown;
};
