#include "app/platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <vector>

#include "core/config.h"
#include "gfx/text.h"
#include "widgets/input_state.h"

namespace app {

Platform::Platform() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw PlatformError(std::string("Poutrix : aucun affichage disponible (") + SDL_GetError() + ").");
    if (TTF_Init() != 0) throw PlatformError(std::string("Poutrix : SDL_ttf ne démarre pas (") + TTF_GetError() + ").");
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        throw PlatformError(std::string("Poutrix : SDL_image ne lit pas le PNG (") + IMG_GetError() + ").");
}

Platform::~Platform() {
    gfx::shutdown_text();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

int Platform::desktop_width() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        throw PlatformError(std::string("Poutrix : aucun écran trouvé (") + SDL_GetError() + ").");
    return mode.w;
}

std::string Platform::program_dir() const {
    char* p = SDL_GetBasePath();
    if (!p) return "";
    std::string dir = p;
    SDL_free(p);
    return dir;
}

void Platform::open_window(int w, int h, const char* title) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!window_) throw PlatformError(std::string("Poutrix : la fenêtre ne s'ouvre pas (") + SDL_GetError() + ").");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw PlatformError(std::string("Poutrix : aucun rendu possible (") + SDL_GetError() + ").");
    // Mouse events then arrive in logical coordinates whatever the window's size.
    SDL_RenderSetLogicalSize(renderer_, w, h);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) throw PlatformError(std::string("Poutrix : texture impossible (") + SDL_GetError() + ").");
    SDL_SetWindowMinimumSize(window_, w / 4, h / 4);
}

void Platform::present(const gfx::Image& frame) {
    SDL_UpdateTexture(texture_, nullptr, frame.data(), frame.width() * 4);
    // Bars around the picture when the window has other proportions: the page colour.
    SDL_SetRenderDrawColor(renderer_, Uint8(core::COULEUR_FOND.r), Uint8(core::COULEUR_FOND.g), Uint8(core::COULEUR_FOND.b), 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void Platform::run(SceneManager& manager, int fps) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 periode = freq / Uint64(fps);
    Uint64 echeance = SDL_GetPerformanceCounter();
    std::vector<SDL_Event> batch;
    for (;;) {
        batch.clear();
        SDL_Event e;
        while (SDL_PollEvent(&e)) batch.push_back(e);
        widgets::InputState& in = widgets::input();
        in.ticks = SDL_GetTicks();
        in.ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
        if (!manager.dispatch(batch)) return;
        in.ticks = SDL_GetTicks();
        // A still scene is neither drawn nor presented again: at rest the
        // program only waits for events.
        if (manager.frame_a_redessiner(in.ticks)) {
            manager.frame();
            present(manager.surface);
            gfx::end_text_frame();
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
}

void report_startup_error(const std::string& cause) {
    const std::string message = "Poutrix ne peut pas démarrer. " + cause;
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Poutrix", message.c_str(), nullptr);
}

}  // namespace app
