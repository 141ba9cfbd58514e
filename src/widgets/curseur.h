// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Horizontal slider with a typed-entry popup.
//
//   event                         | popup closed                 | popup open
//   key press                     | ignored                      | Enter validates, Esc closes, Backspace erases
//   text input (0-9 - . ,)        | ignored                      | appended by the entry rules
//   right press on handle/rail/popup | opens popup (prefilled)   | refills it from the value
//   right press on another slider | -                            | validates a number, else closes
//   left press outside popup      | -                            | closes popup, then as below
//   left press on handle or rail  | double click (<400 ms): reset, or preset with Ctrl;
//                                 | single: drag starts, value jumps to x unless Ctrl
//   left release                  | drag stops
//   motion while dragging         | value follows x, held within the range
//
// With the keyboard's focus on it (touche, its entry closed): Left/Down and
// Right/Up a step (1 % of the range, in whole units), ten with Shift; Page
// Down/Up ten steps; Home/End its bounds; Enter opens the entry, Ctrl+Enter
// sets the preset (a reset without one, as a Ctrl double click); Backspace
// resets, as a double click.
//
// Sliders side by side have press zones that overlap near their ends (the
// handle's hit square reaches past the rail): the scene hands its sliders'
// events through distribuer_evenement, so that a press moves one slider only.
#include <SDL_events.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "gfx/image.h"
#include "gfx/raster.h"
#include "gfx/text.h"

namespace widgets {

// What a slider is, apart from where it stands: its title, its range, its
// start value (the middle when absent), the fraction of its upper bound that
// a Ctrl double click sets, and its unit.
struct DescriptionCurseur {
    std::string nom;
    double min = 0, max = 1;
    std::optional<double> depart = std::nullopt;
    std::optional<double> ratio = std::nullopt;
    std::string unite = "";
};

class Curseur {
public:
    static constexpr core::Couleur COULEUR_RAIL_SURVOL = core::palette::GRIS_SOMBRE;
    static constexpr core::Couleur COULEUR_POIGNEE = core::palette::ENCRE;
    static constexpr core::Couleur COULEUR_POIGNEE_SURVOL = core::palette::GRIS_SOMBRE;
    static constexpr core::Couleur COULEUR_TEXTE = core::palette::ENCRE;
    static constexpr core::Couleur COULEUR_POPUP_BG = core::palette::FOND_SAISIE;
    static constexpr core::Couleur COULEUR_POPUP_BORD = core::palette::GRIS_CADRE;
    static constexpr core::Couleur COULEUR_POPUP_TEXTE = core::palette::ENCRE;
    static constexpr core::Couleur COULEUR_POPUP_HINT = core::palette::GRIS_INDICE;
    static constexpr core::Couleur COULEUR_POPUP_ERR = core::palette::ERREUR_SAISIE;
    static constexpr std::uint32_t DOUBLE_CLIC_MS = 400;
    // The longest text a value can need ("-10000.5" is 8): a held key grows nothing.
    static constexpr std::size_t LONGUEUR_SAISIE_MAX = 12;

    // A slider from what it is, standing at pos with a rail of that width.
    Curseur(const DescriptionCurseur& d, gfx::PointF pos, double largeur);

    Curseur(const Curseur&) = delete;
    Curseur& operator=(const Curseur&) = delete;
    // A slider that ends lets go of the pointer and the keys it held.
    ~Curseur();

    void handle_event(const SDL_Event& event);
    void draw(gfx::Image& surface) const;
    // A key for the focused slider (see the table): whether it took it.
    bool touche(const SDL_Event& event);
    // One key step: 1 % of the range, in whole units, at least one.
    double pas() const;
    // What its focus ring goes round: its title, its value and its rail.
    gfx::Rect _rect_focus() const;
    // An open entry's range hint ("10 – 5000 mm"), and where it stands:
    // under the rail, right-aligned on the entry.
    std::string _texte_indice() const;
    gfx::Rect _rect_indice() const;
    // Every pixel draw() may change: title, value or entry with its hint,
    // rail and handle, each rim's anti-aliased pixel included.
    gfx::Rect _rect_dessin() const;
    // What draw() shows, in a few words: two sliders in place that read the
    // same draw the same pixels.
    std::string apparence() const;

    // Whether a press of this button at (x, y) is for this slider: the handle
    // or the rail, and for the right button also the value's place.
    bool _zone_pression(int x, int y, int button) const;
    // Squared distance from (x, y) to the handle's centre.
    double _distance_poignee(int x, int y) const;

    double _x_vers_valeur(double mouse_x) const;
    // Its start value (the middle of its range without one).
    void reinitialiser();

    // What it holds (see widgets/actif.h): the pointer, from a left press on
    // it to the release; the keys, while its entry is open.
    bool glisse() const;
    bool saisie_ouverte() const;
    // Its entry: opened holding the value, chosen (highlighted, as a
    // desktop's fields open: the first key typed replaces it), or the given
    // text, chosen or not (a state carried to a slider built again); closed,
    // its text dropped. The caret stands at the end; Left, Right, Home and
    // End move it and keep the text, Backspace and Delete erase either side
    // of it.
    void ouvrir_saisie();
    void ouvrir_saisie(const std::string& texte, bool choisie);
    void fermer_saisie();
    // What is typed in it, whether it is chosen, where its caret stands (a
    // byte: the entry takes ASCII only), and whether Enter found it no number.
    const std::string& texte_saisie() const { return _saisie_texte; }
    bool saisie_choisie() const { return _saisie_choisie; }
    std::size_t caret_saisie() const { return _saisie_caret; }
    bool saisie_invalide() const { return _saisie_invalide; }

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
    // The value as the slider writes it, in whole units: what a record
    // computes from, so that every number shown agrees with the slider.
    double valeur_affichee() const;
    gfx::Font _font_label, _font_value, _font_popup, _font_hint;

    double HAUTEUR_RAIL, RAYON_POIGNEE, MARGE_TEXTE_BAS, LARGEUR_POPUP, HAUTEUR_POPUP, PADDING_POPUP;

private:
    void _valider_saisie();
    // Validates the entry when its text reads as a number, else closes it.
    void _conclure_saisie();
    std::uint32_t _last_click_time = 0;
    std::string _saisie_texte;
    std::size_t _saisie_caret = 0;
    bool _saisie_choisie = false;
    bool _saisie_invalide = false;
    friend void distribuer_evenement(const std::vector<Curseur*>& curseurs, const SDL_Event& e);
    // A press taken by another slider: concludes this one's entry when the
    // other opens its own, else closes it when the press falls outside it, as
    // any press elsewhere does.
    void _pression_ailleurs(const SDL_Event& e, bool ouvre_une_saisie);
    void _saisir(const char* texte);
    void _draw_popup(gfx::Image& surface) const;
};

// Hands an event to a scene's sliders, given in drawing order. A press goes
// to one slider only: among those whose zone holds it, the one whose handle
// is nearest, the first on a tie; the others see a press elsewhere. One entry
// is open at a time: opening one concludes any other (see the table).
void distribuer_evenement(const std::vector<Curseur*>& curseurs, const SDL_Event& e);

}  // namespace widgets
