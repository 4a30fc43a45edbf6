// The guided tour's path through the states, in the order that builds the
// characteristic: the balance at 0 V, up to the peak, down into the valley,
// on to the diffusion branch, and last the reverse branch left of the
// origin. At each stop, how many answers its question offers and which of
// them is right; the words are the catalogues'.
#pragma once

#include <array>
#include <cstddef>

struct TourStopPlan {
    int position;         // of the selector: -1 is -0.1 V
    std::size_t answers;
    std::size_t right;    // from 0, in the order the answers are shown
};

inline constexpr std::array<TourStopPlan, 5> TourPlan{{
    {0, 3, 1},
    {1, 3, 0},
    {2, 4, 2},
    {3, 3, 1},
    {-1, 3, 2},
}};
