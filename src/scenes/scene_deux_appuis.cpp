/*
 * Runs a beam page with two movable point loads, a distributed load and an option switch. The
 * constructor places the controls and panels; events then change the sliders and toggles, and
 * update() copies their values into params and computes Igz. The beam and curve helpers read
 * params, so update() has to run before they show a change, whereas _draw_commandes draws the
 * sliders and toggles directly. The deflection helpers share one Repere, which keeps the beam, its
 * curve and its marker aligned.
 */
#include "scenes/scene_deux_appuis.h"

#include <algorithm>
#include <cmath>

#include "gfx/number_format.h"

namespace scenes {

namespace palette = core::palette;

// Each block is placed from the previous one: the deflection graph G first, the controls under it,
// the force panels to its right, the parameter panel at the bottom. Most lengths are multiples of
// the unit u or the margin M, so changing G moves the controls and the force panels too.
SceneDeuxAppuis::SceneDeuxAppuis(widgets::Navigator& manager_, const char* cle, const char* nom_option_)
    : SceneCasCharge(manager_, cle), section(SectionControls::Variante::DeuxAppuis), nom_option(nom_option_) {
    const core::Settings& s = core::settings();
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR, Ls = 235 * u;

    zone_x = int(s.MENU_LARGEUR + 2 * M);
    const gfx::Rect G = rect_graphe_deforme = gfx::Rect::of(zone_x, M, 760 * u, 335 * u);
    encart_contrainte = {gfx::Rect::of(G.x + M, G.y + M, 200 * u, 35 * u), Ancrage::Gauche, int(M), std::nullopt};
    // The offsets put the right edge one margin inside the graph: -200u + 4M + 200u - 5M leaves
    // -M. With its right anchor, the box grows leftwards from there.
    encart_fleche = {gfx::Rect::of(G.right() - 200 * u + 4 * M, G.y + M, 200 * u - 5 * M, 35 * u), Ancrage::Droite,
                     int(6 * u), int(6 * u)};
    const double bas = G.bottom() + 4 * M, pas = 6.5 * M;
    bas_graphe = int(bas);
    const double tx = G.right() + 2 * M, tw = W - tx - M;
    const gfx::Rect titre = gfx::Rect::of(tx, M, tw, size_font_titre + M);
    const gfx::Rect T1 = gfx::Rect::of(tx + 2 * M, titre.bottom(), tw - 3 * M, 290 * u);
    const gfx::Rect T2 = gfx::Rect::of(tx + 2 * M, T1.bottom() + M, tw - 3 * M, 290 * u);
    torseurs = {titre, T1, T2, {int(tx), T1.centery()}, {int(tx), T2.centery()}, {T2.centerx(), int(T2.bottom() + 5 * u)}};
    const int demi_M = int(std::floor(M / 2));
    // Toggles share the rows of the sliders: each row lies one pas, 6.5 margins, below the
    // previous one, starting at bas.
    rect_toggle_e2 = gfx::Rect::of(zone_x + demi_M, bas + 12 * u + pas, 18 * u, 18 * u);
    rect_toggle_rep = gfx::Rect::of(zone_x + demi_M, bas + 12 * u + 2 * pas, 18 * u, 18 * u);
    rect_option = gfx::Rect::of(G.right() - 2 * Ls - 8 * M, bas + 12 * u + 3 * pas, 18 * u, 18 * u);
    const gfx::Rect P = rect_params = gfx::Rect::of(zone_x, H - 180 * u - 2 * M, W - zone_x - 2 * M, 180 * u);

    const double x_pos = G.right() - 2 * Ls - 8 * M, x_int = G.right() - Ls - 5 * M;
    // All five start with an upper bound of 5000. update() replaces it by the beam length for the
    // two positions; the intensities keep it, and the drawing scales loads against it.
    const auto curseur = [&](const char* nom, double x, double y, double init, std::optional<double> ratio,
                             const char* unite) {
        return std::make_unique<widgets::Curseur>(nom, 0, 5000, gfx::PointF{x, y}, Ls, init, ratio, unite);
    };
    slider_e1_pos = curseur("Position", x_pos, bas, 500, 0.5, "mm");
    slider_e1_int = curseur("Intensité", x_int, bas, 2000, std::nullopt, "N");
    slider_e2_pos = curseur("Position", x_pos, bas + pas, 250, 0.25, "mm");
    slider_e2_int = curseur("Intensité", x_int, bas + pas, 1500, std::nullopt, "N");
    slider_rep_int = curseur("Résultante", G.right() - int(1.5 * Ls) - 5 * M, bas + 2 * pas, 2500, std::nullopt, "N");

    const double x1 = P.x + 2 * M, x2 = P.x + Ls + 4 * M;
    const double y1 = P.y + size_font_titre + 3 * M, y2 = P.y + size_font_titre + 9 * M;
    // largeur and diametre share one place, as do hauteur and epaisseur_cercle, so sliders of the
    // two pairs must not be shown together.
    section.slider("longueur").pos = {x1, y1};
    section.slider("hauteur").pos = {x1, y2};
    section.slider("largeur").pos = {x2, y1};
    section.slider("epaisseur").pos = {x2, y2};
    section.slider("diametre").pos = {x2, y1};
    section.slider("epaisseur_cercle").pos = {x1, y2};
    const double cote = 0.9 * s.HAUTEUR_BOUTON;
    const double section_x = P.x + 2 * Ls + 6 * M, section_y = P.centery() - std::floor(cote / 2);
    for (std::size_t i = 0; i < section.boutons_section.size(); ++i) {
        section.boutons_section[i]->pos = {section_x + i * (cote + M), section_y};
        section.boutons_section[i]->taille = {cote, cote};
    }
    // Four button widths with their margins are reserved before the Igz box, whatever the number
    // of buttons. The box ends at W - 3M, one margin inside the panel.
    const double xf = section_x + 4 * (cote + M);
    rect_igz_pos = gfx::Rect::of(xf, section_y, W - 3 * M - xf, cote);

    // The link receives raw pointers to the position sliders, so it has to be built after them.
    lien_longueur = std::make_unique<widgets::LienProportionnel>(
        slider_longueur(), std::vector{slider_e1_pos.get(), slider_e2_pos.get()});
    formule_section = mechanics::formule_section();
}

// The record is filled from the sliders first, then the effective loads and Igz are derived from
// it.
void SceneDeuxAppuis::update() {
    // The thickness caps, then the section's dimensions into the record.
    section.appliquer(params.dims);
    mechanics::Chargement& c = params.charges;
    c.position_effort_1 = slider_e1_pos->valeur;
    c.intensite_effort_1 = slider_e1_int->valeur;
    c.position_effort_2 = slider_e2_pos->valeur;
    c.intensite_effort_2 = slider_e2_int->valeur;
    c.intensite_effort_rep = slider_rep_int->valeur;
    c.l_poutre = slider_longueur().valeur;
    // The bound follows the length after the copy: a load cut back by a
    // shorter beam reaches the record on the next frame.
    for (widgets::Curseur* s : {slider_e1_pos.get(), slider_e2_pos.get()}) {
        // With a load at 500 and a beam shortened to 400, the record holds 500 for this frame
        // while the slider already drops to 400.
        s->val_max = slider_longueur().valeur;
        s->valeur = std::min(s->valeur, s->val_max);
    }
    // The slider's value is kept apart from the effective one, which is 0 while the load is off,
    // so switching it on again restores its intensity.
    c.intensite_effort_2_eff = effort2_actif ? c.intensite_effort_2 : 0;
    c.intensite_effort_rep_eff = effort_rep_actif ? c.intensite_effort_rep : 0;
    // Needs the dimensions that appliquer has just written; computed earlier, Igz would lag one
    // frame behind the sliders.
    params.Igz = formule_section.at(section.forme())(params.dims).Igz;
}

// Lists the sliders that may react at this moment. Those of a switched-off load are left out, so
// they cannot be dragged although they are still drawn in grey.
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

void SceneDeuxAppuis::handle_event(const SDL_Event& e) {
    menu.handle_event(e);
    // The toggles first: a press that switches a load on reaches its sliders.
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        const int x = e.button.x, y = e.button.y;
        if (rect_toggle_e2.contains(x, y)) effort2_actif = !effort2_actif;
        if (rect_toggle_rep.contains(x, y)) effort_rep_actif = !effort_rep_actif;
        if (rect_option.contains(x, y)) option_actif = !option_actif;
    }
    // The list is built anew for each event, so a press that switches a load off also withdraws
    // its sliders from that same event.
    _distribuer(_sliders(), e);
    section.handle_boutons(e);
    // Last, so that they see the drags this very event started.
    lien_longueur->handle_event(e);
    section.handle_ratio_dimensions(e);
}

void SceneDeuxAppuis::_draw_commandes(gfx::Image& surface) {
    const double u = core::u(), M = core::marge(), pas = 6.5 * M;
    // The label starts half a margin after the toggle, which is 18u wide and itself begins half a
    // margin from zone_x.
    const int x_label = int(zone_x + 18 * u + M);
    const auto gris = [](bool actif) { return actif ? C_TEXTE : C_GRISE; };
    // An empty colour leaves an active slider without an override; only a switched-off load passes
    // the grey.
    const auto couleur = [](bool actif) { return actif ? std::nullopt : std::optional<Couleur>(C_GRISE); };

    _draw_texte(surface, "Effort 1", {x_label, int(bas_graphe + M)}, _font_titre);
    slider_e1_pos->draw(surface);
    slider_e1_int->draw(surface);

    _draw_toggle(surface, rect_toggle_e2, effort2_actif);
    // 7.5 margins are the first row's offset of one margin plus one pas of 6.5.
    _draw_texte(surface, "Effort 2", {x_label, int(bas_graphe + 7.5 * M)}, _font_titre, gris(effort2_actif));
    // The colour must be set before both draws and in both states, or the grey would remain after
    // the load is switched on again.
    slider_e2_pos->color = slider_e2_int->color = couleur(effort2_actif);
    slider_e2_pos->draw(surface);
    slider_e2_int->draw(surface);

    _draw_toggle(surface, rect_toggle_rep, effort_rep_actif);
    _draw_texte(surface, "Effort reparti", {x_label, int(bas_graphe + M + 2 * pas)}, _font_titre, gris(effort_rep_actif));
    slider_rep_int->color = couleur(effort_rep_actif);
    slider_rep_int->draw(surface);

    _draw_toggle(surface, rect_option, option_actif);
    _draw_texte(surface, nom_option, {rect_option.right() + int(std::floor(M / 2)), int(bas_graphe + M + 3 * pas)},
                _font_titre, gris(option_actif));
}

// Ls repeats the slider length used in the constructor; the two must change together or the
// headings lose their centring.
void SceneDeuxAppuis::_draw_params(gfx::Image& surface) const {
    const double u = core::u(), M = core::marge(), Ls = 235 * u;
    const gfx::Rect& P = rect_params;
    _draw_zone(surface, P, C_FOND_PARAMS, int(6 * u));
    // Half of 2 * Ls + 4 * M, the distance from the panel's left edge to the end of the second
    // slider column.
    const int centre = int(P.x + Ls + 2 * M);
    gfx::draw_text_centre_x(surface, _font_titre, "Paramètres poutre", centre, int(P.y + M), C_TEXTE);
    section.draw_sliders(surface);
    section.draw_boutons(surface);
    gfx::draw_text_centre_x(surface, _font_label, "Valeurs en mm", centre, int(P.bottom() - 2 * M), C_TEXTE_LEGER);
    const gfx::Rect& I = rect_igz_pos;
    _draw_texte_centre(surface, "Igz", I, int(I.y + 2 * M), _font_encart);
    const std::string valeur = gfx::generale(params.Igz, 5);
    _draw_texte_centre(surface, std::string(" ").append(valeur).append(" mm⁴"), I, int(I.y + 5 * M), _font_encart);
}

// The first letter stands just above the middle of its panel; the second goes there too, or near
// the bottom when moment_en_bas is set.
void SceneDeuxAppuis::_draw_lettres_x(gfx::Image& surface, bool moment_en_bas) const {
    const double M = core::marge();
    const gfx::Rect &T1 = torseurs.graphe_1, &T2 = torseurs.graphe_2;
    _draw_texte(surface, "x", {int(T1.right() - 1.7 * M), int(T1.centery() - 1.5 * M)}, font_axe);
    const int y2 = moment_en_bas ? int(T2.bottom() - 3.5 * M) : int(T2.centery() - 1.5 * M);
    _draw_texte(surface, "x", {int(T2.right() - 1.7 * M), y2}, font_axe);
}

// In enlarged pixels: the origin is at mid-height, and the beam takes the graph's width less three
// margins.
SceneDeuxAppuis::Repere SceneDeuxAppuis::_repere_deforme() const {
    const gfx::Rect& G = rect_graphe_deforme;
    return {hr_u(1.5 * MARGE_G), _hr(G.h / 2), _hr(G.w - 3 * MARGE_G * core::u())};
}

// Draws from back to front: the distributed band, the beam over it, then the arrows. It also
// stores the extreme total deflection, with its sign, in fleche, so d.total must not be empty.
double SceneDeuxAppuis::_draw_poutre_chargee(gfx::Image& img, const Repere& r, const mechanics::Deformees& d) {
    const mechanics::Chargement& c = params.charges;
    // A floor of 1 keeps the division a / L defined for a beam of zero length.
    const double L = std::max(c.l_poutre, 1.0);
    if (effort_rep_actif)
        draw_bande_repartie(img, r.ox, r.oy, r.P, bande_repartie(c.intensite_effort_rep / slider_rep_int->val_max));
    _ligne(img, {r.ox, r.oy}, {r.ox + r.P, r.oy}, palette::NOIR, hr_u(6));
    const auto fleche_en = [&](double a, double F, const widgets::Curseur& s, Couleur teinte) {
        const double ratio = s.val_max > 0 ? F / s.val_max : 0;
        // The limit of 1 holds an arrow on the beam during the frame where the record still has
        // the old position: 500 on a length of 400 gives 1.25, drawn at the end.
        draw_fleche_bas(img, r.ox + int(r.P * std::min(a / L, 1.0)), pointe_charge(r.oy), fleche_charge(ratio, teinte));
    };
    fleche_en(c.position_effort_1, c.intensite_effort_1, *slider_e1_int, palette::CHARGE_1);
    if (effort2_actif) fleche_en(c.position_effort_2, c.intensite_effort_2_eff, *slider_e2_int, palette::CHARGE_2);
    fleche = d.total[mechanics::indice_extreme(d.total)];
    return echelle_plancher(def_plancher, fleche);
}

// Spreads the values evenly over the beam, so v needs at least two entries and dm must not be 0.
// Positive values go below the axis.
std::vector<gfx::Point> SceneDeuxAppuis::_points_deformee(const Repere& r, const std::vector<double>& v,
                                                         double dm) const {
    // A value equal to dm reaches 45 % of the image height, which leaves 5 % free from the axis at
    // mid-height. For a height of 335, A is 603 and half of dm lands 301 pixels from the axis.
    const double A = 0.45 * _hr(rect_graphe_deforme.h);
    std::vector<gfx::Point> pts;
    pts.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double s = double(i) / (v.size() - 1);
        pts.push_back({r.ox + int(s * r.P), r.oy + int(A * v[i] / dm)});
    }
    return pts;
}

// pts must come from the same v, since the index of the largest value picks the point that gives
// the marker its x.
void SceneDeuxAppuis::_draw_repere(gfx::Image& img, const Repere& r, const std::vector<double>& v,
                                   const std::vector<gfx::Point>& pts, Couleur couleur) const {
    // Starting from the axis keeps the marker from ending above it when the whole curve lies
    // higher; the lower end is also held within the image.
    int y_bas = r.oy;
    for (const gfx::Point& p : pts) y_bas = std::max(y_bas, p.y);
    _repere_fleche(img, pts[mechanics::indice_max(v)].x, r.oy, std::min(y_bas, img.height()), couleur);
}

// The points are computed once and serve both the curve and the marker, so the two meet exactly.
// The curve goes first, then the marker and the axes over it.
void SceneDeuxAppuis::_draw_deformee(gfx::Image& img, const Repere& r, const std::vector<double>& v, double dm) const {
    const std::vector<gfx::Point> pts = _points_deformee(r, v, dm);
    _courbe_arrondie(img, pts, C_COURBE, hr_u(6));
    _draw_repere(img, r, v, pts, palette::GRIS_REPERE);
    axe_repere_x(img, _hr(rect_graphe_deforme.w - MARGE_G * core::u()), r.oy);
    axe_repere_y(img, r.ox, r.oy);
}

// The load positions serve as zone limits, and the length has the same floor of 1 as in the beam
// drawing, so both span the same range.
Courbe SceneDeuxAppuis::_courbe(const mechanics::TableFormules& t, mechanics::Indice i) const {
    const mechanics::Chargement& c = params.charges;
    return mechanics::_calculer_courbe(t, std::max(c.l_poutre, 1.0), c.position_effort_1, c.position_effort_2, i);
}

void SceneDeuxAppuis::_ligne_extreme_ty(Diagramme& d, double y_ext, double plancher) {
    const std::string label = gfx::fixe(y_ext, 0) + " N";
    // With a plancher of 100, 40 gets a line labelled on the left, -40 one on the right, and 250
    // none. The sign test is needed because -40 is also below the floor in absolute value.
    if (std::abs(y_ext) < plancher && y_ext >= 0)
        d.ligne_extreme(y_ext, label, Diagramme::Cote::Gauche);
    else if (y_ext < 0)
        d.ligne_extreme(y_ext, label, Diagramme::Cote::Droite);
}

}  // namespace scenes
