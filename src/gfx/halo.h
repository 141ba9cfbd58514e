// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The halo under a label: its glyphs' coverage spread by r pixels, each
// pixel taking the largest alpha within a disc of radius r round it
// (dx² + dy² ≤ r² + r), in the halo's colour.
#include "gfx/image.h"

namespace gfx {

// An image r pixels larger than the glyphs on each side. The disc is taken
// a row at a time: the largest alpha over a run of each width a row of the
// disc has, which grows by one pixel a side from the last width's.
Image halo(const Image& glyphes, int r, Couleur couleur);
// The same, pixel by pixel over the whole disc: what the fast one must equal.
Image halo_reference(const Image& glyphes, int r, Couleur couleur);

}  // namespace gfx
