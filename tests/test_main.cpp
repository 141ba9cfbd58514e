// SPDX-License-Identifier: GPL-3.0-or-later
// Every test runs headless: SDL's dummy video driver, the real fonts and pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "core/config.h"
#include "gfx/text.h"

namespace {
class Media : public ::testing::Environment {
public:
    void SetUp() override {
        // The final zero keeps a driver already set in the environment. SDL reads the variable
        // while initialising video, so it must be set before SDL_Init.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        IMG_Init(IMG_INIT_PNG);
        core::init_settings(1920, POUTRIX_SOURCE_DIR);
        gfx::init_text();
    }
    void TearDown() override {
        // Text goes first: a font may not be closed once TTF_Quit has run.
        gfx::shutdown_text();
        TTF_Quit();
        SDL_Quit();
    }
};
}  // namespace

// GoogleTest takes ownership of the registered environment and deletes it itself.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Media);
    return RUN_ALL_TESTS();
}
