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

// The one span writer every fill goes through: pixels [x0, x1) of row y.
void fill_span(Image& img, int y, int x0, int x1, Pixel c, Mode mode);

void fill_rect(Image& img, const Rect& r, Pixel c, Mode mode = Mode::Store);

// Filled rectangle with rounded corners (border_width 0), or its outline of
// border_width pixels drawn inside the rectangle. With smooth, corner pixels
// are blended by their coverage: for panels drawn straight on the frame.
void draw_rounded_rect(Image& img, const Rect& r, Pixel c, int radius, int border_width = 0,
                       bool smooth = false);

void fill_circle(Image& img, int cx, int cy, int radius, Pixel c, Mode mode = Mode::Store);

// Filled polygon, even-odd rule, sampled at pixel centres.
void fill_polygon(Image& img, const std::vector<PointF>& pts, Pixel c, Mode mode = Mode::Store);
void fill_polygon(Image& img, const std::vector<Point>& pts, Pixel c, Mode mode = Mode::Store);

// Straight line of the given width (at least one pixel), square ends.
void draw_line(Image& img, Point p1, Point p2, Pixel c, int width);

// Open polyline of the given width; joints are rounded so thick curves have no notches.
void draw_polyline(Image& img, const std::vector<Point>& pts, Pixel c, int width);

}  // namespace gfx

namespace gfx {
// Disc with anti-aliased rim, blended: for widgets drawn straight on the frame.
void fill_circle_smooth(Image& img, double cx, double cy, double radius, Pixel c);
}  // namespace gfx
