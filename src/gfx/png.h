#pragma once
#include <stdexcept>
#include <string>

#include "gfx/image.h"

namespace gfx {

// A required picture that is missing or cannot be decoded.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Loads a PNG with its alpha channel; throws ResourceError naming the file.
Image load_png(const std::string& path);

// Writes a PNG; throws std::runtime_error on failure.
void save_png(const Image& img, const std::string& path);

}  // namespace gfx
