// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The home page: the wide illustrated menu, the welcome text, the tutorial
// picture and the "?" button of the modal information window.
#include "core/langue.h"
#include "scenes/commun/scene_base.h"
#include "widgets/fenetre_info.h"
#include "widgets/menu.h"

namespace scenes {

class PageAccueil : public SceneBase {
public:
    explicit PageAccueil(const Contexte& contexte);

    void handle_event(const SDL_Event& event) override;
    void update() override {}
    void draw(gfx::Image& surface) const override;
    // Pointing at a tile or at "?" changes only that widget's look.
    std::optional<std::vector<gfx::Rect>> changements() override;
    // Whether the information window is open.
    EtatScene etat() override {
        EtatScene e;
        e.interrupteurs = {fenetre_info.ouverte};
        return e;
    }
    void restaurer(const EtatScene& e) override {
        if (!e.interrupteurs.empty()) fenetre_info.ouverte = e.interrupteurs[0];
    }
    bool fenetre_ouverte() const override { return fenetre_info.ouverte; }
    // Escape closes the information window; the keyboard's focus stays in it while it shows.
    bool clavier(const SDL_Event& e) override;
    // The window's buttons while it shows, else the tiles and "?".
    std::vector<widgets::Cible> _cibles() override;
    static constexpr const char* TEXTE_F1 = N_("F1 : clavier et souris");
    // Where the keys' hint and the sliders' tutorial picture stand.
    gfx::Rect rect_indice_f1() const;
    gfx::Rect rect_image_tuto() const;

    gfx::Font _font_titre, _font_bouton_info;
    gfx::Image image_tuto;
    widgets::Menu menu;
    gfx::Rect rect_zone, rect_bouton_info;
    widgets::FenetreInfo fenetre_info;

private:
    bool _est_survole_info() const;
    // The look of each widget that input changes, as the last frame drew it.
    std::vector<int> vue_dessinee_;
    bool fenetre_vue_ = false;  // the window's state when the focus last looked
};

}  // namespace scenes
