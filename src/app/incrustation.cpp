// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/incrustation.h"

#include <algorithm>

#include "core/config.h"
#include "core/palette.h"
#include "gfx/raster.h"
#include "gfx/text.h"

namespace app {

namespace {
// Shows a control's name over its value in a panel that fades out by itself. montrer keeps the
// control and its start time; each draw compares its own ticks with that start, so no timer runs.
// rect and draw measure with the same two fonts, so the box fits its text.
gfx::Font police_nom() { return gfx::Font{int(22 * core::u()), false}; }
gfx::Font police_valeur() { return gfx::Font{int(34 * core::u()), true}; }
}  // namespace

void Incrustation::montrer(const scenes::Reglage& reglage, std::uint32_t ticks) {
    reglage_ = reglage;
    debut_ = ticks;
}

gfx::Rect Incrustation::rect(int largeur, int hauteur) const {
    if (!reglage_) return {};
    const double u = core::u();
    const int marge = int(16 * u);
    const gfx::Point n = gfx::text_size(police_nom(), reglage_->nom), v = gfx::text_size(police_valeur(), reglage_->valeur);
    const int w = std::min(largeur - 2 * marge, std::max(n.x, v.x) + 2 * marge);
    // marge is 16 units here but 8 in draw: half goes above the name, half below the value.
    const int h = n.y + v.y + marge;
    return gfx::Rect::of((largeur - w) / 2, hauteur - h - int(24 * u), w, h);
}

void Incrustation::draw(gfx::Image& surface, std::uint32_t ticks, int hauteur) const {
    if (!visible(ticks)) return;
    const gfx::Rect r = rect(surface.width(), hauteur);
    // A surface no wider than its two side margins leaves no panel to draw.
    if (r.w <= 0 || r.h <= 0) return;
    // Drawn apart, then laid over the frame with its opacity: whole, then fading.
    gfx::Image calque(r.w, r.h, 0);
    const double u = core::u();
    gfx::fill_rounded_rect(calque, gfx::Rect(0, 0, r.w, r.h), core::palette::FOND_ANNONCE, int(10 * u));
    const int marge = int(8 * u);
    const gfx::Point n = gfx::text_size(police_nom(), reglage_->nom);
    gfx::draw_text_centre_x(calque, police_nom(), reglage_->nom, r.w / 2, marge, core::palette::GRIS_ETEINT);
    gfx::draw_text_centre_x(calque, police_valeur(), reglage_->valeur, r.w / 2, marge + n.y, core::palette::BLANC);
    const std::uint32_t age = ticks - debut_;
    if (age > DUREE) {
        // visible() keeps age under 2000, so reste runs from 499 down to 1 and cannot wrap.
        const std::uint32_t reste = DUREE + FONDU - age;
        for (int y = 0; y < calque.height(); ++y)
            for (int x = 0; x < calque.width(); ++x) {
                gfx::Pixel& p = calque.at(x, y);
                // Only the top byte changes: at age 1750 reste is 250, and an alpha of 200 becomes
                // 100.
                p = (p & 0x00FFFFFFu) | (gfx::Pixel(gfx::alpha(p) * reste / FONDU) << 24);
            }
    }
    gfx::blit(surface, calque, r.x, r.y);
}

}  // namespace app
