/*
 * Paints panels, texts and toggles straight onto the surface it is given, and graph parts at sizes
 * that pass through the caller's hr function. For a graph, _creer_surf_hr makes the enlarged
 * image, the static helpers draw on it, and _blit_surf_hr reduces it into its place.
 * _calculer_courbe yields samples in beam units, which have to be turned into pixels before
 * _draw_courbe_zone can use them. Pixel y grows downwards, so whatever stands higher has a smaller
 * y.
 */
#include "scenes/scene_base.h"

#include <algorithm>

#include "core/config.h"

namespace scenes {

using gfx::Point;

void draw_polygon_alpha(gfx::Image& surface, Couleur color, const std::vector<Point>& points) {
    // Same result as filling a transparent image and compositing it: the
    // fill blends straight onto the surface, without the temporary image.
    gfx::fill_polygon(surface, points, gfx::pack(color), gfx::Mode::Blend);
}

void SceneBase::_draw_zone(gfx::Image& surface, const gfx::Rect& rect, std::optional<Couleur> couleur_fond,
                           int rayon) const {
    // The fill goes first so that the one-pixel border, drawn with the same radius, stays visible
    // on its edge.
    gfx::draw_rounded_rect(surface, rect, gfx::pack(couleur_fond.value_or(C_FOND_ZONE)), rayon, 0, true);
    gfx::draw_rounded_rect(surface, rect, gfx::pack(C_BORDURE), rayon, 1, true);
}

void SceneBase::_draw_texte(gfx::Image& surface, const std::string& texte, Point pos, std::optional<gfx::Font> font,
                            Couleur couleur) const {
    gfx::draw_text(surface, font.value_or(_font_label), texte, pos.x, pos.y, couleur);
}

void SceneBase::_draw_toggle(gfx::Image& surface, const gfx::Rect& rect, bool actif) const {
    gfx::draw_rounded_rect(surface, rect, gfx::pack(actif ? C_TOGGLE_ON : C_TOGGLE_OFF), 3, 0, true);
}

// pos.x is the left edge and pos.y the middle of the turned text. After the rotation the image's
// height is the text's length: a 120-pixel text centred on y = 300 starts at 240.
void SceneBase::_draw_legende_vertical(gfx::Image& surface, Point pos, const std::string& texte) const {
    const gfx::Image tourne = gfx::rotate90_ccw(gfx::render_text(_font_label, texte, C_TEXTE_LEGER));
    gfx::blit(surface, tourne, pos.x, pos.y - tourne.height() / 2);
}

// Gives the name of the first active button in group order, or an empty string when none is
// active.
std::string SceneBase::_actif_groupe(const widgets::Groupe& groupe) {
    for (const widgets::Bouton* b : groupe)
        if (b->actif) return b->nom;
    return "";
}

gfx::HrImage SceneBase::_creer_surf_hr(const gfx::Rect& rect, int scale_aa) {
    return gfx::HrImage(rect.w * scale_aa, rect.h * scale_aa);
}

void SceneBase::_blit_surf_hr(gfx::HrImage& surf_hr, gfx::Image& surface, const gfx::Rect& rect) {
    surf_hr.reduce_onto(surface, rect);
}

void SceneBase::_ligne(gfx::Image& surf, Point p1, Point p2, Couleur couleur, int epaisseur) {
    const int ep = std::max(1, epaisseur);
    const gfx::Pixel c = gfx::pack(couleur);
    gfx::draw_line(surf, p1, p2, c, ep);
    // Discs of radius ep / 2 round both ends: a thickness of 8 gets radius 4, while a thickness of
    // 1 gives 0 and needs no disc.
    if (ep / 2 > 0) {
        gfx::fill_circle(surf, p1.x, p1.y, ep / 2, c);
        gfx::fill_circle(surf, p2.x, p2.y, ep / 2, c);
    }
}

// The plot_ values and MARGE_FLECHE are already in pixels of surf, whereas the sizes written here
// go through hr. The horizontal axis sits at axe_y_zero, which need not be the bottom of the plot.
void SceneBase::_draw_axes(gfx::Image& surf, int plot_x, int plot_y, int plot_w, int plot_h, int axe_y_zero,
                           int MARGE_FLECHE, HrFn hr) {
    const double up = core::u();
    const gfx::Pixel noir = gfx::pack(NOIR);
    const int fin_x = plot_x + plot_w + MARGE_FLECHE;
    _ligne(surf, {plot_x - hr(5 * up), axe_y_zero}, {fin_x, axe_y_zero}, NOIR, hr(2 * up));
    // The head starts where the line stops and its tip lies hr(8 * up) further, 32 pixels with hr4
    // at a unit of 1. Its half-width hr(4) does not follow the unit.
    gfx::fill_polygon(surf, std::vector<Point>{{fin_x + hr(8 * up), axe_y_zero}, {fin_x, axe_y_zero - hr(4)}, {fin_x, axe_y_zero + hr(4)}},
                      noir);
    const int haut_y = plot_y - MARGE_FLECHE;
    _ligne(surf, {plot_x, plot_y + plot_h + hr(5 * up)}, {plot_x, haut_y}, NOIR, hr(2 * up));
    gfx::fill_polygon(surf, std::vector<Point>{{plot_x, plot_y - hr(8 * up) - MARGE_FLECHE}, {plot_x - hr(4), haut_y}, {plot_x + hr(4), haut_y}},
                      noir);
    gfx::draw_line(surf, {plot_x + plot_w, axe_y_zero - hr(4 * up)}, {plot_x + plot_w, axe_y_zero + hr(4 * up)}, noir,
                   hr(2 * up));
}

namespace {

// Sizes common to the three small axis arrows, so that they match: stroke e, length L, head unit
// t, shaft start fx and letter font.
struct Triade {
    int e, L, t, fx;
    gfx::Font lettre;
};

// With hr4 this gives e = 12, L = 120, t = 16 and fx 6 pixels left of the origin, half a stroke.
Triade triade(int origine_x, HrFn hr) {
    const int e = hr(3);
    return {e, hr(30), hr(4), origine_x - e / 2, gfx::Font{hr(16 * core::u()), false}};
}

void tete(gfx::Image& surf, std::vector<gfx::PointF> pts) {
    gfx::fill_polygon(surf, pts, gfx::pack(SceneBase::NOIR));
}

}  // namespace

// The head is added beyond L: with hr4 and an origin at 100, the shaft runs from 94 to 214 and the
// tip reaches 246.
void SceneBase::axe_repere_x(gfx::Image& surf, int origine_x, int oy, HrFn hr) {
    const Triade a = triade(origine_x, hr);
    tete(surf, {{double(a.fx + a.L), oy - 1.2 * a.t}, {double(a.fx + a.L), oy + 1.2 * a.t}, {double(a.fx + a.L + 2 * a.t), double(oy)}});
    _ligne(surf, {a.fx, oy}, {a.fx + a.L, oy}, NOIR, a.e);
    gfx::draw_text(surf, a.lettre, "x", a.fx + a.L + a.t, oy + hr(5), C_TEXTE);
}

// Here the head counts within L, so the shaft stops t short of the tip; its rounded end would
// otherwise blunt the point. With hr4 and origin_y = 600, b is 400, the shaft ends at 296, the
// head's base is at 312 and its tip at 280.
void SceneBase::axe_repere_y(gfx::Image& surf, int origine_x, int origine_y, HrFn hr) {
    const Triade a = triade(origine_x, hr);
    const int b = origine_y - hr(50);
    tete(surf, {{double(a.fx), double(b - a.L)}, {a.fx - 1.2 * a.t, double(b - a.L + 2 * a.t)}, {a.fx + 1.2 * a.t, double(b - a.L + 2 * a.t)}});
    _ligne(surf, {a.fx, b - a.L + a.t}, {a.fx, b}, NOIR, a.e);
    gfx::draw_text(surf, a.lettre, "y", a.fx + hr(10), b - a.L - a.t, C_TEXTE);
}

void SceneBase::axe_repere_z(gfx::Image& surf, int origine_x, int oy, HrFn hr) {
    const Triade a = triade(origine_x, hr);
    tete(surf, {{double(a.fx - a.L), oy - 1.2 * a.t}, {double(a.fx - a.L), oy + 1.2 * a.t}, {double(a.fx - a.L - 2 * a.t), double(oy)}});
    _ligne(surf, {a.fx, oy}, {a.fx - a.L, oy}, NOIR, a.e);
    gfx::draw_text(surf, a.lettre, "z", a.fx - a.L - a.t, oy + hr(5), C_TEXTE);
}

void SceneBase::_draw_graduation_y(gfx::Image& surf, int plot_x, int y_grad, const std::string& valeur,
                                   const std::string& unite, double grad_taille, HrFn hr, Couleur couleur,
                                   const std::string& /*alignement: the label always stands right of the axis*/) {
    gfx::draw_line(surf, {plot_x - hr(grad_taille), y_grad}, {plot_x + hr(grad_taille), y_grad}, gfx::pack(couleur),
                   hr(2));
    const gfx::Font f{hr(16 * core::u()), false};
    const std::string label = valeur + " " + unite;
    const int h = gfx::text_size(f, label).y;
    gfx::draw_text(surf, f, label, plot_x + hr(10 * core::u()), y_grad - h / 2 - hr(2), couleur);
}

void SceneBase::_draw_courbe_zone(gfx::Image& surf, const std::vector<Point>& points,
                                  const std::function<Point(double, double)>& vers_pixel_fn, double l_poutre,
                                  Couleur couleur_zone, Couleur couleur_courbe, HrFn hr, double epaisseur) {
    if (points.size() < 2) return;
    std::vector<Point> zone = points;
    // The outline goes down to the axis at the beam's far end, then back to its start. The points
    // must therefore run from left to right; in the other order the closing edges would cross.
    zone.push_back(vers_pixel_fn(l_poutre, 0));
    zone.push_back(vers_pixel_fn(0, 0));
    draw_polygon_alpha(surf, couleur_zone, zone);
    const int ep = hr(epaisseur);
    const gfx::Pixel c = gfx::pack(couleur_courbe);
    gfx::draw_polyline(surf, points, c, ep);
    gfx::fill_circle(surf, points.front().x, points.front().y, ep / 2, c);
    gfx::fill_circle(surf, points.back().x, points.back().y, ep / 2, c);
}

// Samples both ends of the beam, hence n_points + 1 values; n_points must be at least 1 since it
// divides. indice 0 picks the first value of the pair, any other the second.
std::pair<std::vector<double>, std::vector<double>> SceneBase::_calculer_courbe(const TableFormules& formules,
                                                                                double l_poutre, double L_1,
                                                                                double L_2, int indice,
                                                                                int n_points) {
    std::vector<double> xs, ys;
    xs.reserve(n_points + 1);
    ys.reserve(n_points + 1);
    // at() throws when a key is missing, so the table must hold all four zones even if the beam
    // crosses fewer.
    const FormuleZone& avant = formules.at("x_inf_L1_L2");
    const FormuleZone& apres = formules.at("x_sup_L1_L2");
    const FormuleZone& entre_2_1 = formules.at("x_inf_L1_sup_L2");
    const FormuleZone& entre_1_2 = formules.at("x_sup_L1_inf_L2");
    for (int i = 0; i <= n_points; ++i) {
        const double x = (double(i) / n_points) * l_poutre;
        const FormuleZone* f;
        // The order of the tests settles the positions that fall exactly on a load. With L_1 = 500
        // and L_2 = 250, x = 250 still uses avant, 255 uses entre_2_1, and 500 already uses apres.
        if (x <= L_1 && x <= L_2)
            f = &avant;
        else if (x >= L_1 && x >= L_2)
            f = &apres;
        else if (x <= L_1 && x > L_2)
            f = &entre_2_1;
        else
            f = &entre_1_2;
        const auto v = (*f)(x);
        xs.push_back(x);
        ys.push_back(indice == 0 ? v.first : v.second);
    }
    return {xs, ys};
}

}  // namespace scenes
