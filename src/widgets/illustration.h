// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "gfx/image.h"

namespace widgets {

// A required picture of Logo_illustrations, scaled smoothly by unit_pixel
// (or at its own size). Throws gfx::ResourceError naming the file.
gfx::Image load_illustration(const std::string& file, bool scaled = true);
// The same for a picture at any path. Both decode a picture once per path
// and scale it once per unit, and hand out copies.
gfx::Image load_picture(const std::string& path, bool scaled = true);
// A picture of Logo_illustrations that one page alone shows, scaled by
// unit_pixel: made from the decoded original and handed over, no scaled copy
// kept.
gfx::Image load_illustration_seule(const std::string& file);
// Once every scene holds its pictures, the scaled copies are of no more use
// until the next size: dropping them gives their memory back. The decoded
// originals stay, to be scaled to the next size.
void drop_picture_cache();
// The decoded originals too.
void drop_originals();

}  // namespace widgets
