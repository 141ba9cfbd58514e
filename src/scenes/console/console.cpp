// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/console/console.h"

#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"
#include "widgets/input_state.h"
#include "widgets/illustration.h"

namespace scenes {

namespace mc = mechanics::console;

// Works out the page's fixed positions from the settings alone, without touching a widget. The
// deformed plot comes first; the load sliders, the section block and its parameters hang below it,
// and the right column holds the second moment and the two diagrams. Most positions derive from an
// earlier one, so the order of the computations matters.
DispositionConsole disposition_console(const core::Settings& s) {
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR;
    const PolicesCasCharge polices = polices_cas_charge(u);
    using Ancrage = SceneCasCharge::Ancrage;
    DispositionConsole d;
    const double zone_x = s.MENU_LARGEUR + 2 * M, Ls = d.Ls = 235 * u;
    const gfx::Rect G = d.rect_graphe_deforme = gfx::Rect::of(zone_x, M, 760 * u, 335 * u);
    d.encart_contrainte = {gfx::Rect::of(G.x + M, G.y + M, 200 * u, 35 * u), Ancrage::Gauche, int(M), std::nullopt};
    // The width is 150 u and the right edge falls one margin inside the plot, mirroring the left
    // box.
    d.encart_fleche = {gfx::Rect::of(G.right() - 200 * u + 50 * u - M, G.y + M, 200 * u - 50 * u, 35 * u),
                       Ancrage::Droite, int(6 * u), int(6 * u)};
    const double bas_graphe = G.bottom() + 4 * M;
    // Eight margins under bas_graphe leave the band where the load sliders and the reactions
    // toggle stand.
    const double bas_slider = bas_graphe + 2 * M + 6 * M;
    const double params_x = zone_x + 2 * M + 450 * u + 2 * M, params_w = Ls + 4 * M;
    const double mq_x = G.right() + 2 * M, mq_w = W - mq_x - M;
    d.rect_section = gfx::Rect::of(zone_x + 2 * M, bas_slider, 450 * u, H - bas_slider - M);
    // The panel ends three margins above the window's bottom, which leaves room for the caption
    // placed at haut_valeurs_mm.
    const gfx::Rect P = d.rect_params = gfx::Rect::of(params_x, bas_slider + 3 * M, params_w, H - bas_slider - 6 * M);
    const gfx::Rect Q = d.rect_moment_quad = gfx::Rect::of(mq_x, 2 * M, mq_w, 260 * u);
    // The diagrams are stacked from the bottom up: the lower one leaves a line of small text under
    // it, the upper one sits a margin above, and the title goes over that. T1 therefore needs T2
    // first.
    const gfx::Rect T2 = gfx::Rect::of(mq_x + 2 * M, H - M - 250 * u - polices.size_little_font - M, mq_w - 3 * M, 250 * u);
    const gfx::Rect T1 = gfx::Rect::of(mq_x + 2 * M, T2.y - 250 * u - M, mq_w - 3 * M, 250 * u);
    d.torseurs = {gfx::Rect::of(mq_x, T1.y - polices.size_font_titre - M, mq_w, polices.size_font_titre + M),
                  T1,
                  T2,
                  {int(mq_x), T1.centery()},
                  {int(mq_x), T2.centery()},
                  {T2.centerx(), int(T2.bottom() + std::floor(M / 2))}};

    // The three sliders share a row, each starting one slider width and one margin after the
    // previous one.
    d.longueur = {zone_x + 2 * M, bas_graphe};
    d.position = {zone_x + Ls + 3 * M, bas_graphe};
    d.intensite = {zone_x + 2 * Ls + 4 * M, bas_graphe};
    // One column; the round shapes' sliders take the places of the height and the width.
    const double slider_x = params_x + 2 * M, y0 = P.y + 4 * M;
    d.sliders_section = {{"hauteur", {slider_x, y0}},
                         {"diametre", {slider_x, y0}},
                         {"largeur", {slider_x, y0 + s.h_slider}},
                         {"epaisseur_cercle", {slider_x, y0 + s.h_slider}},
                         {"epaisseur", {slider_x, y0 + 2 * s.h_slider}}};
    // Three shapes on the first row, two on the second, set half a step in.
    const double pas = s.HAUTEUR_BOUTON + 2 * M;
    // The order must follow SectionControls::formes, since the constructor pairs them by index.
    // For i = 4, c = 1 and r = 1, so the button lies 1.5 steps across and one row down; dividing
    // by 2.0 keeps that half step.
    for (int i = 0; i < 5; ++i) {
        const int c = i % 3, r = i / 3;
        d.boutons_section.push_back({zone_x + 2 * M + c * pas + (r / 2.0) * pas, bas_slider + 4 * M + r * pas});
    }
    // Two rows of two materials above the modulus at the panel's foot.
    const double wm = params_w / 2 - 1.5 * M, hm = 4 * M;
    // Counted up from the foot: a margin, the modulus line, then two rows each followed by a
    // margin. Across, two buttons of wm and three margins fill the panel's width exactly.
    const double ym = P.bottom() - 2 * (M + hm) - gfx::text_size(polices.titre, "E ").y - M;
    // The constructor reads one position per material button, so this list must not be shorter
    // than mechanics::materiaux().
    for (int i = 0; i < 4; ++i) {
        const int c = i % 2, r = i / 2;
        d.boutons_materiau.push_back({P.x + M + c * (M + wm), ym + r * (hm + M)});
    }
    d.taille_materiau = {wm, hm};

    d.haut_titre_section = int(d.rect_section.y + 5 * u);
    d.haut_titre_params = int(P.y + M);
    d.haut_valeurs_mm = int(P.bottom() + std::floor(M / 2));
    // A bottom edge, not a top: draw() subtracts the text's height from it.
    d.bas_module = int(P.bottom() - M);
    d.formule = {int(Q.x + M), int(Q.y + 6 * M)};
    d.formule_x = Q.x + M;
    d.ecart_image = 3 * M;
    d.x_lignes = int(Q.x + M);
    // The three lines fall 10, 14 and 18 margins under the block's top, and the small line of rho
    // follows at 21.
    for (int i = 0; i < 3; ++i) d.y_lignes[i] = int(Q.y + 10 * M + 4 * i * M);
    d.rho = {int(Q.x + 3 * M), int(Q.y + 21 * M)};
    d.rect_toggle_reactions = gfx::Rect::of(zone_x + 2 * M, bas_graphe + 4.5 * M, 18 * u, 18 * u);
    // The label is centred on the box: 9 u is half the box's side, and half the text's height is
    // then taken off.
    d.titre_reactions = {int(zone_x + 2 * M + 18 * u + M / 2), int(bas_graphe + 4.5 * M + 9 * u) -
                                                                  gfx::text_size(polices.titre, SceneCasCharge::TITRE_REACTIONS).y / 2};
    d.lettre_x_droite = 1.7 * M;
    d.lettre_x_haut = 0.5 * M;
    return d;
}

Console::Console(const Contexte& c)
    : SceneCasCharge(c),
      disposition(disposition_console(core::settings())),
      section(SectionControls::Variante::Console) {
    const DispositionConsole& d = disposition;
    // The sliders are built before the link and before update(), which read them.
    slider_longueur = std::make_unique<widgets::Curseur>("Longueur poutre", 100, 5000, d.longueur, d.Ls, 2500,
                                                         std::nullopt, "mm");
    // The bound is the current length, not the longest one, so the load starts at the beam's far
    // end and cannot be set beyond it.
    slider_position = std::make_unique<widgets::Curseur>("Position", 0, slider_longueur->valeur, d.position, d.Ls,
                                                         slider_longueur->valeur, 0.8, "mm");
    slider_intensite = std::make_unique<widgets::Curseur>("Intensité", 0, 1000, d.intensite, d.Ls, 500, std::nullopt, "N");
    lien_longueur = std::make_unique<widgets::LienProportionnel>(*slider_longueur, std::vector{slider_position.get()});

    // Only the places are set here; bounds and values come from SectionControls. A key unknown to
    // the controls would throw.
    for (const auto& [cle, pos] : d.sliders_section) section.slider(cle).pos = pos;
    for (std::size_t i = 0; i < section.boutons_section.size(); ++i) section.boutons_section[i]->pos = d.boutons_section[i];
    for (std::size_t i = 0; i < section.boutons_materiau.size(); ++i) {
        section.boutons_materiau[i]->pos = d.boutons_materiau[i];
        // The material buttons were built with a null size, unlike the shape buttons, so they need
        // both place and size from the layout.
        section.boutons_materiau[i]->taille = d.taille_materiau;
    }

    using mechanics::IdForme;
    // One picture for each of the five shapes offered: _draw_moment_quadratique() looks the active
    // one up with at(), which throws on a missing entry.
    _image_Igz[IdForme::RectPlein] = widgets::load_illustration("Igz_cube_plein.png");
    _image_Igz[IdForme::RectCreux] = widgets::load_illustration("Igz_cube_creux.png");
    _image_Igz[IdForme::I] = widgets::load_illustration("Igz_I.png");
    _image_Igz[IdForme::CerclePlein] = widgets::load_illustration("Igz_rond_plein.png");
    _image_Igz[IdForme::CercleCreux] = widgets::load_illustration("Igz_rond_creux.png");
    _img_encastrement = widgets::load_illustration("encastrement.png");
    // Comes last, once the sliders exist and are placed, so that params and resultats are filled
    // before a first draw().
    update();
}

// Brings the record and the results in line with the widgets. The position slider is adjusted to
// the length before it is read, and the section is applied before _calculer(), which works from
// params and not from the sliders' raw dimensions.
void Console::update() {
    _suivre_longueur({slider_position.get()}, slider_longueur->valeur);
    params.l_poutre = slider_longueur->valeur;
    params.position = slider_position->valeur;
    params.intensite = slider_intensite->valeur;
    section.appliquer(params.dims);
    resultats = _calculer();
}

// Only the sliders in use, for the events: the load's three, then those of the active shape.
// _tous_curseurs() adds the hidden ones.
std::vector<widgets::Curseur*> Console::_sliders() const {
    std::vector<widgets::Curseur*> tous{slider_longueur.get(), slider_position.get(), slider_intensite.get()};
    for (widgets::Curseur* s : section._sliders_actifs()) tous.push_back(s);
    return tous;
}

// The order of this list is the one given to the targets. The dimensions come in reading order,
// not table order, each with the link it leads, if any.
std::vector<widgets::Cible> Console::_cibles_scene() {
    const DispositionConsole& d = disposition;
    // The load's sliders and their toggle, the shapes, the shape's
    // dimensions, the materials.
    std::vector<widgets::Cible> c{cible(*slider_longueur, {lien_longueur.get()}), cible(*slider_position),
                                  cible(*slider_intensite),
                                  cible(reactions_actif, d.rect_toggle_reactions, d.titre_reactions, TITRE_REACTIONS,
                                        _font_titre)};
    for (const auto& b : section.boutons_section) c.push_back(cible(*b));
    for (widgets::Curseur* s : section.sliders_en_lecture()) c.push_back(cible(*s, section.liens_de(*s)));
    for (const auto& b : section.boutons_materiau) c.push_back(cible(*b));
    return c;
}

// Covers the sliders of all shapes, shown or not. Those of the section follow the alphabetical
// order of their keys, as the map stores them.
std::vector<widgets::Curseur*> Console::_tous_curseurs() const {
    std::vector<widgets::Curseur*> tous{slider_longueur.get(), slider_position.get(), slider_intensite.get()};
    for (const auto& [cle, s] : section._tous_sliders_section) tous.push_back(s.get());
    return tous;
}

// Passes the event to the widgets and recomputes nothing: params and resultats follow at the next
// update(). The links come last, after the sliders have had the event.
void Console::handle_event(const SDL_Event& e) {
    menu.handle_event(e);
    if (_presse_sur(e, disposition.rect_toggle_reactions, disposition.titre_reactions, TITRE_REACTIONS))
        reactions_actif = !reactions_actif;
    // The buttons first: a new shape's sliders take the event that chose it.
    section.handle_boutons(e);
    _distribuer(_sliders(), e);
    lien_longueur->handle_event(e);
    section.handle_ratio_dimensions(e);
}

// Gives the reading's first three lines at x. The shear force is sampled just before and just
// after x, because it jumps under the load.
std::vector<LigneLecture> Console::_valeurs(double x) const {
    const double h = 1e-7 * std::max(params.l_poutre, 1.0);
    const double gauche = mc::effort_tranchant(params, x - h), droite = mc::effort_tranchant(params, x + h);
    std::string ty = "Ty = " + gfx::fixe(mc::effort_tranchant(params, x), 0) + " N";
    // Both sides are shown for a jump of at least 0.5 N strictly inside the beam. At either end
    // one sample would fall outside it, so the single value at x is kept.
    if (std::abs(gauche - droite) >= 0.5 && x > 0 && x < params.l_poutre)
        ty = "Ty = " + gfx::fixe(gauche, 0) + " / " + gfx::fixe(droite, 0) + " N";
    // The moment is held in N.mm, hence the division by 1000 for N.m.
    return {{"x = " + gfx::fixe(x, 0) + " mm"}, {ty},
            {"Mfz = " + gfx::fixe(mc::moment_flechissant(params, x) / 1000, 0) + " N.m"}};
}

// Computes in one pass what draw() shows, from params and the active buttons. Each step fills
// fields that later ones use: the section and the material give EI, EI gives the deflections, and
// their maximum gives the plot's scale.
Console::Resultats Console::_calculer() const {
    Resultats r;
    const mechanics::IdForme forme = section.forme();
    r.section = mechanics::proprietes(forme, params.dims);
    // Steel stands in if no material button is active, so the stiffness and the density are always
    // defined.
    r.materiau = mechanics::materiau(section.materiau().value_or(mechanics::IdMateriau::Acier)).proprietes;
    r.sigma = mc::contrainte_max(params, mechanics::fibre_extreme(forme, params.dims), r.section.Igz);
    r.masse = mc::masse(r.section.A, params.l_poutre, r.materiau.rho);
    r.deflexions = mc::deflexions(params, r.materiau.E * r.section.Igz);
    r.i_max = mechanics::indice_max(r.deflexions);
    r.fleche = r.deflexions[std::size_t(r.i_max)];
    // 10 mm is half the plot height until a larger deflection rescales it.
    r.echelle_fleche = echelle_plancher(Y_PLANCHER_FLECHE, r.fleche);
    // The lambda refers to params without copying it; the samples run over the current length.
    r.Ty = mechanics::echantillonner([&p = params](double x) { return mc::effort_tranchant(p, x); }, params.l_poutre);
    r.Mfz = mechanics::echantillonner([&p = params](double x) { return mc::moment_flechissant(p, x); }, params.l_poutre);
    r.M_enc = mc::moment_encastrement(params);
    const double F = params.intensite;
    // Each diagram is scaled on its own extreme value: the load for the shear force, the moment at
    // the fixed end for the bending moment. The labels take both with a minus sign.
    r.echelle_ty = echelle_plancher(Y_PLANCHER_TY, F);
    r.echelle_mfz = echelle_plancher(Y_PLANCHER_MFZ, r.M_enc);
    r.etiquettes_ty = _etiquettes(disposition.torseurs.graphe_1, r.Ty, r.echelle_ty, -F, gfx::fixe(-F, 0) + " N");
    r.etiquettes_mfz = _etiquettes(disposition.torseurs.graphe_2, r.Mfz, r.echelle_mfz, -r.M_enc,
                                   gfx::fixe(-r.M_enc / 1000, 0) + " N.m");
    r.longueur_max = slider_longueur->val_max;
    const ReperesDeforme g = _reperes_deforme(r.longueur_max);
    // The ratio of the vertical scale to the horizontal one. With plot_h = 600 and a scale of 10
    // mm, a millimetre of deflection takes 30 pixels; a beam of 2500 mm over 1500 pixels takes 0.6
    // per millimetre, so the deflection looks 50 times larger. The floor of 1 avoids dividing by a
    // null length.
    r.amplification = (g.plot_h / 2.0 / r.echelle_fleche) / (g.px_beam / std::max(params.l_poutre, 1.0));
    r.echelle = _etiquette_amplification(disposition.rect_graphe_deforme, r.amplification);
    // The load as a share of the slider's maximum: 500 N out of 1000 gives 0.5.
    r.part_intensite = params.intensite / slider_intensite->val_max;
    // Receives r as filled so far, so a field it needs must be set above this call.
    r.reactions = _dessin_reactions(r);
    // The pointer's reading, over the deformed shape or either diagram.
    const gfx::Rect& G = disposition.rect_graphe_deforme;
    // The deformed plot's frame is in supersampled pixels, brought back to screen pixels here; the
    // two diagrams go through axe_lecture().
    std::vector<AxeLecture> axes{
        {G, G.x + g.o_x / double(SCALE_AA), g.px_beam / double(SCALE_AA), G.y + 4, G.bottom() - 4}};
    for (const gfx::Rect* T : {&disposition.torseurs.graphe_1, &disposition.torseurs.graphe_2})
        axes.push_back(axe_lecture(RepereDiagramme(*T, Diagramme::Zero::Haut, 1, params.l_poutre)));
    const widgets::InputState& in = widgets::input();
    r.lecture = lire(axes, std::max(params.l_poutre, 1.0), {params.position}, in.mouse_x, in.mouse_y,
                     [this, EI = r.materiau.E * r.section.Igz](double x) {
                         std::vector<LigneLecture> l = _valeurs(x);
                         l.push_back({"Flèche = " + gfx::generale(mc::deflexion(params, EI, x), 3) + " mm"});
                         return l;
                     });
    return r;
}

// Paints from resultats, computed by the last update(), and changes nothing in the scene.
// Backgrounds go down before what they carry, so the order of the calls decides what stays
// visible.
void Console::draw(gfx::Image& surface) const {
    const DispositionConsole& d = disposition;
    const Resultats& r = resultats;
    _draw_fond(surface);

    _draw_zone(surface, disposition.rect_graphe_deforme);
    _draw_graphe_deforme(surface);
    _draw_resultats(surface, disposition.encart_contrainte, disposition.encart_fleche, r.sigma, r.fleche, r.materiau.Re);

    _draw_moment_quadratique(surface);

    for (auto* s : {slider_longueur.get(), slider_position.get(), slider_intensite.get()}) s->draw(surface);
    _draw_interrupteur(surface, d.rect_toggle_reactions, d.titre_reactions, TITRE_REACTIONS, reactions_actif);

    _draw_texte_centre(surface, "Section de la poutre", disposition.rect_section, d.haut_titre_section, _font_titre);
    section.draw_boutons(surface);

    const gfx::Rect& P = disposition.rect_params;
    // The panel's background must precede the section sliders, the modulus and the material
    // buttons, which all lie on it.
    _draw_zone(surface, P, C_FOND_PARAMS, int(6 * core::u()));
    _draw_texte_centre(surface, "Paramètres section", P, d.haut_titre_params, _font_titre);
    section.draw_sliders(surface);
    _draw_texte_centre(surface, "Valeurs en mm", P, d.haut_valeurs_mm, _font_label, C_TEXTE_LEGER);
    const std::string module = "E = " + gfx::fixe(r.materiau.E / 1000, 1) + " GPa";
    _draw_texte_centre(surface, module, P, d.bas_module - gfx::text_size(_font_titre, module).y, _font_titre);

    _draw_panneau_torseurs(surface, disposition.torseurs);
    _draw_diagramme(surface, disposition.torseurs.graphe_1, r.Ty, r.echelle_ty, -params.intensite, r.etiquettes_ty);
    _draw_diagramme(surface, disposition.torseurs.graphe_2, r.Mfz, r.echelle_mfz, -r.M_enc, r.etiquettes_mfz);

    section.draw_materiaux(surface);
    // Drawn last so that the pointer's guides and box stay above the graphs; there is nothing to
    // draw without a reading.
    if (r.lecture) draw_lecture(surface, *r.lecture);
}

// Completes the base scene's zones with those of this page whose extent depends on computed
// values.
std::vector<gfx::Rect> Console::_zones_calculees() const {
    std::vector<gfx::Rect> z = SceneCasCharge::_zones_calculees();
    // The section's figures, left-aligned: a long one may pass the block's right.
    const gfx::Rect& Q = disposition.rect_moment_quad;
    // Widened from the block's left edge to the window's right edge.
    z.push_back(gfx::Rect(Q.x, Q.y, core::settings().FENETRE_LARGEUR - Q.x, Q.h));
    // The guides and the box follow the pointer, so they are listed only while a reading exists.
    if (const std::optional<Lecture>& l = resultats.lecture) {
        z.insert(z.end(), l->guides.begin(), l->guides.end());
        z.push_back(l->boite);
    }
    return z;
}

void Console::_draw_moment_quadratique(gfx::Image& surface) const {
    const DispositionConsole& d = disposition;
    const Resultats& r = resultats;
    const gfx::Rect& Q = disposition.rect_moment_quad;
    _draw_texte_centre(surface, "Moment quadratique", Q, Q.y, _font_titre);
    const std::string formule = "Formule :";
    _draw_texte(surface, formule, d.formule, _font_titre);
    // The picture follows the shape button, as the figures under it do through _calculer().
    const gfx::Image& img = _image_Igz.at(section.forme());
    // Placed after the label's measured width and centred on its line. A picture taller than the
    // line starts above it: 50 against 20 gives an offset of -15.
    gfx::blit(surface, img, int(d.formule_x + gfx::text_size(_font_titre, formule).x + d.ecart_image),
              d.formule.y + (gfx::line_height(_font_titre) - img.height()) / 2);
    const std::string lignes[] = {
        "Valeur numérique : " + gfx::generale(r.section.Igz, 4) + " mm⁴",
        "Aire de la section : " + gfx::generale(r.section.A, 4) + " mm²",
        "Masse de la poutre : " + gfx::generale(r.masse, 4) + " kg",
    };
    // The count matches both the texts above and the three heights set in the layout; adding a
    // line means extending both.
    for (int i = 0; i < 3; ++i) _draw_texte(surface, lignes[i], {d.x_lignes, d.y_lignes[i]}, _font_titre);
    _draw_texte(surface,
                "avec ρ = " + gfx::fixe(r.materiau.rho, 0) + " kg/m³ et Re = " + gfx::fixe(r.materiau.Re, 0) + " MPa",
                d.rho, _font_label, C_TEXTE_LEGER);
}

}  // namespace scenes
