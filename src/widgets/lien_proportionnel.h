// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Ctrl-drag of a leading slider carries its followers along in proportion,
// each held within its own bounds:
//
//   event                                   | effect
//   left press, Ctrl held, leader dragged   | records follower / leader for each follower (leader above 0)
//   motion, Ctrl held, leader dragged       | each follower = its ratio × leader, held within its bounds
//   left release                            | the ratios are forgotten
//   a key moved the leader (touche), Ctrl   | records the ratios from the values before it when none
//                                           | are, then as a motion
//   a key moved the leader, no Ctrl;        | the ratios are forgotten
//   Ctrl released                           |
//
// Without Ctrl at the press nothing is recorded, so a drag begun without Ctrl
// is never linked, even if Ctrl is pressed later.
#include <SDL_events.h>

#include <vector>

#include "widgets/curseur.h"

namespace widgets {

class LienProportionnel {
public:
    LienProportionnel(Curseur& meneur, std::vector<Curseur*> suiveurs);

    // Called after the sliders have had the event, so that it sees the drag
    // that this very press started.
    void handle_event(const SDL_Event& e);
    // After a key moved the leader from `avant`: the followers come along
    // while Ctrl is held, as in a Ctrl-drag from that value.
    void touche(double avant, bool ctrl);
    bool actif() const { return !ratios.empty(); }

    Curseur* meneur;
    std::vector<Curseur*> suiveurs;
    std::vector<double> ratios;  // one per follower while a Ctrl-drag lasts, else empty

private:
    void suivre();  // each follower = its ratio × leader, held within its bounds
};

}  // namespace widgets
