// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two-support scenes share ("Bi-Rotulée", "Bi-Encastrée"): the
// layout, the three loads with their toggles (load 2 and the distributed load
// greyed and deaf while off), an optional third toggle of the scene's own
// (detail or comparison), the beam panel with its sliders, shapes and Igz,
// the record's update, the routing of events, and the drawing of the three
// graphs from the results a scene computes.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mechanics/deux_appuis.h"
#include "mechanics/reactions.h"
#include "scenes/commun/dessin_reactions.h"
#include "scenes/commun/lecture.h"
#include "scenes/commun/graphes.h"
#include "scenes/commun/scene_cas_charge.h"
#include "scenes/commun/section_controls.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

namespace scenes {

// What sets a two-support scene apart from the other.
struct DescriptionDeuxAppuis {
    const char* nom_option;  // the label of the third toggle; nullptr: none
    double plancher_ty;      // N, the shear diagram's scale floor
    double plancher_mfz;     // N·mm, the moment diagram's
    Diagramme::Zero zero_moment;
    bool encastree;  // clamped at both ends: the supports hold moments too
};

// Where everything of a two-support scene stands, for one set of settings.
struct DispositionDeuxAppuis {
    double Ls;  // slider width
    int zone_x, bas_graphe;
    gfx::Rect rect_graphe_deforme, rect_toggle_e2, rect_toggle_rep, rect_option, rect_toggle_reactions, rect_params,
        rect_igz_pos;
    SceneCasCharge::Encart encart_contrainte, encart_fleche;
    // The comparison's boxes, under the first two.
    SceneCasCharge::Encart encart_contrainte_compa, encart_fleche_compa;
    SceneCasCharge::PanneauTorseurs torseurs;
    gfx::PointF e1_pos, e1_int, e2_pos, e2_int, rep_int;
    std::map<std::string, gfx::PointF> sliders_poutre;  // by the section's slider keys
    std::vector<gfx::PointF> boutons_section;
    double cote_bouton;
    // Top-left corners of the loads' titles and of the third toggle's label.
    gfx::Point titre_e1, titre_e2, titre_rep, titre_option, titre_reactions;
    int centre_params, haut_titre_params, haut_valeurs_mm, haut_igz, haut_valeur_igz, haut_materiau;
    // The letter x at the end of each diagram's horizontal axis, the
    // moment's for a zero line at the bottom and in the middle.
    gfx::Point lettre_x_1, lettre_x_2_bas, lettre_x_2_milieu;
};
DispositionDeuxAppuis disposition_deux_appuis(const core::Settings& s);

class SceneDeuxAppuis : public SceneCasCharge {
public:
    static constexpr double def_plancher = 10;  // mm
    // The beam stands this far (screen pixels at 1536) from each side of its graph.
    static constexpr double MARGE_G = 50;

    SceneDeuxAppuis(const Contexte& contexte, const DescriptionDeuxAppuis& description);

    void handle_event(const SDL_Event& event) override;
    void update() override;
    void draw(gfx::Image& surface) const override;
    std::vector<Etiquette> etiquettes() const override;
    // The lines of the readout at abscissa x (mm): x, the shear (both sides
    // at a point load), the moment and the deflection, then the scene's own
    // (the comparison's beam, each load's share), from the formulas at x.
    virtual std::vector<LigneLecture> _valeurs(double x) const = 0;
    std::vector<gfx::Rect> graphes() const override {
        return {disposition.rect_graphe_deforme, disposition.torseurs.graphe_1, disposition.torseurs.graphe_2};
    }

    // The sliders in drawing order that hear events: load 1's, load 2's and
    // the distributed load's while they are on, then the shown beam sliders.
    std::vector<widgets::Curseur*> _sliders() const;
    widgets::Curseur& slider_longueur() const { return section.slider("longueur"); }

    // A diagram as drawn: its curves, the widest first, its scale, its
    // extreme lines and every label, placed.
    struct TraceDiagramme {
        std::vector<CourbeTracee> courbes;
        double echelle = 1;
        std::vector<LigneExtreme> lignes;
        std::optional<PointMarque> maximum;  // the largest magnitude's point, marked
        std::vector<Etiquette> etiquettes;
    };
    // A deflection drawn under the beam's own: a load's share, or the
    // comparison's beam with its marker.
    struct DeformeeTracee {
        std::vector<double> v;
        Couleur couleur;
        double epaisseur;  // screen pixels at 1536
        std::optional<Couleur> repere;
    };
    struct Comparaison {
        double Mfz_max, fleche, sigma;
    };
    // Everything a frame shows, computed by update() from the record: the
    // scene fills the deflections and the diagrams, the base the largest
    // deflection and the scale it sets.
    struct Resultats {
        std::vector<double> deformee;  // the beam's own, 1001 samples
        std::vector<DeformeeTracee> deformees_dessous;
        double echelle_deformee = def_plancher;  // the deflection drawn at 45 % of the graph's height
        double amplification = 1;  // of the elastic line against the beam's own scale
        Etiquette echelle;         // which says it
        double fleche = 0, Mfz_max = 0, sigma = 0;
        // The comparison's beam: its signed moment extreme, its deflection
        // and its stress, shown in boxes of their own.
        std::optional<Comparaison> comparaison;
        TraceDiagramme ty, mfz;
        // Each load's intensity as a part of its slider's range: its arrow's look.
        double part_e1 = 0, part_e2 = 0, part_rep = 0;
        // The supports' reactions, and the comparison beam's; drawn while
        // "Réactions" is on: arrows (and the clamps' curved arrows) on the
        // frame, their values placed clear of the beam, loads and boxes.
        mechanics::Reactions reactions;
        std::optional<mechanics::Reactions> reactions_compa;
        DessinReactions dessin_reactions;
        // The values at the pointer's abscissa while it is over a graph.
        std::optional<Lecture> lecture;
    };

    DispositionDeuxAppuis disposition;

    std::unique_ptr<widgets::Curseur> slider_e1_pos, slider_e1_int, slider_e2_pos, slider_e2_int, slider_rep_int;
    SectionControls section;
    // A Ctrl-drag of the length carries both loads, load 2 even while it is off.
    std::unique_ptr<widgets::LienProportionnel> lien_longueur;

    mechanics::ParamsPoutre params;
    bool effort2_actif = false, effort_rep_actif = false, option_actif = false, reactions_actif = true;
    Resultats resultats;

protected:
    std::vector<widgets::Cible> _cibles_scene() override;
    std::vector<gfx::Rect> _zones_calculees() const override;
    // Igz's value, and the third toggle's legend while it is on.
    std::vector<Morceau> _morceaux_textes() const override;
    std::vector<gfx::Recouvert> _panneaux() const override {
        return panneaux_poutre(disposition.rect_graphe_deforme, disposition.torseurs, disposition.rect_params);
    }
    std::vector<widgets::Curseur*> _tous_curseurs() const override;
    std::vector<bool*> _interrupteurs() override {
        return {&effort2_actif, &effort_rep_actif, &option_actif, &reactions_actif};
    }
    SectionControls* _section() override { return &section; }
    // The scene's own results, from the record just filled: everything but
    // fleche and echelle_deformee.
    virtual void _calculer(Resultats& r) const = 0;
    // The supports' pictures at the beam's ends.
    virtual void _draw_appuis(gfx::Image& surface) const = 0;
    // What the third toggle's colours mean, shown beside it while it is on:
    // a swatch and its name each, then a remark (a ratio) in plain text.
    struct Legende {
        std::vector<std::pair<Couleur, std::string>> couleurs;
        std::string remarque;
    };
    virtual Legende _legende() const { return {}; }
    // The shear at x, written with both sides where a point load stands.
    std::string _texte_ty(const mechanics::TableFormules& t, double x) const;
    // Load 1's arrow: the comparison's red is not the load's.
    virtual Couleur _couleur_effort_1() const { return core::palette::CHARGE_1; }

    // The 201 samples of a zone table along the beam.
    Courbe _courbe(const mechanics::TableFormules& t, mechanics::Indice i) const;
    // The shear diagram's extreme: a negative one always gets its line, on the
    // right; a positive one only below the floor, on the left.
    static void _ligne_extreme_ty(TraceDiagramme& t, double y_ext, double plancher);
    // A moment's line, its label in N.m.
    static LigneExtreme _ligne_moment(double valeur, Diagramme::Cote cote, double retrait = 17);

private:
    // The loads' titles, toggles and sliders, and the third toggle.
    void _draw_commandes(gfx::Image& surface) const;
    // Where the third toggle's legend starts on its line, and what it covers.
    int _debut_legende() const;
    std::string _texte_igz() const;
    gfx::Rect _rect_legende() const;
    // The beam panel: its sliders, the shape buttons, the Igz read-out.
    void _draw_params(gfx::Image& surface) const;
    // The deformed graph's frame: the beam's axis, its start and its length (HR).
    struct Repere {
        int ox, oy, P;
    };
    Repere _repere_deforme() const;
    void _draw_graphe_deforme(gfx::Image& surface) const;
    // The distributed load's band while it is on, the beam, the arrows.
    void _draw_poutre_chargee(gfx::Image& hr, const Repere& r) const;
    // The deflection samples as HR points: a deflection of dm lies at 45 % of the graph's height.
    std::vector<gfx::Point> _points_deformee(const Repere& r, const std::vector<double>& v, double dm) const;
    // The reactions' arrows and values, clear of what the graph shows.
    DessinReactions _dessin_reactions(const Resultats& r) const;
    // The pointer's abscissa on the beam when it is over one of the three
    // graphs, and the readout there.
    std::optional<Lecture> _lecture() const;
    // A deflection's marker: dashes from the axis down to its curve's deepest
    // point (no deeper than the graph), under its first largest sample. Its
    // column and its foot on the HR image, found once for all the bands.
    gfx::Point _pied_repere(const Repere& r, const std::vector<double>& v, const std::vector<gfx::Point>& pts) const;
    void _draw_diagramme(gfx::Image& surface, const gfx::Rect& rect, Diagramme::Zero zero,
                         const TraceDiagramme& t) const;
    // A diagram's graduation, its lines (one that repeats the graduation's
    // text dropped) and its labels, with the letter x at its axis's end.
    void _placer(TraceDiagramme& t, const gfx::Rect& rect, Diagramme::Zero zero, double diviseur, const char* unite,
                 gfx::Point lettre_x) const;

    DescriptionDeuxAppuis description_;
};

}  // namespace scenes
