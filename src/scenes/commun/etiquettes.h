// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The labels of the graphs: each placed where no other label, stroke or mark
// lies, drawn at the frame's resolution in a shade of its colour dark enough
// to read (CONTRASTE_MIN against the panel), on a halo of the panel's colour
// that keeps whatever passes under the text off its glyphs.
#include <string>
#include <vector>

#include "core/config.h"
#include "gfx/raster.h"
#include "gfx/text.h"

namespace scenes {

using core::Couleur;

inline constexpr double CONTRASTE_MIN = 4.5;

// The contrast ratio of two opaque colours, from their relative luminances
// (sRGB): 1 for equal colours, 21 for black on white.
double contraste(Couleur a, Couleur b);
// The colour darkened toward black as little as it takes to reach
// CONTRASTE_MIN against fond (with a little room for the rounding of text
// edges): the same hue, readable.
Couleur encre_lisible(Couleur teinte, Couleur fond);

// The font of the graphs' labels: regular, 16 at the 1536-pixel layout.
gfx::Font police_etiquette();

// Whether (x, y) lies inside the outline, by the even-odd rule: the plain
// test over every edge.
bool dans_contour(const std::vector<gfx::PointF>& contour, double x, double y);

// An outline asked many times whether a point lies inside: the same answers
// as dans_contour, from the few edges that cross the point's row of pixels,
// listed at the first question.
class Contour {
public:
    explicit Contour(std::vector<gfx::PointF> points);
    bool contient(double x, double y) const;

private:
    std::vector<gfx::PointF> points;
    double x0, y0, x1, y1;  // the points' bounds
    mutable std::vector<int> debut_rangee, aretes;
};

struct Etiquette {
    std::string texte;
    gfx::Rect boite;  // on the frame: where its text is drawn
    Couleur encre;
    Couleur fond;  // what lies under it, and its halo
};

// Places a graph's labels one after another, each at the first of its
// proposed places where it meets nothing: no label placed before, no stroke
// or mark given, and inside the zone.
class PoseEtiquettes {
public:
    // Labels stay inside zone and `ecart` pixels away from anything else.
    PoseEtiquettes(const gfx::Rect& zone, double ecart);

    // A stroke through the points (frame coordinates), demi_largeur either
    // side of its centre line. Returns its number, for poser's `sauf`.
    int eviter(std::vector<gfx::PointF> trait, double demi_largeur);
    // A mark: an arrowhead, a tick.
    void eviter(const gfx::Rect& marque);
    // A text placed by another hand, in the same graph: no label lies over
    // it, as over the labels placed here.
    void eviter_texte(const gfx::Rect& texte);
    // A filled area (frame coordinates), translucent or not, laid over the
    // panel in the order given: a label on it is inked against it.
    void fond(std::vector<gfx::PointF> zone, Couleur couleur);
    // A label at its own place whatever lies there: a graduation, an axis letter.
    void fixer(const std::string& texte, gfx::Point coin, Couleur teinte);
    // The first of the top-left corners where the label meets nothing but
    // the stroke `sauf` (its own line); the least encumbered when none is
    // free, and never over another label: when each corner is, the nearest
    // place of the zone clear of labels.
    void poser(const std::string& texte, const std::vector<gfx::Point>& coins, Couleur teinte, int sauf = -1);
    // The first corner where the label meets nothing; none placed, false.
    bool poser_libre(const std::string& texte, const std::vector<gfx::Point>& coins, Couleur teinte);
    // How much a box there would meet: 0 when nothing.
    int encombrement(const gfx::Rect& b) const { return gene(b, -1); }

    std::vector<Etiquette> etiquettes;

private:
    struct Trait {
        std::vector<gfx::PointF> points;
        double demi_largeur;
        double x0, y0, x1, y1;  // the points' bounds, for a quick miss
        bool croissant;         // x never decreases along it: a curve y(x)
    };
    // How much a label in box b meets: 0 when nothing.
    int gene(const gfx::Rect& b, int sauf) const;
    // The darkest colour the areas make under box b, over the panel.
    Couleur fond_sous(const gfx::Rect& b) const;
    void ajouter(const std::string& texte, const gfx::Rect& b, Couleur teinte);

    gfx::Rect zone_;
    double ecart_;
    std::vector<Trait> traits_;
    std::vector<gfx::Rect> marques_;
    std::vector<gfx::Rect> textes_;
    struct Zone {
        Contour contour;
        Couleur couleur;
    };
    std::vector<Zone> zones_;
    Couleur panneau_ = core::palette::BLANC;
};

// Halo then text, for each label.
void draw_etiquettes(gfx::Image& surface, const std::vector<Etiquette>& etiquettes);

}  // namespace scenes
