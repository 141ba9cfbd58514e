// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour: red, green, blue and opacity, each 0-255. A channel out of range
// is refused where the colour is made: a compile error for a constant, an
// exception at run time, never a value that bleeds into its neighbour.
#include <cstdint>
#include <stdexcept>

namespace gfx {

struct Couleur {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Couleur() = default;
    constexpr Couleur(int r_, int g_, int b_, int a_ = 255)
        : r(canal(r_)), g(canal(g_)), b(canal(b_)), a(canal(a_)) {}
    constexpr bool operator==(const Couleur&) const = default;
    // The same colour with another opacity.
    constexpr Couleur alpha(int a_) const { return {r, g, b, a_}; }

private:
    static constexpr std::uint8_t canal(int v) {
        if (v < 0 || v > 255) throw std::out_of_range("canal de couleur hors de 0-255");
        return std::uint8_t(v);
    }
};

}  // namespace gfx
