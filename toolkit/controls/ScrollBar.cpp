// What the scroll bar does with a key, a click, a drag or the wheel, and
// where its parts lie.
#include "ScrollBar.h"

#include "ControlVisitor.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

ScrollBar::ScrollBar(Control* parent, const Rect& bounds, int min, int max, int position)
    : Control(parent, bounds)
    , Min(min)
    , Max(max)
    , Position(*this, &ScrollBar::setPosition, position)
    , RepeatTimer(RepeatDelay, false, TimeBase::Real)
{
    assert(min < max && min <= position && position <= max);
    // Leaves thumbLeft a travel above zero, which mouseMove divides by. A bar 100 wide and 17 high
    // has buttons of 17 and 49 pixels of travel.
    assert(bounds.width > 3 * buttonWidth() && "room for both arrows and a thumb that moves");
    RepeatTimer.OnTimer = [this](Component*) { repeat(); };
}

// Runs on each assignment to Position. The clamp lets step, the wheel and a drag ask for positions
// beyond the ends without checking first; at an end the clamped value equals the current one and
// nothing is raised.
void ScrollBar::setPosition(int position)
{
    position = std::clamp(position, Min, Max);
    if (position == Position)
        return;
    Position.m_value = position;
    // The screen follows even if the handler fails, and only after it, so
    // that the bar and whatever the handler set (a value label) agree.
    struct NotifyOnExit {
        ScrollBar& bar;
        ~NotifyOnExit() { bar.notifyChanged(); }
    } notify{*this};
    if (OnChange)
        OnChange(this);
}

double ScrollBar::accessibleValue(int position) const
{
    assert(position >= Min && position <= Max);
    if (AccessibleValues.empty())
        return position;
    assert(AccessibleValues.size() == static_cast<std::size_t>(Max - Min + 1));
    // With Min -5, position -3 reads entry 2.
    return AccessibleValues[static_cast<std::size_t>(position - Min)];
}

double ScrollBar::accessibleStep() const
{
    // Since Min < Max the loop runs at least once, so this starting value is never the result.
    // Values 1, 2 and 5 give 1.
    double step = std::numeric_limits<double>::max();
    for (int p = Min; p < Max; ++p)
        step = std::min(step, std::abs(accessibleValue(p + 1) - accessibleValue(p)));
    return step;
}

// Looks at every position, so the values need not be in order. A tie keeps the lower position:
// between 10 and 20, a request for 15 gives the position of 10.
int ScrollBar::positionForAccessibleValue(double value) const
{
    int nearest = Min;
    for (int p = Min + 1; p <= Max; ++p) {
        if (std::abs(accessibleValue(p) - value) < std::abs(accessibleValue(nearest) - value))
            nearest = p;
    }
    return nearest;
}

void ScrollBar::step(int steps)
{
    Position = Position + steps;
}

void ScrollBar::navigate(NavigationKey key)
{
    switch (key) {
    case NavigationKey::Left:
    case NavigationKey::Down:
    case NavigationKey::PageDown:
        step(-1);
        break;
    case NavigationKey::Right:
    case NavigationKey::Up:
    case NavigationKey::PageUp:
        step(1);
        break;
    case NavigationKey::Home:
        Position = Min;
        break;
    case NavigationKey::End:
        Position = Max;
        break;
    }
}

void ScrollBar::turnWheel(double down, double right)
{
    // Three turns of 0.4 add up to 1.2: one step is taken and about 0.2 stays. A turn back first
    // uses up what was kept.
    m_wheelRemainder += down != 0 ? down : right;
    const int steps = static_cast<int>(m_wheelRemainder);  // towards zero, keeping the sign
    m_wheelRemainder -= steps;
    if (steps != 0)
        step(steps);
}

Rect ScrollBar::touchArea(double cssPerPixel) const
{
    // For a bar 17 high at one CSS pixel each, the reach is 12 rather than 8.5, so the area runs
    // from -4 to 21. Rounding outwards keeps the whole reach inside.
    const double reach = std::max(m_bounds.height / 2.0, TouchReach / cssPerPixel);
    const int top = static_cast<int>(std::floor(m_bounds.height / 2.0 - reach));
    return {0, top, m_bounds.width, static_cast<int>(std::ceil(m_bounds.height / 2.0 + reach)) - top};
}

// Within the touch area a finger is on the bar's own row nearest to it.
void ScrollBar::touchPress(int x, int y, double cssPerPixel)
{
    const Rect area = touchArea(cssPerPixel);
    // A point outside the area keeps its y, so partAt finds no part there and the press does
    // nothing.
    mousePress(x, area.contains(x, y) ? std::clamp(y, 0, m_bounds.height - 1) : y);
}

void ScrollBar::touchMove(int x, int y, double cssPerPixel)
{
    const Rect area = touchArea(cssPerPixel);
    mouseMove(x, area.contains(x, y) ? std::clamp(y, 0, m_bounds.height - 1) : y);
}

void ScrollBar::accept(ControlVisitor& visitor)
{
    visitor.visit(*this);
}

void ScrollBar::mousePress(int x, int y)
{
    m_pressed = partAt(x, y);
    m_pointerX = x;
    m_pointerY = y;
    m_pointerOnPressed = m_pressed != Part::None;
    if (m_pressed == Part::None)
        return;
    notifyChanged();  // drawn pressed
    if (m_pressed == Part::Thumb) {
        // Kept for the whole drag, so that the thumb does not jump to put its left edge under the
        // pointer.
        m_grabOffset = x - thumbLeft(Position);
        return;
    }
    stepTowardsPointer();
    // Set anew at each press, because repeat() leaves the shorter interval behind.
    RepeatTimer.Interval = RepeatDelay;
    RepeatTimer.Enabled = true;
}

void ScrollBar::mouseMove(int x, int y)
{
    if (m_pressed == Part::None)
        return;
    // Remembered because the thumb can move under a pointer that stays still; followPointer tests
    // this point again after each step.
    m_pointerX = x;
    m_pointerY = y;
    if (m_pressed == Part::Thumb) {
        // The position whose thumb lies nearest to where the pointer holds it.
        const double offset = x - m_grabOffset - thumbLeft(Min);
        const double travel = thumbLeft(Max) - thumbLeft(Min);
        // With positions 0 to 10 and 49 pixels of travel, an offset of 20 gives 4.08, so position
        // 4. Offsets past either end are clamped by setPosition.
        Position = Min + static_cast<int>(std::lround(offset * (Max - Min) / travel));
        return;
    }
    followPointer();
}

void ScrollBar::mouseRelease()
{
    if (m_pressed == Part::None)
        return;
    m_pressed = Part::None;
    m_pointerOnPressed = false;
    RepeatTimer.Enabled = false;
    notifyChanged();
}

// A held arrow repeats while the pointer is on it; a held track repeats
// until the thumb reaches the pointer.
void ScrollBar::stepTowardsPointer()
{
    // The timer keeps running while the pointer is off the part, so repeating resumes when it
    // comes back.
    if (!m_pointerOnPressed)
        return;
    switch (m_pressed) {
    case Part::LineLeft:
    case Part::PageLeft:
        step(-1);
        break;
    case Part::LineRight:
    case Part::PageRight:
        step(1);
        break;
    case Part::None:
    case Part::Thumb:
        break;
    }
    // The step may have brought the thumb under the pointer or past it. Either way the held track
    // part is no longer there, so repeating stops instead of swinging back and forth.
    followPointer();
}

void ScrollBar::followPointer()
{
    const bool on = partAt(m_pointerX, m_pointerY) == m_pressed;
    if (on == m_pointerOnPressed)
        return;
    m_pointerOnPressed = on;
    notifyChanged();
}

void ScrollBar::repeat()
{
    stepTowardsPointer();
    RepeatTimer.Interval = RepeatInterval;
}

int ScrollBar::buttonWidth() const
{
    return std::min(m_bounds.height, m_bounds.width / 2);
}

// The thumb is as wide as an arrow button and travels the rest of the track.
int ScrollBar::thumbLeft(int position) const
{
    const int button = buttonWidth();
    const int travel = m_bounds.width - 3 * button;
    // With 49 pixels of travel and buttons of 17, position 4 of 0 to 10 lies at 17 + 19.6 rounded,
    // which is 37.
    return button + static_cast<int>(std::lround(static_cast<double>(position - Min) * travel / (Max - Min)));
}

// The five parts cover the bar side by side without overlapping. At Min the left track part has no
// width, and at Max the right one has none.
Rect ScrollBar::partRect(Part part) const
{
    const int button = buttonWidth();
    const int width = m_bounds.width;
    const int height = m_bounds.height;
    const int thumb = thumbLeft(Position);
    switch (part) {
    case Part::LineLeft:
        return {0, 0, button, height};
    case Part::PageLeft:
        return {button, 0, thumb - button, height};
    case Part::Thumb:
        return {thumb, 0, button, height};
    case Part::PageRight:
        return {thumb + button, 0, width - button - (thumb + button), height};
    case Part::LineRight:
        return {width - button, 0, button, height};
    case Part::None:
        break;
    }
    return {};
}

ScrollBar::Part ScrollBar::partAt(int x, int y) const
{
    for (Part part : {Part::LineLeft, Part::PageLeft, Part::Thumb, Part::PageRight, Part::LineRight}) {
        if (partRect(part).contains(x, y))
            return part;
    }
    return Part::None;
}
