// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "gfx/sdl_bridge.h"

namespace gfx {

Image load_png(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw ResourceError("Image introuvable : " + path);
    if (std::filesystem::file_size(path, ec) == 0) throw ResourceError("Image vide : " + path);
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        // SDL_image says "Out of memory" when the picture's pixels cannot be
        // allocated: that is the user's machine, not a damaged file.
        const std::string why = IMG_GetError();
        if (why == "Out of memory") throw ResourceError("Mémoire insuffisante pour l'image : " + path);
        throw ResourceError("Image illisible : " + path + " (" + why + ")");
    }
    try {
        Image img = image_from_surface(s);
        SDL_FreeSurface(s);
        return img;
    } catch (const std::bad_alloc&) {
        SDL_FreeSurface(s);
        throw ResourceError("Mémoire insuffisante pour l'image : " + path);
    }
}

void save_png(const Image& img, const std::string& path) {
    SDL_Surface* s = surface_from_image(img);
    const int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("Écriture impossible : " + path + " (" + IMG_GetError() + ")");
}

}  // namespace gfx
