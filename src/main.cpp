// Poutrix: interactive beams for strength-of-materials classes.
#include <cstdio>
#include <memory>

#include "app/platform.h"
#include "app/scene_manager.h"
#include "core/config.h"
#include "gfx/png.h"
#include "gfx/text.h"
#include "scenes/page_accueil.h"
#include "scenes/console/console.h"
#include "scenes/scene_a_venir.h"

int main(int, char**) {
    try {
        app::Platform platform;
        core::init_settings(platform.desktop_width(), platform.program_dir());
        const core::Settings& s = core::settings();
        platform.open_window(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR, core::TITRE_FENETRE);
        gfx::init_text();

        gfx::Image frame(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR, gfx::pack(core::COULEUR_FOND));
        app::SceneManager manager(frame);
        try {
            manager.register_scene("accueil", std::make_unique<scenes::PageAccueil>(manager));
            manager.register_scene("section", std::make_unique<scenes::SceneAVenir>(manager, "section"));
            manager.register_scene("consol", std::make_unique<scenes::Console>(manager));
            manager.register_scene("bi_rot", std::make_unique<scenes::SceneAVenir>(manager, "bi_rot"));
            manager.register_scene("bi_enc", std::make_unique<scenes::SceneAVenir>(manager, "bi_enc"));
        } catch (const gfx::ResourceError& e) {
            app::report_startup_error(std::string("Poutrix ne peut pas démarrer. ") + e.what());
            return 1;
        }
        manager.go_to("accueil");
        platform.run(manager, s.FPS);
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
