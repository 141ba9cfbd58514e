// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line text entry: a lesson's title, a caption, a file's name.
//
//   state  | typed text           | Backspace            | Enter      | Escape
//   closed | (nothing: the owner opens it)
//   chosen | replaces the whole text | clears it          | -> closed, validated | -> closed, cancelled
//   open   | appended, to the cap | last character goes  | -> closed, validated | -> closed, cancelled
//
// Ctrl+V types the clipboard's text.
// It opens "chosen" (its text highlighted, as a desktop's fields do): the
// first typing replaces the text proposed. An arrow key keeps it instead.
#include <SDL_events.h>

#include <cstddef>
#include <string>

#include "gfx/image.h"
#include "gfx/text.h"

namespace widgets {

std::size_t caracteres(const std::string& texte);

class ChampTexte {
public:
    enum class Issue { Aucune, Validee, Annulee };

    explicit ChampTexte(std::size_t caracteres_max = 120) : max_(caracteres_max) {}

    void ouvrir(const std::string& texte);
    void fermer() { ouvert_ = false; }
    bool ouvert() const { return ouvert_; }
    const std::string& texte() const { return texte_; }
    // Whether it holds as many characters as it takes: its border then turns red.
    bool plein() const { return caracteres(texte_) >= max_; }
    // What a key or typed text did; the field closes on Enter and Escape.
    Issue handle_event(const SDL_Event& e);
    // The field in r: its text (the end of it when too long) and a blinking caret.
    void draw(gfx::Image& surface, const gfx::Rect& r, const gfx::Font& f) const;

private:
    std::size_t max_;
    std::string texte_;
    bool ouvert_ = false, choisi_ = false;
};

// The bytes of the well-formed UTF-8 character at t[i]; 0 when there is none.
std::size_t longueur_utf8(const std::string& t, std::size_t i);
// The number of characters of a UTF-8 text.
std::size_t caracteres(const std::string& texte);

}  // namespace widgets
