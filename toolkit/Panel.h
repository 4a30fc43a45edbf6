// A container with a background colour and an optional raised 1-px bevel.
// A scene panel also carries the picture frames of its scene.
#pragma once

#include "Control.h"
#include "ControlVisitor.h"
#include "Raster.h"
#include "Scene.h"

#include <memory>

enum class Bevel { None, Raised };

class Panel : public Control {
public:
    Panel(Control* parent, const Rect& bounds, Rgb colour, Bevel bevel, bool hasScene = false)
        : Control(parent, bounds)
        , Color(colour)
        , BevelOuter(bevel)
        , m_scene(hasScene ? std::make_unique<Scene>(bounds.width, bounds.height, colour) : nullptr)
    {
    }

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    const Rgb Color;
    const Bevel BevelOuter;

    [[nodiscard]] Scene* scene() const { return m_scene.get(); }

    // The panel's own pixels, its children aside: the background and the
    // bevel, top and left edges highlighted, bottom and right shadowed.
    [[nodiscard]] Raster render() const;

private:
    std::unique_ptr<Scene> m_scene;
};
