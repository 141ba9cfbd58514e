// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "gfx/image.h"
#include "gfx/resource_error.h"

namespace gfx {

// Loads a PNG with its alpha channel; throws ResourceError naming the file.
Image load_png(const std::string& path);

// Writes a PNG; throws std::runtime_error on failure.
void save_png(const Image& img, const std::string& path);

}  // namespace gfx
