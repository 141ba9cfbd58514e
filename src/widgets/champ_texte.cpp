// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/champ_texte.h"

#include <SDL_clipboard.h>
#include <SDL_stdinc.h>

#include "core/config.h"
#include "gfx/raster.h"
#include "widgets/input_state.h"

namespace widgets {

// Edits one line of UTF-8 text from SDL events and draws it. ouvrir loads a proposed text and
// marks it chosen; handle_event then filters what is typed or pasted through longueur_utf8, holds
// it to the cap with caracteres, and reports when Enter or Escape closes the field. Insertion and
// deletion both happen at the end of the text, by whole characters, which is the end that draw
// keeps in view.
std::size_t longueur_utf8(const std::string& t, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) return 1;
    const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    // Checked before the following bytes are read: a lone 0xC3 as the last byte announces two
    // bytes, passes the end and gives 0.
    if (n == 0 || i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return 0;
    // No overlong form, no surrogate, nothing past U+10FFFF.
    const unsigned char d = static_cast<unsigned char>(t[i + 1]);
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d > 0x8F)) return 0;
    return n;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so "é", stored as C3 A9, counts
// once. The text is expected to be well formed.
std::size_t caracteres(const std::string& t) {
    std::size_t n = 0;
    for (const char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

void ChampTexte::ouvrir(const std::string& texte) {
    texte_ = texte;
    ouvert_ = true;
    choisi_ = !texte.empty();
}

ChampTexte::Issue ChampTexte::handle_event(const SDL_Event& e) {
    if (!ouvert_) return Issue::Aucune;
    // Ctrl+V pastes the clipboard's text as if typed (its line ends dropped).
    const bool coller = e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL);
    if (e.type == SDL_TEXTINPUT || coller) {
        std::string t;
        if (coller) {
            char* presse_papiers = SDL_GetClipboardText();
            t = presse_papiers ? presse_papiers : "";
            // SDL hands over ownership of the clipboard string; it is released once its content
            // has been copied into t.
            SDL_free(presse_papiers);
            if (t.empty()) return Issue::Aucune;
        } else {
            t = e.text.text;
        }
        // Cleared before the loop, so that the cap is counted from an empty text and not from the
        // one being replaced.
        if (choisi_) texte_.clear();
        choisi_ = false;
        // Whole, well-formed UTF-8 characters only: a stray byte is dropped,
        // as are control characters.
        for (std::size_t i = 0; i < t.size();) {
            const std::size_t n = longueur_utf8(t, i);
            if (n == 0) {
                ++i;
                continue;
            }
            const unsigned char c = static_cast<unsigned char>(t[i]);
            if (!(c < 0x20 || c == 0x7F) && caracteres(texte_) < max_) texte_ += t.substr(i, n);
            i += n;
        }
        return Issue::Aucune;
    }
    if (e.type != SDL_KEYDOWN) return Issue::Aucune;
    switch (e.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            ouvert_ = false;
            return Issue::Validee;
        case SDLK_ESCAPE:
            ouvert_ = false;
            return Issue::Annulee;
        case SDLK_BACKSPACE:
            if (choisi_) texte_.clear();
            choisi_ = false;
            // Pops continuation bytes until a lead or ASCII byte has gone: for "é", A9 and then
            // C3. A chosen text is already empty here, so the loop does nothing.
            while (!texte_.empty()) {
                const unsigned char c = static_cast<unsigned char>(texte_.back());
                texte_.pop_back();
                if ((c & 0xC0) != 0x80) break;
            }
            return Issue::Aucune;
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_HOME:
        case SDLK_END:
            choisi_ = false;
            return Issue::Aucune;
        default:
            return Issue::Aucune;
    }
}

void ChampTexte::draw(gfx::Image& surface, const gfx::Rect& r, const gfx::Font& police) const {
    const double u = core::u();
    const gfx::Font f{police.size, police.bold, true};  // what is typed shows as typed
    gfx::fill_rect(surface, r, core::palette::BLANC);
    gfx::stroke_rounded_rect(surface, r, plein() ? core::palette::FERMER : core::palette::BORDURE_ACTIVE, int(3 * u),
                             std::max(1, int(2 * u)));
    const bool caret = input().ticks % 800 < 400;
    const int place = r.w - int(16 * u);
    // The end of a long text, where the typing goes.
    std::string montre = texte_;
    // The caret's width is included in the measure, so that it fits after the last character. If
    // place is too small for even the caret, the loop ends on an empty string.
    while (!montre.empty() && gfx::text_size(f, montre + "|").x > place) {
        std::size_t i = 1;
        while (i < montre.size() && (static_cast<unsigned char>(montre[i]) & 0xC0) == 0x80) ++i;
        // Erases the whole leading character, since cutting inside one would leave stray bytes to
        // measure and draw.
        montre.erase(0, i);
    }
    const int y = r.y + (r.h - gfx::text_size(f, "Ag").y) / 2;
    if (choisi_)
        gfx::fill_rect(surface, gfx::Rect(r.x + int(6 * u), y, gfx::text_size(f, montre).x + int(4 * u), gfx::text_size(f, "Ag").y),
                       core::palette::BOUTON_ACTIF);
    gfx::draw_text(surface, f, montre, r.x + int(8 * u), y, core::palette::TEXTE);
    if (caret) gfx::draw_text(surface, f, "|", r.x + int(8 * u) + gfx::text_size(f, montre).x, y, core::palette::TEXTE);
}

}  // namespace widgets
