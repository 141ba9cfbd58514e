// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window and its frame loop: the only code that talks to SDL's video,
// event queue and clock.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/appui_long.h"
#include "app/scene_manager.h"
#include "gfx/image.h"

struct SDL_Window;
union SDL_Event;

namespace app {

// No display, or the media layer would not start.
struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a frame of w × h goes in a window of fen_w × fen_h: centred, pixel
// for pixel when it fits (bars on the sides it leaves), else shrunk with its
// proportions kept.
struct Cadrage {
    double echelle = 1;
    int x = 0, y = 0, w = 0, h = 0;
    // A point of the window, in the frame's pixels.
    int vers_logique_x(int v) const;
    int vers_logique_y(int v) const;
};
Cadrage cadrage(int fen_w, int fen_h, int w, int h);

// The picture a window of fen_w × fen_h shows: its largest 16:9 part (with
// the lesson's band under it when asked), or the whole window in a
// presentation.
struct Taille {
    int w, h;
    bool operator==(const Taille&) const = default;
};
Taille taille_image(int fen_w, int fen_h, bool presentation = false, bool bande = false);

// What a key does to the window: F11 switches between the window and full
// screen; Escape leaves full screen unless the page takes it (an open entry
// to cancel the typing, a panel or window to close). Such a key goes no further.
enum class CommandeFenetre { Aucune, PleinEcran, Fenetre };
CommandeFenetre commande_fenetre(const SDL_Event& e, bool plein_ecran, bool echap_pris);

// The room a window manager's frame takes round a window: its title bar
// above, a border each side (pixels, generous for the usual themes).
inline constexpr int HAUTEUR_BARRE_TITRE = 40, LARGEUR_BORDS = 8;
// The first window's width for a wanted one, with its frame inside a usable
// area of utile_w × utile_h: 16:9, so on an ultra-wide screen the height decides.
int largeur_fenetre(int largeur, int utile_w, int utile_h);

class Platform {
public:
    Platform();  // initialises video, events, timer, text and PNG loading
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    int desktop_width() const;
    // The first window's width for a wanted one: no wider than the desktop's
    // usable part, and short enough at 16:9 to fit its height.
    int largeur_initiale(int largeur) const;
    // The folder the program is in; SDL answers it before it starts, so that
    // the language is taken before anything can fail.
    static std::string program_dir();
    // A resizable window of that size; the picture is drawn at the window's
    // own size (see run).
    void open_window(int w, int h, const char* title);
    // Shows the frame: drawn in the window's own surface already (see
    // lier_surface), or copied into it (no GPU path: on the machines and X
    // servers the program meets, the plain copy is the fastest and loads no
    // OpenGL driver), centred between bars.
    // `zones`, when given, are the only parts that changed since the last
    // frame shown: the window's own pixels are then sent to the display
    // there only.
    void present(const gfx::Image& frame, const std::optional<std::vector<gfx::Rect>>& zones = std::nullopt);
    // Points the manager's surface at the window's own pixels when the
    // picture fits them pixel for pixel, in the 32-bit format whose top byte
    // is ignored (the picture's alpha then does not matter): frames are then drawn where they are shown, with no
    // second buffer and no copy. Otherwise (a window between two sizes,
    // another format) the surface is a buffer of its own that present copies.
    void lier_surface(SceneManager& manager);
    // The picture's first surface, w × h: the window's own pixels when they
    // can be drawn into (see lier_surface), else a buffer in the page colour.
    // The window's pixels are the ones shown: no buffer is made to be dropped
    // at the first frame.
    gfx::Image surface_initiale(int w, int h);
    // Mouse events in window pixels, turned into the frame's logical pixels
    // through the window's present size (full screen included).
    void vers_logique(SDL_Event& e) const;
    // Desktop full screen, or the window again; the picture is then laid out
    // again at the new size.
    void plein_ecran(bool oui);
    // Runs the frame loop until a quit request. The picture is laid out at
    // the window's largest 16:9 part whenever the window's size changes, at
    // the whole screen in a presentation (full screen while it lasts).
    // In a browser the loop is the browser's: a turn at each of its frames,
    // and this returns at once.
    void run(SceneManager& manager, int fps);

private:
    // One turn of the loop: the events, the layout, the frame if it must be
    // drawn. Then the loop waits for the next frame, or goes on at once to
    // build a page not built yet, or ends.
    enum class Tour { Fini, Attendre, Enchainer };
    Tour tour(SceneManager& manager);
    std::vector<SDL_Event> batch_;
    bool tout_montrer_ = true;  // the whole window to the display at the next frame
    AppuiLong appui_long_;
    // The window's pixels to one of its points (more than one in a browser
    // on a high-density screen; one on the desktop).
    double pixels_par_point() const;
    // The window's pixels as a w × h picture centred in it, the bars around
    // it filled, when frames can be drawn straight into them.
    // `deja` is the surface bound now: kept as it is when it is that view.
    std::optional<gfx::Image> vue_fenetre(int w, int h, const gfx::Image* deja);
    // Waits for the window's pixels to be ready: before anything writes them
    // or lets SDL replace them.
    void attendre_pixels();
    SDL_Window* window_ = nullptr;
    std::thread pixels_en_preparation_;
    int w_ = 0, h_ = 0;  // the picture's size
    // The colour of the bars the picture leaves at the window's sides.
    core::Couleur bandes_ = core::COULEUR_FOND;
    bool plein_ecran_ = false;
    // The presentation as the window follows it: whether in force, whether
    // the window was full screen before it and its size then.
    bool presentation_ = false, plein_ecran_avant_ = false;
    Taille fenetre_avant_{0, 0};
    // The window's size a mode change asked for, taken for its own until
    // the window has it (or for a second at most): the picture is laid out
    // once, at that size, not first at the size the window leaves.
    std::optional<Taille> attendue_;
    std::uint32_t attendue_jusqua_ = 0;
    // Follows the manager into or out of its presentation.
    void suivre_presentation(const SceneManager& manager);
};


// Tells the user that the program cannot start, and why: the line
// "Poutrix ne peut pas démarrer. <cause>" on the standard error and in a
// message box.
void report_startup_error(const std::string& cause);

}  // namespace app
