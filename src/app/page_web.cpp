// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>

// The canvas's pixels: an ImageData over the program's own memory (the
// picture converted to the canvas's byte order), put into the canvas where
// the frame changed. Made again when the memory grows (its old view is then
// empty) or the buffer moves.
EM_JS(void, poutrix_montrer, (const void* rgba, int w, int h, int x, int y, int zx, int zy, int zw, int zh), {
    var c = Module['canvas'];
    var ctx = c.poutrixCtx || (c.poutrixCtx = c.getContext('2d', {alpha: false}));
    var img = c.poutrixImage;
    if (!img || img.width != w || img.height != h || c.poutrixPixels != rgba || img.data.byteLength == 0) {
        img = c.poutrixImage = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h);
        c.poutrixPixels = rgba;
    }
    ctx.putImageData(img, x, y, zx, zy, zw, zh);
    if (!window.poutrixPremiereImage) {
        window.poutrixPremiereImage = performance.now();
        var attente = document.getElementById('attente');
        if (attente) attente.remove();
    }
});

// The bars the picture leaves round it, in the page's colour.
EM_JS(void, poutrix_bandes, (int x, int y, int w, int h, int r, int g, int b), {
    var c = Module['canvas'];
    var ctx = c.poutrixCtx || (c.poutrixCtx = c.getContext('2d', {alpha: false}));
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillRect(0, 0, c.width, y);
    ctx.fillRect(0, y + h, c.width, c.height - y - h);
    ctx.fillRect(0, y, x, h);
    ctx.fillRect(x + w, y, c.width - x - w, h);
});

// Frames shown, counted for the page's measurements (tools/web/mesure.mjs).
EM_JS(void, poutrix_image_montree, (), { window.poutrixImages = (window.poutrixImages || 0) + 1; });

EM_JS(void, poutrix_plein_ecran, (int oui), {
    var d = document.documentElement;
    if (oui && !document.fullscreenElement && d.requestFullscreen) d.requestFullscreen().catch(function() {});
    if (!oui && document.fullscreenElement) document.exitFullscreen().catch(function() {});
});

EM_JS(int, poutrix_en_plein_ecran, (), { return document.fullscreenElement ? 1 : 0; });

// A window moved to a screen of another pixel density, or the page zoomed,
// is not always told by a resize: one is sent, which SDL follows (the canvas
// then takes the new number of pixels).
EM_JS(void, poutrix_suivre_densite, (), {
    if (window.poutrixDensite !== undefined && window.poutrixDensite !== window.devicePixelRatio)
        window.dispatchEvent(new Event('resize'));
    window.poutrixDensite = window.devicePixelRatio;
});

EM_JS(void, poutrix_modifications, (int oui), { window.poutrixModifications = !!oui; });

EM_JS(int, poutrix_telecharger, (const char* chemin), {
    try {
        var p = UTF8ToString(chemin);
        var octets = FS.readFile(p);
        var lien = document.createElement('a');
        var type = p.endsWith('.png') ? 'image/png' : 'application/octet-stream';
        lien.href = URL.createObjectURL(new Blob([octets], {type: type}));
        lien.download = p.split('/').pop();
        document.body.appendChild(lien);
        lien.click();
        lien.remove();
        setTimeout(function() { URL.revokeObjectURL(lien.href); }, 60000);
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, poutrix_arret, (const char* raison), {
    if (window.poutrixArret) window.poutrixArret(UTF8ToString(raison));
});

namespace app::page {
namespace {

// The frame in the canvas's byte order (R, G, B, A in memory).
std::vector<std::uint32_t> g_rgba;
int g_w = 0, g_h = 0;

void convertir(const gfx::Image& frame, const gfx::Rect& z) {
    for (int y = z.y; y < z.y + z.h; ++y) {
        const gfx::Pixel* s = frame.row(y) + z.x;
        std::uint32_t* d = g_rgba.data() + std::size_t(y) * g_w + z.x;
        for (int i = 0; i < z.w; ++i) {
            const std::uint32_t p = s[i];
            d[i] = 0xff000000u | (p & 0x0000ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
        }
    }
}

}  // namespace

void montrer(const gfx::Image& frame, int x, int y, const std::vector<gfx::Rect>* zones, core::Couleur fond) {
    const int w = frame.width(), h = frame.height();
    if (w != g_w || h != g_h) {
        g_w = w;
        g_h = h;
        g_rgba.assign(std::size_t(w) * h, 0xff000000u);
        zones = nullptr;
    }
    poutrix_image_montree();
    if (!zones) {
        poutrix_bandes(x, y, w, h, fond.r, fond.g, fond.b);
        convertir(frame, {0, 0, w, h});
        poutrix_montrer(g_rgba.data(), w, h, x, y, 0, 0, w, h);
        return;
    }
    for (const gfx::Rect& brute : *zones) {
        const int x0 = std::max(0, brute.x), y0 = std::max(0, brute.y);
        const int x1 = std::min(w, brute.x + brute.w), y1 = std::min(h, brute.y + brute.h);
        if (x1 <= x0 || y1 <= y0) continue;
        const gfx::Rect z{x0, y0, x1 - x0, y1 - y0};
        convertir(frame, z);
        poutrix_montrer(g_rgba.data(), w, h, x, y, z.x, z.y, z.w, z.h);
    }
}

Taille taille_pixels() {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    const double r = emscripten_get_device_pixel_ratio();
    return {int(int(w) * r), int(int(h) * r)};
}

void plein_ecran(bool oui) { poutrix_plein_ecran(oui); }
bool en_plein_ecran() { return poutrix_en_plein_ecran() != 0; }
void suivre_densite() { poutrix_suivre_densite(); }

void modifications(bool oui) {
    static int avant = -1;
    if (int(oui) != avant) poutrix_modifications(oui);
    avant = oui;
}
bool telecharger(const std::string& chemin) { return poutrix_telecharger(chemin.c_str()) != 0; }
void arret(const std::string& raison) { poutrix_arret(raison.c_str()); }

}  // namespace app::page
