// Text on an opaque background. A single line keeps its left edge where the
// layout put it and takes the width of its text. A wrapped label keeps its
// bounds and wraps its text inside them, a margin in from every edge. Where
// each word goes is TextLayout's.
#pragma once

#include "Control.h"
#include "ControlVisitor.h"
#include "FontSpec.h"
#include "Property.h"
#include "Raster.h"

#include <string>

class Label : public Control {
public:
    // A single line.
    Label(Control* parent, const Rect& bounds, std::string caption, FontSpec font, Rgb colour)
        : Label(parent, bounds, std::move(caption), std::move(font), colour, false, 0)
    {
    }
    // Wrapped text, `margin` px in from every edge.
    static constexpr struct Wrapped {
    } Wrap{};
    Label(Control* parent, const Rect& bounds, std::string caption, FontSpec font, Rgb colour,
          Wrapped, int margin)
        : Label(parent, bounds, std::move(caption), std::move(font), colour, true, margin)
    {
    }

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    Property<std::string, Label> Caption;  // UTF-8
    const FontSpec Font;
    const Rgb Color;
    const bool WordWrap;
    const int Margin;  // of wrapped text

private:
    Label(Control* parent, const Rect& bounds, std::string caption, FontSpec font, Rgb colour,
          bool wrap, int margin)
        : Control(parent, bounds)
        , Caption(*this, &Label::setCaption, std::move(caption))
        , Font(std::move(font))
        , Color(colour)
        , WordWrap(wrap)
        , Margin(margin)
    {
    }

    void setCaption(std::string caption)
    {
        if (caption == Caption.get())
            return;
        Caption.m_value = std::move(caption);
        notifyChanged();
    }
};
