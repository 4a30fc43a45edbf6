// A horizontal scroll bar over the integers Min..Max: two arrow buttons, a
// track and a square thumb, with fixed pixel sizes. Every change of Position,
// whatever its cause, raises OnChange once, after the new value is in place;
// assigning the current value raises nothing.
//
// The bar itself decides what a key, a click, a drag or the wheel does, so
// every windowing layer only forwards input in the bar's own coordinates and
// puts render() on screen.
#pragma once

#include "Control.h"
#include "NavigationKey.h"
#include "Property.h"
#include "Raster.h"
#include "Timer.h"

#include <vector>

class Label;

class ScrollBar : public Control {
public:
    enum class Part { None, LineLeft, PageLeft, Thumb, PageRight, LineRight };

    ScrollBar(Control* parent, const Rect& bounds, int min, int max, int position);

    const int Min;
    const int Max;
    Property<int, ScrollBar> Position;
    NotifyEvent OnChange;

    // For assistive technology: the value each position stands for, Min
    // first (empty: the position itself), and the label that reads it out.
    std::vector<double> AccessibleValues;
    const Label* ValueLabel = nullptr;
    [[nodiscard]] double accessibleValue(int position) const;
    [[nodiscard]] double accessibleStep() const;  // the smallest difference
    // The position whose value is nearest to `value`.
    [[nodiscard]] int positionForAccessibleValue(double value) const;

    // Input. Keys: arrows step (Right and Up towards Max), PageUp and
    // PageDown step too, Home and End jump to the ends.
    void navigate(NavigationKey key) override;
    // The left button, at a point in the bar's own coordinates. An arrow or
    // the track steps once at the press, then repeats while held over it;
    // the thumb follows the pointer to the position under it.
    void mousePress(int x, int y);
    void mouseMove(int x, int y);
    void mouseRelease();
    // A finger is wider than the bar: a touch up to TouchReach CSS pixels
    // above or below the bar's middle line is on the bar at the same x, so
    // that every part of it is a target at least twice that high, while the
    // bar looks as it always does. `cssPerPixel`: how many CSS pixels one of
    // the bar's pixels is on screen. A touch is lifted with mouseRelease().
    static constexpr double TouchReach = 12;
    [[nodiscard]] Rect touchArea(double cssPerPixel) const;
    void touchPress(int x, int y, double cssPerPixel);
    void touchMove(int x, int y, double cssPerPixel);
    // A turn of the wheel as a front end measures it, in notches (a mouse
    // wheel's click is one; a touchpad gives fractions). Downwards, or
    // towards the user, and rightwards move towards Max. The vertical turn
    // counts where there is one, else the horizontal; what is not yet a
    // whole step is kept for the next turn.
    void turnWheel(double down, double right);

    // Repeats a held arrow or track press, on real time: it works the same
    // while the animations are paused or slowed.
    Timer RepeatTimer;
    void attachTo(Clock& clock) override { RepeatTimer.attachTo(clock); }
    void accept(ControlVisitor& visitor) override;

    // Geometry and look, in the bar's own coordinates.
    [[nodiscard]] Rect partRect(Part part) const;
    [[nodiscard]] Part partAt(int x, int y) const;
    // The part held down under the pointer, drawn pressed.
    [[nodiscard]] Part pressedPart() const { return m_pointerOnPressed ? m_pressed : Part::None; }
    [[nodiscard]] Raster render() const;

    static constexpr int RepeatDelay = 500;     // ms from the press to the first repeat
    static constexpr int RepeatInterval = 50;   // ms between repeats

private:
    void setPosition(int position);
    void step(int steps);
    void stepTowardsPointer();
    void followPointer();
    void repeat();
    [[nodiscard]] int buttonWidth() const;
    [[nodiscard]] int thumbLeft(int position) const;

    Part m_pressed = Part::None;
    bool m_pointerOnPressed = false;
    int m_pointerX = 0;
    int m_pointerY = 0;
    int m_grabOffset = 0;  // from the thumb's left edge to the pointer
    double m_wheelRemainder = 0;  // notches not yet a whole step
};
