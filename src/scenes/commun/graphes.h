// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph toolkit of the load-case scenes. A graph is drawn on a
// transparent HR image four times the size of its screen rectangle, then
// averaged down onto the frame. Every length below is given at the 1536-pixel
// layout and scales with unit_pixel, so a graph keeps its proportions to the
// text on any screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "gfx/raster.h"
#include "gfx/supersample.h"
#include "mechanics/courbe.h"
#include "scenes/commun/etiquettes.h"
#include "scenes/commun/lecture.h"

namespace scenes {

using core::Couleur;
using mechanics::Courbe;

inline constexpr int SCALE_AA = 4;

// An HR length: the whole part of v × scale_aa.
inline int _hr(double v, int scale_aa = SCALE_AA) { return int(v * scale_aa); }
// A screen length of the 1536-pixel layout, scaled by unit_pixel, in HR pixels.
inline int hr_u(double n) { return _hr(n * core::u()); }

// Margins from a rectangle's edges to its plot area, in screen pixels of the
// 1536-pixel layout: left, bottom, top, right.
struct Marges {
    double g, b, h, d;
};
inline constexpr Marges MARGES_DIAGRAMME{15, 15, 25, 25};
// The room under a zero line at a diagram's bottom: its abscissae's row.
inline constexpr double RANG_GRADUATIONS = 30;
// Extra length of a diagram's axes beyond its plot area, HR pixels at 1536.
inline constexpr double MARGE_FLECHE = 25;

// Draws a graph through its HR image, four times finer, averaged down onto
// the surface at rect (see gfx::draw_hr_bands): `dessin` draws in the HR
// coordinates of the whole graph and is called once a band, so it draws and
// nothing else.
inline void dessiner_hr(gfx::Image& surface, const gfx::Rect& rect, const std::function<void(gfx::Image&)>& dessin) {
    gfx::draw_hr_bands(surface, rect, dessin);
}

// Fills a polygon with a translucent colour blended over what is there.
void draw_polygon_alpha(gfx::Image& surface, Couleur color, const std::vector<gfx::Point>& points);

// A segment of width max(1, epaisseur) with round ends (discs of radius ep // 2).
void _ligne(gfx::Image& surf, gfx::Point p1, gfx::Point p2, Couleur couleur, int epaisseur);
// An open polyline with round ends.
void _courbe_arrondie(gfx::Image& surf, const std::vector<gfx::Point>& points, Couleur couleur, int epaisseur);
// How a curve is stroked, so that curves differ by more than their colour:
// the total solid, each load's share and the compared beam with a pattern
// of their own, which the legend repeats.
enum class Motif { Plein, Tirets, Points };
// An open polyline in that pattern, measured along its length: dashes four
// widths long, or dots a width across, two and a half widths apart.
void _courbe_motif(gfx::Image& surf, const std::vector<gfx::Point>& points, Couleur couleur, int epaisseur, Motif motif);
// Dashes along a horizontal or vertical run from debut to fin: tiret long,
// then a gap of vide, the last dash cut at fin.
void _pointilles(gfx::Image& surf, gfx::Point debut, gfx::Point fin, int tiret, int vide, Couleur couleur,
                 int epaisseur);
// The dashed marker from the beam's axis down to the deepest point of its
// deflection; nothing when the curve stays on the axis.
void _repere_fleche(gfx::Image& surf, int x, int y_axe, int y_bas, Couleur couleur = core::palette::GRIS_REPERE);

// The two arrowed axes of a graph, with an end tick where the beam ends.
void _draw_axes(gfx::Image& surf, int plot_x, int plot_y, int plot_w, int plot_h, int axe_y_zero, int marge_fleche);
// The arrows of an axis triad, with their letters.
void axe_repere_x(gfx::Image& surf, int origine_x, int origine_y);
// The y axis's arrow, starting `ecart` (at 1536) above the origin.
void axe_repere_y(gfx::Image& surf, int origine_x, int origine_y, double ecart = 50);
void axe_repere_z(gfx::Image& surf, int origine_x, int origine_y);
// Where axe_repere_y's arrow and letter stand, on the frame, for an origin
// (ox, oy) on the frame.
gfx::Rect zone_repere_y(double ox, double oy, double ecart = 50);
// A tick across a vertical axis, its label "<valeur> <unite>" right of the axis.
void _draw_graduation_y(gfx::Image& surf, int plot_x, int y_grad, const std::string& valeur, const std::string& unite,
                        double grad_taille, Couleur couleur = core::palette::NOIR);
// The area between a curve along the beam and the axis: the curve's points,
// closed through vers_pixel(l_poutre, 0) and vers_pixel(0, 0).
template <class VersPixel>
std::vector<gfx::Point> zone_sous_courbe(const std::vector<gfx::Point>& points, const VersPixel& vers_pixel,
                                         double l_poutre) {
    std::vector<gfx::Point> zone = points;
    zone.push_back(vers_pixel(l_poutre, 0));
    zone.push_back(vers_pixel(0, 0));
    return zone;
}
// A curve along the beam and its translucent area, both on one image.
template <class VersPixel>
void _draw_courbe_zone(gfx::Image& surf, const std::vector<gfx::Point>& points, const VersPixel& vers_pixel,
                       double l_poutre, Couleur couleur_zone, Couleur couleur_courbe, double epaisseur = 2) {
    if (points.size() < 2) return;
    draw_polygon_alpha(surf, couleur_zone, zone_sous_courbe(points, vers_pixel, l_poutre));
    _courbe_arrondie(surf, points, couleur_courbe, hr_u(epaisseur));
}

// A point load's arrow: it fades in from alpha 80 to opaque as the load
// grows to 35 % of its slider's maximum, then lengthens and thickens.
struct FlecheCharge {
    Couleur couleur;
    int longueur, largeur, tete;  // shaft length, shaft width, head size (HR)
};
FlecheCharge fleche_charge(double ratio, Couleur teinte, double echelle = 1);
// Where an arrow pointing down onto the beam has its tip: a little above the axis.
int pointe_charge(int axe_y);
void draw_fleche_bas(gfx::Image& surf, int x, int y_pointe, const FlecheCharge& f);
// Where an arrow pointing down onto the beam at (x, axe_y) stands, on the
// frame, head and a little room included: what labels keep off.
gfx::Rect zone_fleche_bas(double x, double axe_y, const FlecheCharge& f);
// Pointing up, its tip at (x, y_pointe): a load pushing the beam up from below.
void draw_fleche_haut(gfx::Image& surf, int x, int y_pointe, const FlecheCharge& f);
// Where it stands on the frame, as zone_fleche_bas: below the axis.
gfx::Rect zone_fleche_haut(double x, double axe_y, const FlecheCharge& f);
// Pointing right, starting at (x, y): the axial force.
void draw_fleche_droite(gfx::Image& surf, int x, int y, const FlecheCharge& f);
// Pointing left, its tip at (x, y): an axial force pushing on the beam's end.
void draw_fleche_gauche(gfx::Image& surf, int x, int y, const FlecheCharge& f);

// The band of a distributed load above the beam: invisible at 0, at its full
// opacity 34 from 35 % of its slider's maximum, then growing taller.
struct BandeRepartie {
    Couleur couleur;
    int hauteur;  // HR
};
BandeRepartie bande_repartie(double ratio, double echelle = 1);
// Over the beam from x, of the given length, standing on the axis.
void draw_bande_repartie(gfx::Image& surf, int x, int y_axe, int longueur, const BandeRepartie& b);

// Where an internal-force diagram puts its values, in its rectangle: the zero
// line at the top (values hang below it), in the middle, or at the bottom;
// echelle is the magnitude that fills the plot (echelle_plancher gives it).
class RepereDiagramme {
public:
    enum class Zero { Haut, Milieu, Bas };
    enum class Cote { Gauche, Droite };

    RepereDiagramme(const gfx::Rect& rect, Zero zero, double echelle, double l_poutre,
                    Marges marges = MARGES_DIAGRAMME);

    // A value at an abscissa, on the HR image.
    gfx::Point vers_pixel(double x, double y) const;
    std::vector<gfx::Point> points(const Courbe& c) const;
    // A point of the HR image, on the frame.
    gfx::PointF vers_ecran(gfx::Point hr) const {
        return {rect.x + double(hr.x) / SCALE_AA, rect.y + double(hr.y) / SCALE_AA};
    }

    gfx::Rect rect;
    int plot_x, plot_y, plot_w, plot_h, axe_y;
    double l_poutre() const { return l_poutre_; }

protected:
    Zero zero_;
    double echelle_, l_poutre_;
};

// The diagram as the readout under the pointer sees it: its plot's span
// along the beam and its height, on the frame.
AxeLecture axe_lecture(const RepereDiagramme& r);

// A dashed line across a diagram at one of its extremes, with its label on
// one side; retrait is the label's gap to the right end (HR at 1536).
struct LigneExtreme {
    double valeur;
    std::string label;
    RepereDiagramme::Cote cote;
    double retrait = 17;
};

// The labels of a diagram, on the frame: its graduation beside the tick at
// the top of the axis, or further right at that height where a curve passes;
// its letter x where given; then each extreme line's label on its side of
// its line, or further along it, or under it, wherever it first meets no
// curve, axis, other line or label.
// A curve of a diagram with the colours of its area and stroke, and its pattern.
struct CourbeTracee {
    Courbe courbe;
    Couleur zone, trait;
    Motif motif = Motif::Plein;
};
// A marked point of a curve, its abscissa written beside it ("x = 500 mm").
struct PointMarque {
    double x, y;  // mm, and the diagram's unit
};
// The abscissae 0, L/2 and L (mm) are written along the horizontal axis.
std::vector<Etiquette> etiquettes_diagramme(const RepereDiagramme& repere, const std::vector<CourbeTracee>& courbes,
                                            const std::string& graduation, std::optional<gfx::Point> lettre_x,
                                            const std::vector<LigneExtreme>& lignes,
                                            std::optional<PointMarque> maximum = std::nullopt);
// The text beside a marked point.
std::string texte_abscisse(double x);
// The dot on the HR image of a graph whose frame rectangle is `rect`.
void draw_point_marque(gfx::Image& hr, const gfx::Rect& rect, gfx::PointF ecran);

// An internal-force diagram: what it is told to draw is kept, then drawn on
// its HR image by composer().
class Diagramme : public RepereDiagramme {
public:
    using RepereDiagramme::RepereDiagramme;

    // The curve with its translucent area down to the zero line. The area is
    // filled at the frame's own resolution when the graph is composed, under
    // every HR stroke: a plain fill gains nothing from 16 samples a pixel,
    // since its edges lie under the curve, the axis and the plot's ends.
    void courbe(const CourbeTracee& c);
    void axes();
    // The graduation's tick at the top of the plot area (its label is one of
    // the diagram's labels).
    void graduation();
    // A dashed line across the plot at the height of valeur.
    void ligne_extreme(double valeur);
    // The dot of a marked point.
    void point(const PointMarque& p);
    // The areas, then the strokes in the order given, through the HR image.
    void composer(gfx::Image& surface);
    // The strokes alone on an HR image of the whole diagram.
    void dessiner(gfx::Image& hr) const;

private:
    std::vector<std::function<void(gfx::Image&)>> traits_;
    std::vector<std::pair<std::vector<gfx::PointF>, Couleur>> zones_;  // waiting for composer
};

// The scale of a graph: its floor, or the largest magnitude above it.
double echelle_plancher(double plancher, double extreme);

}  // namespace scenes
