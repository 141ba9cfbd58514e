// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supports' reactions in a deformed-shape graph: a straight arrow under
// each support, pointing the way its force acts, a curved arrow round each
// clamp the way its moment turns, and their values ("R_A = 1000 N",
// "M_A = 250 N.m") placed clear of the beam, its loads and the value boxes.
#include <optional>
#include <string>
#include <vector>

#include "scenes/commun/etiquettes.h"

namespace scenes {

// A support as the graph shows it: its abscissa on the frame, its letter,
// its force (N, upward positive) and, for a clamp, its moment (N·mm,
// counterclockwise positive).
struct Appui {
    double x;
    std::string lettre;
    double R;
    std::optional<double> M;
};

// What lies in the graph already, on the frame: the labels keep off it.
struct Encombrement {
    std::vector<gfx::Rect> zones;
    std::vector<std::vector<gfx::PointF>> traits;
    std::vector<gfx::Rect> textes;  // notes already in the graph: no label over them
    // Translucent areas a label may stand on, inked against them.
    std::vector<std::pair<std::vector<gfx::PointF>, Couleur>> fonds;
};

struct DessinReactions {
    struct Fleche {
        gfx::PointF queue, pointe;
        Couleur couleur;
    };
    struct Arc {
        gfx::PointF centre;
        double rayon, debut, fin;  // radians, counterclockwise from the right, y up
        Couleur couleur;
    };
    std::vector<Fleche> fleches;
    std::vector<Arc> arcs;  // the arrowhead at `fin`
    std::optional<gfx::PointF> point_maximum;
    std::vector<Etiquette> etiquettes;
};

// The largest deflection's point on the elastic line (frame) and its abscissa (mm).
struct FlecheMaximale {
    gfx::PointF point;
    double x;
};

// The beam's reactions in the reactions' colour; those of a beam compared
// with it (values only, its arrows being the same supports) in
// `teinte_autre`, its name after each ("R_A = 500 N (Bi-Rotulée)"), so that
// no two labels differ by their colour alone; and the abscissa of the
// largest deflection beside its point, placed with them.
DessinReactions dessiner_reactions(const gfx::Rect& graphe, double axe_y, const std::vector<Appui>& appuis,
                                   const std::vector<Appui>& autres, Couleur teinte_autre, const std::string& nom_autre,
                                   const Encombrement& deja, std::optional<FlecheMaximale> maximum);

// The arrows, on the graph's HR image (origin at the graph's corner).
void draw_fleches_reactions(gfx::Image& hr, const gfx::Rect& graphe, const DessinReactions& d);

}  // namespace scenes
