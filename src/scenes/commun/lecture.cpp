// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/lecture.h"

#include <algorithm>
#include <cmath>

#include "gfx/text.h"

namespace scenes {

namespace {
// Turns a pointer position over a graph into a reading, places its text box and paints both. lire
// finds the graph under the pointer, converts the pixel to an abscissa, sets one guide per graph,
// then hands the lines to place_lecture, which scores candidate boxes with the caller's cost
// function. draw_lecture only paints the stored result. Measuring and painting use the same font
// and margin, so the box matches the lines drawn in it.
gfx::Font police() { return gfx::Font{int((core::settings().presentation ? 13 : 15) * core::u()), false}; }
int marge() { return int(6 * core::u()); }
}  // namespace

gfx::Rect place_lecture(const std::vector<LigneLecture>& lignes, int x_guide, int y_pointeur, const gfx::Rect& cadre,
                        const GeneLecture& gene, bool* encombree) {
    int w = 0, h = 0;
    for (const LigneLecture& l : lignes) {
        const gfx::Point t = gfx::text_size(police(), l.texte);
        w = std::max(w, t.x);
        h += t.y;
    }
    w += 2 * marge();
    h += 2 * marge();
    const int ecart = int(12 * core::u());
    // Inside the frame, as far as it holds the box.
    const auto dedans = [&](int x, int y) {
        // The minimum is taken first, so a box wider than the frame keeps its left edge inside: a
        // frame from 100 to 180 with w = 100 gives at most 80, then 100.
        x = std::max(cadre.x, std::min(x, cadre.right() - w));
        y = std::max(cadre.y, std::min(y, cadre.bottom() - h));
        return gfx::Rect(x, y, w, h);
    };
    std::vector<gfx::Rect> places;
    // Nearest the pointer's height first, then up and down the whole frame;
    // then a little further aside.
    const int pas = std::max(1, h / 3), n = cadre.h / pas + 1;
    for (int loin = 0; loin < 3; ++loin)
        for (int k = 0; k <= n; ++k)
            for (const int dy : {k, -k}) {
                for (const int x : {x_guide + ecart + loin * w / 2, x_guide - ecart - w - loin * w / 2})
                    places.push_back(dedans(x, y_pointeur - h / 2 + dy * pas));
                // At k = 0 both signs give the same height, so a second pass would only repeat the
                // places.
                if (k == 0) break;
            }
    // Anywhere in the frame, last.
    for (int y = cadre.y; y + h <= cadre.bottom(); y += pas)
        for (int x = cadre.x; x + w <= cadre.right(); x += std::max(1, w / 4)) places.push_back(dedans(x, y));
    // A place that would cover the guide (a narrow frame) comes last.
    const auto sur_guide = [&](const gfx::Rect& r) { return r.x <= x_guide && x_guide < r.right(); };
    gfx::Rect meilleure = places.front();
    int moindre = -1;
    for (const gfx::Rect& r : places) {
        const int g = (gene ? gene(r) : 0) + (sur_guide(r) ? 1000 : 0);
        // The strict comparison keeps the earliest of equal places, so the order of the list is
        // the order of preference; -1 means nothing is scored yet.
        if (moindre < 0 || g < moindre) {
            meilleure = r;
            moindre = g;
        }
        if (g == 0) break;
    }
    if (encombree) *encombree = moindre > 0;
    return meilleure;
}

std::optional<Lecture> lire(const std::vector<AxeLecture>& axes, double L, const std::vector<double>& charges, int px,
                            int py, const std::function<std::vector<LigneLecture>(double)>& valeurs,
                            const std::function<GeneLecture(const AxeLecture&)>& gene) {
    const AxeLecture* sous = nullptr;
    for (const AxeLecture& a : axes)
        if (a.rect.contains(px, py)) sous = &a;
    if (!sous || L <= 0) return std::nullopt;
    Lecture l;
    // The millimetre the box writes is the abscissa it computes at.
    l.x = std::clamp(std::round((px - sous->debut) / sous->longueur * L), 0.0, L);
    // Loads are matched in pixels, so their reach is the same at any L, and the last match wins.
    // With debut 100, longueur 300 and L 1000, pixel 200 reads 333 mm; a load at 335 mm lies at
    // 200.5, so x becomes 335.
    for (const double a : charges)
        if (std::abs(px - (sous->debut + a / L * sous->longueur)) <= 3) l.x = std::clamp(a, 0.0, L);
    int x_sous = 0;
    for (const AxeLecture& a : axes) {
        // Computed from l.x rather than the pointer, so a snapped guide stands on the load itself.
        const int x = int(std::lround(a.debut + l.x / L * a.longueur));
        l.guides.push_back({x, a.haut, 1, a.bas - a.haut});
        if (&a == sous) x_sous = x;
    }
    l.lignes = valeurs(l.x);
    l.boite = place_lecture(l.lignes, x_sous, py, sous->rect, gene ? gene(*sous) : GeneLecture{}, &l.encombree);
    return l;
}

void draw_lecture(gfx::Image& surface, const Lecture& l) {
    for (const gfx::Rect& g : l.guides) gfx::fill_rect(surface, g, core::palette::GRIS_REPERE);
    gfx::draw_panel(surface, l.boite, core::palette::FOND_SAISIE, core::palette::GRIS_CADRE, int(4 * core::u()));
    int y = l.boite.y + marge();
    for (const LigneLecture& ligne : l.lignes) {
        gfx::draw_text(surface, police(), ligne.texte, l.boite.x + marge(), y, ligne.couleur);
        y += gfx::text_size(police(), ligne.texte).y;
    }
}

}  // namespace scenes
