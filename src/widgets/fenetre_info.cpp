// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fenetre_info.h"

#include <SDL_misc.h>

#include "gfx/raster.h"
#include "widgets/input_state.h"

namespace widgets {

// Shows the about box: a few lines of text, a cross, and three buttons leading to the key help,
// the example lessons and the project's page. The constructor sizes the window from its text and
// places the buttons, and presses are then tested against those same rectangles. What a button
// does goes through a callable member, tested before use, so an unset one is skipped. Hover
// colours come from the shared pointer state read while drawing, not from events.
FenetreInfo::FenetreInfo() : url_lien(core::url_lien) {
    const core::Settings& s = core::settings();
    const double up = s.unit_pixel;
    _font_titre = gfx::Font{int(22 * up), true};
    _font_texte = gfx::Font{int(15 * up), false};
    _font_fermer = gfx::Font{int(18 * up), true};
    lignes_texte = {
        "Poutrix",
        // The sentence on two lines, each a text of the catalogue.
        N_("Application de visualisation de cas de chargement en"),
        N_("résistance des matériaux."),
        "",
        N_("Développé par : l'équipe Poutrix"),
        "   " + url_lien,
        "",
        N_("Version : 1.0"),
        N_("Réalisé en C++ avec SDL2"),
    };
    // The lines a line's height apart, then the three buttons a margin under
    // the last: the window as tall as they need, 350 at least.
    pas_ligne = std::max(int(22 * up), gfx::line_height(_font_texte));
    const int lw = int(170 * up), lh = int(50 * up), marge = int(s.MARGE);
    const int w = int(600 * up);
    // At unit 1 with a step of 22, the nine lines end at 60 + 198 = 258. A margin, the 50 of the
    // buttons and two margins below follow: with a margin of 20 that makes 368, which wins over
    // 350. A line added to the text makes the window grow by itself.
    const int h = std::max(int(350 * up), int(60 * up) + int(lignes_texte.size()) * pas_ligne + marge + lh + 2 * marge);
    rect_fenetre = gfx::Rect(s.FENETRE_LARGEUR / 2 - w / 2, s.FENETRE_HAUTEUR / 2 - h / 2, w, h);
    const int side = int(30 * up);
    rect_fermer = gfx::Rect(rect_fenetre.right() - side - int(10 * up), rect_fenetre.y + int(10 * up), side, side);
    // Three buttons under the text: the keys, the example lessons, the project's page.
    const int ecart = (w - 3 * lw) / 4;
    // The gap is the same before each button: at unit 1, (600 - 3 * 170) / 4 = 22, and the
    // rounding leaves 24 after the last. The other two buttons are placed from this one, so moving
    // it moves the row.
    rect_aide = gfx::Rect::of(rect_fenetre.x + ecart, rect_fenetre.bottom() - lh - 2 * marge, lw, lh);
    rect_lecons = gfx::Rect(rect_aide.right() + ecart, rect_aide.y, lw, lh);
    rect_lien = gfx::Rect(rect_lecons.right() + ecart, rect_aide.y, lw, lh);
    // A member rather than a direct call, so that the way a page is opened can be replaced without
    // touching the event code.
    ouvrir_url = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
}

gfx::Rect FenetreInfo::rect_ligne(std::size_t i) const {
    const double up = core::u();
    const gfx::Point t = gfx::text_size(_font_texte, lignes_texte[i]);
    return gfx::Rect(rect_fenetre.x + int(25 * up), rect_fenetre.y + int(60 * up) + int(i) * pas_ligne, t.x, t.y);
}

bool FenetreInfo::_est_survole_lien() const { return rect_lien.contains(input().mouse_x, input().mouse_y); }

void FenetreInfo::handle_event(const SDL_Event& e) {
    if (!ouverte) return;
    if (e.type != SDL_MOUSEBUTTONDOWN || e.button.button != SDL_BUTTON_LEFT) return;
    const int x = e.button.x, y = e.button.y;
    if (rect_fermer.contains(x, y)) {
        fermer();
    } else if (rect_lien.contains(x, y)) {
        // The link leaves the window open, unlike the other two buttons.
        if (ouvrir_url) ouvrir_url(url_lien);
    } else if (rect_aide.contains(x, y)) {
        // Closed before the call, so that whatever the callable opens is not left under this
        // window, nor closed after it.
        fermer();
        if (ouvrir_aide) ouvrir_aide();
    } else if (rect_lecons.contains(x, y)) {
        fermer();
        if (ouvrir_lecons) ouvrir_lecons();
    } else if (!rect_fenetre.contains(x, y)) {
        // A press inside the window but on no button falls through every test and does nothing.
        fermer();
    }
}

void FenetreInfo::draw(gfx::Image& surface) const {
    if (!ouverte) return;
    const double up = core::u();
    // The veil covers the whole surface and must come before the panel, which would be dimmed
    // otherwise.
    gfx::fill_rect(surface, gfx::Rect(0, 0, surface.width(), surface.height()), COULEUR_OVERLAY, gfx::Mode::Blend);
    const int rayon = int(10 * up);
    gfx::draw_panel(surface, rect_fenetre, COULEUR_FOND, COULEUR_BORDURE, rayon, 2);
    const gfx::Salle fenetre(rect_fenetre);

    gfx::draw_text_centre_x(surface, _font_titre, N_("À propos"), rect_fenetre.centerx(), rect_fenetre.y + int(20 * up),
                            COULEUR_TEXTE);
    for (std::size_t i = 0; i < lignes_texte.size(); ++i) {
        const gfx::Rect r = rect_ligne(i);
        // Blank lines are skipped but keep their index, which is what leaves the gaps between
        // paragraphs.
        if (!lignes_texte[i].empty()) gfx::draw_text(surface, _font_texte, lignes_texte[i], r.x, r.y, COULEUR_TEXTE);
    }

    const int r3 = int(3 * up);
    gfx::draw_panel(surface, rect_lien, _est_survole_lien() ? COULEUR_BOUTON_SURVOL : COULEUR_BOUTON,
                    COULEUR_BOUTON_BORDURE, r3, 2);
    gfx::draw_text_centre(surface, _font_texte, TEXTE_LIEN, rect_lien, COULEUR_TEXTE);
    const bool sur_aide = rect_aide.contains(input().mouse_x, input().mouse_y);
    gfx::draw_panel(surface, rect_aide, sur_aide ? COULEUR_BOUTON_SURVOL : COULEUR_BOUTON, COULEUR_BOUTON_BORDURE, r3, 2);
    gfx::draw_text_centre(surface, _font_texte, TEXTE_AIDE, rect_aide, COULEUR_TEXTE);
    const bool sur_lecons = rect_lecons.contains(input().mouse_x, input().mouse_y);
    gfx::draw_panel(surface, rect_lecons, sur_lecons ? COULEUR_BOUTON_SURVOL : COULEUR_BOUTON, COULEUR_BOUTON_BORDURE, r3, 2);
    gfx::draw_text_centre(surface, _font_texte, TEXTE_LECONS, rect_lecons, COULEUR_TEXTE);

    gfx::fill_rounded_rect(surface, rect_fermer, COULEUR_FERMER, int(6 * up));
    gfx::draw_text_centre(surface, _font_fermer, "X", rect_fermer, core::palette::BLANC);
}

}  // namespace widgets
