// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/text.h"

#include "core/langue.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "gfx/halo.h"
#include "gfx/polices.h"
#include "gfx/resource_error.h"
#include "gfx/sdl_bridge.h"

namespace gfx {
namespace {

struct State {
    std::string files[2];  // regular, bold
    // Their bytes, read once: every size opens from memory, so that FreeType
    // never goes back to the disk for a glyph.
    std::vector<unsigned char> fichiers_lus[2];
    bool synth_bold = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    struct Entry {
        Image img;
        unsigned last_used = 0;
        bool texte_compris = false;  // a halo with its text already laid on it
    };
    std::unordered_map<std::string, Entry> cache;
    std::size_t octets = 0;  // pixels held by the cache
    // Measured sizes, by font and text: a label centred each frame is
    // measured without asking FreeType to lay its glyphs out again.
    struct Taille {
        Point p;
        unsigned last_used = 0;
    };
    std::unordered_map<std::string, Taille> tailles;
    unsigned frame = 0;
    TextObserver observer;
};

State& st() {
    static State s;
    return s;
}

TTF_Font* open(const Font& f) {
    State& s = st();
    const auto key = std::make_pair(std::max(f.size, 1), f.bold);
    auto it = s.fonts.find(key);
    if (it != s.fonts.end()) return it->second;
    std::vector<unsigned char>& o = s.fichiers_lus[f.bold ? 1 : 0];
    if (o.empty()) {
        std::ifstream in(s.files[f.bold ? 1 : 0], std::ios::binary);
        o.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    SDL_RWops* rw = o.empty() ? nullptr : SDL_RWFromConstMem(o.data(), int(o.size()));
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, key.first) : nullptr;
    if (!font) throw ResourceError(core::trf("Police illisible : {}", {s.files[f.bold ? 1 : 0]}));
    if (f.bold && s.synth_bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    s.fonts[key] = font;
    return font;
}

// A text's key in the caches, written into a buffer the caller keeps: a
// frame looks up hundreds of texts, and a new string each time would be as
// many allocations. `genre` tells a halo or a turned text from the text.
// What a text shows: the program's French in the language in force, what
// the user wrote as written.
const char* montre(const Font& f, const std::string& text) { return f.tel_quel ? text.c_str() : core::tr(text.c_str()); }

const std::string& cache_key(std::string& k, char genre, const Font& f, const std::string& text, Couleur c) {
    k.clear();
    if (genre) k += genre;
    k += char(f.bold | f.tel_quel << 1);
    char taille[16];
    const int n = std::snprintf(taille, sizeof taille, "%d:", f.size);
    k.append(taille, std::size_t(std::max(0, n)));
    k += char(c.r);
    k += char(c.g);
    k += char(c.b);
    k += char(c.a);
    k += text;
    return k;
}

}  // namespace

void init_text() {
    State& s = st();
    if (!s.files[0].empty()) return;
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf : ") + TTF_GetError());
    const Faces faces = trouver_faces();
    s.files[0] = faces.fichiers[0];
    s.files[1] = faces.fichiers[1].empty() ? faces.fichiers[0] : faces.fichiers[1];
    s.synth_bold = faces.gras_synthetique;
}

void vider_polices() {
    State& s = st();
    for (auto& [k, f] : s.fonts) TTF_CloseFont(f);
    s.fonts.clear();
    s.cache.clear();
    s.tailles.clear();
    s.octets = 0;
}

void shutdown_text() {
    vider_polices();
    State& s = st();
    if (!s.files[0].empty()) oublier_faces();
    s.files[0].clear();
    s.files[1].clear();
    s.fichiers_lus[0].clear();
    s.fichiers_lus[1].clear();
}


namespace {

constexpr std::size_t TAILLES_MAX = 8192;

std::size_t octets(const Image& img) { return std::size_t(img.width()) * img.height() * sizeof(Pixel); }

// Drops the texts least recently used, never one of this frame, until the
// cache holds less than its bound.
void limiter(State& s) {
    if (s.octets <= TEXTES_OCTETS_MAX) return;
    // Down to three quarters of the bound at once: while a slider moves,
    // each frame brings new texts, and one sort serves several frames.
    std::vector<std::pair<unsigned, decltype(s.cache)::iterator>> anciens;
    for (auto it = s.cache.begin(); it != s.cache.end(); ++it)
        if (it->second.last_used != s.frame) anciens.emplace_back(it->second.last_used, it);
    std::sort(anciens.begin(), anciens.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [usage, it] : anciens) {
        if (s.octets <= TEXTES_OCTETS_MAX / 4 * 3) break;
        s.octets -= octets(it->second.img);
        s.cache.erase(it);
    }
}

// The cache's entry under key, made by `faire` when it is missing; marked
// as used in this frame.
template <class Faire>
State::Entry& entree(State& s, const std::string& key, Faire&& faire) {
    auto it = s.cache.find(key);
    if (it == s.cache.end()) {
        State::Entry e = faire();
        s.octets += octets(e.img);
        limiter(s);
        it = s.cache.emplace(key, std::move(e)).first;
    }
    it->second.last_used = s.frame;
    return it->second;
}

}  // namespace

const Image& render_text(const Font& f, const std::string& text, Couleur c) {
    static std::string tampon;
    return entree(st(), cache_key(tampon, 0, f, text, c), [&] {
        TTF_Font* font = open(f);
        Image img;
        // The program's texts are French; the language in force is drawn.
        SDL_Surface* surf = text.empty() ? nullptr
                                         : TTF_RenderUTF8_Blended(font, montre(f, text),
                                                                  SDL_Color{Uint8(c.r), Uint8(c.g), Uint8(c.b), 255});
        if (!surf) {
            // Nothing to draw (an empty text, or one of zero width in a tiny
            // font): an empty image of the line's height.
            img = Image(0, TTF_FontHeight(font));
        } else {
            img = image_from_surface(surf);
            SDL_FreeSurface(surf);
            if (c.a != 255)
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) {
                        Pixel& p = img.at(x, y);
                        p = (p & 0x00FFFFFFu) | (Pixel(alpha(p) * c.a / 255) << 24);
                    }
        }
        return State::Entry{std::move(img)};
    }).img;
}

const Image& render_text_vertical(const Font& f, const std::string& text, Couleur c) {
    // Its own key: a turned text and the same text level live side by side.
    static std::string tampon;
    return entree(st(), cache_key(tampon, '\x02', f, text, c), [&] {
        return State::Entry{rotate90_ccw(render_text(f, text, c))};
    }).img;
}

Point text_size(const Font& f, const std::string& text) {
    State& s = st();
    static std::string tampon;
    const std::string& key = cache_key(tampon, 0, f, text, Couleur{0, 0, 0, 0});
    auto it = s.tailles.find(key);
    if (it == s.tailles.end()) {
        TTF_Font* font = open(f);
        int w = 0, h = TTF_FontHeight(font);
        if (!text.empty()) TTF_SizeUTF8(font, montre(f, text), &w, &h);
        // A bound of its own, for runs that never end a frame (tests).
        if (s.tailles.size() >= TAILLES_MAX) s.tailles.clear();
        it = s.tailles.emplace(key, State::Taille{{w, h}, s.frame}).first;
    }
    it->second.last_used = s.frame;
    return it->second.p;
}

int line_height(const Font& f) { return TTF_FontLineSkip(open(f)); }

void set_text_observer(TextObserver observer) { st().observer = std::move(observer); }

namespace {
const Rect* salle_courante = nullptr;
}  // namespace

Salle::Salle(const Rect& r) : englobante_(salle_courante), r_(r) { salle_courante = &r_; }
Salle::~Salle() { salle_courante = englobante_; }

namespace {
// Tells the observer of a text drawn on dst: its room, else the image.
void observer(const Image& dst, const std::string& text, int x, int y, const Font& f) {
    const Rect image{0, 0, dst.width(), dst.height()};
    st().observer(text, x, y, f, salle_courante ? *salle_courante : image);
}
}  // namespace

namespace {
// Whether a text at (x, y), with `marge` pixels round its measured box (a
// rendering may pass the measure by a few pixels), misses the clip: a frame
// drawn in parts neither renders nor looks up the texts it does not touch.
bool hors_du_clip(const Image& dst, const Font& f, const std::string& text, int x, int y, int marge) {
    const Point t = text_size(f, text);
    const int m = marge + t.y;
    const Rect& c = dst.clip();
    return x + t.x + m <= c.x || x - m >= c.right() || y + t.y + m <= c.y || y - m >= c.bottom();
}
}  // namespace

void draw_text(Image& dst, const Font& f, const std::string& text, int x, int y, Couleur c) {
    if (text.empty()) return;
    if (st().observer) observer(dst, text, x, y, f);
    if (hors_du_clip(dst, f, text, x, y, 0)) return;
    blit(dst, render_text(f, text, c), x, y);
}

void draw_text_vertical(Image& dst, const Font& f, const std::string& text, int x, int y, Couleur c) {
    if (text.empty()) return;
    if (st().observer) observer(dst, text, x, y, f);
    blit(dst, render_text_vertical(f, text, c), x, y);
}

void draw_text_halo(Image& dst, const Font& f, const std::string& text, int x, int y, Couleur c, Couleur halo_c,
                    int rayon) {
    if (text.empty()) return;
    const int r = std::max(0, rayon);
    if (hors_du_clip(dst, f, text, x, y, r)) {
        draw_text(dst, f, text, x, y, c);  // for the observer: a text of the frame
        return;
    }
    // The halo is kept with the texts, under its own key: a label drawn
    // again each frame spreads its glyphs once.
    State& s = st();
    static std::string tampon;
    std::string& key = tampon;
    cache_key(key, '\x01', f, text, c);
    key += char(halo_c.r);
    key += char(halo_c.g);
    key += char(halo_c.b);
    key += char(halo_c.a);
    key += char(r);
    const State::Entry& e = entree(s, key, [&] {
        const Image& texte = render_text(f, text, c);
        Image fond = halo(texte, r, halo_c);
        // Where every glyph pixel lies on an opaque halo, the text laid on
        // its halo once gives, in one blit, the very pixels of the halo then
        // the text: over an opaque halo pixel the text's blend is the same,
        // and elsewhere each of the two leaves the other as it is.
        bool sur_opaque = true;
        for (int yy = 0; yy < texte.height() && sur_opaque; ++yy)
            for (int xx = 0; xx < texte.width(); ++xx)
                if (alpha(texte.at(xx, yy)) != 0 && alpha(fond.at(xx + r, yy + r)) != 255) {
                    sur_opaque = false;
                    break;
                }
        if (sur_opaque) blit(fond, texte, r, r);
        return State::Entry{std::move(fond), 0, sur_opaque};
    });
    blit(dst, e.img, x - r, y - r);
    if (!e.texte_compris)
        draw_text(dst, f, text, x, y, c);
    else if (s.observer)
        observer(dst, text, x, y, f);
}

void draw_text_centre(Image& dst, const Font& f, const std::string& text, const Rect& r, Couleur c) {
    const Salle salle(r);
    const Point sz = text_size(f, text);
    draw_text(dst, f, text, r.centerx() - sz.x / 2, r.centery() - sz.y / 2, c);
}

void draw_text_centre_x(Image& dst, const Font& f, const std::string& text, int centre_x, int y, Couleur c) {
    draw_text(dst, f, text, centre_x - text_size(f, text).x / 2, y, c);
}

std::size_t text_cache_bytes() { return st().octets; }

void end_text_frame() {
    State& s = st();
    ++s.frame;
    // A text unused for two seconds is dropped; while a slider moves, each
    // value is rendered once and the stale ones go. The caches are looked
    // over every sixteenth frame, not each: they hold hundreds of texts.
    constexpr unsigned keep = 60;
    if (s.frame % 16) return;
    for (auto it = s.cache.begin(); it != s.cache.end();) {
        if (s.frame - it->second.last_used > keep) {
            s.octets -= octets(it->second.img);
            it = s.cache.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = s.tailles.begin(); it != s.tailles.end();)
        it = s.frame - it->second.last_used > keep ? s.tailles.erase(it) : std::next(it);
}

std::string raccourcir(const Font& f, const std::string& texte, int largeur, bool au_milieu) {
    if (text_size(f, texte).x <= largeur) return texte;
    // Cut as it is shown: the French text cut would be found in no catalogue.
    const std::string t = montre(f, texte);
    std::vector<std::size_t> debuts;  // where each character starts, in UTF-8
    for (std::size_t i = 0; i < t.size(); ++i)
        if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) debuts.push_back(i);
    debuts.push_back(t.size());
    const std::size_t n = debuts.size() - 1;
    const auto sans = [&](std::size_t k) {  // k characters taken out of the middle
        const std::size_t g = au_milieu ? (n - k) / 2 : n - k;
        return t.substr(0, debuts[g]) + "…" + t.substr(debuts[g + k]);
    };
    std::size_t bas = 1, haut = n;  // the fewest characters to take out, in [bas, haut]
    while (bas < haut) {
        const std::size_t k = (bas + haut) / 2;
        if (text_size(f, sans(k)).x <= largeur)
            haut = k;
        else
            bas = k + 1;
    }
    return sans(bas);
}

}  // namespace gfx
