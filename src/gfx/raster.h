// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raster primitives. Colours are stored unchanged (alpha included) unless a
// function says it blends: the HR graph images rely on that, since their
// smoothing comes from the averaging reduce, not from the primitives.
#include <vector>

#include "gfx/image.h"

namespace gfx {


struct PointF {
    double x = 0, y = 0;
};

enum class Mode { Store, Blend };

// Rounded corners: blended by their coverage (panels and widgets drawn
// straight on the frame), or stored whole (HR images and canvases).
enum class Edges { Smooth, Hard };

// The one span writer every fill goes through: pixels [x0, x1) of row y.
void fill_span(Image& img, int y, int x0, int x1, Pixel c, Mode mode);

void fill_rect(Image& img, const Rect& r, Couleur c, Mode mode = Mode::Store);
// A background in an opaque colour around panels that will cover it: fills
// the whole image but the parts of each panel that its opaque fill is sure
// to cover (its rectangle less the squares of its rounded corners, whose rim
// blends with what lies beneath).
struct Recouvert {
    Rect rect;
    int rayon;
};
void fill_background(Image& img, Couleur c, const std::vector<Recouvert>& panneaux);

// Rounded rectangle, filled, or its outline of the given width drawn inside it.
void fill_rounded_rect(Image& img, const Rect& r, Couleur c, int radius, Edges edges = Edges::Smooth);
void stroke_rounded_rect(Image& img, const Rect& r, Couleur c, int radius, int width, Edges edges = Edges::Smooth);
// A framed panel: the fill, then its border.
void draw_panel(Image& img, const Rect& r, Couleur fond, Couleur bord, int radius, int border_width = 1);

void fill_circle(Image& img, int cx, int cy, int radius, Couleur c, Mode mode = Mode::Store);
// Disc with anti-aliased rim, blended: for widgets drawn straight on the frame.
void fill_circle_smooth(Image& img, double cx, double cy, double radius, Couleur c);

// Filled polygon, even-odd rule, sampled at pixel centres.
void fill_polygon(Image& img, const std::vector<PointF>& pts, Couleur c, Mode mode = Mode::Store);
void fill_polygon(Image& img, const std::vector<Point>& pts, Couleur c, Mode mode = Mode::Store);
// The general fill for any number of points, which polygons of a few points
// skip: kept as the reference their fast path is tested against.
void fill_polygon_reference(Image& img, const std::vector<PointF>& pts, Couleur c, Mode mode = Mode::Store);

// Straight line of the given width (at least one pixel), square ends.
void draw_line(Image& img, Point p1, Point p2, Couleur c, int width);

// The vertices that matter: every point of the polyline stays within the
// tolerance of the segment drawn past it, for lines that go forward.
std::vector<Point> simplify_polyline(const std::vector<Point>& pts, double tolerance);
// Open polyline of the given width; joints are rounded so thick curves have no notches.
void draw_polyline(Image& img, const std::vector<Point>& pts, Couleur c, int width);

}  // namespace gfx
