// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

#include "core/langue.h"
#include "gfx/sdl_bridge.h"

namespace gfx {

Image load_png(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw ResourceError(core::trf("Image introuvable : {}", {path}));
    if (std::filesystem::file_size(path, ec) == 0) throw ResourceError(core::trf("Image vide : {}", {path}));
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        // SDL_image says "Out of memory" when the picture's pixels cannot be
        // allocated: that is the user's machine, not a damaged file.
        const std::string why = IMG_GetError();
        if (why == "Out of memory") throw ResourceError(core::trf("Mémoire insuffisante pour l'image : {}", {path}));
        throw ResourceError(core::trf("Image illisible : {} ({})", {path, why}));
    }
    try {
        Image img = image_from_surface(s);
        SDL_FreeSurface(s);
        return img;
    } catch (const std::bad_alloc&) {
        SDL_FreeSurface(s);
        throw ResourceError(core::trf("Mémoire insuffisante pour l'image : {}", {path}));
    }
}

namespace {
// An SDL stream that appends what is written to a byte vector.
std::size_t ajouter(SDL_RWops* rw, const void* p, std::size_t taille, std::size_t n) {
    auto* octets = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    const auto* debut = static_cast<const unsigned char*>(p);
    octets->insert(octets->end(), debut, debut + taille * n);
    return n;
}
Sint64 sans_taille(SDL_RWops*) { return -1; }
Sint64 sans_deplacement(SDL_RWops*, Sint64, int) { return -1; }
std::size_t sans_lecture(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }
int fermer(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}
}  // namespace

void save_png(const Image& img, const std::string& path) {
    // Encoded in memory first: SDL_image does not report a failed write, and
    // a full disk must be an error, not a cut picture.
    std::vector<unsigned char> octets;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) throw std::bad_alloc();
    rw->size = sans_taille;
    rw->seek = sans_deplacement;
    rw->read = sans_lecture;
    rw->write = ajouter;
    rw->close = fermer;
    rw->hidden.unknown.data1 = &octets;
    SDL_Surface* s = surface_from_image(img);
    const int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    if (rc != 0 || octets.empty()) throw std::runtime_error("Encodage PNG impossible : " + path + " (" + IMG_GetError() + ")");

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::system_error(errno, std::generic_category(), "Écriture impossible : " + path);
    bool ecrit = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size() && std::fflush(f) == 0;
    int erreur = ecrit ? 0 : errno;
    if (std::fclose(f) != 0 && ecrit) {
        ecrit = false;
        erreur = errno;
    }
    if (!ecrit) throw std::system_error(erreur, std::generic_category(), "Écriture impossible : " + path);
}

}  // namespace gfx
