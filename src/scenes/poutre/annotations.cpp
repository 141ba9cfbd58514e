// SPDX-License-Identifier: GPL-3.0-or-later
// What the beam scene writes over its graphs besides the curves: the values
// under the pointer, and the supports' reactions with the largest
// deflection's abscissa.
#include <algorithm>
#include <cmath>

#include "scenes/poutre/scene_poutre.h"
#include "widgets/input_state.h"

namespace scenes {

namespace palette = core::palette;

std::optional<Lecture> ScenePoutre::_lecture() const {
    const widgets::InputState& in = widgets::input();
    const DispositionPoutre& d = disposition;
    const gfx::Rect& G = d.rect_graphe_deforme;
    const double L = params.L;
    const Repere rep = _repere_deforme();
    const RepereDiagramme T1(d.torseurs.graphe_1, description_.diagrammes.zero_ty, 1, L);
    const RepereDiagramme T2(d.torseurs.graphe_2, description_.diagrammes.zero_mfz, 1, L);
    std::vector<AxeLecture> axes{{G, G.x + rep.ox / double(SCALE_AA), rep.P / double(SCALE_AA), G.y + 4, G.bottom() - 4}};
    for (const RepereDiagramme* T : {&T1, &T2}) axes.push_back(axe_lecture(*T));
    std::vector<double> positions;
    for (const Charge& c : charges)
        if (c.actif && c.position) positions.push_back(c.position->valeur);
    return lire(axes, L, positions, in.mouse_x, in.mouse_y, [this](double x) { return _valeurs(x); });
}

std::vector<Etiquette> ScenePoutre::_avertissements(const Resultats& r) const {
    // Small deflections (under L/20) and a slender beam (L/h of 10 at least)
    // are what the elastic line drawn assumes.
    std::vector<std::string> textes;
    if (std::abs(r.fleche) > params.L / 20)
        textes.push_back("grande flèche : la théorie des petites déformations ne s'applique plus");
    const double h = 2 * mechanics::fibre_extreme(section.forme(), params.dims);
    if (params.L < 10 * h) textes.push_back("poutre courte : le cisaillement augmente la flèche");
    // Right-aligned in the bottom-right corner, the last one lowest.
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const gfx::Font f = police_etiquette();
    const double m = core::marge();
    std::vector<Etiquette> e;
    int bas = int(G.bottom() - m / 2);
    for (auto t = textes.rbegin(); t != textes.rend(); ++t) {
        const gfx::Point taille = gfx::text_size(f, *t);
        const gfx::Rect boite(int(G.right() - m - taille.x), bas - taille.y, taille.x, taille.y);
        e.push_back({*t, boite, encre_lisible(palette::AVERTISSEMENT, C_FOND_ZONE), C_FOND_ZONE});
        bas = boite.y - int(2 * core::u());
    }
    return e;
}

DessinReactions ScenePoutre::_dessin_reactions(const Resultats& r) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const DispositionPoutre& d = disposition;
    const double u = core::u();
    const Repere rep = _repere_deforme();
    const double axe = _axe_ecran();
    const double xa = _x_ecran(0), xb = _x_ecran(params.L);
    const double L = params.L;
    Encombrement deja;
    // The value boxes as drawn, the supports' pictures, the axes' arrows,
    // the loads' arrows and band, the beam and its deflection.
    const double Re = params.materiau.Re;
    const TextesResultats t = textes_resultats(r.sigma, r.fleche, Re);
    deja.zones.push_back(_boite_encart(d.encart_contrainte, t.contrainte));
    deja.zones.push_back(_boite_encart(d.encart_fleche, t.fleche));
    if (r.comparaison) {
        const TextesResultats c =
            textes_resultats(r.comparaison->sigma, r.comparaison->fleche, Re, description_.comparaison->nom);
        deja.zones.push_back(_boite_encart(d.encart_contrainte_compa, c.contrainte));
        deja.zones.push_back(_boite_encart(d.encart_fleche_compa, c.fleche));
    }
    for (const ImagesAppuis::Place& a : r.appuis) {
        const gfx::Rect b = a.boite();
        const int m = int(4 * u);
        deja.zones.push_back(gfx::Rect(b.x - m, b.y - m, b.w + 2 * m, b.h + 2 * m));
    }
    deja.zones.push_back(zone_repere_y(xa, axe));
    for (const Etiquette& a : r.avertissements) deja.zones.push_back(a.boite);
    deja.zones.push_back(gfx::Rect::of(G.right() - 54 * u, axe - 10 * u, 54 * u, 28 * u));
    double haut_charges = 0;
    for (std::size_t i = 0; i < charges.size(); ++i)
        if (charges[i].actif && !charges[i].position)
            haut_charges = std::max(haut_charges, bande_repartie(r.parts_intensite[i]).hauteur / double(SCALE_AA));
    deja.zones.push_back(gfx::Rect::of(xa, axe - std::max(haut_charges, 4 * u), xb - xa, std::max(haut_charges, 4 * u)));
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const Charge& c = charges[i];
        if (!c.actif || !c.position) continue;
        const double x = xa + (xb - xa) * std::min(c.position->valeur / L, 1.0);
        deja.zones.push_back(zone_fleche_bas(x, axe, fleche_charge(r.parts_intensite[i], core::palette::CHARGE_1)));
    }
    std::vector<gfx::PointF> ligne;
    for (const gfx::Point& p : _points_deformee(rep, r.deformee, r.echelle_deformee))
        ligne.push_back({G.x + double(p.x) / SCALE_AA, G.y + double(p.y) / SCALE_AA});
    deja.traits.push_back(std::move(ligne));

    // Each support's force, and its moment where it holds one; the compared
    // beam's forces beside them.
    std::vector<Appui> appuis, autres;
    if (reactions_actif) {
        const auto lettre = [](std::size_t i) { return std::string(1, char('A' + i)); };
        const std::vector<mechanics::Reaction>& k = r.solution.reactions();
        for (std::size_t i = 0; i < description_.appuis.size() && i < k.size(); ++i) {
            const AppuiDecrit& a = description_.appuis[i];
            const bool encastre = a.type == mechanics::TypeAppui::Encastrement;
            appuis.push_back({_x_ecran(a.place * L), lettre(i), k[i].R, encastre ? std::optional(k[i].M) : std::nullopt});
        }
        if (r.comparaison) {
            const std::vector<mechanics::Reaction>& kc = r.solution_comparee.reactions();
            for (std::size_t i = 0; i < description_.comparaison->appuis.size() && i < kc.size(); ++i)
                autres.push_back({_x_ecran(description_.comparaison->appuis[i].place * L), lettre(i), kc[i].R, {}});
        }
    }
    // The largest deflection's point, where the beam bends at all.
    std::optional<FlecheMaximale> maximum;
    if (r.plus_basse.valeur > 0) {
        const gfx::Point p = _points_deformee(rep, {r.plus_basse.valeur}, r.echelle_deformee)[0];
        const double s = std::clamp(r.plus_basse.x / L, 0.0, 1.0);
        maximum = FlecheMaximale{{G.x + (rep.ox + s * rep.P) / SCALE_AA, G.y + double(p.y) / SCALE_AA}, r.plus_basse.x};
    }
    return dessiner_reactions(G, axe, appuis, autres, C_COURBE_COMPA, deja, maximum);
}

}  // namespace scenes
