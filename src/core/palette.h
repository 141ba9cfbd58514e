// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every colour of the program, each defined once. The settings, the widgets
// and the scenes give them the names of their use (COULEUR_FOND, C_TEXTE…).
#include "gfx/couleur.h"

namespace core {

using gfx::Couleur;

namespace palette {
inline constexpr Couleur NOIR{0, 0, 0};
inline constexpr Couleur BLANC{255, 255, 255};
inline constexpr Couleur ENCRE{20, 20, 20};          // slider texts and handles
inline constexpr Couleur TEXTE{30, 30, 30};          // texts of panels, menus and scenes
inline constexpr Couleur TEXTE_ACCUEIL{40, 40, 40};
inline constexpr Couleur GRIS_SOMBRE{60, 60, 60};    // hovered handle and rail
inline constexpr Couleur GRIS_LEGER{80, 80, 80};     // light texts, toggle on
inline constexpr Couleur GRIS_REPERE{100, 100, 100}; // largest-deflection marker
inline constexpr Couleur GRIS_CADRE{110, 110, 110};  // entry border, greyed controls
inline constexpr Couleur GRIS_BORD_BOUTON{114, 114, 114};
inline constexpr Couleur GRIS_INDICE{160, 160, 160}; // entry range hint
inline constexpr Couleur GRIS_ETEINT{180, 180, 180}; // toggle off
inline constexpr Couleur GRIS_BOUTON{226, 226, 226};
inline constexpr Couleur FOND_PAGE{240, 240, 245};
inline constexpr Couleur FOND_MENU{220, 220, 228};
inline constexpr Couleur BORDURE{160, 160, 175};
inline constexpr Couleur BORDURE_ACCUEIL{180, 180, 190};
inline constexpr Couleur SURVOL{170, 170, 185};
inline constexpr Couleur BOUTON_INFO{200, 200, 210};
inline constexpr Couleur BOUTON_ACTIF{197, 196, 236};
inline constexpr Couleur BORDURE_ACTIVE{43, 36, 189};
inline constexpr Couleur FOND_ENCART{235, 225, 205};
inline constexpr Couleur FOND_ALERTE{190, 30, 30};  // a stress beyond the elastic limit
inline constexpr Couleur FOND_PARAMS{190, 190, 195};
inline constexpr Couleur FOND_SAISIE{250, 250, 248};
inline constexpr Couleur ERREUR_SAISIE{200, 60, 60};
inline constexpr Couleur FOND_FENETRE{245, 245, 250};
inline constexpr Couleur BORDURE_FENETRE{100, 100, 115};
inline constexpr Couleur FERMER{200, 80, 80};
inline constexpr Couleur FOCUS{0, 95, 204};  // the keyboard's focus ring: 3.5:1 on the lightest violet, more elsewhere
inline constexpr Couleur VOILE{0, 0, 0, 150};
inline constexpr Couleur FOND_ANNONCE{40, 40, 52, 235};  // the note over the frame
inline constexpr Couleur COURBE{50, 80, 220};
// The same loads on other supports: orange, apart from the loads' red and
// the elastic limit's alarm, and from the case's own blue.
inline constexpr Couleur COURBE_COMPA{215, 105, 0};
inline constexpr Couleur REPERE_COMPA{140, 65, 0};  // the comparison's largest-deflection marker
inline constexpr Couleur ZONE_BLEUE{173, 216, 230, 120};
inline constexpr Couleur ZONE_COMPA{250, 200, 150, 120};
inline constexpr Couleur NIVEAU{150, 150, 200};      // dashed extreme lines and their labels
inline constexpr Couleur CHARGE_1{212, 0, 0};        // point load (1)
inline constexpr Couleur CHARGE_2{12, 171, 0};       // second point load, axial force
inline constexpr Couleur CHARGE_REPARTIE{21, 0, 170};
inline constexpr Couleur REACTION{0, 125, 130};      // the supports' reactions
inline constexpr Couleur AVERTISSEMENT{120, 60, 140};  // where the beam theory drawn stops holding
inline constexpr Couleur ZONE_VERTE{175, 248, 157};  // loads 1 and 2 in detail mode
inline constexpr Couleur ZONE_ROSE{255, 165, 165};   // load 1 alone in detail mode, bending labels
inline constexpr Couleur FLEXION{234, 97, 97, 120};  // bending and shear stress areas
inline constexpr Couleur AXIAL{47, 214, 0};          // axial stress, its label and (translucent) its area
inline constexpr Couleur TOTALE{40, 70, 200};        // the combined normal stress's arrows
inline constexpr Couleur ZONE_TOTALE{70, 110, 230, 100};
inline constexpr Couleur SECTION_ETUDIEE{125, 45, 170};  // the studied section on the beam, its abscissa
}  // namespace palette

}  // namespace core
