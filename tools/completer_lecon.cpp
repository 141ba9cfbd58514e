// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a lesson whose views hold every value of their scenes: each view of
// the lesson read is set on its scene, fresh from the catalogue, and taken
// back whole, so that it shows the same picture whatever was on show before.
//   completer_lecon <lesson.poutrix> <out.poutrix>
//   completer_lecon --noms <scene key>    (its settings' names and start values)
// The example lessons are written from their hand-written sources with it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <variant>

#include "app/fichier_lecon.h"
#include "app/pages.h"
#include "app/scene_manager.h"
#include "core/config.h"
#include "gfx/text.h"
#include "lecons/lecon.h"

namespace {
std::string texte(const lecons::Valeur& v) {
    if (const double* x = std::get_if<double>(&v)) return std::to_string(*x);
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return "\"" + std::get<std::string>(v) + "\"";
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <lesson.poutrix> <out.poutrix>\n       %s --noms <scene>\n", argv[0], argv[0]);
        return 2;
    }
    SDL_Init(0);
    TTF_Init();
    core::init_settings(1920, POUTRIX_SOURCE_DIR);
    gfx::init_text();
    const core::Settings& s = core::settings();
    gfx::Image surface(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR);
    if (std::string(argv[1]) == "--noms") {
        app::SceneManager m(surface);
        app::enregistrer_pages(m);
        for (const auto& [nom, valeur] : m.scene(argv[2]).vue()) std::printf("%s = %s\n", nom.c_str(), texte(valeur).c_str());
        return 0;
    }
    try {
        lecons::Lecon l = app::ouvrir_lecon(argv[1]);
        for (lecons::Vue& v : l.vues) {
            app::SceneManager m(surface);
            app::enregistrer_pages(m);
            scenes::Scene& scene = m.scene(v.scene);
            const scenes::Scene::Ecarts e = scene.appliquer(v.reglages);
            for (const std::string& n : e.inconnus) std::fprintf(stderr, "%s: unknown: %s\n", v.scene.c_str(), n.c_str());
            for (const std::string& n : e.bornes) std::fprintf(stderr, "%s: out of bounds: %s\n", v.scene.c_str(), n.c_str());
            if (!e.inconnus.empty() || !e.bornes.empty()) return 1;
            scene.update();
            v.reglages = scene.vue();
        }
        app::enregistrer_lecon(l, argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
