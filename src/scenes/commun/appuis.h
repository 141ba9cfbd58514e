// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supports' pictures, one a kind, placed on a beam's axis at their
// abscissa: a pin and a roller hang from the axis, a clamp stands across it
// with its wall outside the beam. Each picture's box is what the labels keep
// off.
#include "gfx/image.h"
#include "mechanics/poutre.h"

namespace scenes {

class ImagesAppuis {
public:
    ImagesAppuis();

    // A support on the frame: its kind, its abscissa and the axis's height
    // (frame pixels), and for a clamp, whether its wall stands on the right
    // (the beam's right end).
    struct Place {
        const gfx::Image* image;
        gfx::Point coin;  // top-left corner
        gfx::Rect boite() const { return {coin.x, coin.y, image->width(), image->height()}; }
    };
    Place placer(mechanics::TypeAppui type, double x, double axe, bool mur_a_droite) const;
    void draw(gfx::Image& surface, const Place& p) const;

private:
    gfx::Image rotule_, appui_simple_, encastrement_, encastrement_droite_;
};

}  // namespace scenes
