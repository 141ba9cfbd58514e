// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/appuis.h"

#include <cmath>

#include "gfx/raster.h"
#include "widgets/illustration.h"

namespace scenes {

// Loads the supports' pictures and turns an abscissa and an axis height into a picture and its
// corner, which draw then copies to the surface. A Place points into this object and must not
// outlive it. The right-hand clamp is flipped from the left one, so it must stay declared after
// it.
ImagesAppuis::ImagesAppuis()
    : rotule_(widgets::load_illustration("pivot.png")),
      appui_simple_(widgets::load_illustration("lineaire.png")),
      encastrement_(widgets::load_illustration("encastrement.png")),
      encastrement_droite_(gfx::flip(encastrement_, gfx::Flip::Both)) {}

ImagesAppuis::Place ImagesAppuis::placer(mechanics::TypeAppui type, double x, double axe, bool mur_a_droite) const {
    const int y = int(axe);
    switch (type) {
        case mechanics::TypeAppui::Rotule:
            return {&rotule_, {int(std::floor(x - rotule_.width() / 2.0)), y}};
        case mechanics::TypeAppui::AppuiSimple:
            return {&appui_simple_, {int(std::floor(x - appui_simple_.width() / 2.0)), y}};
        case mechanics::TypeAppui::Encastrement:
            break;
    }
    const gfx::Image& img = mur_a_droite ? encastrement_droite_ : encastrement_;
    const int bord = int(std::floor(x));
    // The wall's edge meets x: with x = 100 and a picture 40 wide, it starts at 60 on the left, at
    // 100 on the right.
    return {&img, {mur_a_droite ? bord : bord - img.width(), y - img.height() / 2}};
}

void ImagesAppuis::draw(gfx::Image& surface, const Place& p) const { gfx::blit(surface, *p.image, p.coin.x, p.coin.y); }

}  // namespace scenes
