// SPDX-License-Identifier: GPL-3.0-or-later
// What the beam scene writes over its graphs besides the curves: the values
// under the pointer, and the supports' reactions with the largest
// deflection's abscissa.
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/langue.h"
#include "gfx/number_format.h"
#include "scenes/poutre/scene_poutre.h"
#include "widgets/input_state.h"

namespace scenes {

namespace palette = core::palette;

std::optional<Lecture> ScenePoutre::_lecture(const Encombrement& deja) const {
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
        if (c.actif && c.position) positions.push_back(std::min(c.position->valeur_affichee(), L));
    // In the graph under the pointer the box keeps off the labels and the
    // curves, which it would hide.
    const std::vector<Etiquette> toutes = etiquettes();
    // A label hidden weighs more than a curve crossed.
    const auto gene = [&](const AxeLecture& a) -> GeneLecture {
        auto labels = std::make_shared<PoseEtiquettes>(a.rect, 2 * core::u());
        auto pose = std::make_shared<PoseEtiquettes>(a.rect, 2 * core::u());
        for (const Etiquette& e : toutes)
            if (a.rect.contains(e.boite.centerx(), e.boite.centery())) labels->eviter(e.boite);
        if (a.rect == G) {
            for (const auto& t : deja.traits) pose->eviter(t, 3 * core::u());
        } else {
            const bool premier = a.rect == d.torseurs.graphe_1;
            const TraceDiagramme& t = premier ? resultats.ty : resultats.mfz;
            const RepereDiagramme R(a.rect, premier ? description_.diagrammes.zero_ty : description_.diagrammes.zero_mfz,
                                    t.echelle, L);
            for (const CourbeTracee& c : t.courbes) {
                std::vector<gfx::PointF> trait;
                for (const gfx::Point& p : R.points(c.courbe)) trait.push_back(R.vers_ecran(p));
                pose->eviter(std::move(trait), 3 * core::u());
            }
        }
        return [labels, pose](const gfx::Rect& r) { return 100 * labels->encombrement(r) + pose->encombrement(r); };
    };
    return lire(axes, L, positions, in.mouse_x, in.mouse_y, [this](double x) { return _valeurs(x); }, gene);
}

std::vector<Etiquette> ScenePoutre::_avertissements(const Resultats& r) const {
    // First, what the supports the class set make of the beam; then what
    // the elastic line drawn assumes: small deflections (under L/20) and a
    // slender beam (L/h of 10 at least).
    std::vector<std::string> textes;
    if (choix_appuis) textes.push_back(texte_degre(r.degre));
    if (std::abs(r.fleche) > params.L / 20)
        textes.push_back(N_("grande flèche : la théorie des petites déformations ne s'applique plus"));
    const double h = 2 * mechanics::fibre_extreme(section.forme(), params.dims);
    if (params.L < 10 * h) textes.push_back(N_("poutre courte : le cisaillement augmente la flèche"));
    // Right-aligned in the bottom-right corner, the first one highest.
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const gfx::Font f = police_etiquette();
    const double m = core::marge();
    std::vector<Etiquette> e;
    int bas = int(G.bottom() - m / 2);
    for (std::size_t i = textes.size(); i-- > 0;) {
        const gfx::Point taille = gfx::text_size(f, textes[i]);
        const gfx::Rect boite(int(G.right() - m - taille.x), bas - taille.y, taille.x, taille.y);
        // The degree in ink, but a mechanism; the theory's limits in their colour.
        const bool degre = choix_appuis && i == 0;
        const Couleur teinte = degre && r.degre >= 0 ? C_TEXTE : palette::AVERTISSEMENT;
        e.insert(e.begin(), {textes[i], boite, encre_lisible(teinte, C_FOND_ZONE), C_FOND_ZONE});
        bas = boite.y - int(2 * core::u());
    }
    return e;
}

std::vector<ScenePoutre::FlecheTracee> ScenePoutre::_fleches(const Resultats& r) const {
    const Repere rep = _repere_deforme();
    std::vector<FlecheTracee> v;
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const Charge& c = charges[i];
        if (!c.actif || !c.position) continue;
        const double x = std::min(c.position->valeur_affichee() / params.L, 1.0);
        v.push_back({rep.ox + int(rep.P * x), fleche_charge(r.parts_intensite[i], description_.charges[i].couleur, disposition.echelle_charges), i});
    }
    // Arrows nearer than their heads' breadth stand side by side about
    // their common place, in the loads' order.
    std::stable_sort(v.begin(), v.end(), [](const FlecheTracee& a, const FlecheTracee& b) { return a.x < b.x; });
    const int ecart = hr_u(16);
    for (std::size_t debut = 0; debut < v.size();) {
        std::size_t fin = debut + 1;
        while (fin < v.size() && v[fin].x - v[fin - 1].x < ecart) ++fin;
        if (fin - debut > 1) {
            std::sort(v.begin() + long(debut), v.begin() + long(fin),
                      [](const FlecheTracee& a, const FlecheTracee& b) { return a.charge < b.charge; });
            double centre = 0;
            for (std::size_t k = debut; k < fin; ++k) centre += v[k].x;
            centre /= double(fin - debut);
            // Over the beam still, at an end too.
            const double demi = (fin - debut - 1) / 2.0 * ecart;
            centre = std::clamp(centre, rep.ox + demi, rep.ox + rep.P - demi);
            for (std::size_t k = debut; k < fin; ++k)
                v[k].x = int(centre + (double(k - debut) - (fin - debut - 1) / 2.0) * ecart);
        }
        debut = fin;
    }
    return v;
}

std::vector<std::pair<gfx::Rect, Couleur>> ScenePoutre::_bandes(const Resultats& r) const {
    const double u = core::u(), axe = _axe_ecran(), xa = _x_ecran(0), xb = _x_ecran(params.L);
    std::vector<std::pair<gfx::Rect, Couleur>> v;
    for (std::size_t i = 0; i < charges.size(); ++i)
        if (charges[i].actif && !charges[i].position) {
            const BandeRepartie b = bande_repartie(r.parts_intensite[i], disposition.echelle_charges);
            const double h = std::max(b.hauteur / double(SCALE_AA), 4 * u);
            v.push_back({gfx::Rect::of(xa, axe - h, xb - xa, h), b.couleur});
        }
    return v;
}

Encombrement ScenePoutre::_encombrement(const Resultats& r) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const DispositionPoutre& d = disposition;
    const double u = core::u();
    const Repere rep = _repere_deforme();
    const double axe = _axe_ecran();
    const double xa = _x_ecran(0), xb = _x_ecran(params.L);
    Encombrement deja;
    // The value boxes as drawn, the supports' pictures, the axes' arrows,
    // the notes, the loads' arrows and band, the beam and its deflection.
    const double Re = params.materiau.Re;
    const TextesResultats t = textes_resultats(r.sigma, r.fleche, Re);
    deja.textes.push_back(_boite_encart(d.encart_contrainte, t.contrainte));
    deja.textes.push_back(_boite_encart(d.encart_fleche, t.fleche));
    if (r.comparaison && !presentation) {
        const TextesResultats c =
            textes_resultats(r.comparaison->sigma, r.comparaison->fleche, Re, description_.comparaison->nom);
        deja.textes.push_back(_boite_encart(d.encart_contrainte_compa, c.contrainte));
        deja.textes.push_back(_boite_encart(d.encart_fleche_compa, c.fleche));
    }
    for (const ImagesAppuis::Place& a : r.appuis) {
        const gfx::Rect b = a.boite();
        const int m = int(4 * u);
        deja.zones.push_back(gfx::Rect(b.x - m, b.y - m, b.w + 2 * m, b.h + 2 * m));
    }
    deja.zones.push_back(zone_repere_y(xa, axe, _ecart_repere_y()));
    for (const Etiquette& a : r.avertissements) deja.textes.push_back(a.boite);
    if (r.etiquette_degre) deja.textes.push_back(r.etiquette_degre->boite);
    if (_x_au_pied_de_y())
        deja.zones.push_back(gfx::Rect::of(xa - 4 * u, axe - (_ecart_repere_y() + 10) * u, 56 * u, 28 * u));
    else
        deja.zones.push_back(gfx::Rect::of(G.right() - 54 * u, axe - 10 * u, 54 * u, 28 * u));
    deja.textes.push_back(r.echelle.boite);
    // The beam itself, and the bands over it.
    deja.zones.push_back(gfx::Rect::of(xa, axe - 4 * u, xb - xa, 4 * u));
    // A band is an area a label may stand on, inked against it.
    for (const auto& [b, couleur] : _bandes(r))
        deja.fonds.push_back({{{double(b.x), double(b.y)}, {double(b.right()), double(b.y)},
                               {double(b.right()), double(b.bottom())}, {double(b.x), double(b.bottom())}},
                              couleur});
    for (const FlecheTracee& f : r.fleches) deja.zones.push_back(zone_fleche_bas(G.x + f.x / double(SCALE_AA), axe, f.fleche));
    std::vector<gfx::PointF> ligne;
    for (const gfx::Point& p : _points_deformee(rep, r.deformee, r.echelle_deformee))
        ligne.push_back({G.x + double(p.x) / SCALE_AA, G.y + double(p.y) / SCALE_AA});
    deja.traits.push_back(std::move(ligne));
    // The largest deflection's marker: its line and its ring.
    if (r.plus_grande.valeur != 0) {
        const gfx::Point p = _pied_repere(rep, r.plus_grande.x, _points_deformee(rep, r.deformee, r.echelle_deformee));
        const double x = G.x + double(p.x) / SCALE_AA, y = G.y + double(p.y) / SCALE_AA;
        deja.traits.push_back({{x, axe}, {x, y}});
        deja.zones.push_back(gfx::Rect::of(x - 7 * u, y - 7 * u, 14 * u, 14 * u));
    }
    for (const DeformeeTracee& t : r.deformees_dessous) {
        std::vector<gfx::PointF> l;
        const std::vector<gfx::Point> pts = _points_deformee(rep, t.v, r.echelle_deformee);
        for (const gfx::Point& p : pts) l.push_back({G.x + double(p.x) / SCALE_AA, G.y + double(p.y) / SCALE_AA});
        deja.traits.push_back(std::move(l));
        // Its marker's line, from the beam down to its lowest point.
        if (t.repere) {
            const gfx::Point p = _pied_repere(rep, t.plus_basse.x, pts);
            const double x = G.x + double(p.x) / SCALE_AA;
            deja.traits.push_back({{x, axe}, {x, G.y + double(p.y) / SCALE_AA}});
        }
    }
    return deja;
}

std::vector<Etiquette> ScenePoutre::_etiquettes_charges(const Resultats& r, const Encombrement& deja) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const double u = core::u(), axe = _axe_ecran();
    PoseEtiquettes pose(gfx::Rect(G.x + 2, G.y + 2, G.w - 4, G.h - 4), 2 * u);
    for (const gfx::Rect& z : deja.zones) pose.eviter(z);
    for (const gfx::Rect& t : deja.textes) pose.eviter_texte(t);
    for (const auto& t : deja.traits) pose.eviter(t, u);
    for (const auto& [zone, couleur] : deja.fonds) pose.fond(zone, couleur);
    // The reactions' arrows, arcs and labels.
    const DessinReactions& d = r.dessin_reactions;
    for (const DessinReactions::Fleche& fl : d.fleches)
        pose.eviter(gfx::Rect::of(fl.queue.x - 8 * u, std::min(fl.queue.y, fl.pointe.y) - 2 * u, 16 * u,
                                  std::abs(fl.queue.y - fl.pointe.y) + 4 * u));
    for (const DessinReactions::Arc& a : d.arcs)
        pose.eviter(gfx::Rect::of(a.centre.x - a.rayon - 4 * u, a.centre.y - a.rayon - 4 * u, 2 * a.rayon + 8 * u,
                                  2 * a.rayon + 8 * u));
    for (const Etiquette& e : d.etiquettes) pose.eviter_texte(e.boite);
    const gfx::Font f = police_etiquette();
    // Each point load's value over its arrow's tail, or beside it; a row higher.
    for (const FlecheTracee& fl : r.fleches) {
        const ChargeDecrite& cd = description_.charges[fl.charge];
        const std::string texte =
            std::string(cd.symbole) + " = " + gfx::fixe(charges[fl.charge].intensite->valeur_affichee(), 0) + gfx::unite("N");
        const gfx::Point t = gfx::text_size(f, texte);
        const double x = G.x + fl.x / double(SCALE_AA);
        const double queue = zone_fleche_bas(x, axe, fl.fleche).y;
        std::vector<gfx::Point> coins;
        for (int rang = 0; rang < 4; ++rang) {
            const double y = queue - t.y - 2 * u - rang * (t.y + 2 * u);
            for (const double g : {x - t.x / 2.0, x + 6 * u, x - 6 * u - t.x, x + 6 * u + t.x / 2.0, x - 6 * u - 1.5 * t.x})
                coins.push_back({int(g), int(y)});
        }
        // Beside its shaft, from its tail down toward the beam, then further
        // aside: an arrow on a support has its clamp and axis about it.
        for (int k = 0; k <= 8; ++k)
            for (double y = queue; y + t.y < axe - 4 * u; y += t.y / 2.0) {
                coins.push_back({int(x + 8 * u + k * 20 * u), int(y)});
                coins.push_back({int(x - 8 * u - t.x - k * 20 * u), int(y)});
            }
        pose.poser(texte, coins, encre_lisible(cd.couleur, C_FOND_ZONE));
    }
    // A uniform load's resultant over its band, along the span.
    const double xa = _x_ecran(0), xb = _x_ecran(params.L);
    for (std::size_t i = 0; i < charges.size(); ++i) {
        if (!charges[i].actif || charges[i].position) continue;
        const ChargeDecrite& cd = description_.charges[i];
        const std::string texte =
            std::string(cd.symbole) + " = " + gfx::fixe(charges[i].intensite->valeur_affichee(), 0) + gfx::unite("N");
        const gfx::Point t = gfx::text_size(f, texte);
        const double haut = axe - std::max(bande_repartie(r.parts_intensite[i], disposition.echelle_charges).hauteur / double(SCALE_AA), 4 * u);
        // Over the band, or on it, nearest its top first.
        std::vector<gfx::Point> coins;
        for (int rang = 0; rang < 6; ++rang) {
            const double y = rang < 3 ? haut - t.y - 2 * u - rang * (t.y + 2 * u) : haut + 2 * u + (rang - 3) * (t.y + 2 * u);
            for (int k = 0; k <= 8; ++k)
                for (const int sens : {1, -1}) {
                    const double c = (xa + xb) / 2 + sens * k * (xb - xa) / 18;
                    coins.push_back({int(c - t.x / 2.0), int(y)});
                }
        }
        pose.poser(texte, coins, encre_lisible(cd.couleur, C_FOND_ZONE));
    }
    return pose.etiquettes;
}

DessinReactions ScenePoutre::_dessin_reactions(const Resultats& r, const Encombrement& deja) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const Repere rep = _repere_deforme();
    const double axe = _axe_ecran();
    const double L = params.L;

    // Each support's force, and its moment where it holds one; the compared
    // beam's forces beside them.
    std::vector<Appui> appuis, autres;
    // Supports that meet share one model support: the one of the strongest
    // kind carries its reactions, the others read 0. A beam the supports do
    // not hold has none.
    if (reactions_actif && r.solution.stable()) {
        const std::vector<mechanics::Reaction>& k = r.solution.reactions();
        for (std::size_t i = 0; i < params.appuis.size(); ++i) {
            const AppuiPose& a = params.appuis[i];
            const int m = i < params.modele.size() ? params.modele[i] : -1;
            const mechanics::Reaction rk = m >= 0 && std::size_t(m) < k.size() ? k[std::size_t(m)] : mechanics::Reaction{};
            const bool encastre = a.type == mechanics::TypeAppui::Encastrement;
            appuis.push_back({_x_ecran(a.x), a.lettre, rk.R, encastre ? std::optional(rk.M) : std::nullopt});
        }
        if (r.comparaison && r.solution_comparee.stable()) {
            const std::vector<mechanics::Reaction>& kc = r.solution_comparee.reactions();
            const std::vector<mechanics::Appui>& ac = params.poutre_comparee.appuis;
            for (std::size_t i = 0; i < ac.size() && i < kc.size(); ++i) {
                // Its letter: the support drawn there that carries the case's own reactions.
                std::string lettre(1, char('A' + i));
                for (std::size_t j = 0; j < params.appuis.size(); ++j)
                    if (params.appuis[j].x == ac[i].x && params.modele[j] >= 0) lettre = params.appuis[j].lettre;
                autres.push_back({_x_ecran(ac[i].x), lettre, kc[i].R, {}});
            }
        }
    }
    // The largest deflection's point, where the beam bends at all.
    std::optional<FlecheMaximale> maximum;
    if (r.plus_grande.valeur != 0) {
        const gfx::Point p = _points_deformee(rep, {r.plus_grande.valeur}, r.echelle_deformee)[0];
        const double s = std::clamp(r.plus_grande.x / L, 0.0, 1.0);
        maximum = FlecheMaximale{{G.x + (rep.ox + s * rep.P) / SCALE_AA, G.y + double(p.y) / SCALE_AA}, r.plus_grande.x};
    }
    const std::string nom_compa = description_.comparaison ? core::tr(description_.comparaison->nom) : "";
    return dessiner_reactions(G, axe, appuis, autres, C_COURBE_COMPA, nom_compa, deja, maximum);
}

}  // namespace scenes
