// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/lecture.h"

#include <algorithm>
#include <cmath>

#include "gfx/text.h"

namespace scenes {

namespace {
gfx::Font police() { return gfx::Font{int(15 * core::u()), false}; }
int marge() { return int(6 * core::u()); }
}  // namespace

gfx::Rect place_lecture(const std::vector<LigneLecture>& lignes, int x_guide, int y_pointeur, int W, int H) {
    int w = 0, h = 0;
    for (const LigneLecture& l : lignes) {
        const gfx::Point t = gfx::text_size(police(), l.texte);
        w = std::max(w, t.x);
        h += t.y;
    }
    w += 2 * marge();
    h += 2 * marge();
    const int ecart = int(12 * core::u());
    int x = x_guide + ecart;
    if (x + w > W) x = x_guide - ecart - w;  // no room on the right: on the left
    const int y = std::clamp(y_pointeur - h / 2, 0, std::max(0, H - h));
    return {std::max(0, x), y, w, h};
}

std::optional<Lecture> lire(const std::vector<AxeLecture>& axes, double L, const std::vector<double>& charges, int px,
                            int py, const std::function<std::vector<LigneLecture>(double)>& valeurs) {
    const AxeLecture* sous = nullptr;
    for (const AxeLecture& a : axes)
        if (a.rect.contains(px, py)) sous = &a;
    if (!sous || L <= 0) return std::nullopt;
    Lecture l;
    l.x = std::clamp((px - sous->debut) / sous->longueur * L, 0.0, L);
    for (const double a : charges)
        if (std::abs(px - (sous->debut + a / L * sous->longueur)) <= 3) l.x = std::clamp(a, 0.0, L);
    int x_sous = 0;
    for (const AxeLecture& a : axes) {
        const int x = int(std::lround(a.debut + l.x / L * a.longueur));
        l.guides.push_back({x, a.haut, 1, a.bas - a.haut});
        if (&a == sous) x_sous = x;
    }
    l.lignes = valeurs(l.x);
    l.boite = place_lecture(l.lignes, x_sous, py, core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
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
