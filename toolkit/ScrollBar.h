// A horizontal selector over the integers Min..Max. Every change of Position,
// whatever its cause, raises OnChange once, after the new value is in place;
// assigning the current value raises nothing.
#pragma once

#include "Control.h"
#include "Property.h"

#include <algorithm>
#include <cassert>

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

private:
    void setPosition(int position)
    {
        position = std::clamp(position, Min, Max);
        if (position == Position)
            return;
        Position.m_value = position;
        notifyChanged();
        if (OnChange)
            OnChange(this);
    }
};
