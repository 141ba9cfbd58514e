// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support.h"
#include "gfx/text.h"
#include "scenes/commun/etiquettes.h"
#include "widgets/actif.h"
#include "widgets/curseur.h"

using namespace widgets;
using namespace test;

namespace {

// These tests drive sliders as a scene would, with synthetic SDL events, and read back the value,
// the drag and the typed entry. The fixture sets the pointer, the Ctrl state and the clock, which
// are shared by every slider, so a test that depends on time moves the clock between its presses.
// Left presses and motion set the value directly. A right press opens an entry whose text reaches
// the value only once it is concluded. Rail positions convert linearly: x = 250 on the rail from
// 50 to 450 is half of the range, 2550.
class Slider : public ::testing::Test {
protected:
    void SetUp() override { set_input(-1, -1, false, 10000); }
    // Range 100 to 5000 on a 400-pixel rail from x = 50.
    Curseur c{{"Longueur", 100, 5000, 2500, 0.8, "mm"}, {50, 20}, 400};
    int rail_y() const { return int(c._rail_y()); }
    void at(Uint32 ticks, bool ctrl = false) { set_input(-1, -1, ctrl, ticks); }
    void type(const std::string& s) {
        // Each byte goes as its own text event, so a character of several bytes must be sent whole
        // through text() instead.
        for (char ch : s) c.handle_event(text(std::string(1, ch)));
    }
    // Works on a closed or an already open entry, and leaves the value alone. The ASSERT leaves
    // only this helper, not the test that called it.
    void open_erased() {
        c.handle_event(press(c._rail_rect().x + 10, rail_y(), SDL_BUTTON_RIGHT));
        ASSERT_TRUE(c.saisie_ouverte());
        while (!c.texte_saisie().empty()) c.handle_event(key(SDLK_BACKSPACE));
    }
};

TEST_F(Slider, DragFollowsThePointerAndHoldsTheRangeBeyondTheRail) {
    c.handle_event(press(250, rail_y()));
    EXPECT_TRUE(c.glisse());
    EXPECT_DOUBLE_EQ(c.valeur, 100 + 0.5 * 4900) << "the handle jumps to the press";
    c.handle_event(motion(50, rail_y() + 80));
    EXPECT_DOUBLE_EQ(c.valeur, 100);
    c.handle_event(motion(450, rail_y() - 80));
    EXPECT_DOUBLE_EQ(c.valeur, 5000);
    c.handle_event(motion(40, rail_y()));
    EXPECT_DOUBLE_EQ(c.valeur, 100);
    c.handle_event(motion(460, rail_y()));
    EXPECT_DOUBLE_EQ(c.valeur, 5000);
    // The release ends the drag wherever it happens, and its own position leaves the value at
    // 5000.
    c.handle_event(release(0, 0));
    EXPECT_FALSE(c.glisse());
    c.handle_event(motion(250, rail_y()));
    EXPECT_DOUBLE_EQ(c.valeur, 5000) << "no drag after release";
}

TEST_F(Slider, RailAnswersOnlyWithinItsBand) {
    // x = 400 lies well within the rail's span of 50 to 450, so only the height decides here.
    const gfx::Rect r = c._rail_rect();
    c.handle_event(press(400, r.y - 3));
    c.handle_event(press(400, r.bottom() + 2));
    EXPECT_DOUBLE_EQ(c.valeur, 2500);
    EXPECT_FALSE(c.glisse());
}

TEST_F(Slider, DoubleClickResetsAndCtrlDoubleClickPresets) {
    c.handle_event(press(100, rail_y()));
    at(10300);
    // The presses are 300 pixels apart, so the time between them makes the double click, not their
    // place. The first had moved the value to 712.5.
    c.handle_event(press(400, rail_y()));
    EXPECT_DOUBLE_EQ(c.valeur, 2500) << "second press 300 ms later resets";
    EXPECT_FALSE(c.glisse());

    // A gap of 9.7 seconds makes the next press a first one again. With val_max at 2000 the preset
    // gives 0.8 × 2000 = 1600; taken over the range from 100 it would be 1620.
    at(20000);
    c.val_max = 2000;
    c.handle_event(press(100, rail_y()));
    at(20200, true);
    c.handle_event(press(100, rail_y()));
    EXPECT_DOUBLE_EQ(c.valeur, 1600) << "0,8 of val_max";

    // With neither a starting value nor a preset, both resets fall back on (10 + 200) / 2 = 105.
    Curseur sans{{"Hauteur", 10, 200}, {50, 200}, 400};
    at(30000);
    sans.handle_event(press(60, int(sans._rail_y())));
    at(30100, true);
    sans.handle_event(press(60, int(sans._rail_y())));
    EXPECT_DOUBLE_EQ(sans.valeur, 105) << "no preset: the middle of the range";
}

TEST_F(Slider, CtrlPressStartsADragWithoutJumping) {
    at(10000, true);
    // A plain press here would set 100 + 10 / 400 × 4900 = 222.5. The motion that follows reads
    // the pointer's absolute place, so 250 gives 2550, whatever the offset from the press.
    c.handle_event(press(60, rail_y()));
    EXPECT_DOUBLE_EQ(c.valeur, 2500);
    EXPECT_TRUE(c.glisse());
    c.handle_event(motion(250, rail_y()));
    EXPECT_DOUBLE_EQ(c.valeur, 2550);
}

TEST_F(Slider, PopupOpensPrefilledAndChosenSoThatTypingReplacesIt) {
    c.handle_event(press(c._poignee_x(), rail_y(), SDL_BUTTON_RIGHT));
    EXPECT_TRUE(c.saisie_ouverte());
    EXPECT_EQ(c.texte_saisie(), "2500");
    EXPECT_TRUE(c.saisie_choisie());
    type("1234");
    EXPECT_EQ(c.texte_saisie(), "1234");
    // Typing has not touched the value, so the refill finds 2500 again and drops 1234.
    c.handle_event(press(c._popup_rect().x + 5, c._popup_rect().y + 5, SDL_BUTTON_RIGHT));
    EXPECT_EQ(c.texte_saisie(), "2500") << "a right press refills it from the value";
    EXPECT_TRUE(c.saisie_choisie());
}

// The open entry's range hint: inside the keyboard's ring, which goes round
// it, and readable on the parameters' panel as on the page.
TEST_F(Slider, TheRangeHintStandsInsideTheRingAndReads) {
    // Measured while closed, to show below that the ring grows downwards once the hint appears.
    const gfx::Rect ferme = c._rect_focus();
    c.ouvrir_saisie();
    const gfx::Rect h = c._rect_indice(), f = c._rect_focus();
    EXPECT_TRUE(h.x >= f.x && h.y >= f.y && h.right() <= f.right() && h.bottom() <= f.bottom());
    EXPECT_GT(f.bottom(), ferme.bottom());
    for (const core::Couleur fond : {core::palette::FOND_PARAMS, core::palette::FOND_PAGE})
        EXPECT_GE(scenes::contraste(Curseur::COULEUR_POPUP_HINT, fond), 4.5);
}

// Keys then typed text from the entry as it opens on 2500: where the caret
// goes, what each key erases, what the typing gives.
TEST_F(Slider, TheCaretMovesAndErasesAsInAnyEntry) {
    struct Cas {
        std::vector<SDL_Keycode> touches;
        const char* tape;
        const char* attendu;
    };
    // On opening, the whole text is chosen: Left drops the choice and goes to the start, Right to
    // the end. Home, Right, Delete puts the caret after the 2 and erases the 5, leaving 200; the 7
    // then goes in at the caret, giving 2700.
    const Cas cas[] = {
        {{}, "7", "7"},
        {{SDLK_BACKSPACE}, "9", "9"},
        {{SDLK_DELETE}, "", ""},
        {{SDLK_RIGHT}, "1", "25001"},
        {{SDLK_END}, "1", "25001"},
        {{SDLK_LEFT}, "1", "12500"},
        {{SDLK_HOME}, "-", "-2500"},
        {{SDLK_HOME, SDLK_RIGHT, SDLK_DELETE}, "7", "2700"},
        {{SDLK_END, SDLK_LEFT, SDLK_BACKSPACE}, "", "250"},
        {{SDLK_END, SDLK_LEFT, SDLK_LEFT}, ",5", "25,500"},
        {{SDLK_END}, "-", "2500"},  // a sign leads or is not typed
        {{SDLK_HOME, SDLK_LEFT, SDLK_BACKSPACE}, "", "2500"},  // nothing before the start
        {{SDLK_END, SDLK_RIGHT, SDLK_DELETE}, "", "2500"},  // nor after the end
    };
    for (const Cas& k : cas) {
        // Closing drops the text without concluding it, so each case reopens on 2500, chosen
        // afresh.
        c.fermer_saisie();
        c.ouvrir_saisie();
        for (const SDL_Keycode t : k.touches) c.handle_event(key(t));
        type(k.tape);
        EXPECT_EQ(c.texte_saisie(), k.attendu) << k.tape;
        EXPECT_LE(c.caret_saisie(), c.texte_saisie().size());
    }
    c.fermer_saisie();
    c.ouvrir_saisie("-25", false);
    c.handle_event(key(SDLK_HOME));
    type("4");
    EXPECT_EQ(c.texte_saisie(), "-25") << "no digit before the sign";
}

TEST_F(Slider, EntryRulesForMinusPointAndComma) {
    open_erased();
    type("--");
    EXPECT_EQ(c.texte_saisie(), "-");
    open_erased();
    type("5-");
    EXPECT_EQ(c.texte_saisie(), "5");
    open_erased();
    // The second comma is dropped alone and the digit after it still counts.
    type("1,2,3");
    EXPECT_EQ(c.texte_saisie(), "1,23");
    open_erased();
    // The ² arrives here as two separate bytes, neither of which is accepted.
    type("7a²b");
    c.handle_event(text("\xD9\xA3"));  // Arabic-Indic three: not a digit here
    EXPECT_EQ(c.texte_saisie(), "7");
}

TEST_F(Slider, ValidationReadsCommaClampsAndRefusesNonNumbers) {
    Curseur d{{"Position", 0, 1000}, {50, 200}, 400};
    d.handle_event(press(60, int(d._rail_y()), SDL_BUTTON_RIGHT));
    while (!d.texte_saisie().empty()) d.handle_event(key(SDLK_BACKSPACE));
    for (const char* ch : {"1", "2", ",", "5"}) d.handle_event(text(ch));
    EXPECT_EQ(d.texte_saisie(), "12,5");
    d.handle_event(key(SDLK_RETURN));
    EXPECT_FALSE(d.saisie_ouverte());
    EXPECT_DOUBLE_EQ(d.valeur, 12.5);

    open_erased();
    // A number out of range is no error: it is brought to the nearest bound and the entry closes.
    type("99999");
    c.handle_event(key(SDLK_KP_ENTER));
    EXPECT_DOUBLE_EQ(c.valeur, 5000);

    // Texts that hold no number keep the entry open and marked, so the next turn erases an entry
    // that is still open. Shift types nothing, yet it clears the mark.
    for (const char* bad : {"", "-", ".", "-."}) {
        open_erased();
        type(bad);
        c.handle_event(key(SDLK_RETURN));
        EXPECT_TRUE(c.saisie_ouverte()) << "'" << bad << "'";
        EXPECT_TRUE(c.saisie_invalide());
        c.handle_event(key(SDLK_LSHIFT));
        EXPECT_FALSE(c.saisie_invalide()) << "any key press clears the mark";
    }
}

TEST_F(Slider, EscapeAndAPressOutsideCloseWithoutChange) {
    open_erased();
    type("42");
    c.handle_event(key(SDLK_ESCAPE));
    EXPECT_FALSE(c.saisie_ouverte());
    EXPECT_DOUBLE_EQ(c.valeur, 2500);

    open_erased();
    // Had 42 been concluded, the value would have become 100, the minimum. A press outside
    // therefore abandons the entry, whereas opening another slider's entry concludes it.
    type("42");
    c.handle_event(press(5, 5));
    EXPECT_FALSE(c.saisie_ouverte());
    EXPECT_DOUBLE_EQ(c.valeur, 2500);
    c.handle_event(key(SDLK_4));
    EXPECT_EQ(c.texte_saisie(), "") << "keys are ignored while closed";
}

// One entry holds the keys, even for sliders that no scene hands events to:
// opening a second concludes the first (its number kept, within the range),
// and a slider that ends gives the keys back.
TEST_F(Slider, OneEntryAtATimeWhoeverOpensIt) {
    // Held by pointer so that it can be destroyed in mid-test while its entry is open.
    auto d = std::make_unique<Curseur>(widgets::DescriptionCurseur{"Position", 0, 1000, 500}, gfx::PointF{50, 200}, 400);
    c.handle_event(press(c._poignee_x(), rail_y(), SDL_BUTTON_RIGHT));
    type("9999");
    d->handle_event(press(d->_poignee_x(), int(d->_rail_y()), SDL_BUTTON_RIGHT));
    EXPECT_FALSE(c.saisie_ouverte());
    EXPECT_DOUBLE_EQ(c.valeur, 5000) << "9999 concluded, held within the range";
    // Both sliders receive the same event, and only the one whose entry is open takes it.
    for (Curseur* s : {&c, d.get()}) s->handle_event(text("1"));
    EXPECT_EQ(c.texte_saisie(), "");
    EXPECT_EQ(d->texte_saisie(), "1");
    d.reset();
    EXPECT_EQ(widgets::actif().saisie, nullptr);
}

TEST_F(Slider, DisplayRoundsHalvesToEvenAndTheHandleMayLeaveTheRail) {
    gfx::Image img(600, 120, gfx::pack(255, 255, 255));
    c.valeur = 6000;  // a scene lowered val_max under the value
    c.draw(img);
    // 5900 / 4900 × 400 truncates to 481, so the handle stands at x = 531, 81 pixels past the
    // rail's end but still inside the 600-pixel image.
    EXPECT_EQ(c._poignee_x(), 50 + int((6000.0 - 100) / 4900 * 400));
    EXPECT_NE(img.at(c._poignee_x(), rail_y()), gfx::pack(255, 255, 255));
    c.valeur = 13.5;
    c.ouvrir_saisie();
    EXPECT_EQ(c.texte_saisie(), "14");
}

}  // namespace

namespace {

TEST_F(Slider, AHeldKeyCannotGrowTheEntryPastWhatAValueNeeds) {
    open_erased();
    type("-12345678901234567890");
    // The limit of 12 characters counts the sign. What comes beyond it is refused, and the text
    // already there stays.
    EXPECT_EQ(c.texte_saisie(), "-12345678901");
    EXPECT_EQ(c.texte_saisie().size(), Curseur::LONGUEUR_SAISIE_MAX);
    c.handle_event(key(SDLK_BACKSPACE));
    type("9");
    EXPECT_EQ(c.texte_saisie(), "-12345678909") << "erasing makes room again";
}

TEST(Texts, NoTextEndsTheProgramAndTheCacheStaysWithinItsBound) {
    // A single space in a one-pixel font has no width at all.
    for (const char* t : {" ", "|", "", "\u00a0"}) EXPECT_NO_THROW(gfx::render_text(gfx::Font{1, false}, t, {0, 0, 0}));
    // Long labels in a large font, ten new ones a frame: within the frames a
    // text is kept for, they would hold hundreds of megabytes.
    for (int i = 0; i < 800; ++i) {
        gfx::render_text(gfx::Font{96, true}, "Texte de cache numéro " + std::to_string(i), {0, 0, 0});
        if (i % 10 == 9) gfx::end_text_frame();
        // Checked after each text, so also in the middle of a frame, with 8 MiB allowed above the
        // bound.
        ASSERT_LE(gfx::text_cache_bytes(), gfx::TEXTES_OCTETS_MAX + (8u << 20)) << i;
    }
}

}  // namespace
