// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/scene_deux_appuis.h"

#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"

namespace scenes {

namespace palette = core::palette;

namespace {
// Runs an interactive beam page with two point loads and a distributed one, from slider to
// diagram. disposition_deux_appuis computes the positions from the settings, and the constructor
// puts the controls there. handle_event changes sliders and switches; update then bounds the
// sliders, copies them into params, has _calculer fill a Resultats, completes it and stores it as
// resultats. The drawing methods and the repaint zones read params and resultats, so update has to
// run between an event and the next frame. The diagrams' labels are laid out in update, not while
// drawing.
constexpr const char* TITRE_E2 = "Effort 2";
// Shared, like TITRE_E2, by the focus targets, the press test and the drawing, so that the title
// measured for a click is the one drawn.
constexpr const char* TITRE_REP = "Effort reparti";
}  // namespace

DispositionDeuxAppuis disposition_deux_appuis(const core::Settings& s) {
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR, Ls = 235 * u;
    const int size_font_titre = polices_cas_charge(u).size_font_titre;
    using Ancrage = SceneCasCharge::Ancrage;
    DispositionDeuxAppuis d;
    d.Ls = Ls;
    d.zone_x = int(s.MENU_LARGEUR + 2 * M);
    const gfx::Rect G = d.rect_graphe_deforme = gfx::Rect::of(d.zone_x, M, 760 * u, 335 * u);
    d.encart_contrainte = {gfx::Rect::of(G.x + M, G.y + M, 200 * u, 35 * u), Ancrage::Gauche, int(M), std::nullopt};
    // The box ends one margin inside the graph: at u = 1 and M = 10 it starts 160 before the
    // graph's right edge and is 150 wide.
    d.encart_fleche = {gfx::Rect::of(G.right() - 200 * u + 4 * M, G.y + M, 200 * u - 5 * M, 35 * u), Ancrage::Droite,
                       int(6 * u), int(6 * u)};
    d.encart_contrainte_compa = d.encart_contrainte;
    // One margin, the first box's height of 35 u and another margin: the comparison's boxes form a
    // second row under the case's own.
    d.encart_contrainte_compa.rect.y = int(G.y + 2 * M + 35 * u);
    d.encart_fleche_compa = d.encart_fleche;
    d.encart_fleche_compa.rect.y = d.encart_contrainte_compa.rect.y;

    // pas is the pitch of the control rows; the toggles, sliders and titles below are offset by
    // multiples of it. titre_e2 has M + pas written out as 7.5 M, so it must be changed along with
    // pas.
    const double bas = G.bottom() + 4 * M, pas = 6.5 * M;
    d.bas_graphe = int(bas);
    const double tx = G.right() + 2 * M, tw = W - tx - M;
    const gfx::Rect titre = gfx::Rect::of(tx, M, tw, size_font_titre + M);
    // Both diagrams start 2 M after tx, which leaves room for the vertical legends placed at tx,
    // and end at W - 2 M.
    const gfx::Rect T1 = gfx::Rect::of(tx + 2 * M, titre.bottom(), tw - 3 * M, 290 * u);
    const gfx::Rect T2 = gfx::Rect::of(tx + 2 * M, T1.bottom() + M, tw - 3 * M, 290 * u);
    d.torseurs = {titre, T1, T2, {int(tx), T1.centery()}, {int(tx), T2.centery()}, {T2.centerx(), int(T2.bottom() + 5 * u)}};
    const int demi_M = int(std::floor(M / 2));
    d.rect_toggle_e2 = gfx::Rect::of(d.zone_x + demi_M, bas + 12 * u + pas, 18 * u, 18 * u);
    d.rect_toggle_rep = gfx::Rect::of(d.zone_x + demi_M, bas + 12 * u + 2 * pas, 18 * u, 18 * u);
    const ColonnesCurseurs col = colonnes_curseurs(G, Ls, M);
    d.rect_option = gfx::Rect::of(col.gauche, bas + 12 * u + 3 * pas, 18 * u, 18 * u);
    d.rect_toggle_reactions = gfx::Rect::of(d.zone_x + demi_M, bas + 12 * u + 3 * pas, 18 * u, 18 * u);
    const gfx::Rect P = d.rect_params = gfx::Rect::of(d.zone_x, H - 180 * u - 2 * M, W - d.zone_x - 2 * M, 180 * u);

    const double x_pos = col.gauche, x_int = col.droite;
    d.e1_pos = {x_pos, bas};
    d.e1_int = {x_int, bas};
    d.e2_pos = {x_pos, bas + pas};
    d.e2_int = {x_int, bas + pas};
    d.rep_int = {col.milieu, bas + 2 * pas};

    // Two columns and two rows; the round tube's sliders take the places of
    // the width and the height, which it never shows.
    const double x1 = P.x + 2 * M, x2 = P.x + Ls + 4 * M;
    const double y1 = P.y + size_font_titre + 3 * M, y2 = P.y + size_font_titre + 9 * M;
    d.sliders_poutre = {{"longueur", {x1, y1}}, {"hauteur", {x1, y2}},  {"largeur", {x2, y1}},
                        {"epaisseur", {x2, y2}}, {"diametre", {x2, y1}}, {"epaisseur_cercle", {x1, y2}}};
    d.cote_bouton = 0.9 * s.HAUTEUR_BOUTON;
    const double section_x = P.x + 2 * Ls + 6 * M, section_y = P.centery() - std::floor(d.cote_bouton / 2);
    // Four places, one per button index. The constructor reads them by that index, so the section
    // must have at most four buttons.
    for (int i = 0; i < 4; ++i) d.boutons_section.push_back({section_x + i * (d.cote_bouton + M), section_y});
    // Just past the fourth button and its gap. The width then stops at W - 3 M, one margin inside
    // the panel, whose right edge is at W - 2 M.
    const double xf = section_x + 4 * (d.cote_bouton + M);
    d.rect_igz_pos = gfx::Rect::of(xf, section_y, W - 3 * M - xf, d.cote_bouton);

    const int x_label = int(d.zone_x + 18 * u + M);
    d.titre_e1 = {x_label, int(d.bas_graphe + M)};
    d.titre_e2 = {x_label, int(d.bas_graphe + 7.5 * M)};
    d.titre_rep = {x_label, int(d.bas_graphe + M + 2 * pas)};
    d.titre_option = {d.rect_option.right() + demi_M, int(d.bas_graphe + M + 3 * pas)};
    d.titre_reactions = {x_label, int(d.bas_graphe + M + 3 * pas)};
    d.centre_params = int(P.x + Ls + 2 * M);
    d.haut_titre_params = int(P.y + M);
    d.haut_valeurs_mm = int(P.bottom() - 2 * M);
    d.haut_igz = int(d.rect_igz_pos.y + 2 * M);
    d.haut_valeur_igz = int(d.rect_igz_pos.y + 5 * M);
    d.haut_materiau = int(d.rect_igz_pos.y + 8.5 * M);
    d.lettre_x_1 = {int(T1.right() - 1.7 * M), int(T1.centery() - 1.5 * M)};
    d.lettre_x_2_bas = {int(T2.right() - 1.7 * M), int(T2.bottom() - 3.5 * M)};
    d.lettre_x_2_milieu = {int(T2.right() - 1.7 * M), int(T2.centery() - 1.5 * M)};
    return d;
}

SceneDeuxAppuis::SceneDeuxAppuis(const Contexte& c, const DescriptionDeuxAppuis& description)
    : SceneCasCharge(c),
      disposition(disposition_deux_appuis(core::settings())),
      section(SectionControls::Variante::DeuxAppuis),
      description_(description) {
    const DispositionDeuxAppuis& d = disposition;
    const auto curseur = [&](const char* nom, gfx::PointF pos, double init, std::optional<double> ratio,
                             const char* unite) {
        // These sliders start with the range 0 to 5000; update then sets the positions' upper
        // bound to the beam's length.
        return std::make_unique<widgets::Curseur>(nom, 0, 5000, pos, d.Ls, init, ratio, unite);
    };
    // The starting position and its ratio go together: 500 with 0.5 and 250 with 0.25 both
    // correspond to a length of 1000. Intensities have no ratio, as they are not tied to the
    // length.
    slider_e1_pos = curseur("Position", d.e1_pos, 500, 0.5, "mm");
    slider_e1_int = curseur("Intensité", d.e1_int, 2000, std::nullopt, "N");
    slider_e2_pos = curseur("Position", d.e2_pos, 250, 0.25, "mm");
    slider_e2_int = curseur("Intensité", d.e2_int, 1500, std::nullopt, "N");
    slider_rep_int = curseur("Résultante", d.rep_int, 2500, std::nullopt, "N");
    for (const auto& [cle, pos] : d.sliders_poutre) section.slider(cle).pos = pos;
    for (std::size_t i = 0; i < section.boutons_section.size(); ++i) {
        section.boutons_section[i]->pos = d.boutons_section[i];
        section.boutons_section[i]->taille = {d.cote_bouton, d.cote_bouton};
    }

    // Built last, because it is handed the length slider and the addresses of the two position
    // sliders; these must not be replaced while the link is in use.
    lien_longueur = std::make_unique<widgets::LienProportionnel>(
        slider_longueur(), std::vector{slider_e1_pos.get(), slider_e2_pos.get()});
}

void SceneDeuxAppuis::update() {
    // The bounds first (thickness caps, positions within the beam), then
    // the record from the bounded values.
    section.appliquer(params.dims);
    _suivre_longueur({slider_e1_pos.get(), slider_e2_pos.get()}, slider_longueur().valeur);
    mechanics::Chargement& c = params.charges;
    c.position_effort_1 = slider_e1_pos->valeur;
    c.intensite_effort_1 = slider_e1_int->valeur;
    c.position_effort_2 = slider_e2_pos->valeur;
    c.intensite_effort_2 = slider_e2_int->valeur;
    c.intensite_effort_rep = slider_rep_int->valeur;
    c.l_poutre = slider_longueur().valeur;
    // The raw intensity is kept beside the effective one, which is zero for a load switched off,
    // so switching it on again finds its value unchanged.
    c.intensite_effort_2_eff = effort2_actif ? c.intensite_effort_2 : 0;
    c.intensite_effort_rep_eff = effort_rep_actif ? c.intensite_effort_rep : 0;
    // Reads params.dims, so it has to follow section.appliquer above, which is handed that same
    // record.
    params.Igz = mechanics::proprietes(section.forme(), params.dims).Igz;

    // A switched-off load's sliders are greyed.
    const std::optional<Couleur> gris(C_GRISE);
    slider_e2_pos->color = slider_e2_int->color = effort2_actif ? std::nullopt : gris;
    slider_rep_int->color = effort_rep_actif ? std::nullopt : gris;

    Resultats r;
    // Share of the slider's full scale, later passed to fleche_charge for the load's arrow: 2000 N
    // on a slider up to 5000 gives 0.4. A bound of zero gives 0 instead of a division.
    const auto part = [](double F, const widgets::Curseur& s) { return s.val_max > 0 ? F / s.val_max : 0; };
    r.part_e1 = part(c.intensite_effort_1, *slider_e1_int);
    r.part_e2 = part(c.intensite_effort_2_eff, *slider_e2_int);
    r.part_rep = c.intensite_effort_rep / slider_rep_int->val_max;
    _calculer(r);
    // _calculer must have filled deformee with at least one value. The sample is taken with its
    // sign.
    r.fleche = r.deformee[mechanics::indice_extreme(r.deformee)];
    r.echelle_deformee = echelle_plancher(def_plancher, r.fleche);
    // The comparison's deeper beam on a scale that keeps both in the graph.
    if (r.comparaison) r.echelle_deformee = std::max(r.echelle_deformee, std::abs(r.comparaison->fleche));
    const Repere rep = _repere_deforme();
    // Ratio of two scales. If 0.45 of the graph's height is 135 px for a deflection of 2 mm, that
    // is 67.5 px per mm; a 1000 mm beam drawn over 700 px has 0.7 px per mm; the factor is about
    // 96. The 0.45 must stay equal to the one in _points_deformee, or the label would misstate the
    // curve. A length under 1 counts as 1.
    r.amplification = 0.45 * _hr(disposition.rect_graphe_deforme.h) * std::max(c.l_poutre, 1.0) /
                      (r.echelle_deformee * rep.P);
    r.echelle = _etiquette_amplification(disposition.rect_graphe_deforme, r.amplification);
    r.dessin_reactions = _dessin_reactions(r);
    r.lecture = _lecture();
    const DispositionDeuxAppuis& d = disposition;
    const Diagramme::Zero zero_m = description_.zero_moment;
    // Shear labels stay in N, while the moments below are divided by 1000 to go from N.mm to N.m.
    _placer(r.ty, d.torseurs.graphe_1, Diagramme::Zero::Milieu, 1, "N", d.lettre_x_1);
    _placer(r.mfz, d.torseurs.graphe_2, zero_m, 1000, "N.m",
            zero_m == Diagramme::Zero::Bas ? d.lettre_x_2_bas : d.lettre_x_2_milieu);
    // Stored once complete: the drawing then sees either the former results or the new ones, not a
    // mixture.
    resultats = std::move(r);
}

void SceneDeuxAppuis::_placer(TraceDiagramme& t, const gfx::Rect& rect, Diagramme::Zero zero, double diviseur,
                              const char* unite, gfx::Point lettre_x) const {
    // Text of the full scale: 250000 with a divisor of 1000 and the unit N.m reads 250 N.m. The
    // lines are compared with this text and not with the number, so two values that round alike
    // count as equal.
    const std::string graduation = gfx::fixe(t.echelle / diviseur, 0) + " " + unite;
    // A line whose label reads as the graduation is the top of the scale.
    std::erase_if(t.lignes, [&](const LigneExtreme& l) { return l.label == graduation; });
    // Same rectangle, zero, scale and length as the Diagramme built in _draw_diagramme; if they
    // differed, the labels would drift from the curves.
    const RepereDiagramme R(rect, zero, t.echelle, params.charges.l_poutre);
    t.etiquettes = etiquettes_diagramme(R, t.courbes, graduation, lettre_x, t.lignes, t.maximum);
}

std::vector<Etiquette> SceneDeuxAppuis::etiquettes() const {
    // Gathers the labels that the graph and the diagrams draw. _zones_calculees takes their boxes
    // from here, so a label drawn but absent from this list could leave traces outside the graphs.
    std::vector<Etiquette> e = resultats.ty.etiquettes;
    e.insert(e.end(), resultats.mfz.etiquettes.begin(), resultats.mfz.etiquettes.end());
    e.push_back(resultats.echelle);
    e.insert(e.end(), resultats.dessin_reactions.etiquettes.begin(), resultats.dessin_reactions.etiquettes.end());
    return e;
}

std::vector<widgets::Curseur*> SceneDeuxAppuis::_sliders() const {
    std::vector<widgets::Curseur*> v{slider_e1_pos.get(), slider_e1_int.get()};
    if (effort2_actif) {
        v.push_back(slider_e2_pos.get());
        v.push_back(slider_e2_int.get());
    }
    if (effort_rep_actif) v.push_back(slider_rep_int.get());
    for (widgets::Curseur* s : section._sliders_actifs()) v.push_back(s);
    return v;
}

std::vector<widgets::Cible> SceneDeuxAppuis::_cibles_scene() {
    const DispositionDeuxAppuis& d = disposition;
    // Row by row: each load's toggle before its sliders (greyed ones left
    // out), the two display toggles, the beam's sliders, its shapes.
    std::vector<widgets::Cible> c{cible(*slider_e1_pos), cible(*slider_e1_int),
                                  cible(effort2_actif, d.rect_toggle_e2, d.titre_e2, TITRE_E2, _font_titre)};
    if (effort2_actif) {
        c.push_back(cible(*slider_e2_pos));
        c.push_back(cible(*slider_e2_int));
    }
    c.push_back(cible(effort_rep_actif, d.rect_toggle_rep, d.titre_rep, TITRE_REP, _font_titre));
    if (effort_rep_actif) c.push_back(cible(*slider_rep_int));
    c.push_back(cible(reactions_actif, d.rect_toggle_reactions, d.titre_reactions, TITRE_REACTIONS, _font_titre));
    if (description_.nom_option)
        c.push_back(cible(option_actif, d.rect_option, d.titre_option, description_.nom_option, _font_titre));
    for (widgets::Curseur* s : section.sliders_en_lecture()) {
        std::vector<widgets::LienProportionnel*> liens = section.liens_de(*s);
        // The length slider belongs to the section, but its link to the load positions is owned
        // here, so it is added to the section's own links.
        if (s == &slider_longueur()) liens.push_back(lien_longueur.get());
        c.push_back(cible(*s, std::move(liens)));
    }
    for (const auto& b : section.boutons_section) c.push_back(cible(*b));
    return c;
}

// The order does not depend on the switches, because etat and restaurer match sliders by their
// place in this list.
std::vector<widgets::Curseur*> SceneDeuxAppuis::_tous_curseurs() const {
    std::vector<widgets::Curseur*> v{slider_e1_pos.get(), slider_e1_int.get(), slider_e2_pos.get(), slider_e2_int.get(),
                                     slider_rep_int.get()};
    for (const auto& [cle, s] : section._tous_sliders_section) v.push_back(s.get());
    return v;
}

void SceneDeuxAppuis::handle_event(const SDL_Event& e) {
    menu.handle_event(e);
    // The toggles first: a press that switches a load on reaches its sliders.
    const DispositionDeuxAppuis& d = disposition;
    if (_presse_sur(e, d.rect_toggle_e2, d.titre_e2, TITRE_E2)) effort2_actif = !effort2_actif;
    if (_presse_sur(e, d.rect_toggle_rep, d.titre_rep, TITRE_REP)) effort_rep_actif = !effort_rep_actif;
    if (_presse_sur(e, d.rect_toggle_reactions, d.titre_reactions, TITRE_REACTIONS)) reactions_actif = !reactions_actif;
    if (description_.nom_option && _presse_sur(e, d.rect_option, d.titre_option, description_.nom_option))
        option_actif = !option_actif;
    _distribuer(_sliders(), e);
    section.handle_boutons(e);
    // Last, so that they see the drags this very event started.
    lien_longueur->handle_event(e);
    section.handle_ratio_dimensions(e);
}

void SceneDeuxAppuis::draw(gfx::Image& surface) const {
    _draw_fond(surface);
    _draw_zone(surface, disposition.rect_graphe_deforme);
    _draw_graphe_deforme(surface);
    const Resultats& r = resultats;
    _draw_resultats(surface, disposition.encart_contrainte, disposition.encart_fleche, r.sigma, r.fleche,
                    mechanics::RE_ACIER_S235);
    if (r.comparaison)
        _draw_resultats(surface, disposition.encart_contrainte_compa, disposition.encart_fleche_compa,
                        r.comparaison->sigma, r.comparaison->fleche, mechanics::RE_ACIER_S235, C_COURBE_COMPA);

    _draw_panneau_torseurs(surface, disposition.torseurs);
    _draw_diagramme(surface, disposition.torseurs.graphe_1, Diagramme::Zero::Milieu, r.ty);
    _draw_diagramme(surface, disposition.torseurs.graphe_2, description_.zero_moment, r.mfz);
    _draw_commandes(surface);
    _draw_params(surface);
    if (r.lecture) draw_lecture(surface, *r.lecture);
}

// Requires nom_option to be set, as the legend starts three margins after that title; the paths
// that lead here test it first.
int SceneDeuxAppuis::_debut_legende() const {
    const DispositionDeuxAppuis& d = disposition;
    return d.titre_option.x + gfx::text_size(_font_titre, description_.nom_option).x + int(3 * core::marge());
}

gfx::Rect SceneDeuxAppuis::_rect_legende() const {
    // As _draw_commandes lays it out: swatches and names, then the remark.
    const double u = core::u();
    const Legende l = _legende();
    int x = _debut_legende();
    const int debut = x;
    // Same steps, truncated one by one as in _draw_commandes: at u = 1 a name 40 px wide advances
    // x by 12 + 4 + 40 + 12 = 68. A change to one has to be made in the other, or the repainted
    // zone would miss part of the legend.
    for (const auto& [couleur, nom] : l.couleurs) x += int(12 * u) + int(4 * u) + gfx::text_size(_font_label, nom).x + int(12 * u);
    if (!l.remarque.empty()) x += gfx::text_size(_font_label, l.remarque).x;
    const gfx::Point& t = disposition.titre_option;
    const int h = std::max(gfx::text_size(_font_titre, description_.nom_option).y, gfx::line_height(_font_label));
    const int marge = int(2 * u) + 1;
    return gfx::Rect(debut - marge, t.y - marge, x - debut + 2 * marge, h + 2 * marge);
}

std::vector<gfx::Rect> SceneDeuxAppuis::_zones_calculees() const {
    std::vector<gfx::Rect> z = SceneCasCharge::_zones_calculees();
    // The read-out may be absent. When present, its guide lines and box join the zones, so that
    // they are erased once the pointer moves.
    if (const std::optional<Lecture>& l = resultats.lecture) {
        z.insert(z.end(), l->guides.begin(), l->guides.end());
        z.push_back(l->boite);
    }
    return z;
}

std::vector<SceneCasCharge::Morceau> SceneDeuxAppuis::_morceaux_textes() const {
    // The text drawn in this zone is itself the key, so a change of Igz too small to alter the
    // text does not repaint it.
    std::vector<Morceau> m{{{disposition.rect_igz_pos}, _texte_igz()}};
    // The third toggle's legend on its line: its remark reads the results.
    if (description_.nom_option && option_actif) m.push_back({{_rect_legende()}, _legende().remarque});
    return m;
}

std::string SceneDeuxAppuis::_texte_igz() const { return " " + gfx::generale(params.Igz, 5) + " mm⁴"; }

void SceneDeuxAppuis::_draw_commandes(gfx::Image& surface) const {
    const DispositionDeuxAppuis& d = disposition;
    _draw_texte(surface, "Effort 1", d.titre_e1, _font_titre);
    slider_e1_pos->draw(surface);
    slider_e1_int->draw(surface);

    _draw_interrupteur(surface, d.rect_toggle_e2, d.titre_e2, TITRE_E2, effort2_actif);
    slider_e2_pos->draw(surface);
    slider_e2_int->draw(surface);

    _draw_interrupteur(surface, d.rect_toggle_rep, d.titre_rep, TITRE_REP, effort_rep_actif);
    slider_rep_int->draw(surface);

    _draw_interrupteur(surface, d.rect_toggle_reactions, d.titre_reactions, TITRE_REACTIONS, reactions_actif);

    if (!description_.nom_option) return;
    _draw_interrupteur(surface, d.rect_option, d.titre_option, description_.nom_option, option_actif);
    if (!option_actif) return;
    // The legend after the toggle's title, on its line.
    const double u = core::u();
    const int h = gfx::text_size(_font_titre, description_.nom_option).y, cote = int(12 * u);
    int x = _debut_legende();
    const int centre = d.titre_option.y + h / 2;
    const Legende l = _legende();
    for (const auto& [couleur, nom] : l.couleurs) {
        gfx::fill_rounded_rect(surface, gfx::Rect(x, centre - cote / 2, cote, cote), couleur, int(2 * u));
        x += cote + int(4 * u);
        const gfx::Point t = gfx::text_size(_font_label, nom);
        _draw_texte(surface, nom, {x, centre - t.y / 2});
        x += t.x + int(12 * u);
    }
    if (!l.remarque.empty())
        _draw_texte(surface, l.remarque, {x, centre - gfx::text_size(_font_label, l.remarque).y / 2});
}

void SceneDeuxAppuis::_draw_params(gfx::Image& surface) const {
    const DispositionDeuxAppuis& d = disposition;
    _draw_zone(surface, disposition.rect_params, C_FOND_PARAMS, int(6 * core::u()));
    gfx::draw_text_centre_x(surface, _font_titre, "Paramètres poutre", d.centre_params, d.haut_titre_params, C_TEXTE);
    section.draw_sliders(surface);
    section.draw_boutons(surface);
    gfx::draw_text_centre_x(surface, _font_label, "Valeurs en mm", d.centre_params, d.haut_valeurs_mm, C_TEXTE_LEGER);
    _draw_texte_centre(surface, "Igz", disposition.rect_igz_pos, d.haut_igz, _font_encart);
    _draw_texte_centre(surface, _texte_igz(), disposition.rect_igz_pos,
                       d.haut_valeur_igz, _font_encart);
    _draw_texte_centre(surface, "Acier S235 : Re = " + gfx::fixe(mechanics::RE_ACIER_S235, 0) + " MPa",
                       disposition.rect_igz_pos, d.haut_materiau, _font_label);
}

SceneDeuxAppuis::Repere SceneDeuxAppuis::_repere_deforme() const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    // In the pixels of _hr and hr_u: origin x, beam height, beam length. Leaving their factor
    // aside, a graph 760 wide with a scaled MARGE_G of 20 gives a beam from 30 to 730, so 30 is
    // left on each side.
    return {hr_u(1.5 * MARGE_G), _hr(G.h / 2), _hr(G.w - 3 * MARGE_G * core::u())};
}

void SceneDeuxAppuis::_draw_graphe_deforme(gfx::Image& surface) const {
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    const Repere r = _repere_deforme();
    const double dm = resultats.echelle_deformee;
    // The curves' points once, whatever the number of bands.
    std::vector<std::vector<gfx::Point>> dessous;
    for (const DeformeeTracee& t : resultats.deformees_dessous) dessous.push_back(_points_deformee(r, t.v, dm));
    std::vector<gfx::Point> pieds;
    for (std::size_t i = 0; i < dessous.size(); ++i) {
        const DeformeeTracee& t = resultats.deformees_dessous[i];
        // An empty point stands in for a curve without a marker, to keep pieds and dessous on the
        // same indices. It is not read, as the drawing tests t.repere too.
        pieds.push_back(t.repere ? _pied_repere(r, t.v, dessous[i]) : gfx::Point{});
    }
    const std::vector<double>& v = resultats.deformee;
    const std::vector<gfx::Point> pts = _points_deformee(r, v, dm);
    const gfx::Point pied = _pied_repere(r, v, pts);
    dessiner_hr(surface, G, [&](gfx::Image& img) {
        _draw_poutre_chargee(img, r);
        // What lies under the beam's own deflection: the loads' shares, or the
        // comparison's beam on the same scale, which keeps both in the graph.
        for (std::size_t i = 0; i < dessous.size(); ++i) {
            const DeformeeTracee& t = resultats.deformees_dessous[i];
            if (t.repere) _repere_fleche(img, pieds[i].x, r.oy, pieds[i].y, *t.repere);
            gfx::draw_polyline(img, dessous[i], t.couleur, hr_u(t.epaisseur));
        }
        // Drawn after the curves of deformees_dessous, so that the beam's own deflection stays
        // visible where they cross.
        _courbe_arrondie(img, pts, C_COURBE, hr_u(6));
        _repere_fleche(img, pied.x, r.oy, pied.y, palette::GRIS_REPERE);
        axe_repere_x(img, _hr(G.w - MARGE_G * core::u()), r.oy);
        axe_repere_y(img, r.ox, r.oy);
        draw_fleches_reactions(img, G, resultats.dessin_reactions);
    });
    _draw_appuis(surface);
    draw_etiquettes(surface, {resultats.echelle});
    draw_etiquettes(surface, resultats.dessin_reactions.etiquettes);
}

void SceneDeuxAppuis::_draw_poutre_chargee(gfx::Image& img, const Repere& r) const {
    const mechanics::Chargement& c = params.charges;
    const double L = std::max(c.l_poutre, 1.0);
    if (effort_rep_actif) draw_bande_repartie(img, r.ox, r.oy, r.P, bande_repartie(resultats.part_rep));
    _ligne(img, {r.ox, r.oy}, {r.ox + r.P, r.oy}, palette::NOIR, hr_u(6));
    const auto fleche_en = [&](double a, double part, Couleur teinte) {
        // The arrow's place is proportional and held to the beam: 500 on a length of 1000 with P =
        // 700 is 350 px from the origin, and a position past the end stands at the end.
        draw_fleche_bas(img, r.ox + int(r.P * std::min(a / L, 1.0)), pointe_charge(r.oy), fleche_charge(part, teinte));
    };
    fleche_en(c.position_effort_1, resultats.part_e1, _couleur_effort_1());
    if (effort2_actif) fleche_en(c.position_effort_2, resultats.part_e2, palette::CHARGE_2);
}

std::vector<gfx::Point> SceneDeuxAppuis::_points_deformee(const Repere& r, const std::vector<double>& v,
                                                         double dm) const {
    const double A = 0.45 * _hr(disposition.rect_graphe_deforme.h);
    std::vector<gfx::Point> pts;
    pts.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A single sample (one point's height) stands at the beam's start.
        const double s = v.size() > 1 ? double(i) / double(v.size() - 1) : 0.0;
        // y grows downwards, so a positive value lies below the beam: with A = 135, v = 1 and dm =
        // 2 the point is int(67.5) = 67 px under r.oy. dm must not be zero. Three samples stand at
        // 0, 0.5 and 1 times P.
        pts.push_back({r.ox + int(s * r.P), r.oy + int(A * v[i] / dm)});
    }
    return pts;
}

gfx::Point SceneDeuxAppuis::_pied_repere(const Repere& r, const std::vector<double>& v,
                                         const std::vector<gfx::Point>& pts) const {
    // Starting from r.oy, the foot is not above the beam's axis even when the whole curve is; its
    // lower end is held to the graph's height.
    int y_bas = r.oy;
    for (const gfx::Point& p : pts) y_bas = std::max(y_bas, p.y);
    return {pts[mechanics::indice_max(v)].x, std::min(y_bas, _hr(disposition.rect_graphe_deforme.h))};
}

void SceneDeuxAppuis::_draw_diagramme(gfx::Image& surface, const gfx::Rect& rect, Diagramme::Zero zero,
                                      const TraceDiagramme& t) const {
    Diagramme d(rect, zero, t.echelle, params.charges.l_poutre);
    for (const CourbeTracee& c : t.courbes) d.courbe(c.courbe, c.zone, c.trait);
    d.axes();
    d.graduation();
    for (const LigneExtreme& l : t.lignes) d.ligne_extreme(l.valeur);
    if (t.maximum) d.point(*t.maximum);
    d.composer(surface);
    // These labels were laid out by _placer during update. They go on after composer so that they
    // lie over the finished diagram.
    draw_etiquettes(surface, t.etiquettes);
}

Courbe SceneDeuxAppuis::_courbe(const mechanics::TableFormules& t, mechanics::Indice i) const {
    const mechanics::Chargement& c = params.charges;
    return mechanics::_calculer_courbe(t, std::max(c.l_poutre, 1.0), c.position_effort_1, c.position_effort_2, i);
}

void SceneDeuxAppuis::_ligne_extreme_ty(TraceDiagramme& t, double y_ext, double plancher) {
    const std::string label = gfx::fixe(y_ext, 0) + " N";
    // Three cases: with plancher = 100, 40 gets a line labelled on the left, -40 one on the right,
    // and 150 none. A negative value gets its line whatever its size.
    if (std::abs(y_ext) < plancher && y_ext >= 0)
        t.lignes.push_back({y_ext, label, Diagramme::Cote::Gauche});
    else if (y_ext < 0)
        t.lignes.push_back({y_ext, label, Diagramme::Cote::Droite});
}

LigneExtreme SceneDeuxAppuis::_ligne_moment(double valeur, Diagramme::Cote cote, double retrait) {
    // The line keeps its value in the curve's own unit, and the division applies to the label
    // alone: 250000 reads 250 N.m.
    return {valeur, gfx::fixe(valeur / 1000, 0) + " N.m", cote, retrait};
}

}  // namespace scenes
