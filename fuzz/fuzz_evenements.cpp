// SPDX-License-Identifier: GPL-3.0-or-later
// Each input is a session: fresh scenes, its bytes decoded into event
// batches, a frame after each, and the invariants checked after every frame.
// A broken invariant aborts, so the fuzzer keeps the input that broke it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "banc_flux.h"
#include "gfx/text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0 || TTF_Init() != 0) std::abort();
    IMG_Init(IMG_INIT_PNG);
    core::init_settings(640, POUTRIX_SOURCE_DIR);
    gfx::init_text();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::BancFlux banc(640);
    const std::string ecart = banc.session(data, size);
    if (!ecart.empty()) {
        std::fprintf(stderr, "broken invariant: %s\n", ecart.c_str());
        std::abort();
    }
    return 0;
}
