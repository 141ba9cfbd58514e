// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/sdl_bridge.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>

namespace gfx {

// Copies pixels both ways between SDL surfaces and images, row by row because a surface's pitch
// may exceed four bytes times its width; either way the surface is locked around the copy, and
// std::runtime_error carries SDL's message when SDL returns no surface.
Image image_from_surface(SDL_Surface* surf) {
    // A surface in the image's own format (rendered texts) is read as it is.
    const bool meme_format = surf->format->format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* conv = meme_format ? surf : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!conv) throw std::runtime_error(SDL_GetError());
    Image img(conv->w, conv->h);
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y)
        std::memcpy(img.row(y), static_cast<const char*>(conv->pixels) + std::size_t(y) * conv->pitch,
                    std::size_t(conv->w) * 4);
    SDL_UnlockSurface(conv);
    // Without a conversion conv is surf itself, which stays the caller's to free.
    if (!meme_format) SDL_FreeSurface(conv);
    return img;
}

SDL_Surface* surface_from_image(const Image& img) {
    // The same ARGB8888 layout that image_from_surface reads, so rows are copied byte for byte,
    // alpha included.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width(), img.height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw std::runtime_error(SDL_GetError());
    SDL_LockSurface(s);
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(static_cast<char*>(s->pixels) + std::size_t(y) * s->pitch, img.row(y), std::size_t(img.width()) * 4);
    SDL_UnlockSurface(s);
    return s;
}

}  // namespace gfx
