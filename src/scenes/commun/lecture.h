// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values under the pointer: a guide line at its abscissa across the
// graphs, and a small readout beside it that never leaves the picture and
// never lies over the line, where the values it names are drawn.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "gfx/raster.h"

namespace scenes {

using core::Couleur;

struct LigneLecture {
    std::string texte;
    Couleur couleur = core::palette::TEXTE;
};

struct Lecture {
    double x = 0;                       // mm along the beam
    std::vector<gfx::Rect> guides;      // one vertical line a graph, on the frame (1 px wide)
    gfx::Rect boite;                    // the readout
    std::vector<LigneLecture> lignes;
    // Whether its graph offered no place that hides nothing (a crowded
    // graph on a small screen): then it hides what it must, the least.
    bool encombree = false;
};

// A graph along the beam, on the frame: its rectangle, where the beam starts
// and how long it is drawn, and the height its guide spans.
struct AxeLecture {
    gfx::Rect rect;
    double debut, longueur;
    int haut, bas;
};

// How much a box at a place would hide there (0: nothing that matters).
using GeneLecture = std::function<int(const gfx::Rect&)>;

// The reading at the pointer (x, y) when it is over one of the graphs: its
// abscissa on a beam of length L, to the whole millimetre it is written with
// (at a point load's own when within three pixels of it), a guide in every
// graph, the lines `valeurs` gives there, and the box beside the guide in the
// graph under the pointer, where it hides least (`gene`, given that graph).
std::optional<Lecture> lire(const std::vector<AxeLecture>& axes, double L, const std::vector<double>& charges, int x,
                            int y, const std::function<std::vector<LigneLecture>(double)>& valeurs,
                            const std::function<GeneLecture(const AxeLecture&)>& gene = {});

// Where the readout goes: beside the guide at x_guide, right or left, at the
// pointer's height or above or under it, inside `cadre`; the first place
// that hides nothing, else the one that hides least.
gfx::Rect place_lecture(const std::vector<LigneLecture>& lignes, int x_guide, int y_pointeur, const gfx::Rect& cadre,
                        const GeneLecture& gene = {}, bool* encombree = nullptr);
void draw_lecture(gfx::Image& surface, const Lecture& l);

}  // namespace scenes
