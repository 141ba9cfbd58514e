// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/menu.h"

#include <algorithm>
#include <cmath>

#include "core/langue.h"
#include "gfx/raster.h"
#include "gfx/text.h"
#include "widgets/illustration.h"

namespace widgets {

// Lays the panel out once, in the constructor, and uses that geometry for presses, keyboard
// targets and drawing alike. The foot buttons are placed first, from the bottom up, because the
// tiles must fit in the room above them. boutons_scenes follows the order of carte.tuiles, as does
// images_tuiles on the home page, so one index serves them all. Presses and keys end in the same
// calls on the manager, which is held by reference and must outlive the menu.
Menu::Menu(Navigator& manager_, Carte carte_, Variante variante, std::optional<std::string> nom_scene_propre_)
    : manager(manager_), carte(std::move(carte_)), afficher_retour(variante == Variante::Scene),
      nom_scene_propre(std::move(nom_scene_propre_)) {
    const core::Settings& s = core::settings();
    const double up = s.unit_pixel, M = s.MARGE;
    _font_titre = gfx::Font{int(25 * up), true};

    const double largeur = afficher_retour ? s.MENU_LARGEUR : s.MENU_LARGEUR_PA;
    rect_menu = gfx::Rect::of(M, M, largeur, s.FENETRE_HAUTEUR - 2 * M);
    // "Présentation", "Leçon", "Réinitialiser" and "Menu", each a third of a
    // tile's height; the tiles share what is left above them.
    const double h_pied = std::floor((s.HAUTEUR_BOUTON - 16 * up) / 3);
    const gfx::PointF taille_pied{largeur - 2 * M, h_pied};
    // Each button above takes its height from the one below, so this one must be made first. All
    // four are made on the home page too, though they are neither drawn nor pressed there.
    btn_retour = std::make_unique<Bouton>(N_("Menu"), gfx::PointF{2 * M, rect_menu.bottom() - h_pied - 16 * up},
                                          taille_pied, groupe_retour);
    btn_reinitialiser = std::make_unique<Bouton>(
        N_("Réinitialiser"), gfx::PointF{2 * M, btn_retour->pos.y - h_pied - 8 * up}, taille_pied, groupe_reinitialiser);
    btn_lecon = std::make_unique<Bouton>(N_("Leçon"), gfx::PointF{2 * M, btn_reinitialiser->pos.y - h_pied - 8 * up},
                                         taille_pied, groupe_lecon);
    btn_presentation = std::make_unique<Bouton>(
        N_("Présentation"), gfx::PointF{2 * M, btn_lecon->pos.y - h_pied - 8 * up}, taille_pied, groupe_presentation);

    // The tiles start under the title and must end above "Menu", or above
    // the panel's foot on the home page; when they would not, they share
    // the room left, a gap above that limit included.
    const double haut = 11 * M, ecart = afficher_retour ? 12 * up : 1.2 * M;
    // The topmost foot button is the limit in a scene; at home the limit is a margin above the
    // panel's foot.
    const double bas = afficher_retour ? btn_presentation->pos.y : rect_menu.bottom() - M;
    const double n = double(carte.tuiles.size());
    double pas = s.HAUTEUR_BOUTON + ecart;
    hauteur_tuile = s.HAUTEUR_BOUTON;
    // The last tile needs no gap, hence the subtraction. With haut 110, bas 500, five tiles of 100
    // and a gap of 12, the end would be 658, so pas becomes 390 / 5 = 78 and the tile 66. The last
    // one then ends at 488, a gap above the limit. The test on n also keeps an empty map from
    // dividing by zero.
    if (n > 0 && haut + n * pas - ecart > bas) {
        pas = (bas - haut) / n;
        hauteur_tuile = pas - ecart;
    }
    for (std::size_t i = 0; i < carte.tuiles.size(); ++i) {
        auto b = std::make_unique<Bouton>("", gfx::PointF{2 * M, haut + i * pas}, gfx::PointF{largeur - 2 * M, hauteur_tuile},
                                          groupe_scenes);
        boutons_scenes.emplace_back(std::move(b), carte.tuiles[i].cle);
        if (afficher_retour) continue;  // a page's menu shows no pictures
        gfx::Image image = load_illustration(carte.tuiles[i].image);
        // A picture taller than a shortened tile is shrunk to fit it.
        const int h_max = int(hauteur_tuile - 2 * M);
        // The width follows in proportion, at least one pixel: 300 x 200 in a height of 100
        // becomes 150 x 100. When the margins leave no height at all, the picture keeps its size.
        if (image.height() > h_max && h_max > 0)
            image = gfx::smooth_scale(image, std::max(1, image.width() * h_max / image.height()), h_max);
        images_tuiles.push_back(std::move(image));
    }
    // A name that matches no tile activates none.
    if (nom_scene_propre)
        for (auto& [b, cle] : boutons_scenes)
            if (cle == *nom_scene_propre) b->_activer();
}

void Menu::handle_event(const SDL_Event& e) {
    if (e.type != SDL_MOUSEBUTTONDOWN || e.button.button != SDL_BUTTON_LEFT) return;
    const int x = e.button.x, y = e.button.y;
    for (auto& [b, cle] : boutons_scenes)
        if (b->_rect().contains(x, y)) {
            // The press ends with the first tile hit, so the foot buttons are tested only when no
            // tile holds the point.
            manager.go_to(cle);
            return;
        }
    // The home page has these buttons at real positions without showing them, so each test needs
    // afficher_retour or a press on bare panel would set them off.
    if (afficher_retour && btn_presentation->_rect().contains(x, y)) manager.presenter();
    if (afficher_retour && btn_lecon->_rect().contains(x, y)) manager.ouvrir_fenetre_lecon();
    if (afficher_retour && btn_reinitialiser->_rect().contains(x, y)) manager.reinitialiser();
    if (afficher_retour && btn_retour->_rect().contains(x, y)) manager.go_to(carte.cle_accueil);
}

// The list is built anew at each call, but the ids are the addresses of buttons this menu owns, so
// Focus finds the same control again. The actions capture this, so a list must not be used after
// its menu is gone.
std::vector<Cible> Menu::cibles() {
    std::vector<Cible> c;
    for (auto& [b, cle] : boutons_scenes) {
        // The action keeps its own copy of the key, as it runs after the loop has ended.
        const std::string k = cle;
        c.push_back({b.get(), b->_rect(b->actif), nullptr, {}, [this, k] { manager.go_to(k); }});
    }
    // The four entries added here must agree with the 4 that nombre_cibles counts.
    if (afficher_retour) {
        c.push_back({btn_presentation.get(), btn_presentation->_rect(btn_presentation->actif), nullptr, {},
                     [this] { manager.presenter(); }});
        c.push_back({btn_lecon.get(), btn_lecon->_rect(btn_lecon->actif), nullptr, {},
                     [this] { manager.ouvrir_fenetre_lecon(); }});
        c.push_back({btn_reinitialiser.get(), btn_reinitialiser->_rect(btn_reinitialiser->actif), nullptr, {},
                     [this] { manager.reinitialiser(); }});
        c.push_back({btn_retour.get(), btn_retour->_rect(btn_retour->actif), nullptr, {},
                     [this] { manager.go_to(carte.cle_accueil); }});
    }
    return c;
}

// draw paints from this same shape, so the area the background leaves out is the one the panel
// fills.
gfx::Recouvert Menu::panneau() const { return {rect_menu, int(8 * core::u())}; }

void Menu::draw(gfx::Image& surface) const {
    const core::Settings& s = core::settings();
    const double up = s.unit_pixel, M = s.MARGE;
    const gfx::Recouvert p = panneau();
    gfx::draw_panel(surface, p.rect, C_FOND_MENU, C_BORDURE_MENU, p.rayon);

    const int cx = rect_menu.centerx();
    gfx::draw_text_centre_x(surface, _font_titre, N_("Cas de "), cx, int(rect_menu.y + 2 * M), C_TEXTE);
    gfx::draw_text_centre_x(surface, _font_titre, N_("Chargement"), cx, int(rect_menu.y + 5 * M), C_TEXTE);

    for (const auto& [b, cle] : boutons_scenes) b->draw(surface);

    // Each title in its tile's lower right corner; it does not follow the
    // pressed shift of the active tile.
    const double pas_titres = hauteur_tuile + 12 * up;
    // When a title is wider than its tile (a language that says it longer),
    // every title is drawn smaller alike, its foot where the full size's
    // would be.
    gfx::Font f = _font_titre;
    // A tile's width less one margin on each side. The loop below carries one size through all the
    // titles, so it ends at what the widest needs, or at 8 even if that is still too wide.
    const int place = int(rect_menu.w - 4 * M);
    for (const auto& tuile : carte.tuiles)
        while (f.size > 8 && gfx::text_size(f, tuile.titre).x > place) --f.size;
    for (std::size_t i = 0; i < carte.tuiles.size(); ++i) {
        const std::string& titre = carte.tuiles[i].titre;
        const gfx::Salle tuile(boutons_scenes[i].first->_rect());
        const gfx::Point t = gfx::text_size(f, titre);
        // The height lost by shrinking is added to y: a title 24 high where the full size gives 30
        // starts 6 lower, so the feet stay level.
        const int y = int(6 * M + pas_titres * (1 + i)) + gfx::text_size(_font_titre, titre).y - t.y;
        gfx::draw_text(surface, f, titre, int(rect_menu.right() - t.x - 2 * M), y, C_TEXTE);
    }

    if (!afficher_retour) {
        for (std::size_t i = 0; i < images_tuiles.size(); ++i) {
            const gfx::Image& image = images_tuiles[i];
            const double centre = boutons_scenes[i].first->pos.y + carte.tuiles[i].decalage_image * up;
            // Centred on the tile's height, then moved by the map's offset: a tile at 110, 100
            // high, with a picture of 60 and no offset puts its top at 110 + 50 - 30 = 130.
            gfx::blit(surface, image, int(rect_menu.x + 3 * M), int(centre + std::floor(hauteur_tuile / 2) - image.height() / 2));
        }
    } else {
        btn_presentation->draw(surface);
        btn_lecon->draw(surface);
        btn_reinitialiser->draw(surface);
        btn_retour->draw(surface);
    }
}

}  // namespace widgets
