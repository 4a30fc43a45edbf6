// The names a scene panel lays over its picture, as text of the page over
// its canvas: each annotation an element of exactly its box, so that the
// text is drawn by the browser at the zoom's own size, sharp at every zoom,
// and never outside its room. The layer belongs to the picture, which a
// screen reader knows by its description, so it is hidden from one.
#pragma once

#include "Annotation.h"
#include "Panel.h"

#include <vector>

class AnnotationLayer {
public:
    AnnotationLayer(const Panel& panel, int parent);
    AnnotationLayer(const AnnotationLayer&) = delete;
    AnnotationLayer& operator=(const AnnotationLayer&) = delete;

    // The annotations as the panel has them now.
    void follow();

private:
    void place(int element, const Annotation& annotation) const;

    const Panel& m_panel;
    int m_layer;
    std::vector<int> m_elements;  // one per annotation shown, reused; the rest hidden
    std::vector<Annotation> m_shown;
};
