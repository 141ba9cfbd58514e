// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/accueil/page_accueil.h"

#include "core/langue.h"

#include "widgets/illustration.h"
#include "widgets/input_state.h"

namespace scenes {

namespace {
// A left press at a rectangle's centre: a key does what a click there does.
SDL_Event clic(const gfx::Rect& r) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = r.centerx();
    e.button.y = r.centery();
    return e;
}
}  // namespace

PageAccueil::PageAccueil(const Contexte& c)
    // The tutorial is a picture with its texts: one for each language.
    : image_tuto(widgets::load_illustration_seule(core::langue() == core::Langue::Anglais ? "tuto-en.png" : "tuto.png")),
      menu(c.manager, c.carte, widgets::Menu::Variante::Accueil) {
    const core::Settings& s = core::settings();
    const double up = s.unit_pixel;
    _font_titre = gfx::Font{int(30 * up), true};
    _font_label = gfx::Font{int(13 * up), false};
    _font_bouton_info = gfx::Font{int(20 * up), true};
    rect_zone = gfx::Rect::of(s.ZONE_X_PA, s.ZONE_Y_PA, s.ZONE_LARGEUR_PA, s.ZONE_HAUTEUR);
    const int cote = int(36 * up);
    rect_bouton_info = gfx::Rect::of(s.ZONE_X_PA + s.ZONE_LARGEUR_PA - cote - s.MARGE,
                                     s.ZONE_Y_PA + s.ZONE_HAUTEUR - cote - s.MARGE, cote, cote);
    // The picture always stands on the zone's plain white: composited onto it
    // once, it is copied each frame instead of blended pixel by pixel.
    const gfx::Pixel blanc = gfx::pack(core::COULEUR_ZONE_FOND);
    for (int y = 0; y < image_tuto.height(); ++y) {
        gfx::Pixel* p = image_tuto.row(y);
        for (int x = 0; x < image_tuto.width(); ++x) p[x] = gfx::blend_over(blanc, p[x]);
    }
    fenetre_info.ouvrir_aide = [&m = c.manager] { m.ouvrir_aide(); };
    fenetre_info.ouvrir_lecons = [&m = c.manager] { m.ouvrir_liste_lecons(); };
}

bool PageAccueil::clavier(const SDL_Event& e) {
    if (fenetre_info.ouverte && e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) {
        if (!e.key.repeat) fenetre_info.fermer();
        return true;
    }
    return SceneBase::clavier(e);
}

std::vector<widgets::Cible> PageAccueil::_cibles() {
    widgets::FenetreInfo& f = fenetre_info;
    // The window takes the focus to its first button when it opens, and
    // gives it back to "?" when it closes, as a dialog does.
    if (f.ouverte != fenetre_vue_) {
        fenetre_vue_ = f.ouverte;
        focus.id = f.ouverte ? nullptr : &rect_bouton_info;
        focus.rang = -1;
    }
    if (f.ouverte)
        return {{&f.rect_aide, f.rect_aide, nullptr, {}, [&f] { f.handle_event(clic(f.rect_aide)); }},
                {&f.rect_lecons, f.rect_lecons, nullptr, {}, [&f] { f.handle_event(clic(f.rect_lecons)); }},
                {&f.rect_lien, f.rect_lien, nullptr, {}, [&f] { f.handle_event(clic(f.rect_lien)); }},
                {&f.rect_fermer, f.rect_fermer, nullptr, {}, [&f] { f.fermer(); }}};
    std::vector<widgets::Cible> c = menu.cibles();
    c.push_back({&rect_bouton_info, rect_bouton_info, nullptr, {}, [this] { fenetre_info.ouvrir(); }});
    return c;
}

void PageAccueil::handle_event(const SDL_Event& e) {
    if (fenetre_info.ouverte) {
        fenetre_info.handle_event(e);
        return;
    }
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT &&
        rect_bouton_info.contains(e.button.x, e.button.y)) {
        fenetre_info.ouvrir();
        return;
    }
    menu.handle_event(e);
}

bool PageAccueil::_est_survole_info() const {
    const widgets::InputState& in = widgets::input();
    return rect_bouton_info.contains(in.mouse_x, in.mouse_y);
}

std::optional<std::vector<gfx::Rect>> PageAccueil::changements() {
    // One entry per widget: the tiles' states, then the "?" button's hover.
    std::vector<int> vue;
    std::vector<gfx::Rect> zones;
    for (const auto& [b, cle] : menu.boutons_scenes) {
        vue.push_back(int(b->actif) * 2 + int(b->_est_survole()));
        // Both places of the tile: a pressed one is drawn lower.
        const gfx::Rect r = b->_rect(false), bas = b->_rect(true);
        zones.push_back(gfx::Rect(r.x, r.y, r.w, bas.bottom() - r.y));
    }
    vue.push_back(_est_survole_info());
    zones.push_back(rect_bouton_info);
    // The information window covers the page: drawn whole while it shows.
    vue.push_back(fenetre_info.ouverte);

    const bool comparable = vue_dessinee_.size() == vue.size() && !fenetre_info.ouverte && !vue_dessinee_.back();
    std::optional<std::vector<gfx::Rect>> changees;
    if (comparable) {
        changees.emplace();
        for (std::size_t i = 0; i < zones.size(); ++i)
            if (vue[i] != vue_dessinee_[i]) changees->push_back(zones[i]);
    }
    vue_dessinee_ = std::move(vue);
    return changees;
}

gfx::Rect PageAccueil::rect_indice_f1() const {
    // How to find the keys, left of "?".
    const gfx::Point t = gfx::text_size(_font_label, TEXTE_F1);
    return gfx::Rect(rect_bouton_info.x - t.x - int(10 * core::u()), rect_bouton_info.centery() - t.y / 2, t.x, t.y);
}

gfx::Rect PageAccueil::rect_image_tuto() const {
    // Low in the zone, its bottom a margin above the "?" button's row.
    const int cy = rect_zone.centery(), h = image_tuto.height();
    const int y = std::min(int(cy - h / 2 + 0.3 * cy), std::min(rect_bouton_info.y, rect_indice_f1().y) - int(core::marge()) - h);
    return gfx::Rect(rect_zone.centerx() - image_tuto.width() / 2, y, image_tuto.width(), h);
}

void PageAccueil::draw(gfx::Image& surface) const {
    const double up = core::u();
    const int rayon = int(8 * up);
    // The menu and the zone cover most of the page: the background goes around them.
    gfx::fill_background(surface, core::COULEUR_FOND, {menu.panneau(), {rect_zone, rayon}});
    menu.draw(surface);

    gfx::draw_panel(surface, rect_zone, core::COULEUR_ZONE_FOND, core::COULEUR_ZONE_BORDURE, rayon);

    // Each line centred on its own height: a rectangle of no height around it.
    const auto ligne = [&](const std::string& texte, int y_centre) {
        gfx::draw_text_centre(surface, _font_titre, texte, gfx::Rect(rect_zone.x, y_centre, rect_zone.w, 0),
                              core::COULEUR_TEXTE);
    };
    ligne(N_("Bienvenue sur Poutrix"), rect_zone.y + rect_zone.h / 10);
    ligne(N_("— Veuillez choisir un cas de chargement —"), rect_zone.y + int(1.5 * rect_zone.h) / 10);

    const gfx::Rect tuto = rect_image_tuto();
    gfx::copy_opaque(surface, image_tuto, tuto.x, tuto.y);

    _draw_zone(surface, rect_bouton_info, _est_survole_info() ? core::palette::SURVOL : core::palette::BOUTON_INFO, int(5 * up));
    gfx::draw_text_centre(surface, _font_bouton_info, "?", rect_bouton_info, C_TEXTE);
    const gfx::Rect f1 = rect_indice_f1();
    gfx::draw_text(surface, _font_label, TEXTE_F1, f1.x, f1.y, C_TEXTE_LEGER);

    fenetre_info.draw(surface);
}

}  // namespace scenes
