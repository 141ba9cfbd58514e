// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line text entry: what typing, Backspace, the arrows, Enter and
// Escape leave in it.
#include <gtest/gtest.h>

#include <SDL_clipboard.h>

#include "support.h"
#include "widgets/champ_texte.h"

using namespace test;
using widgets::ChampTexte;

// Each row opens a fresh field on a proposal, feeds it events and compares the text left. The
// stray bytes are an invalid 0xFF, a two-byte sequence cut short and an encoded surrogate. Each is
// dropped while the valid letters around it stay.
TEST(ChampTexte, TypingReplacesTheProposedTextThenAddsToItUpToItsCap) {
    const struct {
        const char* propose;
        std::vector<SDL_Event> touches;
        const char* attendu;
    } cas[] = {
        {"lecon", {text("cours")}, "cours"},                                      // the proposal chosen
        {"lecon", {key(SDLK_END), text("-2")}, "lecon-2"},                        // kept
        {"lecon", {key(SDLK_BACKSPACE), text("é")}, "é"},                        // cleared
        {"", {text("flèche"), key(SDLK_BACKSPACE), key(SDLK_BACKSPACE)}, "flèc"},  // whole characters go
        {"", {text("a\tb\x7f" "c")}, "abc"},                                       // no control characters
        {"", {text("\xff" "a\xc3" "b\xed\xa0\x80" "c")}, "abc"},                    // nor stray bytes
        {"", {text("漢字"), text("€")}, "漢字€"},
        {"", {text("0123456789"), text("ABC")}, "0123456789"},                   // the cap, in characters
    };
    for (const auto& c : cas) {
        ChampTexte champ(10);
        champ.ouvrir(c.propose);
        // Typing and editing keys report Aucune even when their input is refused. Only Enter and
        // Escape give another result.
        for (const SDL_Event& e : c.touches) EXPECT_EQ(champ.handle_event(e), ChampTexte::Issue::Aucune);
        EXPECT_EQ(champ.texte(), c.attendu) << c.propose;
        EXPECT_TRUE(champ.ouvert());
    }
    ChampTexte champ;
    champ.ouvrir("x");
    EXPECT_EQ(champ.handle_event(key(SDLK_KP_ENTER)), ChampTexte::Issue::Validee);
    EXPECT_FALSE(champ.ouvert());
    EXPECT_EQ(champ.handle_event(text("y")), ChampTexte::Issue::Aucune) << "closed, it hears nothing";
    // Validating closes the field but keeps its text, so the caller can still read it afterwards.
    EXPECT_EQ(champ.texte(), "x");
    champ.ouvrir("x");
    EXPECT_EQ(champ.handle_event(key(SDLK_ESCAPE)), ChampTexte::Issue::Annulee);
    // Counts characters, not bytes: this string is 2 + 3 + 1 = 6 bytes in UTF-8.
    EXPECT_EQ(widgets::caracteres("é漢a"), 3u);
}

TEST(ChampTexte, CtrlVPastesTheClipboardAsTyped) {
    SDL_Event v = key(SDLK_v);
    // Ctrl is carried by the event itself, not by the shared input state.
    v.key.keysym.mod = KMOD_LCTRL;
    ASSERT_EQ(SDL_SetClipboardText("Flèche\nsur deux lignes"), 0) << SDL_GetError();
    ChampTexte champ(20);
    champ.ouvrir("proposé");
    champ.handle_event(v);
    // Without its line end the clipboard text has 6 + 15 = 21 characters, so the cap of 20 cuts
    // the final "s".
    EXPECT_EQ(champ.texte(), "Flèchesur deux ligne") << "the proposal replaced, the line end dropped, the cap kept";
}
