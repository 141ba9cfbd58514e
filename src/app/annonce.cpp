// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/annonce.h"

#include <algorithm>

#include "core/config.h"
#include "core/palette.h"
#include "gfx/raster.h"
#include "gfx/text.h"

namespace app {


// Replaces any note still showing and restarts its time. Only the raw text is kept: rect and draw
// lay it out again on each call, so a note follows a change of window size.
void Annonce::montrer(const std::string& texte, std::uint32_t ticks, std::uint32_t duree) {
    texte_ = texte;
    debut_ = ticks;
    duree_ = duree;
}

namespace {
struct Mise {
    gfx::Font font;
    std::string texte;
    gfx::Rect rect;
};
// Shared by rect and draw, so both give the same box. With u = 1 and largeur = 640, marge is 14:
// the text is shortened for 584, and the box, 28 wider than its text, is capped at 612.
Mise mise(const std::string& brut, int largeur, int hauteur) {
    const double u = core::u();
    const gfx::Font font{int(16 * u), false};
    const int marge = int(14 * u);
    const std::string texte = gfx::raccourcir(font, brut, largeur - 4 * marge);
    const gfx::Point t = gfx::text_size(font, texte);
    const int w = std::min(largeur - 2 * marge, t.x + 2 * marge);
    const int h = t.y + marge;
    return {font, texte, gfx::Rect::of((largeur - w) / 2, hauteur - h - int(24 * u), w, h)};
}
}  // namespace

gfx::Rect Annonce::rect(int largeur, int hauteur) const { return mise(texte_, largeur, hauteur).rect; }

void Annonce::draw(gfx::Image& surface, std::uint32_t ticks, int hauteur) const {
    if (!visible(ticks)) return;
    const Mise m = mise(texte_, surface.width(), hauteur);
    gfx::fill_rounded_rect(surface, m.rect, core::palette::FOND_ANNONCE, int(8 * core::u()));
    gfx::draw_text_centre(surface, m.font, m.texte, m.rect, core::palette::BLANC);
}

}  // namespace app
