/*
 * Shows the welcome page: the case menu, a framed zone with two title lines and a picture, and a
 * round-the-clock "?" button that opens an information window. The constructor computes the fonts
 * and rectangles once, and both event handling and drawing use them, so the button reacts exactly
 * where it is seen. While the information window is open it receives the events alone; otherwise a
 * press on the button comes first and the rest goes to the menu.
 */
#include "scenes/page_accueil.h"

#include "widgets/illustration.h"
#include "widgets/input_state.h"

namespace scenes {

PageAccueil::PageAccueil(widgets::Navigator& manager_)
    : manager(manager_), image_tuto(widgets::load_illustration("tuto.png")), menu(manager_, false) {
    const core::Settings& s = core::settings();
    const double up = s.unit_pixel;
    _font_titre = gfx::Font{int(30 * up), true};
    _font_label = gfx::Font{int(13 * up), false};
    _font_bouton_info = gfx::Font{int(20 * up), true};
    rect_zone = gfx::Rect::of(s.ZONE_X_PA, s.ZONE_Y_PA, s.ZONE_LARGEUR_PA, s.ZONE_HAUTEUR);
    const int cote = int(36 * up);
    // The button's right and bottom edges stand one MARGE inside the zone's.
    rect_bouton_info = gfx::Rect::of(s.ZONE_X_PA + s.ZONE_LARGEUR_PA - cote - s.MARGE,
                                     s.ZONE_Y_PA + s.ZONE_HAUTEUR - cote - s.MARGE, cote, cote);
}

void PageAccueil::handle_event(const SDL_Event& e) {
    if (fenetre_info.ouverte) {
        fenetre_info.handle_event(e);
        return;
    }
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT &&
        rect_bouton_info.contains(e.button.x, e.button.y)) {
        fenetre_info.ouvrir();
        // Returning here keeps the press that opens the window from also reaching the menu.
        return;
    }
    menu.handle_event(e);
}

void PageAccueil::draw(gfx::Image& surface) {
    const double up = core::u();
    gfx::fill_rect(surface, gfx::Rect(0, 0, surface.width(), surface.height()), gfx::pack(core::COULEUR_FOND));
    menu.draw(surface);

    const int rayon = int(8 * up);
    gfx::draw_rounded_rect(surface, rect_zone, gfx::pack(core::COULEUR_ZONE_FOND), rayon, 0, true);
    gfx::draw_rounded_rect(surface, rect_zone, gfx::pack(core::COULEUR_ZONE_BORDURE), rayon, 1, true);

    const std::string l1 = "Bienvenue sur Poutrix";
    const std::string l2 = "\u2014 Veuillez choisir un cas de chargement \u2014";
    const gfx::Point s1 = gfx::text_size(_font_titre, l1), s2 = gfx::text_size(_font_titre, l2);
    gfx::draw_text(surface, _font_titre, l1, rect_zone.centerx() - s1.x / 2,
                   rect_zone.y + rect_zone.h / 10 - s1.y / 2, core::COULEUR_TEXTE);
    // The first line is centred at 10% of the zone's height, this one at 15%: 80 and 120 pixels
    // down for a height of 800.
    gfx::draw_text(surface, _font_titre, l2, rect_zone.centerx() - s2.x / 2,
                   rect_zone.y + int(1.5 * rect_zone.h) / 10 - s2.y / 2, core::COULEUR_TEXTE);

    const int cy = rect_zone.centery();
    // The shift grows with cy, a surface coordinate, not with the zone's height: cy = 500 puts the
    // picture 150 pixels below the zone's centre.
    gfx::blit(surface, image_tuto, rect_zone.centerx() - image_tuto.width() / 2,
              int(cy - image_tuto.height() / 2 + 0.3 * cy));

    const widgets::InputState& in = widgets::input();
    // Hover is read from the pointer's position at each draw, so handle_event needs no case for
    // mouse motion.
    const bool survol = rect_bouton_info.contains(in.mouse_x, in.mouse_y);
    _draw_zone(surface, rect_bouton_info, survol ? Couleur{170, 170, 185} : Couleur{200, 200, 210}, 5);
    const gfx::Point sq = gfx::text_size(_font_bouton_info, "?");
    gfx::draw_text(surface, _font_bouton_info, "?", rect_bouton_info.centerx() - sq.x / 2,
                   rect_bouton_info.centery() - sq.y / 2, Couleur{30, 30, 30});

    // Comes last so that the window covers the page.
    fenetre_info.draw(surface);
}

}  // namespace scenes
