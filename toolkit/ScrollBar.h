// A horizontal selector over the integers Min..Max. Every change of Position,
// whatever its cause, raises OnChange once, after the new value is in place;
// assigning the current value raises nothing. A label can read out its value
// for assistive technology, in the words the handler gave it.
#pragma once

#include "Control.h"
#include "Property.h"

#include <algorithm>
#include <cassert>

class Label;

class ScrollBar : public Control {
public:
    ScrollBar(Control* parent, const Rect& bounds, int min, int max, int position)
        : Control(parent, bounds)
        , Min(min)
        , Max(max)
        , Position(*this, &ScrollBar::setPosition, position)
    {
        assert(min <= position && position <= max);
    }

    const int Min;
    const int Max;
    Property<int, ScrollBar> Position;
    NotifyEvent OnChange;
    const Label* ValueLabel = nullptr;

private:
    void setPosition(int position)
    {
        position = std::clamp(position, Min, Max);
        if (position == Position)
            return;
        Position.m_value = position;
        if (OnChange)
            OnChange(this);
        // After the handler, so that the screen and a value label agree.
        notifyChanged();
    }
};
