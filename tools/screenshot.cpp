// Draws one scene headless, as the window would show it on a desktop of the
// given width, and writes the frame as a PNG:
//   screenshot <scene key>[-detail|-comparaison] <desktop width> <out.png>
// or every scene, at start and in one telling state each, for the README:
//   screenshot --docs <folder>
// For comparing frames before and after a change, and for the documentation.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// The scene of a key, "-detail" and "-comparaison" with every load on; null
// for an unknown key.
std::unique_ptr<scenes::Scene> construire(const std::string& cle, widgets::Navigator& nav) {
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
    return scene;
}

void dessiner(scenes::Scene& scene, const std::string& fichier) {
    const core::Settings& s = core::settings();
    gfx::Image frame(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR);
    // Two frames: a position cut back by a shorter beam settles on the second.
    for (int i = 0; i < 2; ++i) {
        scene.update();
        scene.draw(frame);
    }
    gfx::save_png(frame, fichier);
    std::printf("%s\n", fichier.c_str());
}

void forme(scenes::SectionControls& c, const std::string& nom) {
    for (auto& b : c.boutons_section)
        if (b->nom == nom) b->_activer();
}

// The README's pictures: each scene at start, then in a state that shows
// what it is for.
void documentation(const std::string& dossier, widgets::Navigator& nav) {
    for (const char* cle : {"accueil", "section", "consol", "bi_rot", "bi_enc"})
        dessiner(*construire(cle, nav), dossier + "/" + cle + ".png");

    scenes::Section section(nav);
    section.slider_position_x->valeur = 1200;
    section.slider_en_int->valeur = 10000;
    dessiner(section, dossier + "/section-x-1200.png");

    scenes::Console console(nav);
    forme(console.section, "cercle_creux");
    console.slider_intensite->valeur = 2000;
    dessiner(console, dossier + "/consol-tube-rond.png");

    dessiner(*construire("bi_rot-detail", nav), dossier + "/bi_rot-detail.png");
    dessiner(*construire("bi_enc-comparaison", nav), dossier + "/bi_enc-comparaison.png");
}

}  // namespace

int main(int argc, char** argv) {
    const bool docs = argc == 3 && std::string(argv[1]) == "--docs";
    if (argc != 4 && !docs) {
        std::fprintf(stderr, "usage: %s <scene> <desktop width> <out.png>\n       %s --docs <folder>\n", argv[0],
                     argv[0]);
        return 2;
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    core::init_settings(docs ? 1920 : std::atoi(argv[2]), POUTRIX_SOURCE_DIR);
    gfx::init_text();
    SansNavigation nav;
    if (docs) {
        std::filesystem::create_directories(argv[2]);
        documentation(argv[2], nav);
    } else {
        std::unique_ptr<scenes::Scene> scene = construire(argv[1], nav);
        if (!scene) {
            std::fprintf(stderr, "unknown scene: %s\n", argv[1]);
            return 2;
        }
        dessiner(*scene, argv[3]);
    }
    gfx::shutdown_text();
    return 0;
}
