// A single line of text on an opaque background. Its left edge stays put and
// its width follows the text, which the windowing layer measures.
#pragma once

#include "Control.h"
#include "ControlVisitor.h"
#include "Property.h"
#include "Raster.h"

#include <string>
#include <vector>

struct FontSpec {
    std::vector<std::string> families;  // first available wins
    int pixelSize = 16;
    bool bold = false;
};

class Label : public Control {
public:
    Label(Control* parent, const Rect& bounds, std::string caption, FontSpec font, Rgb colour)
        : Control(parent, bounds)
        , Caption(*this, &Label::setCaption, std::move(caption))
        , Font(std::move(font))
        , Color(colour)
    {
    }

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    Property<std::string, Label> Caption;  // UTF-8
    const FontSpec Font;
    const Rgb Color;

private:
    void setCaption(std::string caption)
    {
        if (caption == Caption.get())
            return;
        Caption.m_value = std::move(caption);
        notifyChanged();
    }
};
