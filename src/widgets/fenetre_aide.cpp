// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fenetre_aide.h"

#include <algorithm>

#include "core/langue.h"

namespace widgets {

// Lists the program's keys and mouse gestures in a modal panel, each row pairing what to press
// with its effect. The constructor fixes the layout once, from the picture size and a unit shrunk
// to fit; the rows themselves are rebuilt at every draw from the tile count and the download flag,
// so a change in either shows without a new layout. Events and drawing both do nothing while the
// panel is closed, and the panel keeps a reference to the menu, which must outlive it.
std::vector<FenetreAide::Ligne> FenetreAide::lignes(std::size_t tuiles, bool telecharge) {
    // The digits stop at 9 however many tiles there are: 12 tiles give "Alt+1 … Alt+9, Alt+0", 4
    // give "Alt+1 … Alt+4, Alt+0", a single one "Alt+1, Alt+0", and none leaves "Alt+0".
    const std::string pages = tuiles > 1 ? "Alt+1 … Alt+" + std::to_string(std::min<std::size_t>(tuiles, 9)) + ", Alt+0"
                                         : tuiles == 1 ? "Alt+1, Alt+0" : "Alt+0";
    // An empty first text marks a heading. The download variant below finds two rows by the exact
    // text of their keys, so rewording "Ctrl+S" or "Ctrl+Q, Ctrl+W" here means rewording it there
    // too.
    std::vector<Ligne> l = {
        {"", N_("Clavier")},
        {N_("Tab, Maj+Tab"), N_("passer à la commande suivante, précédente")},
        {"← → ↓ ↑", N_("régler le curseur d'un pas (1 % de sa plage)")},
        {N_("Maj+flèche, Pg préc./suiv."), N_("dix pas (Pg préc./suiv. : sans leçon ouverte)")},
        {N_("Début, Fin"), N_("valeur minimale, maximale")},
        {N_("Entrée"), N_("saisir une valeur exacte (Entrée valide, Échap annule)")},
        {N_("Ctrl+Entrée"), N_("valeur préréglée ; Retour arrière : valeur de départ")},
        {N_("Ctrl+flèche"), N_("garder les proportions (longueur et positions, hauteur et largeur)")},
        {N_("Espace, Entrée"), N_("activer un bouton, une case, un cas de charge")},
        {pages, N_("aller à un cas de charge, à l'accueil")},
        {N_("Pg suiv., Pg préc."), N_("vue suivante de la leçon ; sans leçon, cas suivant")},
        {N_("B, point"), N_("écran noir, et retour à l'image")},
        {N_("F5, Échap"), N_("mode présentation (↓ ↑ : réglage, ← → : valeur), en sortir")},
        {N_("F11, Échap"), N_("plein écran, en sortir")},
        {"Ctrl+S", N_("enregistrer l'image dans le dossier Images")},
        {N_("Inser"), N_("ajouter la vue affichée à la leçon")},
        {N_("Ctrl+Retour arrière"), N_("remettre la scène dans son état de départ")},
        {N_("Ctrl+L, Ctrl+O, Ctrl+Maj+S"), N_("montrer la leçon, ouvrir une leçon, l'enregistrer sous")},
        {"Ctrl+Q, Ctrl+W", N_("quitter")},
        {N_("F1, Échap"), N_("ouvrir, fermer cette aide")},
        {"", N_("Souris")},
        {N_("Clic, glisser"), N_("régler un curseur ; Ctrl+glisser garde les proportions")},
        {N_("Double clic"), N_("valeur de départ ; avec Ctrl : valeur préréglée")},
        {N_("Clic droit"), N_("saisir une valeur exacte")},
    };
    if (telecharge) {
        // In a browser: the picture is downloaded, and the browser closes its page.
        for (Ligne& ligne : l)
            if (ligne.touches == "Ctrl+S") ligne.effet = N_("télécharger l'image");
        l.erase(std::remove_if(l.begin(), l.end(), [](const Ligne& ligne) { return ligne.touches == "Ctrl+Q, Ctrl+W"; }),
                l.end());
    }
    return l;
}

// With a unit of 1 on a 1280 x 720 picture, the height decides: 720 / 850 gives about 0.847, hence
// a panel of 762 x 686.
FenetreAide::FenetreAide(const Carte& carte) : carte_(carte) {
    const core::Settings& s = core::settings();
    // Within the picture whatever its unit: a presentation's large unit on
    // a small screen would take it past the edges.
    const double up = unite_ = std::min({s.unit_pixel, s.FENETRE_LARGEUR / 940.0, s.FENETRE_HAUTEUR / 850.0});
    // 900 and 810 stay under the 940 and 850 that bound the unit, which keeps a margin around the
    // panel at any picture size.
    const int w = int(900 * up), h = int(810 * up);
    rect_fenetre = gfx::Rect(s.FENETRE_LARGEUR / 2 - w / 2, s.FENETRE_HAUTEUR / 2 - h / 2, w, h);
    const int cote = int(30 * up);
    rect_fermer = gfx::Rect(rect_fenetre.right() - cote - int(10 * up), rect_fenetre.y + int(10 * up), cote, cote);
    _font_titre = gfx::Font{int(24 * up), true};
    _font_rubrique = gfx::Font{int(19 * up), true};
    _font_touche = gfx::Font{int(17 * up), true};
    _font_texte = gfx::Font{int(17 * up), false};
    _font_fermer = gfx::Font{int(18 * up), true};
    x_touches = rect_fenetre.x + int(40 * up);
    x_effets = rect_fenetre.x + int(290 * up);
    y_lignes = rect_fenetre.y + int(70 * up);
    // The 24 rows just fit: at unit 1 they take 70 + 24 * 30, plus 10 before the second heading,
    // so 800 of the 810. Another row needs a taller panel or a smaller step.
    pas_ligne = int(30 * up);
}

void FenetreAide::handle_event(const SDL_Event& e) {
    if (!ouverte) return;
    // Repeats are ignored, so that holding F1 down to open the panel does not close it again at
    // once.
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_F1)) {
        fermer();
    } else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        const int x = e.button.x, y = e.button.y;
        // The cross lies inside the panel, hence its own test; a press elsewhere inside changes
        // nothing.
        if (rect_fermer.contains(x, y) || !rect_fenetre.contains(x, y)) fermer();
    }
}

void FenetreAide::draw(gfx::Image& surface) const {
    if (!ouverte) return;
    // The unit kept by the constructor, so that paddings and corners match the stored rectangles
    // and fonts.
    const double up = unite_;
    gfx::fill_rect(surface, gfx::Rect(0, 0, surface.width(), surface.height()), core::palette::VOILE, gfx::Mode::Blend);
    gfx::draw_panel(surface, rect_fenetre, core::palette::FOND_FENETRE, core::palette::BORDURE_FENETRE, int(10 * up), 2);
    const core::Couleur texte = core::palette::TEXTE;
    const gfx::Salle fenetre(rect_fenetre);
    gfx::draw_text_centre_x(surface, _font_titre, TITRE, rect_fenetre.centerx(), rect_fenetre.y + int(18 * up), texte);
    // A capital's accent may rise above the font's line (É): such a text is
    // drawn higher by as much, so that the two columns share their baseline.
    const auto ecrire = [&](const gfx::Font& f, const std::string& t, int x, int y) {
        // A text rendered 26 high in a font whose line is 22 moves up by 4; one no taller than the
        // line stays at y.
        const int depasse = std::max(0, gfx::render_text(f, t, texte).height() - gfx::line_height(f));
        gfx::draw_text(surface, f, t, x, y - depasse, texte);
    };
    int y = y_lignes;
    for (const Ligne& l : lignes(carte_.tuiles.size(), telecharge)) {
        if (l.touches.empty()) {
            // A heading, a little apart from what comes before it.
            if (y != y_lignes) y += pas_ligne / 3;
            gfx::draw_text(surface, _font_rubrique, l.effet, x_touches, y, texte);
        } else {
            {
                // The keys stop short of the column of what they do.
                const gfx::Salle touches(gfx::Rect(x_touches, y - pas_ligne, x_effets - x_touches - int(8 * up), 0));
                ecrire(_font_touche, l.touches, x_touches, y);
            }
            // The inner block has ended, and the keys' narrower Salle with it: the effect is
            // written under the panel's alone.
            ecrire(_font_texte, l.effet, x_effets, y);
        }
        y += pas_ligne;
    }
    gfx::fill_rounded_rect(surface, rect_fermer, core::palette::FERMER, int(6 * up));
    gfx::draw_text_centre(surface, _font_fermer, "X", rect_fermer, core::palette::BLANC);
}

}  // namespace widgets
