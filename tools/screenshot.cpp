// Draws one scene headless, as the window would show it on a desktop of the
// given width, and writes the frame as a PNG:
//   screenshot <scene key>[-detail|-comparaison] <desktop width> <out.png>
// For comparing frames before and after a change, and for the README's pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/config.h"
#include "gfx/png.h"
#include "gfx/text.h"
#include "scenes/bi_encastree/bi_enc.h"
#include "scenes/bi_rotulee/bi_rot.h"
#include "scenes/console/console.h"
#include "scenes/page_accueil.h"
#include "scenes/section/section.h"
#include "widgets/navigator.h"

namespace {
struct SansNavigation : widgets::Navigator {
    void go_to(const std::string&) override {}
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <scene> <desktop width> <out.png>\n", argv[0]);
        return 2;
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    core::init_settings(std::atoi(argv[2]), POUTRIX_SOURCE_DIR);
    gfx::init_text();
    SansNavigation nav;
    const std::string cle = argv[1];
    std::unique_ptr<scenes::Scene> scene;
    if (cle == "accueil")
        scene = std::make_unique<scenes::PageAccueil>(nav);
    else if (cle == "consol")
        scene = std::make_unique<scenes::Console>(nav);
    else if (cle == "bi_rot" || cle == "bi_rot-detail" || cle == "bi_enc" || cle == "bi_enc-comparaison") {
        // The modes with every load on.
        std::unique_ptr<scenes::SceneDeuxAppuis> s;
        if (cle.rfind("bi_rot", 0) == 0)
            s = std::make_unique<scenes::Bi_rot>(nav);
        else
            s = std::make_unique<scenes::Bi_enc>(nav);
        s->effort2_actif = s->effort_rep_actif = s->option_actif = cle.find('-') != std::string::npos;
        scene = std::move(s);
    }
    else if (cle == "section")
        scene = std::make_unique<scenes::Section>(nav);
    else {
        std::fprintf(stderr, "unknown scene: %s\n", argv[1]);
        return 2;
    }
    const core::Settings& s = core::settings();
    gfx::Image frame(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR);
    scene->update();
    scene->draw(frame);
    gfx::save_png(frame, argv[3]);
    gfx::shutdown_text();
    return 0;
}
