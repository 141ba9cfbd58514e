// SPDX-License-Identifier: GPL-3.0-or-later
// Draws one scene headless, as the window would show it on a desktop of the
// given width, or as its presentation fills a screen of W × H, and writes the
// frame as a PNG:
//   screenshot <scene key>[-<mode>] <desktop width>|<W>x<H> <out.png>
// or every scene in every state the README shows:
//   screenshot --docs <folder>
// or every scene's presentation, in the states the README shows, on the
// screens of a classroom (1024 × 768, 1280 × 800, 1920 × 1080, 3840 × 2160):
//   screenshot --presentation <folder>
// or every state of every scene full screen on a screen of W × H:
//   screenshot --plein-ecran <W>x<H> <folder>
// In the desktop's language (LANG=en_GB.UTF-8 draws the English texts).
// For comparing frames before and after a change, and for the documentation.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/config.h"
#include "core/langue.h"
#include "gfx/number_format.h"
#include "gfx/png.h"
#include "gfx/text.h"
#include "scenes/catalogue.h"
#include "widgets/navigator.h"

namespace {
struct SansNavigation : widgets::Navigator {
    void go_to(const std::string&) override {}
};

void dessiner(scenes::Scene& scene, const std::string& fichier) {
    const core::Settings& s = core::settings();
    gfx::Image frame(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR);
    scene.update();
    scene.draw(frame);
    gfx::save_png(frame, fichier);
    std::printf("%s\n", fichier.c_str());
}

// "1024x768": a presentation's screen.
bool ecran(const std::string& t, int& w, int& h) { return std::sscanf(t.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0; }

}  // namespace

int main(int argc, char** argv) {
    const bool docs = argc == 3 && std::string(argv[1]) == "--docs";
    const bool presentations = argc == 3 && std::string(argv[1]) == "--presentation";
    int pw = 0, ph = 0;
    const bool plein_ecran = argc == 4 && std::string(argv[1]) == "--plein-ecran" && ecran(argv[2], pw, ph);
    if ((argc != 4 || (std::string(argv[1]) == "--plein-ecran" && !plein_ecran)) && !docs && !presentations) {
        std::fprintf(stderr,
                     "usage: %s <scene> <desktop width>|<W>x<H> <out.png>\n       %s --docs <folder>\n"
                     "       %s --presentation <folder>\n       %s --plein-ecran <W>x<H> <folder>\n",
                     argv[0], argv[0], argv[0], argv[0]);
        std::fprintf(stderr, "scenes:");
        for (const scenes::CasDessine& c : scenes::cas_dessines(scenes::Mode::Capture)) std::fprintf(stderr, " %s", c.nom.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    int w = 0, h = 0;
    const bool presentation = !docs && !presentations && !plein_ecran && ecran(argv[2], w, h);
    core::init_settings(docs || presentations || presentation ? 1920 : std::atoi(argv[2]), POUTRIX_SOURCE_DIR);
    if (presentation) core::changer_taille(w, h, true);
    if (core::init_langue(POUTRIX_BINARY_DIR "/locale") == core::Langue::Anglais)
        gfx::choisir_typographie(gfx::Typographie::Anglaise);
    gfx::init_text();
    SansNavigation nav;
    int statut = 0;
    if (plein_ecran) {
        core::changer_taille(pw, ph, false);
        gfx::vider_polices();
        std::filesystem::create_directories(argv[3]);
        for (const scenes::CasDessine& c : scenes::cas_dessines(scenes::Mode::Capture))
            dessiner(*c.construire(nav), std::string(argv[3]) + "/" + c.nom + ".png");
    } else if (presentations) {
        std::filesystem::create_directories(argv[2]);
        for (const auto& [ew, eh] : {std::pair{1024, 768}, {1280, 800}, {1920, 1080}, {3840, 2160}}) {
            core::changer_taille(ew, eh, true);
            gfx::vider_polices();
            for (const scenes::CasDessine& c : scenes::cas_dessines(scenes::Mode::Documentation))
                if (c.entree->id != scenes::IdScene::Accueil)  // the home page is not presented
                    dessiner(*c.construire(nav), std::string(argv[2]) + "/" + c.nom + "-" + std::to_string(ew) + "x" +
                                                 std::to_string(eh) + ".png");
        }
    } else if (docs) {
        std::filesystem::create_directories(argv[2]);
        for (const scenes::CasDessine& c : scenes::cas_dessines(scenes::Mode::Documentation))
            dessiner(*c.construire(nav), std::string(argv[2]) + "/" + c.nom + ".png");
    } else {
        statut = 2;
        for (const scenes::CasDessine& c : scenes::cas_dessines(scenes::Mode::Capture))
            if (c.nom == argv[1]) {
                dessiner(*c.construire(nav), argv[3]);
                statut = 0;
            }
        if (statut) std::fprintf(stderr, "unknown scene: %s\n", argv[1]);
    }
    gfx::shutdown_text();
    return statut;
}
