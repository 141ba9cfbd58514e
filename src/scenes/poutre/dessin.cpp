// SPDX-License-Identifier: GPL-3.0-or-later
// The beam scene's frame: the controls, the beam panel, the deformed-shape
// graph with its supports and loads, the result boxes and the diagrams.
#include <algorithm>
#include <cmath>

#include "core/langue.h"
#include "gfx/number_format.h"
#include "scenes/poutre/scene_poutre.h"

namespace scenes {

namespace palette = core::palette;

// Solves nothing: the values and curves come ready in resultats, and the places in disposition.
// Later calls paint over earlier ones, so the background and the graph come first, then the result
// boxes and the diagrams. A presentation stops after its legend and readout; otherwise the
// controls and the panels of the page's layout follow.
void ScenePoutre::draw(gfx::Image& surface) const {
    _draw_fond(surface);
    _draw_zone(surface, disposition.rect_graphe_deforme);
    _draw_graphe_deforme(surface);
    const Resultats& r = resultats;
    const double Re = params.materiau.Re;
    if (_mecanisme()) {
        // Nothing computed: no value, not a 0.
        _draw_encart(surface, disposition.encart_contrainte, core::tr("σ max : ") + std::string("—"));
        _draw_encart(surface, disposition.encart_fleche, core::tr("Flèche : ") + std::string("—"));
    } else {
        _draw_resultats(surface, disposition.encart_contrainte, disposition.encart_fleche, r.sigma, r.fleche, Re);
    }
    // A presentation writes the compared beam's values in the legend under the graph.
    if (r.comparaison && !presentation)
        _draw_resultats(surface, disposition.encart_contrainte_compa, disposition.encart_fleche_compa,
                        r.comparaison->sigma, r.comparaison->fleche, Re, C_COURBE_COMPA,
                        description_.comparaison->nom);

    _draw_panneau_torseurs(surface, disposition.torseurs);
    _draw_diagramme(surface, disposition.torseurs.graphe_1, description_.diagrammes.zero_ty, r.ty);
    _draw_diagramme(surface, disposition.torseurs.graphe_2, description_.diagrammes.zero_mfz, r.mfz);
    if (presentation) {
        // The results alone: no control, the legend under the graph.
        _draw_legende(surface);
        if (r.lecture) draw_lecture(surface, *r.lecture);
        return;
    }
    _draw_commandes(surface);
    if (_console())
        _draw_panneaux_console(surface);
    else
        _draw_params(surface);
    // After the controls and panels, so that the readout lies over them, and the bubble over the
    // readout.
    if (r.lecture) draw_lecture(surface, *r.lecture);
    _draw_bulle(surface);
}

namespace {
// A legend's sample of a curve: a short line in its colour and pattern,
// across the middle of r, drawn as the graphs draw theirs.
void _echantillon(gfx::Image& surface, const gfx::Rect& r, Couleur couleur, Motif motif) {
    // Inside, coordinates count from r's corner in pixels SCALE_AA times finer, hence the factors
    // on its width and height. The line stops half its thickness short of each side, which leaves
    // its ends room within r.
    dessiner_hr(surface, r, [&](gfx::Image& img) {
        const int ep = hr_u(ScenePoutre::EPAISSEUR_ECHANTILLON), y = r.h * SCALE_AA / 2;
        _courbe_motif(img, {{ep / 2, y}, {r.w * SCALE_AA - ep / 2, y}}, couleur, ep, motif);
    });
}
}  // namespace

// Adds up the same steps as _draw_legende, each one truncated to a whole pixel as it is there; a
// gap changed in one must change in the other. With names taking 300 pixels and a remark of 120,
// one line needs 420 and two lines need 300.
int ScenePoutre::_largeur_legende(const Legende& l, const gfx::Font& f, bool deux_lignes) {
    const double u = core::u();
    int x = 0;
    for (const auto& e : l.entrees) x += int(LARGEUR_ECHANTILLON * u) + int(4 * u) + gfx::text_size(f, e.nom).x + int(10 * u);
    if (l.remarque.empty()) return x;
    const int r = gfx::text_size(f, l.remarque).x;
    return deux_lignes ? std::max(x, r) : x + r;
}

ScenePoutre::FormeLegende ScenePoutre::_forme_legende(const Legende& l) const {
    gfx::Font f = _font_label;
    const DispositionPoutre& d = disposition;
    const int place = d.rect_graphe_deforme.right() - d.legende.x;
    // The second line stands under the title's line, above the beam's panel.
    const int h = gfx::text_size(_font_titre, description_.titre_option).y;
    // Two lines only when one overflows and the second fits above the beam's panel: from the first
    // line's centre, one line height leads to the second's centre and half of another to its
    // bottom, hence 3/2. This is settled at the full font size, so the shrinking below can only
    // leave more room.
    const bool deux = !presentation && !l.remarque.empty() && _largeur_legende(l, f, false) > place &&
                      d.legende.y + h / 2 + gfx::line_height(f) * 3 / 2 <= d.rect_params.y;
    while (f.size > 8 && _largeur_legende(l, f, deux) > place) --f.size;
    // The font stops shrinking at size 8, so a legend still too wide there keeps that size and
    // runs past the graph's right edge.
    return {f, deux};
}

// Asks _legende() and _forme_legende() again, so the rectangle follows the same font and the same
// number of lines as the drawing.
gfx::Rect ScenePoutre::_rect_legende() const {
    // As _draw_legende lays it out: swatches and names, then the remark.
    const double u = core::u();
    const Legende l = _legende();
    const FormeLegende forme = _forme_legende(l);
    const int debut = disposition.legende.x;
    const int x = debut + _largeur_legende(l, forme.police, forme.deux_lignes);
    const gfx::Point& t = disposition.legende;
    const int h = std::max(gfx::text_size(_font_titre, description_.titre_option).y, gfx::line_height(_font_label)) +
                  (forme.deux_lignes ? gfx::line_height(forme.police) : 0);
    const int marge = int(2 * u) + 1;
    return gfx::Rect(debut - marge, t.y - marge, x - debut + 2 * marge, h + 2 * marge);
}

std::string ScenePoutre::_texte_igz() const {
    std::string t = " ";
    t += gfx::generale(params.Igz, 5);
    return t + gfx::unite("mm⁴");
}

void ScenePoutre::_draw_choix_appuis(gfx::Image& surface) const {
    const DispositionPoutre& d = disposition;
    // The settings and lignes_appuis run in parallel, one line a support. The buttons and the
    // slider are drawn even while the support's toggle is off.
    for (std::size_t k = 0; k < choix_appuis->reglages.size(); ++k) {
        const ChoixAppuis::Reglage& r = *choix_appuis->reglages[k];
        const LigneAppui& l = d.lignes_appuis[k];
        if (r.interrupteur)
            _draw_interrupteur(surface, l.interrupteur, l.titre, r.lettre.c_str(), r.actif);
        else
            _draw_texte(surface, r.lettre, l.titre, _font_titre);
        for (const auto& b : r.boutons) b->draw(surface);
        r.position->draw(surface);
    }
    if (description_.titre_detail)
        _draw_interrupteur(surface, d.rect_detail, d.titre_detail, description_.titre_detail, detail_actif);
}

void ScenePoutre::_draw_commandes(gfx::Image& surface) const {
    const DispositionPoutre& d = disposition;
    if (longueur) longueur->draw(surface);
    if (choix_appuis) _draw_choix_appuis(surface);
    // charges, description_.charges and d.lignes share one index, so a load keeps the same rank in
    // all three. A load with no position slider is spread over the span and shows its intensity
    // alone.
    for (std::size_t i = 0; i < charges.size(); ++i) {
        const ChargeDecrite& cd = description_.charges[i];
        const Charge& ch = charges[i];
        if (cd.interrupteur)
            _draw_interrupteur(surface, d.lignes[i].interrupteur, d.lignes[i].titre, cd.titre, ch.actif);
        else if (cd.titre)
            _draw_texte(surface, cd.titre, d.lignes[i].titre, _font_titre);
        if (ch.position) ch.position->draw(surface);
        ch.intensite->draw(surface);
    }
    _draw_interrupteur(surface, d.rect_toggle_reactions, d.titre_reactions, TITRE_REACTIONS, reactions_actif);

    // titre_option is null in a case without a third toggle, so neither the toggle nor the legend
    // is drawn then.
    if (!description_.titre_option) return;
    _draw_interrupteur(surface, d.rect_option, d.titre_option, description_.titre_option, option_actif);
    _draw_legende(surface);
}

void ScenePoutre::_draw_legende(gfx::Image& surface) const {
    if (!_legende_visible()) return;
    // Its swatches and names, then its remark, on the line of the third
    // toggle's title (or under the graph in a presentation).
    const double u = core::u();
    const int h = gfx::text_size(_font_titre, description_.titre_option).y, cote = int(LARGEUR_ECHANTILLON * u);
    int x = disposition.legende.x;
    const int centre = disposition.legende.y + h / 2;
    // Within the beam's graph's width, which the controls under it share.
    const gfx::Salle salle(gfx::Rect(x, disposition.legende.y, disposition.rect_graphe_deforme.right() - x, 0));
    const Legende l = _legende();
    const FormeLegende forme = _forme_legende(l);
    const gfx::Font& f = forme.police;
    for (const auto& [couleur, motif, nom] : l.entrees) {
        // Centred on the names' line: with cote = 24 the sample starts 6 pixels above the centre
        // and is 12 high.
        _echantillon(surface, gfx::Rect(x, centre - cote / 4, cote + 1, cote / 2), couleur, motif);
        x += cote + int(4 * u);
        const gfx::Point t = gfx::text_size(f, nom);
        _draw_texte(surface, nom, {x, centre - t.y / 2}, f);
        x += t.x + int(10 * u);
    }
    if (l.remarque.empty()) return;
    // On two lines the remark goes back to the legend's left edge, one line height lower; on one
    // line it follows the last name's gap.
    const int y = forme.deux_lignes ? centre + gfx::line_height(f) : centre;
    _draw_texte(surface, l.remarque, {forme.deux_lignes ? disposition.legende.x : x, y - gfx::text_size(f, l.remarque).y / 2}, f);
}

void ScenePoutre::_draw_params(gfx::Image& surface) const {
    const DispositionPoutre& d = disposition;
    _draw_zone(surface, d.rect_params, C_FOND_PARAMS, int(6 * core::u()));
    gfx::draw_text_centre_x(surface, _font_titre, N_("Paramètres poutre"), d.centre_params, d.haut_titre_params, C_TEXTE);
    section.draw_sliders(surface);
    section.draw_boutons(surface);
    _draw_texte_centre(surface, "Igz", d.rect_igz_pos, d.haut_igz, _font_encart);
    _draw_texte_centre(surface, _texte_igz(), d.rect_igz_pos, d.haut_valeur_igz, _font_encart);
    _draw_texte_centre(surface,
                       core::trf("Acier S235 : Re = {}", {gfx::fixe(mechanics::RE_ACIER_S235, 0) + gfx::unite("MPa")}),
                       d.rect_igz_pos, d.haut_materiau, _font_label);
}

ScenePoutre::Repere ScenePoutre::_repere_deforme() const {
    // A beam drawn at its length stands against the longest its slider allows.
    const DispositionPoutre& d = disposition;
    int P = d.P_max;
    // With P_max = 2000 and a slider reaching 1000 mm, a 500 mm beam spans 1000. P_min keeps a
    // very short beam visible, and the floor of 1.0 avoids a division by zero.
    if (d.longueur_proportionnelle)
        P = std::max(d.P_min, int(d.P_max * params.L / std::max(slider_longueur().val_max, 1.0)));
    return {d.ox, d.oy, P, d.A};
}

// From millimetres along the beam to a screen abscissa: the repère counts in the graph's finer
// pixels, so its result is divided by SCALE_AA and added to the graph's left edge. An x off the
// beam is brought to its nearer end.
double ScenePoutre::_x_ecran(double x) const {
    const Repere r = _repere_deforme();
    return disposition.rect_graphe_deforme.x + (r.ox + r.P * std::clamp(x / params.L, 0.0, 1.0)) / double(SCALE_AA);
}

double ScenePoutre::_axe_ecran() const {
    return disposition.rect_graphe_deforme.y + _repere_deforme().oy / SCALE_AA;
}

void ScenePoutre::_draw_graphe_deforme(gfx::Image& surface) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const Repere r = _repere_deforme();
    const double dm = resultats.echelle_deformee;
    // The curves' points once, whatever the number of bands.
    std::vector<std::vector<gfx::Point>> dessous;
    // One foot a curve, at the same index as dessous; a curve without a mark gets an empty point,
    // which keeps the two lists aligned.
    std::vector<gfx::Point> pieds;
    for (const DeformeeTracee& t : resultats.deformees_dessous) {
        dessous.push_back(_points_deformee(r, t.v, dm));
        pieds.push_back(t.repere ? _pied_repere(r, t.plus_basse.x, dessous.back()) : gfx::Point{});
    }
    const std::vector<gfx::Point> pts = _points_deformee(r, resultats.deformee, dm);
    const gfx::Point pied = _pied_repere(r, resultats.plus_grande.x, pts);
    dessiner_hr(surface, G, [&](gfx::Image& img) {
        _draw_poutre_chargee(img, r);
        // What lies under the beam's own deflection: the loads' shares, or the
        // compared beam on the same scale, which keeps both in the graph.
        const auto tracer = [&](bool dessus) {
            // Run twice, before and after the beam's own curve: a curve whose dessus is set, as
            // the compared beam's is, goes over it, and the others under it.
            for (std::size_t i = 0; i < dessous.size(); ++i) {
                const DeformeeTracee& t = resultats.deformees_dessous[i];
                if (t.dessus != dessus) continue;
                if (t.repere) _repere_fleche(img, pieds[i].x, r.oy, pieds[i].y, *t.repere);
                _courbe_motif(img, dessous[i], t.couleur, hr_u(t.epaisseur), t.motif);
            }
        };
        tracer(false);
        _courbe_arrondie(img, pts, C_COURBE, hr_u(6));
        tracer(true);
        _repere_fleche(img, pied.x, r.oy, pied.y, palette::GRIS_REPERE);
        // A clamp at the right end leaves the x axis no room there: its arrow
        // then starts from the y arrow's foot.
        if (_x_au_pied_de_y())
            axe_repere_x(img, r.ox, r.oy - hr_u(_ecart_repere_y()));
        else
            axe_repere_x(img, _hr(G.w - MARGE_G * core::u()), r.oy);
        axe_repere_y(img, r.ox, r.oy, _ecart_repere_y());
        draw_fleches_reactions(img, G, resultats.dessin_reactions);
    });
    // Painted straight on the surface once the fine drawing is done, so the supports' pictures and
    // the labels lie over the curves and arrows.
    for (const ImagesAppuis::Place& a : resultats.appuis) images_appuis_.draw(surface, a);
    draw_etiquettes(surface, {resultats.echelle});
    draw_etiquettes(surface, resultats.avertissements);
    if (resultats.etiquette_degre) draw_etiquettes(surface, {*resultats.etiquette_degre});
    draw_etiquettes(surface, resultats.etiquettes_charges);
    draw_etiquettes(surface, resultats.dessin_reactions.etiquettes);
}

void ScenePoutre::_draw_poutre_chargee(gfx::Image& img, const Repere& r) const {
    // The bands come first, so that the beam's line and then the point loads' arrows are drawn
    // over them.
    for (std::size_t i = 0; i < charges.size(); ++i)
        if (charges[i].actif && !charges[i].position)
            draw_bande_repartie(img, r.ox, r.oy, r.P, bande_repartie(resultats.parts_intensite[i], disposition.echelle_charges));
    _ligne(img, {r.ox, r.oy}, {r.ox + r.P, r.oy}, palette::NOIR, hr_u(6));
    for (const FlecheTracee& f : resultats.fleches) draw_fleche_bas(img, f.x, pointe_charge(r.oy), f.fleche);
}

// Spreads the samples evenly over the beam: of 101, number 25 stands at a quarter of P. A
// deflection equal to dm is drawn A pixels from the axis, downwards when positive. dm must not be
// 0, which is why _calculer falls back on def_plancher when the beam does not deflect.
std::vector<gfx::Point> ScenePoutre::_points_deformee(const Repere& r, const std::vector<double>& v, double dm) const {
    const double A = r.A;
    std::vector<gfx::Point> pts;
    pts.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A single sample (one point's height) stands at the beam's start.
        const double s = v.size() > 1 ? double(i) / double(v.size() - 1) : 0.0;
        pts.push_back({r.ox + int(s * r.P), r.oy + int(A * v[i] / dm)});
    }
    return pts;
}

gfx::Point ScenePoutre::_pied_repere(const Repere& r, double x, const std::vector<gfx::Point>& pts) const {
    // The curve's own point there, up or down, within the graph.
    const double s = std::clamp(x / params.L, 0.0, 1.0);
    // Takes the nearest sample's height: with 101 points, x = 333 on a 1000 mm beam gives 33.3,
    // hence point 33. Bounding s to [0, 1] keeps the index in the list, and with no points the
    // foot stays on the axis.
    const int y = pts.empty() ? r.oy : pts[std::size_t(std::lround(s * double(pts.size() - 1)))].y;
    return {r.ox + int(s * r.P), std::clamp(y, 0, _hr(disposition.rect_graphe_deforme.h))};
}

// The rectangle, zero, scale and length are those _placer used to place the labels, so lines and
// labels agree only if both get the same ones. The Diagramme gathers its strokes and reaches the
// surface in composer(), so the labels must come after it.
void ScenePoutre::_draw_diagramme(gfx::Image& surface, const gfx::Rect& rect, Diagramme::Zero zero,
                                  const TraceDiagramme& t) const {
    Diagramme d(rect, zero, t.echelle, params.L);
    for (const CourbeTracee& c : t.courbes) d.courbe(c);
    d.axes();
    if (description_.diagrammes.graduations) d.graduation();
    // Only the value goes in here; the line's text is among t.etiquettes. _placer has already
    // removed a line whose label reads as the graduation.
    for (const LigneExtreme& l : t.lignes) d.ligne_extreme(l.valeur);
    if (t.maximum) d.point(*t.maximum);
    d.composer(surface);
    draw_etiquettes(surface, t.etiquettes);
}

}  // namespace scenes
