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
inline constexpr Couleur GRIS_INDICE{72, 72, 72};    // entry range hint: 4.5:1 on the parameters panel
inline constexpr Couleur GRIS_ETEINT{180, 180, 180}; // a lesson band's rule, an overlay's slider name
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
inline constexpr Couleur FOND_PARAMS{190, 190, 195};
inline constexpr Couleur FOND_SAISIE{250, 250, 248};
inline constexpr Couleur ERREUR_SAISIE{200, 60, 60};
inline constexpr Couleur FOND_FENETRE{245, 245, 250};
inline constexpr Couleur BORDURE_FENETRE{100, 100, 115};
inline constexpr Couleur FERMER{200, 80, 80};
inline constexpr Couleur FOCUS{0, 95, 204};  // the keyboard's focus ring: 3.5:1 on the lightest violet, more elsewhere
inline constexpr Couleur VOILE{0, 0, 0, 150};
inline constexpr Couleur FOND_ANNONCE{40, 40, 52, 235};  // the note over the frame
// The colours that carry a meaning in the graphs. Each two that one page
// shows side by side stay apart for every eye: with normal vision, and as a
// protanope, a deuteranope or a tritanope sees them, each line or arrow at
// 3:1 at least on the white of its graph. They follow Okabe and Ito's
// colours, whose red-green pairs differ in lightness and in blue-yellow too.
// The total of every load: the beam's own deflection and diagrams, the
// uniform load that adds last, the total normal stress.
inline constexpr Couleur COURBE{15, 35, 190};
inline constexpr Couleur ZONE_BLEUE{15, 35, 190, 90};
// The same loads on other supports: a reddish purple, drawn dashed.
inline constexpr Couleur COURBE_COMPA{195, 75, 155};
inline constexpr Couleur ZONE_COMPA{195, 75, 155, 60};
inline constexpr Couleur REPERE_COMPA{130, 40, 100};  // the comparison's largest-deflection marker
inline constexpr Couleur NIVEAU{150, 150, 200};       // dashed extreme lines and their labels
// Point load 1, the shear force T and the bending and shear stresses it
// causes: vermilion. Its share in the loads' detail is drawn dotted.
inline constexpr Couleur CHARGE_1{215, 95, 0};
inline constexpr Couleur ZONE_CHARGE_1{235, 175, 128};  // CHARGE_1 at half over white
inline constexpr Couleur FLEXION{215, 95, 0, 110};      // bending and shear stress areas
// Point load 2, the axial force N and its stress: bluish green. Its share
// in the loads' detail is drawn dashed.
inline constexpr Couleur CHARGE_2{0, 158, 115};
inline constexpr Couleur ZONE_CHARGE_2{128, 206, 185};  // CHARGE_2 at half over white
inline constexpr Couleur AXIAL{0, 158, 115, 110};       // the axial stress's area
inline constexpr Couleur REACTION{0, 85, 95};           // the supports' reactions: a dark teal
// A stress beyond the elastic limit, the box's fill under white text; and
// in its ink, where the beam theory drawn stops holding.
inline constexpr Couleur FOND_ALERTE{150, 12, 25};
inline constexpr Couleur AVERTISSEMENT = FOND_ALERTE;
inline constexpr Couleur TOTALE = COURBE;                // the combined normal stress's arrows
inline constexpr Couleur ZONE_TOTALE{70, 110, 230, 100};
inline constexpr Couleur SECTION_ETUDIEE{195, 75, 155};  // the studied section on the beam, its abscissa
}  // namespace palette

}  // namespace core
