// Poutrix: interactive beams for strength-of-materials classes.
#include <cstdio>
#include <memory>

#include "app/platform.h"
#include "app/scene_manager.h"
#include "core/cles_scenes.h"
#include "core/config.h"
#include "gfx/resource_error.h"
#include "gfx/text.h"
#include "scenes/bi_encastree/bi_enc.h"
#include "scenes/bi_rotulee/bi_rot.h"
#include "scenes/console/console.h"
#include "scenes/page_accueil.h"
#include "scenes/section/section.h"
#include "widgets/illustration.h"

int main(int, char**) {
    try {
        app::Platform platform;
        core::init_settings(platform.desktop_width(), platform.program_dir());
        const core::Settings& s = core::settings();
        platform.open_window(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR, core::TITRE_FENETRE);

        gfx::Image frame(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR, gfx::pack(core::COULEUR_FOND));
        app::SceneManager manager(frame);
        try {
            gfx::init_text();
            manager.register_scene(core::CLE_ACCUEIL, std::make_unique<scenes::PageAccueil>(manager));
            manager.register_scene(core::CLE_SECTION, std::make_unique<scenes::Section>(manager));
            manager.register_scene(core::CLE_CONSOL, std::make_unique<scenes::Console>(manager));
            manager.register_scene(core::CLE_BI_ROT, std::make_unique<scenes::Bi_rot>(manager));
            manager.register_scene(core::CLE_BI_ENC, std::make_unique<scenes::Bi_enc>(manager));
            widgets::drop_picture_cache();
        } catch (const gfx::ResourceError& e) {
            app::report_startup_error(e.what());
            return 1;
        }
        manager.go_to(core::CLE_ACCUEIL);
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
