// A panel in the page: a box at its place that holds its children, with the
// component's own picture of its background and bevel behind them.
#pragma once

#include "Panel.h"

class PanelElement {
public:
    PanelElement(const Panel& panel, int parent);
    [[nodiscard]] int element() const { return m_box; }

private:
    int m_box;
};
