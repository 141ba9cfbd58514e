// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/annonce.h"

#include <algorithm>

#include "core/config.h"
#include "core/palette.h"
#include "gfx/raster.h"
#include "gfx/text.h"

namespace app {


void Annonce::montrer(const std::string& texte, std::uint32_t ticks, std::uint32_t duree) {
    texte_ = texte;
    debut_ = ticks;
    duree_ = duree;
}

void Annonce::draw(gfx::Image& surface, std::uint32_t ticks) const {
    if (!visible(ticks)) return;
    const double u = core::u();
    const gfx::Font font{int(16 * u), false};
    const int marge = int(14 * u);
    const std::string texte = gfx::raccourcir(font, texte_, surface.width() - 4 * marge);
    const gfx::Point t = gfx::text_size(font, texte);
    const int w = std::min(surface.width() - 2 * marge, t.x + 2 * marge);
    const int h = t.y + marge;
    const gfx::Rect r = gfx::Rect::of((surface.width() - w) / 2, surface.height() - h - int(24 * u), w, h);
    gfx::fill_rounded_rect(surface, r, core::palette::FOND_ANNONCE, int(8 * u));
    gfx::draw_text_centre(surface, font, texte, r, core::palette::BLANC);
}

}  // namespace app
