#include "widgets/menu.h"

#include <cmath>

#include "core/cles_scenes.h"
#include "gfx/raster.h"
#include "gfx/text.h"
#include "widgets/illustration.h"

namespace widgets {

const std::array<std::pair<const char*, const char*>, 4> Menu::labels_scenes{{
    {"Section", core::CLE_SECTION},
    {"Encastrée", core::CLE_CONSOL},
    {"Bi-Rotulée", core::CLE_BI_ROT},
    {"Bi-Encastrée", core::CLE_BI_ENC},
}};

Menu::Menu(Navigator& manager_, bool afficher_retour_, std::optional<std::string> nom_scene_propre_)
    : manager(manager_), afficher_retour(afficher_retour_), nom_scene_propre(std::move(nom_scene_propre_)) {
    const core::Settings& s = core::settings();
    const double up = s.unit_pixel, M = s.MARGE;
    _font_titre = gfx::Font{int(25 * up), true};
    image_section = load_illustration("section.png");
    image_console = load_illustration("poutre_console.png");
    image_bi_rot = load_illustration("logo_bi_rot.png");
    image_bi_encastree = load_illustration("bi_encastree.png");

    const double largeur = afficher_retour ? s.MENU_LARGEUR : s.MENU_LARGEUR_PA;
    rect_menu = gfx::Rect::of(M, M, largeur, s.FENETRE_HAUTEUR - 2 * M);
    // Same pitch in both variants: 1.2 × MARGE is 12u.
    const double pas = s.HAUTEUR_BOUTON + (afficher_retour ? 12 * up : 1.2 * M);
    for (std::size_t i = 0; i < labels_scenes.size(); ++i) {
        auto b = std::make_unique<Bouton>("", gfx::PointF{2 * M, 11 * M + i * pas},
                                          gfx::PointF{largeur - 2 * M, s.HAUTEUR_BOUTON}, groupe_scenes);
        boutons_scenes.emplace_back(std::move(b), labels_scenes[i].second);
    }
    btn_retour = std::make_unique<Bouton>(
        "Menu", gfx::PointF{2 * M, rect_menu.bottom() - s.HAUTEUR_BOUTON - 16 * up},
        gfx::PointF{largeur - 2 * M, s.HAUTEUR_BOUTON}, groupe_retour);
    if (nom_scene_propre)
        for (auto& [b, cle] : boutons_scenes)
            if (cle == *nom_scene_propre) b->_activer();
}

void Menu::handle_event(const SDL_Event& e) {
    if (e.type != SDL_MOUSEBUTTONDOWN || e.button.button != SDL_BUTTON_LEFT) return;
    const int x = e.button.x, y = e.button.y;
    for (auto& [b, cle] : boutons_scenes)
        if (b->_rect().contains(x, y)) {
            manager.go_to(cle);
            return;
        }
    if (afficher_retour && btn_retour->_rect().contains(x, y)) manager.go_to(core::CLE_ACCUEIL);
}

gfx::Recouvert Menu::panneau() const { return {rect_menu, int(8 * core::u())}; }

void Menu::draw(gfx::Image& surface) const {
    const core::Settings& s = core::settings();
    const double up = s.unit_pixel, M = s.MARGE;
    const gfx::Recouvert p = panneau();
    gfx::draw_panel(surface, p.rect, C_FOND_MENU, C_BORDURE_MENU, p.rayon);

    const int cx = rect_menu.centerx();
    gfx::draw_text_centre_x(surface, _font_titre, "Cas de ", cx, int(rect_menu.y + 2 * M), C_TEXTE);
    gfx::draw_text_centre_x(surface, _font_titre, "Chargement", cx, int(rect_menu.y + 5 * M), C_TEXTE);

    for (const auto& [b, cle] : boutons_scenes) b->draw(surface);

    for (std::size_t i = 0; i < labels_scenes.size(); ++i) {
        const std::string titre = labels_scenes[i].first;
        const int w = gfx::text_size(_font_titre, titre).x;
        gfx::draw_text(surface, _font_titre, titre, int(rect_menu.right() - w - 2 * M),
                       int(6 * M + (s.HAUTEUR_BOUTON + 12 * up) * (1 + i)), C_TEXTE);
    }

    if (!afficher_retour) {
        const gfx::Image* images[] = {&image_section, &image_console, &image_bi_rot, &image_bi_encastree};
        const double tops[] = {11 * M, 258 * up, 390 * up, 545 * up};
        for (int i = 0; i < 4; ++i)
            gfx::blit(surface, *images[i], int(rect_menu.x + 3 * M),
                      int(tops[i] + std::floor(s.HAUTEUR_BOUTON / 2) - images[i]->height() / 2));
    } else {
        btn_retour->draw(surface);
    }
}

}  // namespace widgets
