// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The band under the picture while a lesson is open: the view's caption on
// the left, large enough for the class; the lesson's title and the view's
// number ("Flèche et longueur — 3 / 7") on the right, discreet.
#include <string>

#include "gfx/image.h"
#include "lecons/lecon_ouverte.h"

namespace app {

// The two texts, as drawn: the caption (maybe empty) and the lesson's place.
struct TextesBandeau {
    std::string legende, repere;
    bool operator==(const TextesBandeau&) const = default;
};
TextesBandeau textes_bandeau(const lecons::LeconOuverte& lecon);

void dessiner_bandeau(gfx::Image& surface, const gfx::Rect& r, const TextesBandeau& textes);

}  // namespace app
