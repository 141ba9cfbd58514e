// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The beam scene: one scene for every load case of the catalogue, built from
// the case's description. Its controls are the description's loads (each
// toggle greys and deafens its load's sliders), the display toggles, and the
// beam's length, section and, for the cantilever, material. Each frame its
// record is built
// from the bounded controls, the beam model solves it, and the results hold
// everything drawn: the deformed shape with its supports, loads and
// reactions, the two result boxes, the shear and moment diagrams, and the
// values under the pointer.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mechanics/poutre.h"
#include "mechanics/sections.h"
#include "scenes/commun/appuis.h"
#include "scenes/commun/dessin_reactions.h"
#include "scenes/commun/graphes.h"
#include "scenes/commun/lecture.h"
#include "scenes/commun/scene_cas_charge.h"
#include "scenes/commun/section_controls.h"
#include "scenes/poutre/choix_appuis.h"
#include "scenes/poutre/description.h"
#include "scenes/poutre/disposition.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

namespace scenes {

class ScenePoutre : public SceneCasCharge {
public:
    static constexpr double def_plancher = 10;  // mm: the scale of a beam that does not bend
    // The share of the room under the beam that the largest deflection spans.
    static constexpr double PART_DEFORMEE = 0.5;
    static constexpr Motif MOTIF_COMPA = Motif::Tirets;  // the compared beam's curves
    // A legend's line sample, at 1536: two whole dashes of a line 2 wide
    // (or four dots), as the curves draw them.
    static constexpr double EPAISSEUR_ECHANTILLON = 2;
    static constexpr double LARGEUR_ECHANTILLON = 9.5 * EPAISSEUR_ECHANTILLON;
    // The beam stands this far (screen pixels at 1536) from each side of its graph.
    static constexpr double MARGE_G = 50;
    static constexpr double E_ACIER = 210000;  // MPa: a beam without a material's choice is of steel S235
    static constexpr int N_DIAGRAMME = 200;    // intervals of the diagrams' samples

    ScenePoutre(const Contexte& contexte, const DescriptionCas& description);
    // The case the context names (a logic error when it names none).
    explicit ScenePoutre(const Contexte& contexte);

    void handle_event(const SDL_Event& event) override;
    void update() override;
    void draw(gfx::Image& surface) const override;
    std::vector<Etiquette> etiquettes() const override;
    std::vector<gfx::Rect> graphes() const override {
        return {disposition.rect_graphe_deforme, disposition.torseurs.graphe_1, disposition.torseurs.graphe_2};
    }
    const DescriptionCas& description() const { return description_; }

    // A load's controls, in the description's order.
    struct Charge {
        std::unique_ptr<widgets::Curseur> position;  // point loads only
        std::unique_ptr<widgets::Curseur> intensite;
        bool actif = true;
    };
    std::vector<Charge> charges;
    SectionControls section;
    // The cantilever's length slider; the beam panel holds the others'.
    std::unique_ptr<widgets::Curseur> longueur;
    // A Ctrl-drag of the length carries every load's position, even a switched-off one's.
    std::unique_ptr<widgets::LienProportionnel> lien_longueur;
    bool option_actif = false, reactions_actif = true;
    // The supports the class sets, when the case lets it; the loads'
    // detail's own toggle beside them.
    std::unique_ptr<ChoixAppuis> choix_appuis;
    bool detail_actif = false;
    // A support as the beam has it now: its kind, its abscissa (mm), its letter.
    struct AppuiPose {
        mechanics::TypeAppui type;
        double x;
        std::string lettre;
    };
    std::vector<AppuiPose> _appuis(double L) const;
    widgets::Curseur& slider_longueur() const { return longueur ? *longueur : section.slider("longueur"); }
    // Every point load's position slider, switched on or off.
    std::vector<widgets::Curseur*> _positions() const;
    // The sliders in drawing order that hear events: each load's while it is
    // on, then the shown beam sliders.
    std::vector<widgets::Curseur*> _sliders() const;

    // The record, built each frame from the bounded controls: the beam, each
    // load as applied (a switched-off load applies nothing), and the beam
    // compared with it.
    struct Params {
        double L = 1000;
        mechanics::Dimensions dims;
        double Igz = 1, A = 1;  // mm⁴, mm²
        mechanics::Materiau materiau = mechanics::materiau(mechanics::IdMateriau::Acier).proprietes;
        mechanics::Poutre poutre, poutre_comparee;
        // The supports drawn, and for each the model's support that carries
        // its reactions (-1: another support at its abscissa does).
        std::vector<AppuiPose> appuis;
        std::vector<int> modele;
        std::vector<mechanics::Charges> parts;  // one a load
        mechanics::Charges total;
    };
    Params params;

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
    // compared beam with its marker.
    struct DeformeeTracee {
        std::vector<double> v;
        Couleur couleur;
        double epaisseur;  // screen pixels at 1536
        std::optional<Couleur> repere;
        mechanics::Extreme plus_basse;  // its lowest point
        Motif motif = Motif::Plein;
        // Drawn over the beam's own, dashed: where the two coincide, both show.
        bool dessus = false;
    };
    struct Comparaison {
        double Mfz_max, fleche, sigma;
    };
    // A point load's arrow as drawn: its abscissa on the graph's HR image
    // (loads at one place stand side by side, each visible), its look, and
    // which load it is.
    struct FlecheTracee {
        int x;
        FlecheCharge fleche;
        std::size_t charge;
    };
    // Everything a frame shows, computed by update() from the record.
    struct Resultats {
        mechanics::SolutionPoutre solution, solution_comparee;
        std::vector<mechanics::SolutionPoutre> parts;  // each load alone, in detail mode
        std::vector<double> deformee;                  // the beam's own samples
        double masse = 0;                              // kg
        mechanics::Extreme plus_grande;                // its largest deflection, either way
        std::vector<DeformeeTracee> deformees_dessous;
        double echelle_deformee = def_plancher;  // the deflection drawn at its share of the room under the beam
        double amplification = 1;                // of the elastic line against the beam's own scale
        Etiquette echelle;                       // which says it
        // What the supports make of the beam (a case whose supports the
        // class sets): "isostatique", "hyperstatique de degré 1", "mécanisme…",
        // over the notes of where the beam theory drawn stops holding, in
        // the graph's bottom-right corner.
        int degre = 0;
        std::optional<Etiquette> etiquette_degre;
        std::vector<Etiquette> avertissements;
        double fleche = 0, Mfz_max = 0, sigma = 0;
        std::optional<Comparaison> comparaison;
        TraceDiagramme ty, mfz;
        // Each load's intensity as a part of its slider's range: its arrow's look.
        std::vector<double> parts_intensite;
        std::vector<FlecheTracee> fleches;
        // Each load's name and value beside its arrow or over its band.
        std::vector<Etiquette> etiquettes_charges;
        std::vector<ImagesAppuis::Place> appuis;
        DessinReactions dessin_reactions;
        std::optional<Lecture> lecture;
    };
    Resultats resultats;
    DispositionPoutre disposition;

    // The readout's lines at abscissa x (mm).
    std::vector<LigneLecture> _valeurs(double x) const;
    // The legend of the loads' detail or of the comparison: each curve's
    // colour and stroke, with its name, then a remark.
    struct Legende {
        // Each curve's colour and stroke, and its name.
        struct Entree {
            Couleur couleur;
            Motif motif;
            std::string nom;
        };
        std::vector<Entree> entrees;
        std::string remarque;
    };
    Legende _legende() const;

protected:
    std::vector<widgets::Cible> _cibles_scene() override;
    std::vector<ReglageNomme> _reglages_nommes() override;
    std::vector<gfx::Rect> _zones_calculees() const override;
    std::vector<Morceau> _morceaux_textes() const override;
    std::vector<gfx::Recouvert> _panneaux() const override {
        std::vector<gfx::Recouvert> p =
            panneaux_poutre(disposition.rect_graphe_deforme, disposition.torseurs, disposition.rect_params);
        if (presentation) p.pop_back();  // no parameters' panel
        return p;
    }
    std::vector<widgets::Curseur*> _tous_curseurs() const override;
    std::vector<bool*> _interrupteurs() override;
    SectionControls* _section() override { return &section; }

private:
    bool _detail() const {
        return description_.titre_detail ? detail_actif
                                         : option_actif && description_.option == DescriptionCas::Option::Detail;
    }
    bool _compare() const {
        return option_actif && description_.option == DescriptionCas::Option::Comparaison && !_detail();
    }
    bool _legende_visible() const { return _detail() || _compare(); }
    // Supports the class set that leave the beam free: nothing is computed.
    bool _mecanisme() const { return choix_appuis && !resultats.solution.stable(); }
    std::vector<int> _lire_choix() const override;
    void _ecrire_choix(const std::vector<int>& choix) override;
    // The record from the bounded controls.
    void _remplir_params();
    // The results of the record: curves, extremes, diagrams.
    void _calculer(Resultats& r) const;
    // The diagrams' graduations, lines and labels, placed.
    void _placer_diagrammes(Resultats& r) const;
    // In detail mode each active load's running sum, widest first; else the total.
    std::vector<CourbeTracee> _courbes(const Resultats& r, bool moment) const;
    Courbe _courbe(const std::vector<const mechanics::SolutionPoutre*>& somme, bool moment) const;
    // The beam's own samples of a solution's deflection.
    std::vector<double> _deformee(const mechanics::SolutionPoutre& s) const;
    // The shear at x, written with both sides where a point load stands.
    std::string _texte_ty(const mechanics::SolutionPoutre& s, double x) const;

    // The loads' titles, toggles and sliders, and the display toggles.
    void _draw_commandes(gfx::Image& surface) const;
    void _draw_legende(gfx::Image& surface) const;
    gfx::Rect _rect_legende() const;
    // The legend's font and lines: the labels' font on one line; where that
    // would pass the beam's graph's width (a language that says it longer),
    // the remark on a second line under the names when the room under them
    // holds it; smaller only when that is still too wide.
    struct FormeLegende {
        gfx::Font police;
        bool deux_lignes;
    };
    FormeLegende _forme_legende(const Legende& l) const;
    // Its width in font f: swatches and names, then the remark beside them
    // or under them.
    static int _largeur_legende(const Legende& l, const gfx::Font& f, bool deux_lignes);
    std::string _texte_igz() const;
    void _draw_params(gfx::Image& surface) const;
    // The cantilever's section panel, parameters, materials and second moment.
    bool _console() const { return description_.presentation == DescriptionCas::Presentation::Console; }
    void _draw_panneaux_console(gfx::Image& surface) const;
    void _draw_moment_quadratique(gfx::Image& surface) const;
    // The deformed graph's frame: the beam's start and axis, its drawn
    // length, and the height a deflection of the scale takes (HR).
    struct Repere {
        int ox, oy, P;
        double A;
    };
    Repere _repere_deforme() const;
    // A support's abscissa and the axis's height on the frame.
    double _x_ecran(double x) const;
    double _axe_ecran() const;
    // How far above the beam the y axis's arrow starts: nearer while the
    // comparison's boxes take the graph's second row.
    double _ecart_repere_y() const { return resultats.comparaison ? 28 : 50; }
    bool _x_au_pied_de_y() const {
        return std::any_of(params.appuis.begin(), params.appuis.end(), [&](const AppuiPose& a) {
            return a.x >= params.L && a.type == mechanics::TypeAppui::Encastrement;
        });
    }
    // Whether no support stands at x (mm).
    bool _libre(double x) const {
        return std::none_of(params.appuis.begin(), params.appuis.end(), [&](const AppuiPose& a) { return a.x == x; });
    }
    void _draw_choix_appuis(gfx::Image& surface) const;
    void _draw_graphe_deforme(gfx::Image& surface) const;
    void _draw_poutre_chargee(gfx::Image& hr, const Repere& r) const;
    std::vector<gfx::Point> _points_deformee(const Repere& r, const std::vector<double>& v, double dm) const;
    DessinReactions _dessin_reactions(const Resultats& r, const Encombrement& deja) const;
    std::vector<Etiquette> _avertissements(const Resultats& r) const;
    std::vector<FlecheTracee> _fleches(const Resultats& r) const;
    // The loads' labels, clear of the reactions' drawing.
    std::vector<Etiquette> _etiquettes_charges(const Resultats& r, const Encombrement& deja) const;
    // What the graph's labels keep off — the boxes, supports, axes, notes,
    // load arrows, the beam and its deflections — and the uniform loads'
    // bands they may stand on. Once a frame, for the reactions, the loads'
    // labels and the readout.
    Encombrement _encombrement(const Resultats& r) const;
    // The uniform loads' bands, on the frame, with their colours.
    std::vector<std::pair<gfx::Rect, Couleur>> _bandes(const Resultats& r) const;
    std::optional<Lecture> _lecture(const Encombrement& deja) const;
    // A deflection's marker: its column and its foot on the HR image, the
    // curve's point there, up or down (within the graph).
    gfx::Point _pied_repere(const Repere& r, double x, const std::vector<gfx::Point>& pts) const;
    void _draw_diagramme(gfx::Image& surface, const gfx::Rect& rect, Diagramme::Zero zero,
                         const TraceDiagramme& t) const;
    void _placer(TraceDiagramme& t, const gfx::Rect& rect, Diagramme::Zero zero, double diviseur, const char* unite,
                 gfx::Point lettre_x) const;

    const DescriptionCas& description_;
    ImagesAppuis images_appuis_;
    // Each shape's second-moment formula, drawn in the cantilever's panel.
    std::map<mechanics::IdForme, gfx::Image> images_igz_;
};

}  // namespace scenes
