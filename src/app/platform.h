// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window and its frame loop: the only code that talks to SDL's video,
// event queue and clock.
#include <stdexcept>
#include <string>

#include "app/scene_manager.h"
#include "gfx/image.h"

struct SDL_Window;
union SDL_Event;

namespace app {

// No display, or the media layer would not start.
struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a frame of w × h goes in a window of fen_w × fen_h: scaled with its
// proportions kept and centred, bars on the two other sides.
struct Cadrage {
    double echelle = 1;
    int x = 0, y = 0, w = 0, h = 0;
    // A point of the window, in the frame's pixels.
    int vers_logique_x(int v) const;
    int vers_logique_y(int v) const;
};
Cadrage cadrage(int fen_w, int fen_h, int w, int h);

// What a key does to the window: F11 switches between the window and full
// screen; Escape leaves full screen when no entry is open (an open entry
// takes its Escape to cancel the typing). Such a key goes no further.
enum class CommandeFenetre { Aucune, PleinEcran, Fenetre };
CommandeFenetre commande_fenetre(const SDL_Event& e, bool plein_ecran, bool saisie_ouverte);

class Platform {
public:
    Platform();  // initialises video, events, timer, text and PNG loading
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    int desktop_width() const;
    std::string program_dir() const;
    // Window of the logical size, resizable, presented scaled with its proportions kept.
    void open_window(int w, int h, const char* title);
    // Copies the frame into the window's own surface (no GPU path: on the
    // machines and X servers the program meets, the plain copy is the fastest
    // and loads no OpenGL driver), scaled and centred when the window has
    // another size.
    void present(const gfx::Image& frame);
    // Mouse events in window pixels, turned into the frame's logical pixels
    // through the window's present size (full screen included).
    void vers_logique(SDL_Event& e) const;
    // Desktop full screen (the frame scaled and centred), or the window again.
    void plein_ecran(bool oui);
    // Runs the frame loop until a quit request.
    void run(SceneManager& manager, int fps);

private:
    SDL_Window* window_ = nullptr;
    int w_ = 0, h_ = 0;  // logical size
    bool plein_ecran_ = false;
};


// Tells the user that the program cannot start, and why: the line
// "Poutrix ne peut pas démarrer. <cause>" on the standard error and in a
// message box.
void report_startup_error(const std::string& cause);

}  // namespace app
