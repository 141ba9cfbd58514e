// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the load-case scenes share above SceneBase: their menu, with "Menu"
// and their own tile highlighted, the page background, the result boxes, the
// internal-forces panel, their fonts, and the routing of a press to one slider.
#include <functional>
#include <string>
#include <vector>

#include "core/langue.h"
#include "scenes/commun/scene_base.h"
#include "scenes/commun/section_controls.h"
#include "widgets/bulle.h"
#include "widgets/curseur.h"
#include "widgets/menu.h"
#include "widgets/navigator.h"

namespace scenes {

// The fonts of a load-case scene at a layout unit: titles, small labels, the
// result boxes and the diagrams' axis letters.
struct PolicesCasCharge {
    int size_font_titre, size_little_font;
    gfx::Font titre, label, encart, axe;
    // The diagrams' axis titles: the small labels' size, but never under
    // 12 px, so that a projected picture of a small screen still reads.
    gfx::Font legende;
};
PolicesCasCharge polices_cas_charge(double u);

// The slider columns under a deformed-shape graph, their left edges: two
// side by side ending at the graph's right, and one between them.
struct ColonnesCurseurs {
    double gauche, droite, milieu;
};
inline ColonnesCurseurs colonnes_curseurs(const gfx::Rect& graphe, double Ls, double M) {
    return {graphe.right() - 2 * Ls - 8 * M, graphe.right() - Ls - 5 * M, graphe.right() - int(1.5 * Ls) - 5 * M};
}

class SceneCasCharge : public SceneBase {
public:
    explicit SceneCasCharge(const Contexte& contexte);

    void handle_event(const SDL_Event& event) override { menu.handle_event(event); }
    void update() override {}
    void draw(gfx::Image& surface) const override { _draw_fond(surface); }
    bool saisie_ouverte() const override;
    // What changed since the last frame, piece by piece (see Morceau): the
    // menu's look, or anything else the page shows but its pieces, draws
    // it all again; else only the pieces whose look changed are drawn again,
    // where they stood and where they stand.
    std::optional<std::vector<gfx::Rect>> changements() override;

    // A part of the page drawn again alone when its look changes.
    struct Morceau {
        std::vector<gfx::Rect> zones;  // every pixel it may draw
        std::string vue;               // what it shows: the same words, the same pixels
    };


    // Which side of a result box stays put when its text needs more room.
    enum class Ancrage { Gauche, Droite };
    // Where the text stands in its box: x after the left padding (also kept
    // on the right), y at a top padding or, when absent, centred.
    struct Encart {
        gfx::Rect rect;  // the smallest box
        Ancrage ancrage;
        int marge_x;
        std::optional<int> marge_y;
    };
    // The box, widened on the side away from its anchor to hold its text.
    gfx::Rect _boite_encart(const Encart& encart, const std::string& texte) const;
    // Draws that box and the text; returns the box drawn.
    gfx::Rect _draw_encart(gfx::Image& surface, const Encart& encart, const std::string& texte,
                           Couleur couleur = C_TEXTE, Couleur fond = C_FOND_ENCART) const;
    // The two result boxes of a beam: its largest bending stress and its
    // largest deflection, each after the beam's name when it is another than
    // the case's own ("Bi-Rotulée : …"). A stress beyond the material's
    // elastic limit Re turns its box red and says "> Re".
    // Short, a text says the beam's name and the values alone ("Bi-Rotulée :
    // 3.599 MPa", "Bi-Rotulée : 0.0164 mm"), where the case's own boxes name them.
    void _draw_resultats(gfx::Image& surface, const Encart& contrainte, const Encart& fleche, double sigma,
                         double valeur_fleche, double Re, Couleur couleur = C_TEXTE, const std::string& nom = "") const;
    // Their texts, and whether the stress is beyond Re.
    struct TextesResultats {
        std::string contrainte, fleche;
        bool alerte;
    };
    static TextesResultats textes_resultats(double sigma, double fleche, double Re, const std::string& nom = "",
                                            bool court = false);
    // A deflection (mm) as every box, readout and ratio writes it: three
    // significant digits ("0.00558", "886", "1160"); a stress (MPa) as the
    // stress box writes it.
    static std::string texte_fleche(double v);
    static std::string texte_sigma(double sigma);
    static constexpr Couleur C_FOND_ALERTE = core::palette::FOND_ALERTE;
    static constexpr Couleur C_GRISE = core::palette::GRIS_CADRE;  // what is switched off: a load's sliders
    static constexpr const char* TITRE_REACTIONS = N_("Réactions");
    static constexpr const char* TEXTE_INDICE_AIDE = N_("F1 : aide");
    // Where "F1 : aide" stands, out of a presentation.
    gfx::Rect rect_indice_aide() const;
    // The shape buttons' names (see widgets::Bulle): the one shown at the
    // last frame, -1 for none; and whether time alone will change it.
    int bulle_montree() const { return bulle_dessinee_; }
    const gfx::Rect& bulle_boite() const { return bulle_boite_; }
    bool change_avec_le_temps(std::uint32_t ticks) override;
    // A toggle: its square, then its title in ink, or grey while it is off.
    void _draw_interrupteur(gfx::Image& surface, const gfx::Rect& carre, gfx::Point titre, const char* texte,
                            bool actif) const;
    // Whether the event is a left press on the toggle's square or title.
    bool _presse_sur(const SDL_Event& e, const gfx::Rect& carre, gfx::Point titre, const char* texte) const;
    // How much the elastic line is enlarged against the beam's own scale,
    // in the deformed-shape graph's bottom-left corner: "déformée × 1 250".
    Etiquette _etiquette_amplification(const gfx::Rect& graphe, double facteur) const;
    static std::string texte_amplification(double facteur);

    // The internal-forces panel: its title band, the two diagrams' white
    // panels and the three legends (the diagrams themselves are the scene's).
    struct PanneauTorseurs {
        gfx::Rect titre, graphe_1, graphe_2;
        gfx::Point legende_1, legende_2, legende_bas;
        // The panel's title and the abscissa's name under the diagrams (a
        // presentation leaves them out: each diagram's own legend names it).
        bool titres = true;
    };
    void _draw_panneau_torseurs(gfx::Image& surface, const PanneauTorseurs& p) const;
    // A beam scene's opaque panels: its deformed-shape graph, its two
    // diagrams and its parameters' grey panel, with their corners' radius.
    static std::vector<gfx::Recouvert> panneaux_poutre(const gfx::Rect& graphe, const PanneauTorseurs& t,
                                                       const gfx::Rect& params) {
        const int r = int(8 * core::u());
        return {{graphe, r}, {t.graphe_1, r}, {t.graphe_2, r}, {params, int(6 * core::u())}};
    }

    widgets::Menu menu;
    int size_font_titre, size_little_font;
    gfx::Font _font_titre, _font_encart, font_axe, _font_legende;

    EtatScene etat() override;
    void restaurer(const EtatScene& e) override;
    std::vector<std::pair<std::string, lecons::Valeur>> vue() override;
    Ecarts appliquer(const std::vector<std::pair<std::string, lecons::Valeur>>& vue) override;

    // A setting a lesson names: a slider, a switch, or a choice among named
    // options (how to read and set which one is chosen).
    struct ReglageNomme {
        std::string nom;
        widgets::Curseur* curseur = nullptr;
        bool* interrupteur = nullptr;
        std::vector<std::string> options = {};
        std::function<int()> choisi = {};
        std::function<void(int)> choisir = {};
    };

    // The menu's tiles and "Menu", then the scene's own controls.
    std::vector<widgets::Cible> _cibles() override;

protected:
    int _cibles_menu() const override;
    // Every setting of the scene by its name, shown or not, in the order a
    // view is set: choices and switches before the sliders they bound.
    virtual std::vector<ReglageNomme> _reglages_nommes() { return {}; }
    // The scene's own controls in reading order, the live ones only.
    virtual std::vector<widgets::Cible> _cibles_scene() { return {}; }
    // An entry open or a slider dragged.
    bool _clavier_pris() const override;
    // Every slider of the scene, shown or not.
    virtual std::vector<widgets::Curseur*> _tous_curseurs() const = 0;
    // Its switches, and its section's controls where it has them, for etat().
    virtual std::vector<bool*> _interrupteurs() { return {}; }
    virtual SectionControls* _section() { return nullptr; }
    // The scene's own exclusive choices, kept over a new layout.
    virtual std::vector<int> _lire_choix() const { return {}; }
    virtual void _ecrire_choix(const std::vector<int>&) {}
    // The page colour, then the menu. The page colour goes round the menu
    // and the scene's opaque panels, which are drawn over it anyway.
    void _draw_fond(gfx::Image& surface) const;
    // The scene's opaque panels with their corners' radius.
    virtual std::vector<gfx::Recouvert> _panneaux() const { return {}; }
    // Where the scene shows what it computes from its sliders and the
    // pointer: its graphs and their labels, and the scene's own boxes and
    // read-outs (the overrides add them to these).
    virtual std::vector<gfx::Rect> _zones_calculees() const;
    // Pieces of the scene's own that read one text of the record each (a
    // value beside the sliders): their look is that text, so that they are
    // drawn again when it changes only.
    virtual std::vector<Morceau> _morceaux_textes() const { return {}; }
    // The scene's live sliders get each event through here (see
    // distribuer_evenement); an entry left open on a slider that is no longer
    // live (its load switched off, its shape left) closes, since no key would
    // reach it.
    void _distribuer(const std::vector<widgets::Curseur*>& curseurs, const SDL_Event& e) const;
    // Load positions follow the beam's length, as their sliders' upper bound.
    // Called before the record takes any value: a position cut back by a
    // shorter beam is in the record of the very frame that shortened it.
    static void _suivre_longueur(const std::vector<widgets::Curseur*>& positions, double longueur);

private:
    // The pieces: each slider, and what the scene computes from its sliders
    // and the pointer (see _zones_calculees). Once a frame.
    std::vector<Morceau> morceaux();
    // What the rest of the page depends on: its switches and choices, and
    // which of its controls is under the pointer.
    std::string vue_page();
    // The last frame drawn: its menu's look, its page's, its pieces.
    std::vector<int> menu_dessine_;
    std::string page_dessinee_;
    std::vector<Morceau> morceaux_dessines_;
    widgets::Bulle bulle_;
    int bulle_dessinee_ = -1;
    gfx::Rect bulle_boite_;
    const char* bulle_nom_ = "";
    // The shape buttons' places, and which of them has the keyboard's focus (-1: none).
    std::vector<gfx::Rect> _places_bulle();
    int _focus_bulle();
    gfx::Rect _boite_bulle(int i);

protected:
    // The shown shape's name under its button, over everything else.
    void _draw_bulle(gfx::Image& surface) const;
};

}  // namespace scenes
