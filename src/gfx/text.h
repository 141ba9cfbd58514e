// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text: the Lato face, whose widths the layout is tuned for (found through
// fontconfig; "segoeui", then the system's sans-serif face, where it is
// missing), opened once per size and weight; each rendered (font, colour,
// string) is kept while used.
#include <functional>
#include <string>

#include "gfx/image.h"

namespace gfx {

// A text is the program's own, written in French and shown in the language
// in force, unless `tel_quel`: what the user wrote (a lesson's title, a
// caption, a file name) is shown as written.
struct Font {
    int size = 13;
    bool bold = false;
    bool tel_quel = false;
    bool operator==(const Font&) const = default;
};

// Must be called once before any text is measured or drawn (after SDL_ttf is up).
// Throws ResourceError when no usable face is found; opening a face that
// turns out unreadable later throws it too.
void init_text();
void shutdown_text();

// Rendered text, anti-aliased; the reference stays valid until the next call
// (the cache keeps at most TEXTES_OCTETS_MAX bytes of pixels, dropping the
// texts least recently used) or until end_text_frame() evicts entries unused
// for a while. A text with nothing to draw renders as a 0-width image of the
// font's height.
inline constexpr std::size_t TEXTES_OCTETS_MAX = 24u << 20;
const Image& render_text(const Font& f, const std::string& text, Couleur c);
// The same text turned a quarter counter-clockwise (read bottom to top),
// kept in the same cache.
const Image& render_text_vertical(const Font& f, const std::string& text, Couleur c);

// Size of the rendered text image (width, height).
Point text_size(const Font& f, const std::string& text);
// Distance between two lines.
int line_height(const Font& f);

// Draws text with its top-left corner at (x, y), blending by alpha.
void draw_text(Image& dst, const Font& f, const std::string& text, int x, int y, Couleur c);
// The same on a halo: the glyphs' shape spread by rayon pixels, in the halo
// colour, so that no stroke under the text touches a glyph.
void draw_text_halo(Image& dst, const Font& f, const std::string& text, int x, int y, Couleur c, Couleur halo,
                    int rayon);
// Centred on a rectangle, both ways.
void draw_text_centre(Image& dst, const Font& f, const std::string& text, const Rect& r, Couleur c);
// Centred on x, its top at y.
void draw_text_centre_x(Image& dst, const Font& f, const std::string& text, int centre_x, int y, Couleur c);

// The text, or, when it is wider than largeur, its start and its end around
// "…": a long path keeps its first folders and its file name. With
// `au_milieu` false, its start and "…": a sentence keeps its beginning. A
// shortened text is cut in the language in force.
std::string raccourcir(const Font& f, const std::string& text, int largeur, bool au_milieu = true);

// Turned a quarter counter-clockwise (read bottom to top), its top-left corner at (x, y).
void draw_text_vertical(Image& dst, const Font& f, const std::string& text, int x, int y, Couleur c);

// The room a text is drawn in (a button, a slider, a tile, a window): while
// a Salle lives, every text drawn is reported with it to the observer, the
// innermost when rooms nest, so that a test can tell a text (in any
// language) that overflows the box made for it.
class Salle {
public:
    explicit Salle(const Rect& r);
    ~Salle();
    Salle(const Salle&) = delete;
    Salle& operator=(const Salle&) = delete;

private:
    const Rect* englobante_;
    Rect r_;
};

// Every string the draw_text calls put on an image, with its font and its
// room (the image it is drawn on, outside any), for tests that read what a
// scene shows and how large; nullptr (the default) records nothing.
using TextObserver = std::function<void(const std::string& text, int x, int y, const Font& f, const Rect& salle)>;
void set_text_observer(TextObserver observer);

// Closes every opened size and drops every rendered text: the layout's
// sizes changed, and the old ones will not be asked for again.
void vider_polices();

// Bytes of pixels the cache holds.
std::size_t text_cache_bytes();

// Drops cached texts not used during the last few frames.
void end_text_frame();

}  // namespace gfx
