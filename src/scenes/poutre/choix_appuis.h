// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The supports a class sets: for each, its kind chosen among three picture
// buttons (clamp, pin, roller) and its place on a slider; the last ones
// behind a toggle. A clamp stands at the nearer end only. Supports that
// meet at one abscissa act as one, of the strongest kind among them.
#include <SDL_events.h>

#include <memory>
#include <string>
#include <vector>

#include "mechanics/poutre.h"
#include "scenes/poutre/description.h"
#include "widgets/bouton.h"
#include "widgets/curseur.h"

namespace scenes {

class ChoixAppuis {
public:
    static constexpr mechanics::TypeAppui TYPES[3] = {mechanics::TypeAppui::Encastrement, mechanics::TypeAppui::Rotule,
                                                      mechanics::TypeAppui::AppuiSimple};
    // One a support, lettered A, B, C in order.
    explicit ChoixAppuis(const std::vector<DescriptionCas::AppuiReglable>& depart);

    struct Reglage {
        std::string lettre;
        widgets::Groupe groupe;
        std::vector<std::unique_ptr<widgets::Bouton>> boutons;  // in TYPES' order
        std::unique_ptr<widgets::Curseur> position;
        bool interrupteur, actif;
        mechanics::TypeAppui type() const;
        void choisir(mechanics::TypeAppui t);
    };
    std::vector<std::unique_ptr<Reglage>> reglages;

    // Before the record: the positions within [0, L], one at the end staying
    // there, a clamp at its nearer end.
    void borner(double L);
    // The switched-on supports, in order, with their letters.
    std::vector<const Reglage*> actifs() const;
    // The kind buttons of the switched-on supports hear the event.
    void handle_boutons(const SDL_Event& e);
    // The position sliders: all, or those that hear events.
    std::vector<widgets::Curseur*> curseurs(bool actifs_seuls) const;
};

// The degree of a set of supports under vertical loads: the unknowns (one a
// support, two a clamp) less the two equations of statics; -1 when the model
// finds the beam free to move.
int degre_hyperstatique(const std::vector<mechanics::Appui>& appuis, bool stable);
// What the degree says to a class: "isostatique", "hyperstatique de degré 2",
// or "mécanisme : la poutre n'est pas retenue".
std::string texte_degre(int degre);
// Supports at one abscissa made one, of the strongest kind (clamp, then pin,
// then roller); `modele[i]` is the merged support's index for support i when
// it is the one that carries the reactions there, -1 for the others.
std::vector<mechanics::Appui> fusionner(const std::vector<mechanics::Appui>& appuis, std::vector<int>& modele);

}  // namespace scenes
