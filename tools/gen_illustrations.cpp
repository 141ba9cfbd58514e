// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of Logo_illustrations with the program's own drawing
// layer: shapes on a 4x canvas averaged down (smooth edges), texts rendered
// at their final size (crisp). Sizes are designed for a 1536-pixel window.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "canvas.h"
#include "core/langue.h"
#include "icone.h"
#include "gfx/png.h"
#include "gfx/sdl_bridge.h"

using namespace illustrations;

namespace {

// ---------------------------------------------------------------- supports

Image encastrement() {
    // The right edge meets the beam's end; the wall is centred on the beam's axis.
    Canvas c(34, 120);
    // The hatching stops at x = 28, where the wall's face begins; the face is 5 wide and ends at
    // 33 of the 34.
    c.hatch(2, 2, 26, 116, 9, 1.6, ENCRE);
    c.rect(28, 0, 5, 120, ENCRE);
    return c.result();
}

// A support hangs from the beam's axis: the pin at the top centre, on a
// triangle whose base is at y = base.
void chape(Canvas& c, double cx, double demi_base, double base) {
    // The two sides are outlined here but not the base: each caller draws its own line there,
    // wider than the triangle.
    c.poly({{cx, 5}, {cx - demi_base, base}, {cx + demi_base, base}}, ACIER_CLAIR);
    c.line(cx, 5, cx - demi_base, base, 2.4, ENCRE);
    c.line(cx, 5, cx + demi_base, base, 2.4, ENCRE);
    // Drawn after the sides, so that the pin covers the point where they meet; the white disc then
    // leaves a dark ring 2.8 thick.
    c.disc(cx, 6, 5, ENCRE);
    c.disc(cx, 6, 2.2, {255, 255, 255});
}

Image pivot() {
    Canvas c(50, 56);
    chape(c, 25, 17, 36);
    c.line(2, 37, 48, 37, 2.4, ENCRE);
    c.hatch(4, 39, 44, 12, 7, 1.4, ENCRE);
    return c.result();
}

Image lineaire() {
    Canvas c(60, 60);
    chape(c, 30, 17, 34);
    c.line(13, 34, 47, 34, 2.4, ENCRE);
    // The rollers just fit between the two lines: strokes 2.4 thick at 34 and 45 leave about 35.2
    // to 43.8 free, and a ring of radius 4.2 centred on 39.5 spans 35.3 to 43.7.
    for (double x : {19.0, 30.0, 41.0}) c.ring(x, 39.5, 4.2, 1.8, ENCRE);
    c.line(4, 45, 56, 45, 2.4, ENCRE);
    c.hatch(6, 47, 48, 10, 7, 1.4, ENCRE);
    return c.result();
}

// ---------------------------------------------------------------- section shapes

Image forme(const std::function<void(Canvas&)>& dessin) {
    // Each section shape gets the same blank 100 x 100 canvas and is laid out around (50, 50), so
    // the pictures line up when shown side by side.
    Canvas c(100, 100);
    dessin(c);
    return c.result();
}

Image rect_plein() {
    return forme([](Canvas& c) {
        c.rect(30, 12, 40, 76, ACIER);
        c.frame(30, 12, 40, 76, 2.5, ENCRE);
    });
}
Image rect_creux() {
    return forme([](Canvas& c) {
        c.rect(30, 12, 40, 76, ACIER);
        // Cuts the hollow, leaving walls 8 thick. The fill has to store its zero alpha: blended,
        // it would change nothing and the steel would stay.
        c.rect(38, 20, 24, 60, {0, 0, 0, 0});
        c.frame(30, 12, 40, 76, 2.5, ENCRE);
        // Starts one unit outside the hollow and is 2 thick, so the stroke straddles the inner
        // edge: 37 to 39 around x = 38.
        c.frame(37, 19, 26, 62, 2.0, ENCRE);
    });
}
Image poutre_I() {
    return forme([](Canvas& c) {
        // Twelve corners in order around the outline: flanges 56 wide and 10 high, joined by a web
        // from x = 45 to 55.
        const std::vector<PointF> I{{22, 12}, {78, 12}, {78, 22}, {55, 22}, {55, 78}, {78, 78}, {78, 88},
                                    {22, 88}, {22, 78}, {45, 78}, {45, 22}, {22, 22}};
        c.poly(I, ACIER);
        for (std::size_t i = 0; i < I.size(); ++i) {
            // The modulo closes the outline: the last corner, (22, 22), is joined back to the
            // first, (22, 12).
            const PointF a = I[i], b = I[(i + 1) % I.size()];
            c.line(a.x, a.y, b.x, b.y, 2.4, ENCRE);
        }
    });
}
Image section_tube() {
    return forme([](Canvas& c) {
        // The outline is what remains of the dark disc around the smaller steel one, 38 - 35.5 =
        // 2.5 thick.
        c.disc(50, 50, 38, ENCRE);
        c.disc(50, 50, 35.5, ACIER);
    });
}
Image section_tube_creux() {
    return forme([](Canvas& c) {
        // The dark ring spans radii 26 to 38 and the steel one 28 to 35.5, which leaves an outline
        // of 2.5 outside and 2 inside. The centre is never painted and stays transparent.
        c.ring(50, 50, 38, 12, ENCRE);
        c.ring(50, 50, 35.5, 7.5, ACIER);
    });
}

// ---------------------------------------------------------------- menu tiles

constexpr int TW = 128, TH = 100;
constexpr double AXE = 50;  // beam axis height in the tile pictures

// The beam is 8 high and centred on AXE, so it spans 46 to 54; supports and arrows are placed from
// those two edges.
void poutre(Canvas& c, double x1, double x2) {
    c.rect(x1, AXE - 4, x2 - x1, 8, ACIER);
    c.frame(x1, AXE - 4, x2 - x1, 8, 1.6, ENCRE);
}
// x is the face that touches the beam, and the wall extends away from it: to the left when gauche
// is true, to the right otherwise. Passing the same x to poutre makes the two meet exactly.
void mur(Canvas& c, double x, bool gauche) {
    // Wall face at x; hatching on the outer side.
    if (gauche) {
        c.hatch(x - 14, AXE - 28, 12, 56, 6, 1.2, ENCRE);
        c.rect(x - 3, AXE - 30, 3, 60, ENCRE);
    } else {
        c.hatch(x + 2, AXE - 28, 12, 56, 6, 1.2, ENCRE);
        c.rect(x, AXE - 30, 3, 60, ENCRE);
    }
}
// A support under a beam whose axis is at `axe`: a triangle on its pin,
// rollers or not, its ground; k scales it.
void appui(Canvas& c, double x, bool rouleaux, double axe = AXE, double k = 1) {
    // At k = 1 the top of the triangle lies on the underside of the beam, 4 below its axis. All
    // the other offsets scale with k as well, so the support keeps its proportions.
    const double haut = axe + 4 * k, base = axe + 20 * k, d = 9 * k;
    c.poly({{x, haut}, {x - d, base}, {x + d, base}}, ACIER_CLAIR);
    c.line(x, haut, x - d, base, 1.6 * k, ENCRE);
    c.line(x, haut, x + d, base, 1.6 * k, ENCRE);
    c.line(x - d, base, x + d, base, 1.6 * k, ENCRE);
    // Rollers push the ground from 22 to 27 units below the axis. Their rings span 20.9 to 26.1,
    // between the base stroke, which ends at 20.8, and the ground stroke, which starts at 26.2.
    double sol = axe + 22 * k;
    if (rouleaux) {
        for (double dx : {-5.0, 5.0}) c.ring(x + dx * k, axe + 23.5 * k, 2.6 * k, 1.2 * k, ENCRE);
        sol = axe + 27 * k;
    }
    c.line(x - 14 * k, sol, x + 14 * k, sol, 1.6 * k, ENCRE);
    c.hatch(x - 13 * k, sol + k, 26 * k, 6 * k, 5 * k, 1.0 * k, ENCRE);
}

Image tuile_console() {
    Canvas c(TW, TH);
    mur(c, 16, true);
    poutre(c, 16, 118);
    // The tip stays 2 units above the beam, whose top edge is at AXE - 4.
    c.arrow_down(112, AXE - 6, 34, 2.4, 9, ROUGE);
    // Deformed shape, dashed-looking thin blue curve.
    for (int i = 0; i < 20; i += 2) {
        // The shape of a cantilever loaded at its free end: level at the wall (t = 0), 14 units
        // down at the tip (t = 1), and 14 * 0.25 * 2.5 / 2 = 4.375 at mid-length. Stepping i by 2
        // draws every other twentieth, which makes ten dashes.
        auto y = [](double t) { return AXE + 14 * t * t * (3 - t) / 2; };
        const double t1 = i / 20.0, t2 = (i + 1) / 20.0;
        c.line(16 + 102 * t1, y(t1), 16 + 102 * t2, y(t2), 1.6, BLEU);
    }
    return c.result();
}

Image tuile_bi_rot() {
    Canvas c(TW, TH);
    // The beam runs 10 units past each support, from 8 to 120 with supports at 18 and 110.
    poutre(c, 8, 120);
    appui(c, 18, false);
    appui(c, 110, true);
    c.arrow_down(50, AXE - 6, 30, 2.2, 8, ROUGE);
    c.arrow_down(82, AXE - 6, 30, 2.2, 8, ROUGE);
    return c.result();
}

Image tuile_bi_enc() {
    Canvas c(TW, TH);
    mur(c, 16, true);
    mur(c, 112, false);
    // Drawn after both walls and between their faces, so the beam's end strokes lie against them.
    poutre(c, 16, 112);
    c.arrow_down(64, AXE - 6, 34, 2.4, 9, ROUGE);
    return c.result();
}

Image tuile_au_choix() {
    // A continuous beam: a clamp, a pin inside the span, a roller at the end.
    Canvas c(TW, TH);
    mur(c, 16, true);
    poutre(c, 16, 118);
    appui(c, 70, false);
    appui(c, 112, true);
    c.arrow_down(44, AXE - 6, 30, 2.2, 8, ROUGE);
    c.arrow_down(92, AXE - 6, 30, 2.2, 8, ROUGE);
    return c.result();
}

// ---------------------------------------------------------------- support kind buttons

constexpr int BW = 32;
constexpr double BAXE = 8;  // the beam stub's axis in the kind buttons

void bout_de_poutre(Canvas& c, double x1, double x2) {
    c.rect(x1, BAXE - 3, x2 - x1, 6, ACIER);
    c.frame(x1, BAXE - 3, x2 - x1, 6, 1.4, ENCRE);
}

Image choix_encastrement() {
    Canvas c(BW, BW);
    c.hatch(4, 2, 8, 28, 5, 1.1, ENCRE);
    // The wall's face ends at 11 + 2.5 = 13.5, where the beam stub starts.
    c.rect(11, 1, 2.5, 30, ENCRE);
    bout_de_poutre(c, 13.5, 30);
    return c.result();
}

// A support under a beam stub.
Image choix_appui(bool rouleaux) {
    Canvas c(BW, BW);
    bout_de_poutre(c, 2, 30);
    // The factor 0.68 makes the support fit the button: with rollers, the hatching ends 34 * 0.68
    // = 23.12 below the axis, at 31.12 of 32. The triangle's top, at 10.72, tucks just under the
    // stub's edge at 11.
    appui(c, 16, rouleaux, BAXE, 0.68);
    return c.result();
}

Image tuile_section() {
    // A cantilever cut open: the studied cross-section stands out in blue.
    Canvas c(TW, TH);
    mur(c, 16, true);
    poutre(c, 16, 118);
    c.rect(60, AXE - 16, 10, 32, {173, 216, 230, 200});
    c.frame(60, AXE - 16, 10, 32, 1.6, BLEU);
    // The cutting line runs 8 units past the section at both ends: 26 to 74 against 34 to 66.
    c.line(65, AXE - 24, 65, AXE + 24, 1.2, BLEU);
    c.arrow_down(112, AXE - 6, 34, 2.4, 9, ROUGE);
    return c.result();
}

// ---------------------------------------------------------------- Igz formulas

// Formulas are set in a serif face, as in a textbook: its capital I cannot be
// taken for an l.
TTF_Font* police_serif(int size) {
    // The font file is looked up once and its path kept for later calls. The font itself is opened
    // at each call, and the caller has to close it.
    static std::string file;
    if (file.empty()) {
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("serif"));
        // fontconfig expects both substitutions on a pattern before it is matched.
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        FcChar8* f = nullptr;
        // The string f belongs to match, so it is copied into file before the pattern is
        // destroyed.
        if (match && FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch) file = reinterpret_cast<char*>(f);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pat);
    }
    // When the lookup found nothing, file is still empty: opening fails, the exception reaches
    // main, and nothing wrong is kept for a later call.
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font) throw std::runtime_error("Police serif introuvable");
    return font;
}

Image texte_serif(const std::string& t, int size) {
    TTF_Font* font = police_serif(size);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, t.c_str(), SDL_Color{Uint8(ENCRE.r), Uint8(ENCRE.g), Uint8(ENCRE.b), 255});
    Image img = image_from_surface(s);
    // The surface and the font belong to this call and are released once the image has been made
    // from them.
    SDL_FreeSurface(s);
    TTF_CloseFont(font);
    return img;
}

// "Igz = " followed by a fraction; num over den, centred, with the bar between.
Image formule(const std::string& num, const std::string& den) {
    const Image lhs = texte_serif("Igz =", 19), n = texte_serif(num, 17), d = texte_serif(den, 17);
    // The bar is 8 pixels wider than the wider of the two texts, 4 on each side. With texts 60 and
    // 14 wide, fw is 68 and they start 4 and 27 pixels into it.
    const int fw = std::max(n.width(), d.width()) + 8;
    // The height is fixed, so the bar lies at the same level in every formula whatever its texts:
    // the numerator ends at 23, the bar takes row 23 and the denominator starts at 24.
    const int H = 46, W = lhs.width() + 10 + fw + 2;
    Image img(W, H);
    blit(img, lhs, 0, H / 2 - lhs.height() / 2);
    const int x0 = lhs.width() + 10;
    blit(img, n, x0 + (fw - n.width()) / 2, H / 2 - n.height());
    fill_rect(img, Rect(x0, H / 2, fw, 1), ENCRE);
    blit(img, d, x0 + (fw - d.width()) / 2, H / 2 + 1);
    return img;
}

// ---------------------------------------------------------------- tutorial

Image tuto() {
    // Works in two passes: shapes on the canvas, then texts on the reduced image. Both passes
    // compute the cards' corners from the same constants, so a change of layout moves the two
    // together.
    constexpr int W = 960, H = 560;
    Canvas c(W, H);
    // Four cards, one per gesture, each with a small slider showing it.
    struct Carte {
        const char* titre;
        const char* texte1;
        const char* texte2;
        double valeur, cible;  // handle before and after, as a fraction of the rail
    };
    const Carte cartes[] = {
        {N_("Clic ou glisser"), N_("Cliquez sur le rail ou faites glisser"), N_("la poignée pour changer la valeur."), 0.3, 0.7},
        {N_("Double clic"), N_("Double-cliquez sur le curseur pour"), N_("revenir à sa valeur initiale."), 0.8, 0.5},
        {N_("Ctrl + double clic"), N_("Maintenez Ctrl et double-cliquez pour"), N_("placer la valeur prédéfinie."), 0.2, 0.8},
        {N_("Clic droit"), N_("Cliquez droit sur le curseur pour"), N_("saisir une valeur au clavier."), 0.45, 0.45},
    };
    const double cw = 460, ch = 226, gx = 20, gy = 40, x0 = 10, y0 = 64;
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row. The last card starts at (490, 330) and ends at
        // (950, 556), within the 960 x 560 picture.
        const double x = x0 + (i % 2) * (cw + gx), y = y0 + (i / 2) * (ch + gy);
        c.rect(x, y, cw, ch, {246, 246, 250});
        c.frame(x, y, cw, ch, 1.5, {180, 180, 190});
        const double rx = x + 40, ry = y + 176, rw = cw - 80;
        c.rect(rx, ry - 2.5, rw, 5, {20, 20, 20});
        const Carte& k = cartes[i];
        // The right-click card has equal values: its handle does not move, so it gets neither the
        // faded start handle nor the arrow.
        if (k.valeur != k.cible) {
            c.disc(rx + rw * k.valeur, ry, 10, {20, 20, 20, 70});
            const double xa = rx + rw * k.valeur, xb = rx + rw * k.cible;
            // The sign turns the arrow towards the target: the second card goes from 0.8 back to
            // 0.5, so dir is -1. On the first card the handle goes from 164 to 316, the shaft from
            // 178 to 302 and the head from 300 to 310, overlapping by 2.
            const double dir = xb > xa ? 1 : -1;
            c.line(xa + dir * 14, ry - 24, xb - dir * 14, ry - 24, 2.2, BLEU);
            c.poly({{xb - dir * 6, ry - 24}, {xb - dir * 16, ry - 30}, {xb - dir * 16, ry - 18}}, BLEU);
        }
        c.disc(rx + rw * k.cible, ry, 10, {20, 20, 20});
        // The mouse, with the button that does the gesture in red.
        const double mx = x + cw - 60, my = y + 18;
        // A dark shape, then a white one inset by 2 with its radius reduced by 2 as well, leaves
        // an even outline. Hard edges matter: the recolouring below looks for exact white, and
        // softened pixels would escape it.
        fill_rounded_rect(c.hr(), Rect(Canvas::s(mx), Canvas::s(my), Canvas::s(30), Canvas::s(46)), ENCRE,
                          Canvas::s(13), Edges::Hard);
        fill_rounded_rect(c.hr(), Rect(Canvas::s(mx + 2), Canvas::s(my + 2), Canvas::s(26), Canvas::s(42)),
                          core::palette::BLANC, Canvas::s(11), Edges::Hard);
        const bool droit = i == 3;
        const Rect bouton(Canvas::s(mx + (droit ? 15 : 0)), Canvas::s(my), Canvas::s(15), Canvas::s(18));
        // Repaints just the white pixels, so the button follows the mouse's rounded corner, and
        // neither the outline nor the card's slightly grey ground is touched.
        for (int yy = bouton.y; yy < bouton.bottom(); ++yy)
            for (int xx = bouton.x; xx < bouton.right(); ++xx)
                if (c.hr().at(xx, yy) == pack(255, 255, 255)) c.hr().at(xx, yy) = pack(230, 90, 90);
        // The separators come after the recolouring, to cover the straight edges of the red area.
        c.line(mx + 15, my + 1, mx + 15, my + 18, 2, ENCRE);
        c.line(mx + 1, my + 18, mx + 29, my + 18, 2, ENCRE);
    }
    // From here on, coordinates are final pixels: text drawn on the canvas would be blurred by the
    // reduction.
    Image img = c.result();
    const std::string titre = N_("Utiliser les curseurs");
    // The width is measured with the same size and weight as the drawing, or the title would be
    // off centre.
    text(img, titre, W / 2 - text_w(titre, 28, true) / 2, 8, 28, true);
    for (int i = 0; i < 4; ++i) {
        const int x = int(x0 + (i % 2) * (cw + gx)), y = int(y0 + (i / 2) * (ch + gy));
        text(img, cartes[i].titre, x + 20, y + 18, 24, true);
        text(img, cartes[i].texte1, x + 20, y + 62, 19);
        text(img, cartes[i].texte2, x + 20, y + 90, 19);
        if (i == 3) {
            // The entry popup as it appears.
            const int px = x + int(cw) - 150, py = y + 136;
            // The box ends at y + 164, just above the handle, whose top is at y + 166.
            draw_panel(img, Rect(px, py, 100, 28), core::palette::FOND_SAISIE, core::palette::GRIS_CADRE, 4);
            text(img, "2500|", px + 6, py + 4, 16);
        }
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "Logo_illustrations";
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "SDL_ttf : %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    try {
        init_text();
        // The table holds functions, not images: each picture is drawn when the loop below reaches
        // it. Order counts for the tutorial, whose English version changes the language of the
        // whole process and sets it again before the next entry.
        const std::pair<const char*, std::function<Image()>> pictures[] = {
            {"tuto.png", tuto},
            // The same in English, drawn through the English catalogue.
            {"tuto-en.png",
             [] {
                 // The environment is set before init_langue is called, so that the language is
                 // chosen from it.
                 setenv("LANGUAGE", "en", 1);
                 setenv("LC_ALL", "C.UTF-8", 1);
                 core::init_langue(POUTRIX_BINARY_DIR "/locale");
                 vider_polices();  // the French texts drawn are kept under the same keys
                 Image img = tuto();
                 unsetenv("LANGUAGE");
                 core::init_langue(POUTRIX_BINARY_DIR "/locale");
                 // Emptied again, or English texts kept under the French keys could turn up in
                 // later pictures.
                 vider_polices();
                 return img;
             }},
            {"section.png", tuile_section},
            {"poutre_console.png", tuile_console},
            {"logo_bi_rot.png", tuile_bi_rot},
            {"bi_encastree.png", tuile_bi_enc},
            {"appuis_au_choix.png", tuile_au_choix},
            {"choix_encastrement.png", choix_encastrement},
            {"choix_rotule.png", [] { return choix_appui(false); }},
            {"choix_appui_simple.png", [] { return choix_appui(true); }},
            {"tube_carre.png", rect_plein},
            {"tube_carre_creux.png", rect_creux},
            {"poutre_I.png", poutre_I},
            {"section_tube.png", section_tube},
            {"section_tube_creux.png", section_tube_creux},
            {"Igz_cube_plein.png", [] { return formule("b·h³", "12"); }},
            {"Igz_cube_creux.png", [] { return formule("b·h³ − (b − 2e)·(h − 2e)³", "12"); }},
            {"Igz_I.png", [] { return formule("b·h³ − (b − e)·(h − 2e)³", "12"); }},
            {"Igz_rond_plein.png", [] { return formule("π·D⁴", "64"); }},
            {"Igz_rond_creux.png", [] { return formule("π·(D⁴ − (D − 2e)⁴)", "64"); }},
            {"encastrement.png", encastrement},
            {"pivot.png", pivot},
            {"lineaire.png", lineaire},
            {"poutrix_16.png", [] { return icone(16); }},
            {"poutrix_24.png", [] { return icone(24); }},
            {"poutrix_32.png", [] { return icone(32); }},
            {"poutrix_48.png", [] { return icone(48); }},
            {"poutrix_64.png", [] { return icone(64); }},
            {"poutrix_128.png", [] { return icone(128); }},
            {"poutrix_256.png", [] { return icone(256); }},
        };
        // An exception ends the run with status 1; pictures saved before it stay on disk.
        for (const auto& [nom, dessin] : pictures) {
            const Image img = dessin();
            save_png(img, dir + "/" + nom);
            std::printf("%-24s %4d x %d\n", nom, img.width(), img.height());
        }
        std::ofstream svg(dir + "/poutrix.svg");
        svg << icone_svg();
        // The flush forces the buffered text out, so a file that could not be opened or a full
        // disk is noticed here rather than lost in the destructor.
        if (!svg.flush()) throw std::runtime_error("Écriture impossible : " + dir + "/poutrix.svg");
        std::printf("%-24s scalable\n", "poutrix.svg");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // The text layer is shut down before SDL_ttf, since fonts must not be closed after TTF_Quit.
    shutdown_text();
    TTF_Quit();
    return 0;
}
