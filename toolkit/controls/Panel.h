// A container with a background colour and an optional raised 1-px bevel.
// A scene panel also carries the picture frames of its scene, and the
// annotations laid over them, if any.
#pragma once

#include "Annotation.h"
#include "Control.h"
#include "ControlVisitor.h"
#include "FontSpec.h"
#include "Raster.h"
#include "Scene.h"

#include <memory>
#include <vector>

enum class Bevel { None, Raised };

class Panel : public Control {
public:
    Panel(Control* parent, const Rect& bounds, Rgb colour, Bevel bevel, bool hasScene = false)
        : Control(parent, bounds)
        , Color(colour)
        , BevelOuter(bevel)
        , Annotations(*this, &Panel::setAnnotations, {})
        , m_scene(hasScene ? std::make_unique<Scene>(bounds.width, bounds.height, colour) : nullptr)
    {
    }

    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }

    const Rgb Color;
    const Bevel BevelOuter;

    [[nodiscard]] Scene* scene() const { return m_scene.get(); }

    // Over the scene, in its coordinates; none unless a person asks.
    Property<std::vector<Annotation>, Panel> Annotations;
    // An upright sans-serif; a subscript a pixel lower than the line, so
    // that even its descent stays inside a box that holds the line.
    FontSpec AnnotationFace{{"Liberation Sans", "DejaVu Sans"}, GenericFamily::SansSerif, 13, false, 9, 1};

    // The panel's own pixels, its children aside: the background and the
    // bevel, top and left edges highlighted, bottom and right shadowed.
    [[nodiscard]] Raster render() const;

private:
    void setAnnotations(std::vector<Annotation> annotations)
    {
        if (annotations == Annotations.get())
            return;
        Annotations.m_value = std::move(annotations);
        notifyChanged();
    }

    std::unique_ptr<Scene> m_scene;
};
