// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/annonce.h"

#include <algorithm>
#include <vector>

#include "core/config.h"
#include "core/palette.h"
#include "gfx/raster.h"
#include "gfx/text.h"

namespace app {

namespace {
// The text, or, when it is wider than largeur, its start and its end around
// "…": a long path keeps its first folders and its file name.
std::string raccourcir(const gfx::Font& f, const std::string& t, int largeur) {
    if (gfx::text_size(f, t).x <= largeur) return t;
    std::vector<std::size_t> debuts;  // where each character starts, in UTF-8
    for (std::size_t i = 0; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) debuts.push_back(i);
    debuts.push_back(t.size());
    const std::size_t n = debuts.size() - 1;
    const auto sans = [&](std::size_t k) {  // k characters taken out of the middle
        const std::size_t g = (n - k) / 2;
        return t.substr(0, debuts[g]) + "…" + t.substr(debuts[g + k]);
    };
    std::size_t bas = 1, haut = n;  // the fewest characters to take out, in [bas, haut]
    while (bas < haut) {
        const std::size_t k = (bas + haut) / 2;
        if (gfx::text_size(f, sans(k)).x <= largeur)
            haut = k;
        else
            bas = k + 1;
    }
    return sans(bas);
}
}  // namespace

void Annonce::montrer(const std::string& texte, std::uint32_t ticks) {
    texte_ = texte;
    debut_ = ticks;
}

void Annonce::draw(gfx::Image& surface, std::uint32_t ticks) const {
    if (!visible(ticks)) return;
    const double u = core::u();
    const gfx::Font font{int(16 * u), false};
    const int marge = int(14 * u);
    const std::string texte = raccourcir(font, texte_, surface.width() - 4 * marge);
    const gfx::Point t = gfx::text_size(font, texte);
    const int w = std::min(surface.width() - 2 * marge, t.x + 2 * marge);
    const int h = t.y + marge;
    const gfx::Rect r = gfx::Rect::of((surface.width() - w) / 2, surface.height() - h - int(24 * u), w, h);
    gfx::fill_rounded_rect(surface, r, core::palette::FOND_ANNONCE, int(8 * u));
    gfx::draw_text_centre(surface, font, texte, r, core::palette::BLANC);
}

}  // namespace app
