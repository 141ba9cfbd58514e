#pragma once
// Horizontal slider with a typed-entry popup.
//
//   event                         | popup closed                 | popup open
//   key press                     | ignored                      | Enter validates, Esc closes, Backspace erases
//   text input (0-9 - . ,)        | ignored                      | appended by the entry rules
//   right press on handle/rail/popup | opens popup (prefilled)   | refills it from the value
//   left press outside popup      | -                            | closes popup, then as below
//   left press on handle or rail  | double click (<400 ms): reset, or preset with Ctrl;
//                                 | single: drag starts, value jumps to x unless Ctrl
//   left release                  | drag stops
//   motion while dragging         | value follows x, held within the range
#include <SDL_events.h>

#include <cstdint>
#include <optional>
#include <string>

#include "gfx/image.h"
#include "gfx/raster.h"
#include "gfx/text.h"

namespace widgets {

class Curseur {
public:
    static constexpr core::Couleur COULEUR_RAIL_SURVOL{60, 60, 60};
    static constexpr core::Couleur COULEUR_POIGNEE{20, 20, 20};
    static constexpr core::Couleur COULEUR_POIGNEE_SURVOL{60, 60, 60};
    static constexpr core::Couleur COULEUR_TEXTE{20, 20, 20};
    static constexpr core::Couleur COULEUR_POPUP_BG{250, 250, 248};
    static constexpr core::Couleur COULEUR_POPUP_BORD{110, 110, 110};
    static constexpr core::Couleur COULEUR_POPUP_TEXTE{20, 20, 20};
    static constexpr core::Couleur COULEUR_POPUP_HINT{160, 160, 160};
    static constexpr core::Couleur COULEUR_POPUP_ERR{200, 60, 60};
    static constexpr std::uint32_t DOUBLE_CLIC_MS = 400;

    Curseur(std::string nom, double val_min, double val_max, gfx::PointF pos, double largeur = 400,
            std::optional<double> valeur_initiale = std::nullopt, std::optional<double> ratio_ini = std::nullopt,
            std::string unite = "", std::optional<core::Couleur> color = std::nullopt);

    void handle_event(const SDL_Event& event);
    void draw(gfx::Image& surface) const;

    double _x_vers_valeur(double mouse_x) const;
    void _reset_valeur();
    void _ouvrir_popup();
    void _fermer_popup();
    void _valider_saisie();

    // Geometry (recomputed from pos, largeur and valeur: they may change any time).
    double _rail_y() const;
    gfx::Rect _rail_rect() const;
    int _poignee_x() const;
    gfx::Rect _rect_poignee() const;
    gfx::Rect _popup_rect() const;

    std::string nom;
    double val_min, val_max;
    std::optional<double> val_ini;
    std::optional<double> ratio_ini;
    gfx::PointF pos;
    double largeur;
    std::string unite;
    std::optional<core::Couleur> color;
    double valeur;
    bool _dragging = false;
    std::uint32_t _last_click_time = 0;
    bool _saisie_active = false;
    std::string _saisie_texte;
    bool _saisie_invalide = false;
    gfx::Font _font_label, _font_value, _font_popup, _font_hint;

    double HAUTEUR_RAIL, RAYON_POIGNEE, MARGE_TEXTE_BAS, LARGEUR_POPUP, HAUTEUR_POPUP, PADDING_POPUP;

private:
    void _saisir(const char* texte);
    void _draw_popup(gfx::Image& surface) const;
};

}  // namespace widgets
