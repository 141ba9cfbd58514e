// SPDX-License-Identifier: GPL-3.0-or-later
// The cantilever's own panels: its section's shapes, their parameters with
// the materials and the modulus, and the second moment of area with the
// section's area and the beam's mass.
#include "core/langue.h"
#include "gfx/number_format.h"
#include "scenes/poutre/scene_poutre.h"

namespace scenes {

// Paints from back to front. The parameter panel's background goes down before its title, sliders,
// modulus and material buttons, since anything painted earlier inside that rectangle would be
// covered.
void ScenePoutre::_draw_panneaux_console(gfx::Image& surface) const {
    const DispositionPoutre& d = disposition;
    _draw_moment_quadratique(surface);
    _draw_texte_centre(surface, N_("Section de la poutre"), d.rect_section, d.haut_titre_section, _font_titre);
    section.draw_boutons(surface);

    const gfx::Rect& P = d.rect_params;
    _draw_zone(surface, P, C_FOND_PARAMS, int(6 * core::u()));
    _draw_texte_centre(surface, N_("Paramètres section"), P, d.haut_titre_params, _font_titre);
    section.draw_sliders(surface);
    // E is held in MPa and shown in GPa with one decimal, so 210000 reads as 210.0.
    const std::string module = "E = " + gfx::fixe(params.materiau.E / 1000, 1) + gfx::unite("GPa");
    _draw_texte_centre(surface, module, P, d.bas_module - gfx::text_size(_font_titre, module).y, _font_titre);
    section.draw_materiaux(surface);
}

void ScenePoutre::_draw_moment_quadratique(gfx::Image& surface) const {
    const DispositionPoutre& d = disposition;
    const gfx::Rect& Q = d.rect_moment_quad;
    const gfx::Salle panneau(Q);
    _draw_texte_centre(surface, N_("Moment quadratique"), Q, Q.y, _font_titre);
    const std::string formule = N_("Formule :");
    _draw_texte(surface, formule, d.formule, _font_titre);
    // The lookup throws for a shape without a picture. The constructor loads the pictures only for
    // the cantilever, so this method must not run for the other layout.
    const gfx::Image& img = images_igz_.at(section.forme());
    // The picture starts after the translated word's own width and is centred on its line. A
    // taller picture rises above the line: 60 high on a line of 20 starts 20 pixels higher.
    gfx::blit(surface, img, int(d.formule_x + gfx::text_size(_font_titre, formule).x + d.ecart_image),
              d.formule.y + (gfx::line_height(_font_titre) - img.height()) / 2);
    // These figures come from the last update. The loop below and the layout's y_lignes both count
    // three lines, so a fourth needs all three changed.
    const std::string lignes[] = {
        core::tr("Valeur numérique : ") + gfx::generale(params.Igz, 4) + gfx::unite("mm⁴"),
        core::tr("Aire de la section : ") + gfx::significatifs(params.A, 4) + gfx::unite("mm²"),
        core::tr("Masse de la poutre : ") + gfx::significatifs(resultats.masse, 4) + gfx::unite("kg"),
    };
    for (int i = 0; i < 3; ++i) _draw_texte(surface, lignes[i], {d.x_lignes, d.y_lignes[i]}, _font_titre);
    const mechanics::Materiau& m = params.materiau;
    _draw_texte(surface,
                core::trf("avec ρ = {} et Re = {}",
                          {gfx::fixe(m.rho, 0) + gfx::unite("kg/m³"), gfx::fixe(m.Re, 0) + gfx::unite("MPa")}),
                d.rho, _font_label, C_TEXTE_LEGER);
}

}  // namespace scenes
