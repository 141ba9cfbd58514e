// SPDX-License-Identifier: GPL-3.0-or-later
// Poutrix: interactive beams for strength-of-materials classes.
#include <cstdio>
#include <memory>

#include "app/pages.h"
#include "app/platform.h"
#include "app/scene_manager.h"
#include "core/config.h"
#include "core/langue.h"
#include "gfx/number_format.h"
#include "gfx/resource_error.h"
#include "gfx/text.h"

// poutrix [lesson.poutrix]: the lesson opens at its first view.
int main(int argc, char** argv) {
    try {
        // The language first: a start that fails says why in it.
        const std::string programme = app::Platform::program_dir();
        if (core::init_langue(core::dossier_catalogues(core::dossier_base(programme))) == core::Langue::Anglais)
            gfx::choisir_typographie(gfx::Typographie::Anglaise);
        app::Platform platform;
        core::init_settings(platform.desktop_width(), programme);
        const int largeur = platform.largeur_initiale(core::settings().FENETRE_LARGEUR);
        if (largeur != core::settings().FENETRE_LARGEUR) core::changer_largeur(largeur);
        const core::Settings& s = core::settings();
        platform.open_window(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR, core::TITRE_FENETRE);

        gfx::Image frame = platform.surface_initiale(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR);
        app::SceneManager manager(frame);
        try {
            gfx::init_text();
            app::enregistrer_pages(manager);
            // The example lessons written in the language in force.
            manager.dossier_exemples =
                core::resource_path(core::langue() == core::Langue::Anglais ? "./lecons/en" : "./lecons");
            if (argc > 1) manager.ouvrir_fichier_lecon(argv[1]);
            // The other pages are built after the first frame, at once: a
            // file missing there still stops the start.
            platform.run(manager, s.FPS);
        } catch (const gfx::ResourceError& e) {
            if (manager.pages_pretes()) throw;
            app::report_startup_error(e.what());
            return 1;
        }
        return 0;
    } catch (const app::PlatformError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        // Programming errors (an unknown scene key) end here, with their message.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
