#pragma once
// A load-case scene whose content is not built yet: its background and its
// own menu, with its tile highlighted and the "Menu" button.
#include <string>

#include "scenes/scene_base.h"
#include "widgets/menu.h"

namespace scenes {

class SceneAVenir : public SceneBase {
public:
    SceneAVenir(widgets::Navigator& manager, const std::string& cle) : menu(manager, true, cle) {}

    void handle_event(const SDL_Event& event) override { menu.handle_event(event); }
    void update() override {}
    void draw(gfx::Image& surface) override {
        gfx::fill_rect(surface, gfx::Rect(0, 0, surface.width(), surface.height()), gfx::pack(core::COULEUR_FOND));
        menu.draw(surface);
    }

    widgets::Menu menu;
};

}  // namespace scenes
