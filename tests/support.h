// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers to drive widgets and scenes with synthetic events.
#include <SDL_events.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/langue.h"
#include "gfx/image.h"
#include "gfx/number_format.h"
#include "gfx/text.h"
#include "widgets/curseur.h"
#include "widgets/input_state.h"
#include "widgets/navigator.h"

namespace test {

inline SDL_Event press(int x, int y, int button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = Uint8(button);
    e.button.x = x;
    e.button.y = y;
    return e;
}
inline SDL_Event release(int x, int y, int button = SDL_BUTTON_LEFT) {
    SDL_Event e = press(x, y, button);
    e.type = SDL_MOUSEBUTTONUP;
    return e;
}
inline SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
inline SDL_Event wheel() {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    return e;
}
inline SDL_Event key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
}
// A key pressed with its modifiers (a held key repeats); a digit carries
// its scancode, as SDL sends it.
inline SDL_Event touche(SDL_Keycode k, Uint16 mod = KMOD_NONE, bool repete = false) {
    SDL_Event e = key(k);
    e.key.keysym.mod = mod;
    e.key.repeat = repete;
    if (k >= SDLK_0 && k <= SDLK_9)
        e.key.keysym.scancode = k == SDLK_0 ? SDL_SCANCODE_0 : SDL_Scancode(SDL_SCANCODE_1 + (k - SDLK_1));
    return e;
}
inline SDL_Event text(const std::string& t) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    t.copy(e.text.text, sizeof(e.text.text) - 1);
    return e;
}
inline SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// Types a value into a slider's entry as a user does: a right press on its
// handle, the prefilled text erased, the digits, Enter; the scene routes it.
template <class Scene>
void taper_valeur(Scene& scene, widgets::Curseur& s, const std::string& valeur) {
    scene.handle_event(press(s._poignee_x(), int(s._rail_y()), SDL_BUTTON_RIGHT));
    while (!s.texte_saisie().empty()) scene.handle_event(key(SDLK_BACKSPACE));
    for (char c : valeur) scene.handle_event(text(std::string(1, c)));
    scene.handle_event(key(SDLK_RETURN));
}

// The texts a scene draws, with where their top-left corners went (on the
// image they were drawn on: the frame, or a graph's HR image) and their
// font's size (pixels on that image).
struct Texte {
    std::string t;
    int x, y;
    int taille = 0;
};
class TextesVus {
public:
    TextesVus() {
        gfx::set_text_observer([this](const std::string& t, int x, int y, const gfx::Font& f, const gfx::Rect&) { textes.push_back({t, x, y, f.size}); });
    }
    ~TextesVus() { gfx::set_text_observer(nullptr); }
    const Texte* texte(const std::string& t) const {
        for (const Texte& x : textes)
            if (x.t == t) return &x;
        return nullptr;
    }
    std::vector<Texte> textes;
};

// Records the scenes asked for instead of switching.
struct Journal : widgets::Navigator {
    std::vector<std::string> cles;
    void go_to(const std::string& nom) override { cles.push_back(nom); }
};

// The program in a language, as it starts in a desktop whose LANG asks for
// it: its catalogue, its numbers' typography, and no text drawn before kept.
inline core::Langue parler(core::Langue l) {
    unsetenv("LANGUAGE");
    setenv("LANG", l == core::Langue::Anglais ? "en_GB.UTF-8" : "fr_FR.UTF-8", 1);
    const core::Langue prise = core::init_langue(std::string(POUTRIX_BINARY_DIR) + "/locale");
    gfx::choisir_typographie(prise == core::Langue::Anglais ? gfx::Typographie::Anglaise : gfx::Typographie::Francaise);
    gfx::vider_polices();
    return prise;
}

// The world as widgets read it: pointer, Ctrl and clock.
inline void set_input(int mx, int my, bool ctrl = false, Uint32 ticks = 10000) {
    auto& in = widgets::input();
    in.mouse_x = mx;
    in.mouse_y = my;
    in.ctrl = ctrl;
    in.ticks = ticks;
}

}  // namespace test
