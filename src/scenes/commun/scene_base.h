// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every scene shares: the palette, framed panels, texts, toggles and
// the vertical legend. The graphs' machinery is in scenes/graphes.h.
#include <optional>
#include <string>

#include "gfx/raster.h"
#include "gfx/text.h"
#include "scenes/commun/scene.h"
#include "widgets/bouton.h"
#include "widgets/focus.h"

namespace scenes {

using core::Couleur;

class SceneBase : public Scene {
public:
    static constexpr Couleur C_FOND_ZONE = core::palette::BLANC;
    static constexpr Couleur C_BORDURE = core::palette::BORDURE;
    static constexpr Couleur C_FOND_ENCART = core::palette::FOND_ENCART;
    static constexpr Couleur C_FOND_PARAMS = core::palette::FOND_PARAMS;
    static constexpr Couleur C_TEXTE = core::palette::TEXTE;
    static constexpr Couleur C_TEXTE_LEGER = core::palette::GRIS_LEGER;
    static constexpr Couleur C_TOGGLE_ON = core::palette::GRIS_LEGER;
    static constexpr Couleur C_COURBE = core::palette::COURBE;
    static constexpr Couleur C_COURBE_COMPA = core::palette::COURBE_COMPA;
    static constexpr Couleur C_ZONE_BLEUE = core::palette::ZONE_BLEUE;
    static constexpr Couleur C_ZONE_COMPA = core::palette::ZONE_COMPA;

    // A framed panel; the radius is 8 at the 1536-pixel layout unless given.
    void _draw_zone(gfx::Image& surface, const gfx::Rect& rect, std::optional<Couleur> couleur_fond = std::nullopt,
                    std::optional<int> rayon = std::nullopt) const;
    void _draw_texte(gfx::Image& surface, const std::string& texte, gfx::Point pos,
                     std::optional<gfx::Font> font = std::nullopt, Couleur couleur = C_TEXTE) const;
    // Centred horizontally on a rectangle, its top at y.
    void _draw_texte_centre(gfx::Image& surface, const std::string& texte, const gfx::Rect& sur, int y,
                            std::optional<gfx::Font> font = std::nullopt, Couleur couleur = C_TEXTE) const;
    // A toggle's square: filled, with a check mark when on.
    void _draw_toggle(gfx::Image& surface, const gfx::Rect& rect, bool actif) const;
    // Where a press switches a toggle: its square and its title, drawn with
    // its top-left corner at titre.
    static gfx::Rect _zone_toggle(const gfx::Rect& carre, gfx::Point titre, const std::string& texte,
                                  const gfx::Font& font);
    // Reads bottom to top, its left edge at pos.x, centred on pos.y.
    void _draw_legende_vertical(gfx::Image& surface, gfx::Point pos, const std::string& texte,
                                std::optional<gfx::Font> font = std::nullopt) const;

    bool clavier(const SDL_Event& e) override;
    void pression(int x, int y) override { focus.pression(x, y, _cibles()); }
    // Asked each frame: the controls are listed only while a ring shows.
    std::optional<gfx::Rect> anneau() override {
        return focus.visible && !presentation ? focus.anneau(_cibles()) : std::nullopt;
    }

    std::optional<Reglage> reglage_focalise() override;

    // The controls the keyboard reaches, in reading order, greyed ones left out.
    virtual std::vector<widgets::Cible> _cibles() { return {}; }
    // A slider, carrying the given links with Ctrl; a button that activates
    // itself (a shape, a material) unless told what to do; a toggle, by its
    // square and its title.
    static widgets::Cible cible(widgets::Curseur& s, std::vector<widgets::LienProportionnel*> liens = {});
    // A button's name in an overlay is its group's ("Section", "Appui A"),
    // its state its own name.
    static widgets::Cible cible(widgets::Bouton& b, std::function<void()> activer = {}, std::string groupe = "");
    static widgets::Cible cible(bool& interrupteur, const gfx::Rect& carre, gfx::Point titre, const std::string& texte,
                                const gfx::Font& font);

    // The scene's small-label font, default of _draw_texte.
    gfx::Font _font_label{13, false};
    widgets::Focus focus;
    // Whether it is laid out for a presentation: its results alone over the
    // whole screen, no control drawn, the focused one told by an overlay.
    const bool presentation = core::settings().presentation;

protected:
    // How many of the first controls listed are the menu's (none in a presentation).
    virtual int _cibles_menu() const { return 0; }
    // Whether the keyboard's keys are somebody else's now: an entry open, a drag.
    virtual bool _clavier_pris() const { return saisie_ouverte(); }
    // The focus in a scene's state, and back.
    void _garder_focus(EtatScene& e);
    void _rendre_focus(const EtatScene& e);
};

}  // namespace scenes
