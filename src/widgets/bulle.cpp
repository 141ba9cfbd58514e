// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/bulle.h"

#include <algorithm>

#include "core/config.h"
#include "gfx/raster.h"

namespace widgets {

// Follows which control the pointer rests on and since when, then chooses, places and draws the
// name's box. montree measures its delay from the tick that suivre stamped, so suivre has to be
// fed the pointer first.
void Bulle::suivre(const std::vector<gfx::Rect>& controles, int x, int y, std::uint32_t ticks) {
    int sous = -1;
    for (std::size_t i = 0; i < controles.size(); ++i)
        if (controles[i].contains(x, y)) sous = int(i);
    // Compared before survol_ is overwritten: staying on the same control must not restart the
    // delay.
    if (sous != survol_) depuis_ = ticks;
    survol_ = sous;
}

int Bulle::montree(std::uint32_t ticks, int focus) const {
    if (focus >= 0) return focus;
    return survol_ >= 0 && ticks - depuis_ >= DELAI ? survol_ : -1;
}

gfx::Rect Bulle::boite(const gfx::Rect& controle, const std::string& nom, const gfx::Font& f, const gfx::Rect& fenetre) {
    const int m = std::max(2, int(6 * core::u()));
    const gfx::Point t = gfx::text_size(f, nom);
    const int w = t.x + 2 * m, h = t.y + m;
    int y = controle.bottom() + m;
    if (y + h > fenetre.bottom()) y = controle.y - m - h;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a box wider than the window starts at its left edge.
    const int x = std::clamp(controle.centerx() - w / 2, fenetre.x, std::max(fenetre.x, fenetre.right() - w));
    return gfx::Rect(x, std::max(fenetre.y, y), w, h);
}

void Bulle::draw(gfx::Image& surface, const gfx::Rect& b, const std::string& nom, const gfx::Font& f) {
    gfx::draw_panel(surface, b, core::palette::FOND_ANNONCE.alpha(255), core::palette::FOND_ANNONCE.alpha(255),
                    std::max(2, int(4 * core::u())));
    const gfx::Salle salle(b);
    gfx::draw_text_centre(surface, f, nom, b, core::palette::BLANC);
}

}  // namespace widgets
