// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's language: French, the language its texts are written in, or
// the language of a catalogue the desktop asks for (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, read as gettext reads them; in a browser, LANG is the
// browser's language). Only the messages follow the
// desktop: numbers are written by gfx/number_format, and C's own number
// reading keeps its point.
#include <initializer_list>
#include <string>
#include <string_view>

namespace core {

enum class Langue { Francais, Anglais };

// Binds the catalogues of `dossier` (<dossier>/<language>/LC_MESSAGES/poutrix.mo)
// and takes the language the desktop asks for, French when there is no
// catalogue for it or when its catalogue is not whole. Returns it.
Langue init_langue(const std::string& dossier);
Langue langue();

// A text of the program, in the language in force ("" stays "").
const char* tr(const char* francais);
// Each "{}" of the model replaced, in order, by the next value. Inline, so
// that a library that does not link the program's core (the lessons' reader)
// fills its sentences the same way.
inline std::string remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
    std::string out;
    auto v = valeurs.begin();
    std::size_t debut = 0;
    for (std::size_t i = modele.find("{}"); i != std::string_view::npos; i = modele.find("{}", debut)) {
        out += modele.substr(debut, i - debut);
        if (v != valeurs.end()) out += *v++;
        debut = i + 2;
    }
    return out += modele.substr(debut);
}

// A sentence with values: the model translated, then each "{}" replaced,
// in order, by the next value. A whole sentence is one text of the
// catalogue, so that each language puts the values where it writes them.
std::string trf(const char* modele, std::initializer_list<std::string_view> valeurs);

}  // namespace core

// Marks a text for the catalogue where it is not translated at once (a table).
#define N_(texte) texte
