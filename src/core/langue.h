// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's language: French, the language its texts are written in, or
// the language of a catalogue the desktop asks for (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), through gettext. Only the messages follow the
// desktop: numbers are written by gfx/number_format, and C's own number
// reading keeps its point.
#include <initializer_list>
#include <string>
#include <string_view>

namespace core {

enum class Langue { Francais, Anglais };

// Binds the catalogues of `dossier` (<dossier>/<language>/LC_MESSAGES/poutrix.mo)
// and takes the language the desktop asks for, French when there is no
// catalogue for it. Returns it.
Langue init_langue(const std::string& dossier);
Langue langue();

// A text of the program, in the language in force ("" stays "").
const char* tr(const char* francais);
// A sentence with values: the model translated, then each "{}" replaced,
// in order, by the next value. A whole sentence is one text of the
// catalogue, so that each language puts the values where it writes them.
std::string trf(const char* modele, std::initializer_list<std::string_view> valeurs);

}  // namespace core

// Marks a text for the catalogue where it is not translated at once (a table).
#define N_(texte) texte
