// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where images cross over to SDL surfaces.
#include "gfx/image.h"

struct SDL_Surface;

namespace gfx {

// Copies any SDL surface into an image (converted to 32-bit ARGB).
Image image_from_surface(SDL_Surface* surf);

// A new SDL surface holding a copy of the image; the caller frees it.
SDL_Surface* surface_from_image(const Image& img);

}  // namespace gfx
