// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which control holds the pointer or the keys, once for the whole program,
// as the focus says where the keyboard stands:
//
//   field   | set by                                 | cleared by
//   glisse  | a left press on a slider (its drag)     | the left release; the slider's end
//   saisie  | a slider's entry opening                | the entry closing; another opening
//           |                                         | (which concludes it first); its end
//
// A slider asks here whether it is dragged or its entry open: two sliders can
// never both hold the pointer, nor two entries the keys.
namespace widgets {

class Curseur;

struct Actif {
    Curseur* glisse = nullptr;
    Curseur* saisie = nullptr;
};

Actif& actif();

}  // namespace widgets
