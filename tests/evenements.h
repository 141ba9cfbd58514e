// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns bytes into batches of input events, as a room of students could
// produce them: presses and releases of any button anywhere (outside the
// window too), drags, motion, the wheel, keys with and without Ctrl, Shift
// or Alt (the keyboard's focus, its controls and the shortcuts), typed
// text of any characters, window events (new sizes among them), files
// dropped on the window (lessons, good and bad), fingers on a touch screen
// (touches, moves, lifts: one held still is a right click), and clicks on
// the menu's tiles.
// The random-stream test feeds it seeded random bytes, the fuzzer its inputs.
#include <SDL_events.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace test {

class Decodeur {
public:
    // `depots`: the files a drop may bring (a copy of each: the program may
    // save over a lesson it opened).
    Decodeur(const std::uint8_t* data, std::size_t n, int largeur, int hauteur, std::vector<std::string> depots = {})
        : d_(data), n_(n), w_(largeur), h_(hauteur), depots_(std::move(depots)) {}

    bool fini() const { return i_ >= n_; }
    // The next batch of 1 to 16 events, and the milliseconds that pass
    // before it: under 190 mostly, now and then a rest of 0.6 to 1.5 s, long
    // enough for a control's name to show.
    std::vector<SDL_Event> lot(std::uint32_t& delai) {
        std::vector<SDL_Event> v;
        delai = octet() % 200;
        if (delai >= 190) delai = 600 + (delai - 190) * 100;
        const int n = 1 + octet() % 16;
        for (int k = 0; k < n && !fini(); ++k) v.push_back(evenement());
        return v;
    }

private:
    std::uint8_t octet() { return i_ < n_ ? d_[i_++] : 0; }
    int entier(int max) { return int((octet() << 8 | octet()) % std::uint32_t(max)); }
    // A coordinate, now and then outside the window.
    int coord(int taille) { return entier(taille + 80) - 40; }

    SDL_Event evenement() {
        SDL_Event e{};
        switch (octet() % 13) {
            case 0:
            case 1: {  // a press, then often its release elsewhere: a drag
                e.type = octet() % 3 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.button = std::uint8_t(1 + octet() % 3);
                e.button.x = coord(w_);
                e.button.y = coord(h_);
                break;
            }
            case 2:
            case 3:
            case 4:
                e.type = SDL_MOUSEMOTION;
                e.motion.x = coord(w_);
                e.motion.y = coord(h_);
                break;
            case 5:
                e.type = SDL_MOUSEWHEEL;
                e.wheel.y = octet() % 2 ? 1 : -1;
                break;
            case 6: {
                // Every key the program answers but the quitting ones
                // (Ctrl+Q, Ctrl+W), with any modifiers, now and then held.
                static const SDL_Keycode touches[] = {
                    SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_a,    SDLK_5,     SDLK_LCTRL,
                    SDLK_TAB,    SDLK_LEFT,     SDLK_RIGHT,  SDLK_UP,        SDLK_DOWN, SDLK_PAGEUP, SDLK_PAGEDOWN,
                    SDLK_HOME,   SDLK_END,      SDLK_SPACE,  SDLK_F1,        SDLK_0,    SDLK_1,     SDLK_4,
                    SDLK_KP_3,   SDLK_b,        SDLK_PERIOD, SDLK_F5,        SDLK_INSERT, SDLK_l,    SDLK_o,
                    SDLK_s,      SDLK_v,        SDLK_DELETE};
                constexpr int n = sizeof(touches) / sizeof(touches[0]);
                static const Uint16 mods[] = {KMOD_NONE, KMOD_LCTRL, KMOD_LSHIFT, KMOD_LALT, KMOD_RCTRL | KMOD_LSHIFT};
                e.type = octet() % 4 ? SDL_KEYDOWN : SDL_KEYUP;
                e.key.keysym.sym = touches[octet() % n];
                if (e.key.keysym.sym >= SDLK_0 && e.key.keysym.sym <= SDLK_9)
                    e.key.keysym.scancode = e.key.keysym.sym == SDLK_0
                                                ? SDL_SCANCODE_0
                                                : SDL_Scancode(SDL_SCANCODE_1 + (e.key.keysym.sym - SDLK_1));
                e.key.keysym.mod = mods[octet() % 5];
                e.key.repeat = octet() % 8 == 0;
                break;
            }
            case 7:
            case 8: {
                static const char* textes[] = {"0", "1", "5", "9", "-", ".", ",", "a", "Z", "é", "²", "٣",
                                               "漢", "12345678901234567890", "-.,", " ", "\xff"};
                e.type = SDL_TEXTINPUT;
                const std::string t = textes[octet() % 17];
                t.copy(e.text.text, sizeof(e.text.text) - 1);
                break;
            }
            case 9: {
                static const Uint8 fenetre[] = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                                                SDL_WINDOWEVENT_LEAVE, SDL_WINDOWEVENT_MINIMIZED,
                                                SDL_WINDOWEVENT_RESTORED};
                e.type = SDL_WINDOWEVENT;
                // Now and then a new size, from the smallest window to a large
                // one: the picture is laid out again at it.
                if (octet() % 32 == 0) {
                    e.window.event = SDL_WINDOWEVENT_RESIZED;
                    e.window.data1 = 320 + entier(1400);
                    e.window.data2 = 200 + entier(900);
                } else if (octet() % 16 == 0 && !depots_.empty()) {
                    // A file dropped: one of the given.
                    e = SDL_Event{};
                    e.type = SDL_DROPFILE;
                    e.drop.file = depots_[octet() % depots_.size()].data();
                } else {
                    e.window.event = fenetre[octet() % 5];
                    e.window.data1 = entier(5000);
                    e.window.data2 = entier(5000);
                }
                break;
            }
            case 11: {  // a finger, and SDL's left button where it is
                static const Uint32 doigt[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
                e.type = doigt[octet() % 3];
                e.tfinger.fingerId = 1 + octet() % 2;
                e.tfinger.x = octet() / 255.0f;
                e.tfinger.y = octet() / 255.0f;
                break;
            }
            default: {  // a click on the menu's column: now and then a scene changes
                e.type = SDL_MOUSEBUTTONDOWN;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = int(w_ * 0.1);
                e.button.y = entier(h_);
                break;
            }
        }
        return e;
    }

    const std::uint8_t* d_;
    std::size_t n_, i_ = 0;
    int w_, h_;
    std::vector<std::string> depots_;
};

}  // namespace test
