// A picture frame: a rectangle of the scene that shows one fixed picture,
// unscaled from its top-left corner and clipped to the frame. A transparent
// frame leaves out every pixel of its key colour, the picture's bottom-left
// pixel. Moving, showing or hiding a frame marks the areas it leaves and
// enters dirty in its scene; nothing is drawn here.
#pragma once

#include "Component.h"
#include "Picture.h"
#include "Property.h"
#include "Rect.h"

#include <algorithm>
#include <memory>

class Scene;

struct FrameLayout {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool transparent = false;
};

class PictureFrame : public Component {
public:
    PictureFrame(Scene& scene, const FrameLayout& layout, std::shared_ptr<const Picture> picture);

    Property<int, PictureFrame> Left;
    Property<int, PictureFrame> Top;
    Property<bool, PictureFrame> Visible;
    const int Width;
    const int Height;
    const bool Transparent;

    [[nodiscard]] const Picture& picture() const { return *m_picture; }
    [[nodiscard]] Rect bounds() const { return {Left, Top, Width, Height}; }
    // The part of the frame its picture reaches: the only pixels it can draw.
    [[nodiscard]] Rect paintedArea() const
    {
        return {Left, Top, std::min(Width, m_picture->width()), std::min(Height, m_picture->height())};
    }

private:
    void setLeft(int left);
    void setTop(int top);
    void setVisible(bool visible);
    void moveTo(int left, int top);

    Scene& m_scene;
    std::shared_ptr<const Picture> m_picture;
};
