// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bandeau_lecon.h"

#include <algorithm>

#include "core/langue.h"
#include "core/palette.h"
#include "gfx/raster.h"
#include "gfx/text.h"

namespace app {


TextesBandeau textes_bandeau(const lecons::LeconOuverte& lecon) {
    TextesBandeau t;
    const std::string& titre = lecon.lecon().titre;
    const int n = lecon.nombre();
    if (const std::optional<int> i = lecon.courante()) {
        t.legende = lecon.vue(*i).legende;
        t.repere = titre + " — " + std::to_string(*i + 1) + " / " + std::to_string(n);
    } else {
        const std::string vues = n == 0   ? core::tr("aucune vue")
                                 : n == 1 ? core::tr("1 vue")
                                          : core::trf("{} vues", {std::to_string(n)});
        t.repere = titre + " — " + vues;
    }
    return t;
}

namespace {
void dessiner_dans(gfx::Image& surface, const gfx::Rect& r, const TextesBandeau& textes) {
    gfx::fill_rect(surface, r, core::palette::FOND_MENU);
    gfx::fill_rect(surface, gfx::Rect(r.x, r.y, r.w, std::max(1, r.h / 20)), core::palette::GRIS_ETEINT);
    const int marge = std::max(4, r.h / 3);
    // Sizes that stay from view to view, legible in a small window too.
    // The teacher's words, shown as written.
    const gfx::Font petit{std::max(10, int(r.h * 0.36)), false, true}, f{std::max(11, int(r.h * 0.52)), true, true};
    // The place first, within two fifths of the band (a long title is cut
    // in its middle, the view's number kept); the caption has the rest and
    // is cut at its end.
    const std::string repere = gfx::raccourcir(petit, textes.repere, r.w * 2 / 5 - marge);
    const gfx::Point tr = gfx::text_size(petit, repere);
    gfx::draw_text(surface, petit, repere, r.right() - marge - tr.x, r.y + (r.h - tr.y) / 2, core::palette::GRIS_LEGER);
    if (textes.legende.empty()) return;
    const std::string legende = gfx::raccourcir(f, textes.legende, r.w - tr.x - 3 * marge, false);
    const gfx::Point tl = gfx::text_size(f, legende);
    gfx::draw_text(surface, f, legende, r.x + marge, r.y + (r.h - tl.y) / 2, core::palette::TEXTE);
}
}  // namespace

void dessiner_bandeau(gfx::Image& surface, const gfx::Rect& r, const TextesBandeau& textes) {
    if (r.h <= 0) return;
    // Nothing of it strays over the picture, whose frame is drawn in parts.
    surface.set_clip(r);
    dessiner_dans(surface, r, textes);
    surface.reset_clip();
}

}  // namespace app
