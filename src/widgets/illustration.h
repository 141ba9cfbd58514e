// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "gfx/image.h"

namespace widgets {

// A required picture of Logo_illustrations, scaled smoothly by unit_pixel
// (or at its own size). Throws gfx::ResourceError naming the file.
gfx::Image load_illustration(const std::string& file, bool scaled = true);
// The same for a picture at any path. Both decode and scale a picture once
// per path and unit, and hand out copies.
gfx::Image load_picture(const std::string& path, bool scaled = true);
// Once every scene holds its pictures, the decoded copies are of no more
// use: dropping them gives their memory back.
void drop_picture_cache();

}  // namespace widgets
