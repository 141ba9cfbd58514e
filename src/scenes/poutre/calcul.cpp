// SPDX-License-Identifier: GPL-3.0-or-later
// What the beam scene computes from its record: the model's solutions, the
// sampled curves, the extremes and the diagrams' lines, the readout's lines
// and the third toggle's legend.
#include <algorithm>
#include <cmath>

#include "core/langue.h"
#include "gfx/number_format.h"
#include "scenes/poutre/scene_poutre.h"

namespace scenes {

namespace palette = core::palette;
using mechanics::Cote;
using mechanics::SolutionPoutre;

namespace {

// The extreme of largest magnitude, with its sign; the first along the beam
// when both are as large, to the solve's rounding.
mechanics::Extreme extreme(const mechanics::Extremes& e) {
    const double a = std::abs(e.min.valeur), b = std::abs(e.max.valeur);
    if (std::abs(a - b) <= 1e-9 * std::max(a, b)) return e.min.x <= e.max.x ? e.min : e.max;
    return a > b ? e.min : e.max;
}

// The shear diagram's extreme: a negative one always gets its line, on the
// right; a positive one only below the floor, on the left.
void ligne_extreme_ty(ScenePoutre::TraceDiagramme& t, double y_ext, double plancher, double retrait) {
    const std::string label = gfx::fixe(y_ext, 0) + gfx::unite("N");
    if (std::abs(y_ext) < plancher && y_ext >= 0)
        t.lignes.push_back({y_ext, label, Diagramme::Cote::Gauche});
    else if (y_ext < 0)
        t.lignes.push_back({y_ext, label, Diagramme::Cote::Droite, retrait});
}

// A moment's line, its label in N.m.
LigneExtreme ligne_moment(double valeur, Diagramme::Cote cote, double retrait = 17) {
    return {valeur, gfx::fixe(valeur / 1000, 0) + gfx::unite("N.m"), cote, retrait};
}

}  // namespace

Courbe ScenePoutre::_courbe(const std::vector<const SolutionPoutre*>& somme, bool moment) const {
    // The samples, and both sides of every abscissa where a load or a
    // support stands inside the beam, so that a jump is drawn where it is.
    // The ends are the cuts just inside the beam.
    const double L = params.L;
    std::vector<double> sauts;
    for (const SolutionPoutre* s : somme)
        for (const double b : s->abscisses())
            if (b > 0 && b < L) sauts.push_back(b);
    std::sort(sauts.begin(), sauts.end());
    sauts.erase(std::unique(sauts.begin(), sauts.end()), sauts.end());
    Courbe c;
    c.x.reserve(N_DIAGRAMME + 1 + 2 * sauts.size());
    c.y.reserve(c.x.capacity());
    const auto point = [&](double x, Cote cote) {
        double y = 0;
        for (const SolutionPoutre* s : somme) y += moment ? s->Mfz(x, cote) : s->Ty(x, cote);
        c.x.push_back(x);
        c.y.push_back(y);
    };
    std::size_t j = 0;
    for (int i = 0; i <= N_DIAGRAMME; ++i) {
        const double x = (double(i) / N_DIAGRAMME) * L;
        for (; j < sauts.size() && sauts[j] <= x; ++j) {
            point(sauts[j], Cote::Gauche);
            point(sauts[j], Cote::Droite);
        }
        if (c.x.empty() || c.x.back() != x) point(x, i == 0 ? Cote::Droite : Cote::Gauche);
    }
    // A free end closes the diagram: past it the beam carries nothing.
    if (_libre(L)) point(L, Cote::Droite);
    if (_libre(0)) {
        point(0, Cote::Gauche);
        std::rotate(c.x.rbegin(), c.x.rbegin() + 1, c.x.rend());
        std::rotate(c.y.rbegin(), c.y.rbegin() + 1, c.y.rend());
    }
    return c;
}

std::vector<double> ScenePoutre::_deformee(const SolutionPoutre& s) const {
    const int n = disposition.n_deformee;
    std::vector<double> v;
    v.reserve(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) v.push_back(s.fleche((double(i) / n) * params.L));
    return v;
}

std::vector<CourbeTracee> ScenePoutre::_courbes(const Resultats& r, bool moment) const {
    std::vector<CourbeTracee> v;
    if (!_detail()) {
        // The compared beam's dashes over the beam's own line: where the two
        // coincide, both show.
        v.push_back({_courbe({&r.solution}, moment), C_ZONE_BLEUE, C_COURBE});
        if (_compare())
            v.push_back({_courbe({&r.solution_comparee}, moment), C_ZONE_COMPA, C_COURBE_COMPA, MOTIF_COMPA});
        return v;
    }
    // Each load on top of those before it, in its colours: the widest first.
    for (std::size_t k = charges.size(); k-- > 0;) {
        if (k > 0 && !charges[k].actif) continue;
        std::vector<const SolutionPoutre*> somme;
        for (std::size_t i = 0; i <= k; ++i) somme.push_back(&r.parts[i]);
        const ChargeDecrite& cd = description_.charges[k];
        v.push_back({_courbe(somme, moment), moment ? cd.zone_cumul_mfz : cd.zone_cumul_ty, cd.trait_cumul, cd.motif_cumul});
    }
    return v;
}

void ScenePoutre::_calculer(Resultats& r) const {
    const Params& p = params;
    r.solution = mechanics::resoudre(p.poutre, p.total);
    if (_compare()) r.solution_comparee = mechanics::resoudre(p.poutre_comparee, p.total);
    if (_detail())
        for (const mechanics::Charges& c : p.parts) r.parts.push_back(mechanics::resoudre(p.poutre, c));
    const double fibre = mechanics::fibre_extreme(section.forme(), p.dims);

    r.deformee = _deformee(r.solution);
    // The box's deflection, the largest either way, is the one marked.
    r.plus_grande = extreme(r.solution.extremes_fleche());
    r.fleche = r.plus_grande.valeur;
    // In detail mode each load's line adds it to those before, as the
    // diagrams and the legend do ("+ Effort 2").
    if (_detail()) {
        std::vector<double> cumul(r.deformee.size(), 0.0);
        for (std::size_t i = 0; i < charges.size(); ++i) {
            const ChargeDecrite& cd = description_.charges[i];
            const std::vector<double> v = _deformee(r.parts[i]);
            for (std::size_t k = 0; k < cumul.size() && k < v.size(); ++k) cumul[k] += v[k];
            if (i > 0 && !charges[i].actif) continue;
            mechanics::Extreme bas{0, 0};
            for (std::size_t k = 0; k < cumul.size(); ++k)
                if (cumul[k] > bas.valeur) bas = {params.L * double(k) / double(cumul.size() - 1), cumul[k]};
            r.deformees_dessous.push_back({cumul, cd.couleur, cd.epaisseur_deformee, std::nullopt, bas, cd.motif_cumul});
        }
    }
    const mechanics::Extreme mfz = extreme(r.solution.extremes_Mfz());
    r.Mfz_max = std::abs(mfz.valeur);
    if (mfz.valeur != 0) r.mfz.maximum = PointMarque{mfz.x, mfz.valeur};
    r.sigma = r.Mfz_max * fibre / p.Igz;
    const StyleDiagrammes& style = description_.diagrammes;
    // The largest deflection always drawn at one share of the graph's room
    // under the beam, whatever its size: the label says the enlargement.
    r.echelle_deformee = r.fleche != 0 ? std::abs(r.fleche) / PART_DEFORMEE : def_plancher;
    double ty_compa = 0;
    // A beam its supports do not hold is compared with nothing, nor with a
    // beam so held.
    if (_compare() && r.solution.stable() && r.solution_comparee.stable()) {
        const SolutionPoutre& s = r.solution_comparee;
        Comparaison cp;
        cp.Mfz_max = extreme(s.extremes_Mfz()).valeur;
        cp.fleche = extreme(s.extremes_fleche()).valeur;
        cp.sigma = std::abs(cp.Mfz_max) * fibre / p.Igz;
        r.comparaison = cp;
        r.deformees_dessous.push_back(
            {_deformee(s), C_COURBE_COMPA, 4, palette::REPERE_COMPA, s.extremes_fleche().max, MOTIF_COMPA, true});
        // The compared beam on a scale that keeps both in the graph.
        if (cp.fleche != 0) r.echelle_deformee = std::max(r.echelle_deformee, std::abs(cp.fleche) / PART_DEFORMEE);
        ty_compa = extreme(s.extremes_Ty()).valeur;
    }

    const mechanics::Extreme ty = extreme(r.solution.extremes_Ty());
    r.ty.echelle = echelle_plancher(style.plancher_ty, ty.valeur);
    if (r.comparaison) r.ty.echelle = echelle_plancher(r.ty.echelle, ty_compa);
    r.ty.courbes = _courbes(r, false);
    ligne_extreme_ty(r.ty, ty.valeur, style.plancher_ty, style.retrait_droite);
    if (style.marque_ty && ty.valeur != 0) r.ty.maximum = PointMarque{ty.x, ty.valeur};

    r.mfz.echelle = echelle_plancher(style.plancher_mfz, mfz.valeur);
    if (r.comparaison) r.mfz.echelle = std::max(r.mfz.echelle, std::abs(r.comparaison->Mfz_max));
    r.mfz.courbes = _courbes(r, true);
    // The sagging peak, unless the graduation already reads it (a moment
    // zero everywhere says so on the axis); the comparison's peak while
    // below the floor; the clamps' hogging moment.
    const double mfz_pos = r.solution.extremes_Mfz().max.valeur, S = r.mfz.echelle;
    if ((mfz_pos > 0 && (mfz_pos < std::abs(mfz.valeur) || mfz_pos < style.plancher_mfz || mfz_pos < S)) ||
        (mfz_pos == 0 && mfz.valeur == 0))
        r.mfz.lignes.push_back(ligne_moment(mfz_pos, Diagramme::Cote::Gauche));
    if (r.comparaison && r.comparaison->Mfz_max < style.plancher_mfz)
        r.mfz.lignes.push_back(ligne_moment(r.comparaison->Mfz_max, Diagramme::Cote::Droite, style.retrait_droite));
    // The hogging line's value on the right, or on the left where its marked
    // point and abscissa stand at the right (a clamp at the right end).
    if (mfz.valeur < 0) {
        const bool a_droite = mfz.x > params.L / 2;
        r.mfz.lignes.push_back(a_droite ? ligne_moment(mfz.valeur, Diagramme::Cote::Gauche)
                                        : ligne_moment(mfz.valeur, Diagramme::Cote::Droite, style.retrait_droite));
    }
}

void ScenePoutre::_placer(TraceDiagramme& t, const gfx::Rect& rect, Diagramme::Zero zero, double diviseur,
                          const char* unite, gfx::Point lettre_x) const {
    // A line whose label reads as the graduation is the top of the scale.
    const std::string graduation =
        description_.diagrammes.graduations ? gfx::fixe(t.echelle / diviseur, 0) + gfx::unite(unite) : "";
    if (!graduation.empty()) std::erase_if(t.lignes, [&](const LigneExtreme& l) { return l.label == graduation; });
    const RepereDiagramme R(rect, zero, t.echelle, params.L);
    t.etiquettes = etiquettes_diagramme(R, t.courbes, graduation, lettre_x, t.lignes, t.maximum);
}

void ScenePoutre::_placer_diagrammes(Resultats& r) const {
    const DispositionPoutre& d = disposition;
    const StyleDiagrammes& style = description_.diagrammes;
    _placer(r.ty, d.torseurs.graphe_1, style.zero_ty, 1, "N", d.lettre_x_ty);
    _placer(r.mfz, d.torseurs.graphe_2, style.zero_mfz, 1000, "N.m", d.lettre_x_mfz);
}

std::string ScenePoutre::_texte_ty(const SolutionPoutre& s, double x) const {
    const double L = params.L;
    const auto deux = [](double gauche, double droite) {
        if (std::abs(gauche - droite) < 0.5) return "Ty = " + gfx::fixe(gauche, 0) + gfx::unite("N");
        return "Ty = " + gfx::fixe(gauche, 0) + " / " + (droite > 0 ? "+" : "") + gfx::fixe(droite, 0) + gfx::unite("N");
    };
    if (x > 0 && x < L) return deux(s.Ty(x, Cote::Gauche), s.Ty(x, Cote::Droite));
    // At an end, the cut just inside the beam: a support's reaction is no
    // shear the beam carries. A load on a free end shows both sides, the
    // beam's and nothing beyond it.
    const double place = x <= 0 ? 0 : 1;
    const bool libre = _libre(place * L);
    const bool charge = std::any_of(charges.begin(), charges.end(), [&](const Charge& c) {
        return c.actif && c.position && std::min(c.position->valeur_affichee(), L) == place * L;
    });
    const double dedans = x <= 0 ? s.Ty(0, Cote::Droite) : s.Ty(L, Cote::Gauche);
    if (libre && charge) return x <= 0 ? deux(0, dedans) : deux(dedans, 0);
    return "Ty = " + gfx::fixe(dedans, 0) + gfx::unite("N");
}

std::vector<LigneLecture> ScenePoutre::_valeurs(double x) const {
    const Resultats& r = resultats;
    const SolutionPoutre& s = r.solution;
    // A deflection under the solve's rounding (a support's 3·10⁻¹⁵ mm) reads 0.
    double echelle = std::abs(r.fleche);
    if (r.comparaison) echelle = std::max(echelle, std::abs(r.comparaison->fleche));
    const auto fleche = [&](const SolutionPoutre& p) {
        const double v = p.fleche(x);
        return texte_fleche(std::abs(v) <= 1e-9 * echelle ? 0.0 : v);
    };
    // At the right end, the moment just inside it.
    const Cote dedans = x >= params.L ? Cote::Gauche : Cote::Droite;
    std::vector<LigneLecture> l{{"x = " + gfx::fixe(x, 0) + gfx::unite("mm")},
                                {_texte_ty(s, x)},
                                {"Mfz = " + gfx::fixe(s.Mfz(x, dedans) / 1000, 0) + gfx::unite("N.m")},
                                {core::tr("Flèche = ") + fleche(s) + gfx::unite("mm")}};
    if (_detail() && r.parts.size() == charges.size()) {
        // Each load's share.
        for (std::size_t i = 0; i < charges.size(); ++i) {
            if (i > 0 && !charges[i].actif) continue;
            const SolutionPoutre& p = r.parts[i];
            const ChargeDecrite& cd = description_.charges[i];
            // Its shear as the total's: both sides at a load.
            l.push_back({core::tr(cd.nom_lecture) + std::string(core::tr(" : ")) +
                             _texte_ty(p, x).substr(std::string("Ty = ").size()) + ", " +
                             gfx::fixe(p.Mfz(x, dedans) / 1000, 0) + gfx::unite("N.m") + ", " + fleche(p) + gfx::unite("mm"),
                         cd.couleur});
        }
    }
    if (_compare()) {
        const SolutionPoutre& c = r.solution_comparee;
        l.push_back({core::tr(description_.comparaison->nom_lecture) + std::string(core::tr(" : ")) + _texte_ty(c, x),
                     C_COURBE_COMPA});
        l.push_back({core::trf("Mfz = {}, flèche = {}", {gfx::fixe(c.Mfz(x, dedans) / 1000, 0) + gfx::unite("N.m"),
                                                         fleche(c) + gfx::unite("mm")}),
                     C_COURBE_COMPA});
    }
    return l;
}

ScenePoutre::Legende ScenePoutre::_legende() const {
    Legende l;
    if (_compare()) {
        l.entrees = {{C_COURBE, Motif::Plein, description_.nom},
                     {C_COURBE_COMPA, MOTIF_COMPA, description_.comparaison->nom}};
        const Resultats& r = resultats;
        if (!r.comparaison) return l;
        if (presentation) {
            // Its values, which no box shows there.
            const TextesResultats t = textes_resultats(r.comparaison->sigma, r.comparaison->fleche,
                                                       params.materiau.Re, description_.comparaison->nom, true);
            // The deflection's value alone, as the short text writes it after the name.
            l.entrees.back().nom = t.contrainte + ", " + texte_fleche(r.comparaison->fleche) + gfx::unite("mm");
        }
        // The exact quotients, in three significant digits: the boxes' own
        // quotient to their precision, and the textbook's 4 or 5 where it is.
        const auto rapport = [](double a, double b) {
            return b != 0 ? gfx::significatifs(a / b, 3) : std::string("–");
        };
        l.remarque = core::trf("σ × {}   flèche × {}",
                               {rapport(r.comparaison->sigma, r.sigma), rapport(r.comparaison->fleche, r.fleche)});
        return l;
    }
    for (std::size_t k = 0; k < charges.size(); ++k)
        if (k == 0 || charges[k].actif)
            l.entrees.push_back({description_.charges[k].trait_cumul, description_.charges[k].motif_cumul,
                                 description_.charges[k].nom_legende});
    return l;
}

}  // namespace scenes
