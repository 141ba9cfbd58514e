// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "gfx/image.h"
#include "gfx/resource_error.h"

namespace gfx {

// Loads a PNG with its alpha channel; throws ResourceError naming the file.
Image load_png(const std::string& path);

// Writes a PNG. Throws std::system_error with the system's error number when
// the file cannot be opened or written (a full disk included), and
// std::runtime_error when the picture cannot be encoded.
void save_png(const Image& img, const std::string& path);

}  // namespace gfx
