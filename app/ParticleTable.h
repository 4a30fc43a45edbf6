// A table indexed like the particles themselves: 1 to 11 are electrons,
// 12 to 22 holes, and there is no index 0. An index outside 1..22 is a bug.
#pragma once

#include <array>
#include <cassert>

inline constexpr int FirstElectron = 1;
inline constexpr int LastElectron = 11;
inline constexpr int FirstHole = 12;
inline constexpr int LastHole = 22;
inline constexpr int PartnerOffset = 11;  // electron i pairs with hole i + 11

template <typename T>
class ParticleTable {
public:
    T& operator[](int index)
    {
        assert(index >= FirstElectron && index <= LastHole);
        return m_items[static_cast<std::size_t>(index - FirstElectron)];
    }
    const T& operator[](int index) const
    {
        assert(index >= FirstElectron && index <= LastHole);
        return m_items[static_cast<std::size_t>(index - FirstElectron)];
    }

private:
    std::array<T, LastHole> m_items{};
};
