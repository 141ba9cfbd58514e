#pragma once
#include <string>

#include "gfx/image.h"

namespace widgets {

// A required picture of Logo_illustrations, scaled smoothly by unit_pixel
// (or at its own size). Throws gfx::ResourceError naming the file.
gfx::Image load_illustration(const std::string& file, bool scaled = true);

}  // namespace widgets
