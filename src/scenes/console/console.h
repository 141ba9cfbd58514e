// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cantilever ("Encastrée"): a beam clamped at its left end under one
// point load, with its section, its material, the deflection and stress
// results, and the shear-force and bending-moment diagrams.
#include <map>
#include <memory>

#include "mechanics/console_model.h"
#include "scenes/commun/dessin_reactions.h"
#include "scenes/commun/graphes.h"
#include "scenes/commun/lecture.h"
#include "scenes/commun/scene_cas_charge.h"
#include "scenes/commun/section_controls.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

namespace scenes {

// Where everything of the cantilever scene stands, for one set of settings.
struct DispositionConsole {
    double Ls;  // slider width
    gfx::Rect rect_graphe_deforme, rect_section, rect_params, rect_moment_quad;
    SceneCasCharge::Encart encart_contrainte, encart_fleche;
    SceneCasCharge::PanneauTorseurs torseurs;
    gfx::PointF longueur, position, intensite;
    std::map<std::string, gfx::PointF> sliders_section;  // by the section's slider keys
    std::vector<gfx::PointF> boutons_section, boutons_materiau;
    gfx::PointF taille_materiau;
    int haut_titre_section, haut_titre_params, haut_valeurs_mm, bas_module;
    // The "Réactions" toggle under the load's sliders, and its title.
    gfx::Rect rect_toggle_reactions;
    gfx::Point titre_reactions;
    // The second-moment panel: "Formule :", the gap to its picture, the
    // three lines of values and the density under them.
    gfx::Point formule;
    double formule_x, ecart_image;  // the picture stands after the text, from formule_x unrounded
    int x_lignes, y_lignes[3];
    gfx::Point rho;
    // The letter x at the end of each diagram's axis, from the diagram's top right.
    double lettre_x_droite, lettre_x_haut;
};
DispositionConsole disposition_console(const core::Settings& s);

class Console : public SceneCasCharge {
public:
    static constexpr double Y_PLANCHER_FLECHE = 10;      // mm
    static constexpr double Y_PLANCHER_TY = 750;         // N
    static constexpr double Y_PLANCHER_MFZ = 2'500'000;  // N·mm
    // The deformed-shape graph's margins (screen pixels at 1536): the clamp
    // stands in the left one; the beam at its longest ends three of them
    // before the right edge, leaving room for the triad's x.
    static constexpr Marges MARGES_DEFORME{40, 15, 25, 0};

    explicit Console(const Contexte& contexte);

    void handle_event(const SDL_Event& event) override;
    void update() override;
    void draw(gfx::Image& surface) const override;
    std::vector<gfx::Rect> graphes() const override {
        return {disposition.rect_graphe_deforme, disposition.torseurs.graphe_1, disposition.torseurs.graphe_2};
    }

    // Everything a frame shows, computed by update() from the record, the
    // active shape and material.
    struct Resultats {
        mechanics::ProprietesSection section;
        mechanics::Materiau materiau;
        double sigma = 0, masse = 0;
        std::vector<double> deflexions;  // 201 samples along the beam
        int i_max = 0;                   // the first largest
        double fleche = 0;
        double echelle_fleche = Y_PLANCHER_FLECHE;  // the deflection drawn at half the plot's height
        Courbe Ty, Mfz;
        double M_enc = 0;  // N·mm, in magnitude
        double echelle_ty = 1, echelle_mfz = 1;
        std::vector<Etiquette> etiquettes_ty, etiquettes_mfz;  // each diagram's letter x and extreme
        // The longest beam, drawn across the graph; the load as a part of its range.
        double longueur_max = 1, part_intensite = 0;
        double amplification = 1;  // of the elastic line against the beam's own scale
        Etiquette echelle;         // which says it
        DessinReactions reactions;  // the clamp's force and moment, while shown
        std::optional<Lecture> lecture;  // the values at the pointer's abscissa
    };

    // The readout's lines at abscissa x (mm), from the formulas at x.
    std::vector<LigneLecture> _valeurs(double x) const;
    std::vector<Etiquette> etiquettes() const override {
        std::vector<Etiquette> e = resultats.etiquettes_ty;
        e.insert(e.end(), resultats.etiquettes_mfz.begin(), resultats.etiquettes_mfz.end());
        e.push_back(resultats.echelle);
        e.insert(e.end(), resultats.reactions.etiquettes.begin(), resultats.reactions.etiquettes.end());
        return e;
    }

    // The sliders in drawing order: the loads, then the shown section sliders.
    std::vector<widgets::Curseur*> _sliders() const;

    DispositionConsole disposition;

    std::unique_ptr<widgets::Curseur> slider_longueur, slider_position, slider_intensite;
    SectionControls section;
    // A Ctrl-drag of the length keeps the load at the same fraction of the beam.
    std::unique_ptr<widgets::LienProportionnel> lien_longueur;
    std::map<mechanics::IdForme, gfx::Image> _image_Igz;
    gfx::Image _img_encastrement;

    mechanics::ParamsConsole params;
    Resultats resultats;
    bool reactions_actif = true;

protected:
    std::vector<gfx::Rect> _zones_calculees() const override;
    std::vector<widgets::Cible> _cibles_scene() override;
    std::vector<gfx::Recouvert> _panneaux() const override {
        return panneaux_poutre(disposition.rect_graphe_deforme, disposition.torseurs, disposition.rect_params);
    }
    std::vector<widgets::Curseur*> _tous_curseurs() const override;
    std::vector<bool*> _interrupteurs() override { return {&reactions_actif}; }
    SectionControls* _section() override { return &section; }

private:
    Resultats _calculer() const;
    // The deformed-shape graph's frame (HR): the plot's height, the clamped
    // end, the beam's drawn length.
    struct ReperesDeforme {
        int plot_h, o_x, o_y, px_beam;
    };
    ReperesDeforme _reperes_deforme(double longueur_max) const;
    DessinReactions _dessin_reactions(const Resultats& r) const;
    void _draw_graphe_deforme(gfx::Image& surface) const;
    // A diagram's labels: its letter x, and its extreme's line label.
    std::vector<Etiquette> _etiquettes(const gfx::Rect& T, const Courbe& c, double echelle, double extreme,
                                       const std::string& label) const;
    void _draw_diagramme(gfx::Image& surface, const gfx::Rect& T, const Courbe& c, double echelle, double extreme,
                         const std::vector<Etiquette>& etiquettes) const;
    void _draw_moment_quadratique(gfx::Image& surface) const;
};

}  // namespace scenes
