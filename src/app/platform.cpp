// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/langue.h"
#include "gfx/memoire.h"
#include "gfx/text.h"
#include "widgets/input_state.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/page_web.h"
#endif

namespace app {

Platform::Platform() {
    // Docks group a window with its launcher by its class: on X11 the class
    // is the program's name, which the desktop entry gives as StartupWMClass;
    // on Wayland the application id is the desktop entry's own name.
    setenv("SDL_VIDEO_X11_WMCLASS", "poutrix", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "org.poutrix.poutrix", 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw PlatformError(core::trf("Poutrix : aucun affichage disponible ({}).", {SDL_GetError()}));
    // Without a display SDL falls back to drivers that show nothing: the
    // program would run unseen and never end. They serve only when asked for.
    const char* pilote = SDL_GetCurrentVideoDriver();
    const char* demande = SDL_getenv("SDL_VIDEODRIVER");
    if (pilote && (SDL_strcmp(pilote, "offscreen") == 0 || SDL_strcmp(pilote, "dummy") == 0) &&
        !(demande && SDL_strcasecmp(demande, pilote) == 0)) {
        const std::string nom = pilote;
        SDL_Quit();
        throw PlatformError(core::trf("Poutrix : aucun affichage disponible (seul le pilote « {} » répond).", {nom}));
    }
    if (TTF_Init() != 0) throw PlatformError(core::trf("Poutrix : SDL_ttf ne démarre pas ({}).", {TTF_GetError()}));
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        throw PlatformError(core::trf("Poutrix : SDL_image ne lit pas le PNG ({}).", {IMG_GetError()}));
}

Platform::~Platform() {
    attendre_pixels();
    gfx::shutdown_text();
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

int Platform::desktop_width() const {
#ifdef __EMSCRIPTEN__
    // The page is the program's whole screen: the canvas's pixels.
    if (const Taille t = page::taille_pixels(); t.w > 0) return t.w;
#endif
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        throw PlatformError(core::trf("Poutrix : aucun écran trouvé ({}).", {SDL_GetError()}));
    return mode.w;
}

int largeur_fenetre(int largeur, int utile_w, int utile_h) {
    if (utile_w <= 0 || utile_h <= 0) return largeur;
    return std::max(1, std::min({largeur, utile_w - LARGEUR_BORDS, (utile_h - HAUTEUR_BARRE_TITRE) * 16 / 9}));
}

int Platform::largeur_initiale(int largeur) const {
#ifdef __EMSCRIPTEN__
    // The picture laid out at once for the canvas, as the window's would be.
    if (const Taille t = page::taille_pixels(); t.w > 0 && t.h > 0) return taille_image(t.w, t.h).w;
#endif
    // 16:9 and inside the desktop's usable part (panels and docks left out):
    // on an ultra-wide screen the height decides.
    SDL_Rect utile;
    if (SDL_GetDisplayUsableBounds(0, &utile) != 0) return largeur;
    return largeur_fenetre(largeur, utile.w, utile.h);
}

std::string Platform::program_dir() {
    char* p = SDL_GetBasePath();
    if (!p) return "";
    std::string dir = p;
    SDL_free(p);
    return dir;
}

void Platform::open_window(int w, int h, const char* title) {
    w_ = w;
    h_ = h;
    // The window's own framebuffer, not one borrowed from a GPU renderer:
    // no OpenGL driver is loaded, which on a software stack is heavy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Centred in the desktop's usable part with its title bar counted: a
    // window as tall as that part keeps its frame on the screen.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    SDL_Rect utile;
    if (SDL_GetDisplayUsableBounds(0, &utile) == 0) {
        x = utile.x + std::max(0, (utile.w - w) / 2);
        y = utile.y + std::max(0, (utile.h - h - HAUTEUR_BARRE_TITRE) / 2);
    }
#ifdef __EMSCRIPTEN__
    // The page's canvas, at the page's size (its style says so) in the
    // screen's own pixels; the frames are put into it by page::montrer.
    window_ = SDL_CreateWindow(title, x, y, w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw PlatformError(core::trf("Poutrix : la fenêtre ne s'ouvre pas ({}).", {SDL_GetError()}));
    return;
#endif
    window_ = SDL_CreateWindow(title, x, y, w, h, SDL_WINDOW_RESIZABLE);
    if (!window_) throw PlatformError(core::trf("Poutrix : la fenêtre ne s'ouvre pas ({}).", {SDL_GetError()}));
    if (!SDL_GetWindowSurface(window_))
        throw PlatformError(core::trf("Poutrix : aucun rendu possible ({}).", {SDL_GetError()}));
    SDL_SetWindowMinimumSize(window_, w / 4, h / 4);
    // The icon the desktop menu shows, on the window too; without it the
    // window simply has the system's.
    if (SDL_Surface* icone = IMG_Load(core::resource_path("./Logo_illustrations/poutrix_64.png").c_str())) {
        SDL_SetWindowIcon(window_, icone);
        SDL_FreeSurface(icone);
    }
}

namespace {

// Bars on the sides of the window that the picture leaves: in the page
// colour, or black with a blank screen.
void remplir_bandes(SDL_Surface* f, const Cadrage& c, core::Couleur couleur) {
    const Uint32 fond = SDL_MapRGB(f->format, Uint8(couleur.r), Uint8(couleur.g), Uint8(couleur.b));
    const SDL_Rect bandes[4] = {{0, 0, f->w, c.y},
                                {0, c.y + c.h, f->w, f->h - c.y - c.h},
                                {0, c.y, c.x, c.h},
                                {c.x + c.w, c.y, f->w - c.x - c.w, c.h}};
    for (const SDL_Rect& b : bandes)
        if (b.w > 0 && b.h > 0) SDL_FillRect(f, &b, fond);
}

}  // namespace

void Platform::attendre_pixels() {
    if (pixels_en_preparation_.joinable()) pixels_en_preparation_.join();
}

std::optional<gfx::Image> Platform::vue_fenetre(int w, int h, const gfx::Image* deja) {
#ifdef __EMSCRIPTEN__
    // The canvas's pixels are the browser's: the frame is drawn apart.
    (void)w, (void)h, (void)deja;
    return std::nullopt;
#endif
    attendre_pixels();
    SDL_Surface* f = SDL_GetWindowSurface(window_);
    // Only where the top byte is ignored (X11's usual window format): a
    // surface whose alpha counts (Wayland's) gets the copy, which makes it opaque.
    const bool format = f && f->pixels && !SDL_MUSTLOCK(f) && f->pitch % 4 == 0 &&
                        f->format->format == SDL_PIXELFORMAT_RGB888;
    if (!format) return std::nullopt;
    const Cadrage c = cadrage(f->w, f->h, w, h);
    if (c.echelle != 1) return std::nullopt;
    const int pas = f->pitch / 4;
    gfx::Pixel* p = static_cast<gfx::Pixel*>(f->pixels) + std::size_t(c.y) * pas + c.x;
    if (deja && deja->est_vue() && deja->data() == p && deja->stride() == pas) return *deja;
    remplir_bandes(f, c, bandes_);  // once: nothing else draws there
    pixels_en_preparation_ = gfx::preparer_pages_en_fond(f->pixels, std::size_t(f->pitch) * f->h);
    return gfx::Image::vue(p, w, h, pas);
}

gfx::Image Platform::surface_initiale(int w, int h) {
    if (std::optional<gfx::Image> v = vue_fenetre(w, h, nullptr)) return std::move(*v);
    return gfx::Image(w, h, gfx::pack(core::COULEUR_FOND));
}

void Platform::lier_surface(SceneManager& manager) {
    gfx::Image& s = manager.surface;
    const int w = s.width(), h = s.height();
    if (std::optional<gfx::Image> v = vue_fenetre(w, h, &s)) {
        if (v->data() == s.data() && s.est_vue()) return;
        s = std::move(*v);
        manager.surface_remplacee();
    } else if (s.est_vue()) {
        s = gfx::Image(w, h, gfx::pack(core::COULEUR_FOND));
        manager.surface_remplacee();
    }
}

void Platform::present(const gfx::Image& frame, const std::optional<std::vector<gfx::Rect>>& zones) {
#ifdef __EMSCRIPTEN__
    int fen_w = 0, fen_h = 0;
    SDL_GetWindowSizeInPixels(window_, &fen_w, &fen_h);
    const Cadrage c = cadrage(fen_w, fen_h, frame.width(), frame.height());
    page::montrer(frame, c.x, c.y, zones ? &*zones : nullptr, bandes_);
    return;
#endif
    attendre_pixels();
    SDL_Surface* fenetre = SDL_GetWindowSurface(window_);
    if (!fenetre) return;
    if (frame.est_vue()) {
        if (!zones) {
            SDL_UpdateWindowSurface(window_);
            return;
        }
        if (zones->empty()) return;
        const Cadrage c = cadrage(fenetre->w, fenetre->h, frame.width(), frame.height());
        std::vector<SDL_Rect> r;
        for (const gfx::Rect& z : *zones) r.push_back({z.x + c.x, z.y + c.y, z.w, z.h});
        SDL_UpdateWindowSurfaceRects(window_, r.data(), int(r.size()));
        return;
    }
    // The frame as an SDL surface, without a copy; its alpha is opaque and
    // ignored, so that it shares the window's 32-bit format.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<gfx::Pixel*>(frame.data()), frame.width(),
                                                            frame.height(), 32, frame.width() * 4,
                                                            SDL_PIXELFORMAT_RGB888);
    if (!image) return;
    const Cadrage cadre = cadrage(fenetre->w, fenetre->h, frame.width(), frame.height());
    SDL_Rect cible{cadre.x, cadre.y, cadre.w, cadre.h};
    remplir_bandes(fenetre, cadre, bandes_);
    if (cadre.echelle == 1)
        SDL_BlitSurface(image, nullptr, fenetre, &cible);
    else if (fenetre->format->format == SDL_PIXELFORMAT_RGB888)
        // A window between two sizes: the last frame, scaled, until the next one.
        SDL_SoftStretchLinear(image, nullptr, fenetre, &cible);
    else
        SDL_BlitScaled(image, nullptr, fenetre, &cible);
    SDL_FreeSurface(image);
    SDL_UpdateWindowSurface(window_);
}

Cadrage cadrage(int fen_w, int fen_h, int w, int h) {
    Cadrage c;
    // A frame that fits is shown pixel for pixel; only a larger one shrinks.
    c.echelle = std::min({1.0, double(fen_w) / w, double(fen_h) / h});
    c.w = std::max(1, int(w * c.echelle));
    c.h = std::max(1, int(h * c.echelle));
    c.x = (fen_w - c.w) / 2;
    c.y = (fen_h - c.h) / 2;
    return c;
}

int Cadrage::vers_logique_x(int v) const { return int(std::floor((v - x) / echelle)); }
int Cadrage::vers_logique_y(int v) const { return int(std::floor((v - y) / echelle)); }

CommandeFenetre commande_fenetre(const SDL_Event& e, bool plein_ecran, bool echap_pris) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return CommandeFenetre::Aucune;
    if (e.key.keysym.sym == SDLK_F11) return plein_ecran ? CommandeFenetre::Fenetre : CommandeFenetre::PleinEcran;
    if (e.key.keysym.sym == SDLK_ESCAPE && plein_ecran && !echap_pris) return CommandeFenetre::Fenetre;
    return CommandeFenetre::Aucune;
}

void Platform::plein_ecran(bool oui) {
#ifdef __EMSCRIPTEN__
    // The browser's full screen, asked for; plein_ecran_ follows what the
    // browser does (see tour).
    page::plein_ecran(oui);
    return;
#endif
    attendre_pixels();
    if (SDL_SetWindowFullscreen(window_, oui ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) plein_ecran_ = oui;
}

Taille taille_image(int fen_w, int fen_h, bool presentation, bool bande) {
    if (presentation) return {std::max(1, fen_w), std::max(1, fen_h)};
    const auto hauteur = [&](int w) { return core::reglages(w).FENETRE_HAUTEUR + (bande ? core::bande_fenetre(w) : 0); };
    int w = std::max(1, std::min(fen_w, int(fen_h / (9.0 / 16.0 + (bande ? 40.0 / 1536.0 : 0.0)))));
    while (w > 1 && hauteur(w) > fen_h) --w;
    return {w, std::max(1, hauteur(w))};
}

double Platform::pixels_par_point() const {
    int pw = 0, ph = 0, w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 && pw > 0 ? double(pw) / w : 1.0;
}

void Platform::vers_logique(SDL_Event& e) const {
    int fen_w = w_, fen_h = h_;
    SDL_GetWindowSizeInPixels(window_, &fen_w, &fen_h);
    const Cadrage cadre = cadrage(fen_w, fen_h, w_, h_);
    // The pointer comes in the window's points: in pixels first (a browser
    // on a high-density screen has two or more to a point).
    const double r = pixels_par_point();
    const auto px = [r](Sint32 v) { return int(std::floor(v * r)); };
    if (e.type == SDL_MOUSEMOTION) {
        e.motion.x = cadre.vers_logique_x(px(e.motion.x));
        e.motion.y = cadre.vers_logique_y(px(e.motion.y));
    } else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        e.button.x = cadre.vers_logique_x(px(e.button.x));
        e.button.y = cadre.vers_logique_y(px(e.button.y));
    }
}

void Platform::suivre_presentation(const SceneManager& manager) {
    if (manager.presentation() == presentation_) return;
    presentation_ = manager.presentation();
    int fen_w = 0, fen_h = 0;
    SDL_GetWindowSizeInPixels(window_, &fen_w, &fen_h);
    if (presentation_) {
        plein_ecran_avant_ = plein_ecran_;
        fenetre_avant_ = {fen_w, fen_h};
#ifndef __EMSCRIPTEN__
        // The screen's size, awaited. Not in a browser: its screen is not
        // always the full screen it gives the page, which is laid out when
        // that comes.
        SDL_DisplayMode ecran;
        if (!plein_ecran_ && SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &ecran) == 0) {
            attendue_ = Taille{ecran.w, ecran.h};
            attendue_jusqua_ = SDL_GetTicks() + 1000;
        }
#endif
        if (!plein_ecran_) plein_ecran(true);
        // No pointer over the class's picture until the mouse moves.
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    if (!plein_ecran_avant_) {
        plein_ecran(false);
        attendue_ = fenetre_avant_;
        attendue_jusqua_ = SDL_GetTicks() + 1000;
    }
}

Platform::Tour Platform::tour(SceneManager& manager) {
#ifdef __EMSCRIPTEN__
    // The browser leaves its full screen by itself (Escape, its own key,
    // its own button): a presentation ends with it.
    const bool etait = plein_ecran_;
    plein_ecran_ = page::en_plein_ecran();
    if (etait && !plein_ecran_ && presentation_ && manager.presentation()) manager.basculer_presentation();
    page::modifications(manager.lecon().modifiee());
    page::suivre_densite();
#endif
    batch_.clear();
    int points_w = 0, points_h = 0;
    SDL_GetWindowSize(window_, &points_w, &points_h);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        appui_long_.suivre(e, SDL_GetTicks(), points_w, points_h);
        // A new size makes the window a new surface, maybe where the old
        // one was: the frame is not drawn before it is bound again.
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && manager.surface.est_vue()) {
            attendre_pixels();
            manager.surface = gfx::Image();
            manager.surface_remplacee();
        }
        if (e.type == SDL_WINDOWEVENT) tout_montrer_ = true;
        // A presentation is full screen while it lasts: F11 is not heard.
        const CommandeFenetre c = manager.presentation() ? CommandeFenetre::Aucune
                                                         : commande_fenetre(e, plein_ecran_, manager.echap_pris());
        if (c != CommandeFenetre::Aucune) {
            plein_ecran(c == CommandeFenetre::PleinEcran);
            if (c == CommandeFenetre::PleinEcran) manager.annoncer_plein_ecran(widgets::input().ticks);
            continue;
        }
#ifdef __EMSCRIPTEN__
        // Closing is the browser's (its tab, its window): Ctrl+Q and Ctrl+W
        // would leave a page with nothing in it.
        if (e.type == SDL_KEYDOWN && (e.key.keysym.mod & KMOD_CTRL) &&
            (e.key.keysym.sym == SDLK_q || e.key.keysym.sym == SDLK_w))
            continue;
#endif
        if (e.type == SDL_MOUSEMOTION && manager.presentation()) SDL_ShowCursor(SDL_ENABLE);
        vers_logique(e);
        batch_.push_back(e);
    }
    for (SDL_Event& clic : appui_long_.echus(SDL_GetTicks())) {
        vers_logique(clic);
        batch_.push_back(clic);
    }
    widgets::InputState& in = widgets::input();
    in.ticks = SDL_GetTicks();
    in.ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
    const bool encore = manager.dispatch(batch_);
    // A dropped file's name is SDL's to free once read.
    for (SDL_Event& d : batch_)
        if (d.type == SDL_DROPFILE || d.type == SDL_DROPTEXT) SDL_free(d.drop.file);
    if (!encore) return Tour::Fini;
    suivre_presentation(manager);
    // The picture follows the window: laid out again at its largest
    // 16:9 part (its whole in a presentation) whenever that changes.
    int fen_w = 0, fen_h = 0;
    SDL_GetWindowSizeInPixels(window_, &fen_w, &fen_h);
    if (attendue_) {
        if ((attendue_->w == fen_w && attendue_->h == fen_h) || SDL_GetTicks() > attendue_jusqua_)
            attendue_.reset();
        else {
            fen_w = attendue_->w;
            fen_h = attendue_->h;
        }
    }
    const Taille t = taille_image(fen_w, fen_h, manager.presentation(), manager.avec_bande());
    if (fen_w > 0 && fen_h > 0 && manager.dispose_pour(t.w, t.h) && manager.surface.width() == 0) {
        // The window's new surface, the picture's size unchanged.
        manager.surface = surface_initiale(t.w, t.h);
        manager.surface_remplacee();
    } else if (fen_w > 0 && fen_h > 0 && !manager.dispose_pour(t.w, t.h)) {
        std::optional<gfx::Image> pixels = vue_fenetre(t.w, t.h, nullptr);
        manager.redimensionner(t.w, t.h, std::move(pixels));
        w_ = t.w;
        h_ = t.h;
        // The pointer stands elsewhere on the new layout though it did
        // not move: a motion where it is now brings what follows it (the
        // readout, a hover) to its new place on the next frame.
        if (SDL_GetMouseFocus() == window_ && !manager.presentation()) {
            SDL_Event m{};
            m.type = SDL_MOUSEMOTION;
            m.motion.windowID = SDL_GetWindowID(window_);
            SDL_GetMouseState(&m.motion.x, &m.motion.y);
            SDL_PushEvent(&m);
        }
    }
    lier_surface(manager);
    // A blank screen is black from edge to edge.
    const core::Couleur bandes = manager.ecran_noir() ? core::Couleur{0, 0, 0} : core::COULEUR_FOND;
    if (bandes.r != bandes_.r || bandes.g != bandes_.g || bandes.b != bandes_.b) {
        bandes_ = bandes;
#ifndef __EMSCRIPTEN__
        if (SDL_Surface* f = SDL_GetWindowSurface(window_))
            remplir_bandes(f, cadrage(f->w, f->h, manager.surface.width(), manager.surface.height()), bandes_);
#endif
        tout_montrer_ = true;
    }
    in.ticks = SDL_GetTicks();
    // A still scene is neither drawn nor presented again: at rest the
    // program only waits for events.
    if (manager.frame_a_redessiner(in.ticks)) {
        manager.frame();
        present(manager.surface, tout_montrer_ ? std::nullopt : manager.zones_dessinees());
        tout_montrer_ = false;
        gfx::end_text_frame();
    }
    // The pages not built yet, one a turn while nobody acts, from the
    // first frame on: no wait for them then.
    if (batch_.empty() && manager.preparer_suivante()) return Tour::Enchainer;
    return Tour::Attendre;
}

void Platform::run(SceneManager& manager, int fps) {
    // The whole window goes to the display at first and after anything that
    // happened to the window (shown, exposed, resized, moved to another
    // screen); else only what the frame changed.
    tout_montrer_ = true;
    attendre_pixels();
#ifdef __EMSCRIPTEN__
    // A turn at each of the browser's frames; the page keeps running when
    // this returns (main does not end). An error no page could catch stops
    // the program with its message in the page.
    (void)fps;
    // Ctrl+S's picture cannot stay in the page's memory: it is downloaded.
    manager.offrir_fichiers([](const std::string& chemin) { return page::telecharger(chemin); });
    static std::pair<Platform*, SceneManager*> boucle;
    boucle = {this, &manager};
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto* b = static_cast<std::pair<Platform*, SceneManager*>*>(arg);
            try {
                if (b->first->tour(*b->second) != Tour::Fini) return;
                emscripten_cancel_main_loop();
                page::arret("");
            } catch (const std::exception& e) {
                emscripten_cancel_main_loop();
                page::arret(core::trf("Poutrix ne peut pas continuer. {}", {e.what()}));
            }
        },
        &boucle, 0, 1);
#else
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 periode = freq / Uint64(fps);
    Uint64 echeance = SDL_GetPerformanceCounter();
    for (;;) {
        const Tour t = tour(manager);
        if (t == Tour::Fini) return;
        if (t == Tour::Enchainer) {
            echeance = SDL_GetPerformanceCounter();
            continue;
        }
        // Sleep until the next frame is due; a late frame resets the schedule
        // instead of rushing to catch up.
        echeance += periode;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < echeance)
            SDL_Delay(Uint32((echeance - now) * 1000 / freq));
        else
            echeance = now;
    }
#endif
}

void report_startup_error(const std::string& cause) {
    const std::string message = core::trf("Poutrix ne peut pas démarrer. {}", {cause});
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
#ifdef __EMSCRIPTEN__
    page::arret(message);
    return;
#endif
    // Without a display the box cannot show, and the call returns at once.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Poutrix", message.c_str(), nullptr);
}

}  // namespace app
