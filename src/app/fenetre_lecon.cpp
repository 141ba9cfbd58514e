// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fenetre_lecon.h"

#include <algorithm>
#include <filesystem>

#include "core/config.h"
#include "core/langue.h"
#include "gfx/raster.h"
#include "widgets/input_state.h"

namespace app {

namespace fs = std::filesystem;

using Type = FenetreLecon::Geste::Type;

// Runs the lesson window as a machine of four modes sharing one text field. zones() and ligne()
// compute the layout from the current settings, and both handle_event() and draw() rely on them,
// so a press lands on what is drawn. handle_event() changes the mode, the scrolling and the field
// itself, and hands everything else to the caller as Gestes. edite_ tells which text the field
// holds, so it has to change together with champ_. ouvrir() resets all this to the plain list,
// which is why the other ways of opening call it first and set their own mode afterwards.
void FenetreLecon::ouvrir() {
    ouverte = true;
    mode = Mode::Liste;
    champ_.fermer();
    edite_ = Edite::Rien;
    defilement = 0;
}

// An entry in progress is dropped: no Geste comes out of it. The mode is left as it was, since
// each way of opening sets it again.
void FenetreLecon::fermer() {
    ouverte = false;
    champ_.fermer();
    edite_ = Edite::Rien;
}

void FenetreLecon::montrer_fichiers(std::vector<FichierLecon> fichiers) {
    ouvrir();
    // Set after ouvrir(), which would put the mode back to Liste.
    mode = Mode::Ouvrir;
    fichiers_ = std::move(fichiers);
}

// The field opens at once on the proposed name, so typing works without a click; edite_ makes its
// validation come out as EnregistrerNom.
void FenetreLecon::demander_nom(const std::string& propose, const std::string& dossier) {
    ouvrir();
    mode = Mode::EnregistrerSous;
    dossier_ = dossier;
    edite_ = Edite::Nom;
    champ_.ouvrir(propose);
}

void FenetreLecon::demander_confirmation(const std::string& question) {
    ouvrir();
    mode = Mode::Confirmer;
    question_ = question;
}

// The two question modes have no rows, so the wheel's range is nil there.
int FenetreLecon::nombre_lignes() const {
    return mode == Mode::Ouvrir ? int(fichiers_.size()) : mode == Mode::Liste ? lecon_.nombre() : 0;
}

FenetreLecon::Zones FenetreLecon::zones() const {
    const core::Settings& s = core::settings();
    Zones z;
    // Within the picture whatever its unit, as the help panel.
    const double v = z.v = std::min({s.unit_pixel, s.FENETRE_LARGEUR / 960.0, s.FENETRE_HAUTEUR / 700.0});
    // A question needs less room than a list.
    const bool question = mode == Mode::Confirmer || mode == Mode::EnregistrerSous;
    const int w = int(900 * v), h = int((question ? 300 : 640) * v);
    z.fenetre = gfx::Rect(s.FENETRE_LARGEUR / 2 - w / 2, s.FENETRE_HAUTEUR / 2 - h / 2, w, h);
    const int cote = int(30 * v);
    z.fermer = gfx::Rect(z.fenetre.right() - cote - int(10 * v), z.fenetre.y + int(10 * v), cote, cote);
    // The 180 units on the left leave room for the label draw() writes before the field; 30 remain
    // on the right.
    z.titre = gfx::Rect(z.fenetre.x + int(180 * v), z.fenetre.y + int(70 * v), w - int(210 * v), int(40 * v));
    z.pas = int(46 * v);
    // The lessons on disk have no title field above them, so their rows start higher. With v = 1
    // the list is 480 high and shows 10 rows of 46, against 390 and 8 rows in Liste.
    const int haut = z.fenetre.y + int(mode == Mode::Ouvrir ? 70 * v : 160 * v);
    z.liste = gfx::Rect(z.fenetre.x + int(24 * v), haut, w - int(48 * v), z.fenetre.bottom() - int(90 * v) - haut);
    switch (mode) {
        case Mode::Liste:
            // handle_event() finds a button's action by its place in these lists, so a change of
            // order here must be made there too.
            z.noms_boutons = {N_("Ajouter la vue"), N_("Nouvelle"), N_("Ouvrir…"), N_("Enregistrer"),
                              N_("Enregistrer sous…")};
            break;
        case Mode::Ouvrir: z.noms_boutons = {N_("Retour")}; break;
        case Mode::EnregistrerSous: z.noms_boutons = {N_("Enregistrer"), N_("Annuler")}; break;
        case Mode::Confirmer: z.noms_boutons = {N_("Enregistrer"), N_("Ne pas enregistrer"), N_("Annuler")}; break;
    }
    // The buttons share the foot's width, at most 220 units each, centred.
    const int n = int(z.noms_boutons.size()), ecart = int(12 * v);
    // With v = 1 and a window 900 wide, five buttons get (900 - 48 - 4 × 12) / 5 = 160 each; three
    // could have 276 and are held to 220.
    const int bw = std::min(int(220 * v), (w - int(48 * v) - (n - 1) * ecart) / n);
    const int total = n * bw + (n - 1) * ecart;
    for (int i = 0; i < n; ++i)
        z.boutons.emplace_back(z.fenetre.centerx() - total / 2 + i * (bw + ecart), z.fenetre.bottom() - int(70 * v), bw,
                               int(46 * v));
    return z;
}

FenetreLecon::Ligne FenetreLecon::ligne(const Zones& z, int rang) const {
    const double v = z.v;
    // A row is 6 units shorter than the step between rows, which leaves a gap under each one.
    const int y = z.liste.y + rang * z.pas, h = z.pas - int(6 * v), c = int(36 * v);
    Ligne l;
    const int droite = z.liste.right();
    // The three buttons are placed from the right edge inwards, each from the one before it; the
    // caption then takes what is left.
    l.retirer = gfx::Rect(droite - c, y + (h - c) / 2, c, c);
    l.descendre = gfx::Rect(l.retirer.x - c - int(8 * v), l.retirer.y, c, c);
    l.monter = gfx::Rect(l.descendre.x - c - int(8 * v), l.retirer.y, c, c);
    if (mode == Mode::Ouvrir) {
        // A lesson on disk has a single action, so its whole row is the place to click. The button
        // rectangles are filled in but neither drawn nor tested in this mode.
        l.montrer = gfx::Rect(z.liste.x, y, z.liste.w, h);
        return l;
    }
    l.montrer = gfx::Rect(z.liste.x, y, int(190 * v), h);
    // The 24 units taken off are the gap of 8 on the left and one of 16 before the first button.
    l.legende = gfx::Rect(l.montrer.right() + int(8 * v), y, l.monter.x - l.montrer.right() - int(24 * v), h);
    return l;
}

std::vector<FenetreLecon::Geste> FenetreLecon::handle_event(const SDL_Event& e) {
    std::vector<Geste> gestes;
    if (!ouverte) return gestes;
    const auto valider = [&](const std::string& texte) {
        // edite_ is copied, then cleared, before the Geste is made: the entry is over whatever the
        // caller does next. With nothing being edited, no Geste comes out.
        const Edite quoi = edite_;
        edite_ = Edite::Rien;
        if (quoi == Edite::Titre) gestes.push_back({Type::Titrer, -1, texte});
        if (quoi == Edite::Legende) gestes.push_back({Type::Legender, vue_editee_, texte});
        if (quoi == Edite::Nom) gestes.push_back({Type::EnregistrerNom, -1, texte});
    };
    // This comes before the window's own keys, so that Escape in an open field gives up the entry
    // and does not also close the window.
    if (champ_.ouvert() && (e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT)) {
        switch (champ_.handle_event(e)) {
            case widgets::ChampTexte::Issue::Validee: valider(champ_.texte()); break;
            case widgets::ChampTexte::Issue::Annulee:
                // Giving up the name gives up the saving, which the caller must learn; giving up a
                // title or a caption changes nothing outside the window.
                if (edite_ == Edite::Nom) {
                    mode = Mode::Liste;
                    gestes.push_back({Type::Annuler});
                }
                edite_ = Edite::Rien;
                break;
            case widgets::ChampTexte::Issue::Aucune: break;
        }
        return gestes;
    }
    // Repeats are ignored, or holding Escape would go from Ouvrir back to Liste and then close the
    // window.
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_ESCAPE) {
        if (mode == Mode::Liste) {
            fermer();
            gestes.push_back({Type::Fermer});
        } else if (mode == Mode::Ouvrir) {
            // Only the window's own mode changes, so the caller is told nothing.
            mode = Mode::Liste;
        } else {
            mode = Mode::Liste;
            // The caller has something waiting for this answer, so leaving the question must be
            // reported.
            gestes.push_back({Type::Annuler});
        }
        return gestes;
    }
    const Zones z = zones();
    if (e.type == SDL_MOUSEWHEEL) {
        // The last offset that still fills the list: 20 views with 8 visible rows stop at 12. When
        // everything fits, the range is 0 to 0.
        const int max = std::max(0, nombre_lignes() - lignes_visibles(z));
        // wheel.y is positive when the wheel turns away from the user, which moves towards the
        // first rows, hence the subtraction.
        defilement = std::clamp(defilement - e.wheel.y, 0, max);
        return gestes;
    }
    if (e.type != SDL_MOUSEBUTTONDOWN || e.button.button != SDL_BUTTON_LEFT) return gestes;
    const int x = e.button.x, y = e.button.y;
    // A press off the field validates it, then does what it does: the name
    // typed is saved by "Enregistrer" as by Enter.
    if (champ_.ouvert() && !(edite_ == Edite::Titre && z.titre.contains(x, y))) {
        // The text is read again after this, here and in the button's branch below, so the field
        // must keep it once closed.
        champ_.fermer();
        if (edite_ == Edite::Nom) {
            // A name is not validated by just any press, unlike a title or a caption: "Annuler" is
            // one of the buttons, and must not save.
            const bool sur_un_bouton = std::any_of(z.boutons.begin(), z.boutons.end(),
                                                   [&](const gfx::Rect& b) { return b.contains(x, y); });
            // Elsewhere in the window, the field stays open.
            if (!sur_un_bouton) {
                champ_.ouvrir(champ_.texte());
                return gestes;
            }
            // Cleared without a Geste, since the button pressed decides below: "Enregistrer" reads
            // the name from the field, "Annuler" drops it.
            edite_ = Edite::Rien;
        } else {
            // Its Geste goes in ahead of the press's own, so a caption is stored under its view's
            // number before the same press moves or removes a view.
            valider(champ_.texte());
        }
    }
    if (z.fermer.contains(x, y) || !z.fenetre.contains(x, y)) {
        // Outside, only the list and the lessons on disk close: a question waits for its answer.
        if (mode == Mode::Liste || mode == Mode::Ouvrir || z.fermer.contains(x, y)) {
            // Closing a question counts as answering "Annuler"; closing the list or the lessons on
            // disk is a plain Fermer.
            const bool question = mode == Mode::Confirmer || mode == Mode::EnregistrerSous;
            fermer();
            gestes.push_back({question ? Type::Annuler : Type::Fermer});
        }
        return gestes;
    }
    for (std::size_t i = 0; i < z.boutons.size(); ++i) {
        if (!z.boutons[i].contains(x, y)) continue;
        // In the order of noms_boutons in zones(), as is the table after it: i is the button's
        // place there.
        static const Type liste[] = {Type::Ajouter, Type::Nouvelle, Type::Ouvrir, Type::Enregistrer,
                                     Type::EnregistrerSous};
        // "Enregistrer" answers Garder here, not Enregistrer, so the caller can tell the answer to
        // a question from the list's own button.
        static const Type confirmer[] = {Type::Garder, Type::Abandonner, Type::Annuler};
        switch (mode) {
            case Mode::Liste: gestes.push_back({liste[i]}); break;
            // "Retour" is the only button in this mode, so i need not be looked at.
            case Mode::Ouvrir: mode = Mode::Liste; break;
            case Mode::EnregistrerSous:
                if (i == 0) gestes.push_back({Type::EnregistrerNom, -1, champ_.texte()});
                else {
                    mode = Mode::Liste;
                    gestes.push_back({Type::Annuler});
                }
                break;
            case Mode::Confirmer: gestes.push_back({confirmer[i]}); break;
        }
        return gestes;
    }
    // With the field already open on the title, opening it again would replace what was typed with
    // the stored title.
    if (mode == Mode::Liste && z.titre.contains(x, y) && !champ_.ouvert()) {
        edite_ = Edite::Titre;
        champ_.ouvrir(lecon_.lecon().titre);
        return gestes;
    }
    if (mode != Mode::Liste && mode != Mode::Ouvrir) return gestes;
    for (int rang = 0; rang < lignes_visibles(z); ++rang) {
        // rang counts rows on screen, i places in the whole list: scrolled by 3, the third row
        // (rang 2) is item 5.
        const int i = defilement + rang;
        if (i >= nombre_lignes()) break;
        const Ligne l = ligne(z, rang);
        if (mode == Mode::Ouvrir) {
            // The path travels in the Geste's text, and no view is named.
            if (l.montrer.contains(x, y)) gestes.push_back({Type::OuvrirFichier, -1, fichiers_[std::size_t(i)].chemin});
            continue;
        }
        // The parts of a row stand side by side, so a press meets one of them at most.
        if (l.montrer.contains(x, y)) gestes.push_back({Type::Montrer, i});
        if (l.monter.contains(x, y)) gestes.push_back({Type::Monter, i});
        if (l.descendre.contains(x, y)) gestes.push_back({Type::Descendre, i});
        if (l.retirer.contains(x, y)) gestes.push_back({Type::Retirer, i});
        if (l.legende.contains(x, y)) {
            edite_ = Edite::Legende;
            // The view's place in the lesson is kept, not its row on screen, so turning the wheel
            // while typing does not move the caption to another view.
            vue_editee_ = i;
            champ_.ouvrir(lecon_.vue(i).legende);
        }
    }
    return gestes;
}

namespace {
void bouton(gfx::Image& surface, const gfx::Rect& r, const std::string& texte, const gfx::Font& f, double v) {
    const widgets::InputState& in = widgets::input();
    // Hovering is worked out at each drawing from the shared mouse position; the window stores
    // nothing about it.
    const bool survol = r.contains(in.mouse_x, in.mouse_y);
    gfx::fill_rounded_rect(surface, r, survol ? core::palette::SURVOL : core::palette::GRIS_BOUTON, int(8 * v));
    gfx::stroke_rounded_rect(surface, r, core::palette::GRIS_BORD_BOUTON, int(8 * v), std::max(1, int(2 * v)));
    // Shortened to the button's width less 8 units, so that a longer translation cannot spill over
    // the border.
    gfx::draw_text_centre(surface, f, gfx::raccourcir(f, texte, r.w - int(8 * v)), r, core::palette::NOIR);
}

// ▲, ▼ or ✕ drawn in the button's square.
void pictogramme(gfx::Image& surface, const gfx::Rect& r, int sens, double v) {
    // The unlabelled button gives the same frame and hover colour as the others; the shape goes on
    // top.
    bouton(surface, r, "", gfx::Font{12, false}, v);
    const double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0, a = r.w * 0.28;
    const core::Couleur c = core::palette::TEXTE;
    // 0 stands for the cross; the other values give the arrow's direction.
    if (sens == 0) {
        const int e = std::max(2, int(3 * v));
        gfx::draw_line(surface, {int(cx - a), int(cy - a)}, {int(cx + a), int(cy + a)}, c, e);
        gfx::draw_line(surface, {int(cx - a), int(cy + a)}, {int(cx + a), int(cy - a)}, c, e);
        return;
    }
    const double s = sens;  // -1: up, +1: down
    // y grows downwards: with s = -1 the base lies 0.6 a below the centre and the tip 0.8 a above
    // it, so the arrow points up; +1 mirrors it.
    gfx::fill_polygon(surface, std::vector<gfx::PointF>{{cx - a, cy - s * a * 0.6}, {cx + a, cy - s * a * 0.6}, {cx, cy + s * a * 0.8}},
                      c);
}
}  // namespace

void FenetreLecon::draw(gfx::Image& surface) const {
    if (!ouverte) return;
    const Zones z = zones();
    const double v = z.v;
    const gfx::Font titre{int(24 * v), true}, texte{int(17 * v), false}, gras{int(17 * v), true},
        petit{int(15 * v), false}, fermer{int(18 * v), true};
    // What the teacher wrote, and texts already in the language in force, shown as they are.
    const gfx::Font ecrit{texte.size, false, true}, gras_ecrit{gras.size, true, true}, petit_ecrit{petit.size, false, true};
    const core::Couleur encre = core::palette::TEXTE, discret = core::palette::GRIS_LEGER;
    // Drawn before the panel and over the whole picture, so the page behind is dimmed and the
    // window is not.
    gfx::fill_rect(surface, gfx::Rect(0, 0, surface.width(), surface.height()), core::palette::VOILE, gfx::Mode::Blend);
    gfx::draw_panel(surface, z.fenetre, core::palette::FOND_FENETRE, core::palette::BORDURE_FENETRE, int(10 * v), 2);
    const gfx::Salle fenetre(z.fenetre);
    // Indexed by int(mode), so the titles follow the order of the Mode enum.
    static const char* titres[] = {N_("Leçon"), N_("Ouvrir une leçon"), N_("Enregistrer la leçon sous"),
                                   N_("Changements non enregistrés")};
    gfx::draw_text_centre_x(surface, titre, titres[int(mode)], z.fenetre.centerx(), z.fenetre.y + int(18 * v), encre);
    gfx::fill_rounded_rect(surface, z.fermer, core::palette::FERMER, int(6 * v));
    gfx::draw_text_centre(surface, fermer, "X", z.fermer, core::palette::BLANC);
    for (std::size_t i = 0; i < z.boutons.size(); ++i) bouton(surface, z.boutons[i], z.noms_boutons[i], texte, v);
    const int x0 = z.fenetre.x + int(24 * v);
    // Measured on "Ag", which has both a tall letter and a descending one, rather than on the text
    // drawn: texts of one font then keep the same height in their rows, whatever their letters.
    const auto au_milieu = [&](const gfx::Font& f, const gfx::Rect& r) { return r.y + (r.h - gfx::text_size(f, "Ag").y) / 2; };

    // Both question modes return early; what follows the title is for the two modes with rows.
    if (mode == Mode::Confirmer) {
        const std::string t = core::trf("« {} » a des changements non enregistrés.", {lecon_.lecon().titre});
        gfx::draw_text_centre_x(surface, texte, gfx::raccourcir(texte, t, z.fenetre.w - int(48 * v)), z.fenetre.centerx(),
                                z.fenetre.y + int(90 * v), encre);
        gfx::draw_text_centre_x(surface, texte, question_, z.fenetre.centerx(), z.fenetre.y + int(130 * v), encre);
        return;
    }
    if (mode == Mode::EnregistrerSous) {
        gfx::draw_text(surface, gras, N_("Nom du fichier"), x0, au_milieu(gras, z.titre), encre);
        // The file's name takes the rectangle the lesson's title has in Liste.
        champ_.draw(surface, z.titre, texte);
        const std::string dans = core::trf("Dans : {} (extension .poutrix)", {dossier_});
        gfx::draw_text(surface, petit, gfx::raccourcir(petit, dans, z.fenetre.w - int(48 * v)), x0,
                       z.titre.bottom() + int(14 * v), discret);
        return;
    }
    if (mode == Mode::Liste) {
        gfx::draw_text(surface, gras, N_("Titre"), x0, au_milieu(gras, z.titre), encre);
        // The live field and the still box share one rectangle, so the text stays in its place
        // when editing starts.
        if (edite_ == Edite::Titre && champ_.ouvert()) {
            champ_.draw(surface, z.titre, texte);
        } else {
            gfx::fill_rect(surface, z.titre, core::palette::BLANC);
            gfx::stroke_rounded_rect(surface, z.titre, core::palette::GRIS_CADRE, int(3 * v), 1);
            gfx::draw_text(surface, ecrit, gfx::raccourcir(ecrit, lecon_.lecon().titre, z.titre.w - int(16 * v)),
                           z.titre.x + int(8 * v), au_milieu(ecrit, z.titre), encre);
        }
        std::string fichier = lecon_.chemin().empty() ? core::tr("Pas encore enregistrée")
                                                      : core::trf("Fichier : {}", {lecon_.chemin()});
        if (lecon_.modifiee()) fichier += core::tr(" — modifiée");
        gfx::draw_text(surface, petit_ecrit, gfx::raccourcir(petit_ecrit, fichier, z.fenetre.w - int(48 * v)), x0,
                       z.titre.bottom() + int(10 * v), discret);
    }
    const int n = nombre_lignes();
    // Without rows, a hint stands in their place, and the counter at the foot is skipped with
    // them.
    if (n == 0) {
        const std::string vide = mode == Mode::Ouvrir
                                     ? N_("Aucune leçon trouvée.")
                                     : N_("Aucune vue : réglez une scène, puis « Ajouter la vue » (Inser).");
        gfx::draw_text_centre_x(surface, texte, gfx::raccourcir(texte, vide, z.liste.w), z.liste.centerx(),
                                z.liste.y + int(40 * v), discret);
        return;
    }
    const widgets::InputState& in = widgets::input();
    // The same bounds as the loop in handle_event(): a row is drawn exactly when it can be
    // pressed.
    for (int rang = 0; rang < lignes_visibles(z) && defilement + rang < n; ++rang) {
        const int i = defilement + rang;
        const Ligne l = ligne(z, rang);
        // The background spans the whole row, though in Liste only the left part, montrer, lights
        // it up and shows the view.
        const gfx::Rect fond(z.liste.x, l.montrer.y, z.liste.w, l.montrer.h);
        // The current view keeps its own colour even under the mouse, since hovering is tested
        // after it.
        const bool courante = mode == Mode::Liste && lecon_.courante() == i;
        if (courante) gfx::fill_rounded_rect(surface, fond, core::palette::BOUTON_ACTIF, int(6 * v));
        else if (l.montrer.contains(in.mouse_x, in.mouse_y))
            gfx::fill_rounded_rect(surface, fond, core::palette::GRIS_BOUTON, int(6 * v));
        if (mode == Mode::Ouvrir) {
            // Its title, and where it is: two lessons of one title stay apart.
            const FichierLecon& f = fichiers_[std::size_t(i)];
            // The place gets at most 9/20 of the row, so a long path cannot push the title out: in
            // a row 852 wide it stops at 383, which leaves the title 852 - 383 - 40 = 429.
            const std::string ou = gfx::raccourcir(
                petit_ecrit, core::tr(f.dossier.c_str()) + std::string(" · ") + fs::path(f.chemin).filename().string(),
                fond.w * 9 / 20);
            const int wd = gfx::text_size(petit_ecrit, ou).x;
            gfx::draw_text(surface, gras_ecrit, gfx::raccourcir(gras_ecrit, f.nom, fond.w - wd - int(40 * v), false),
                           fond.x + int(10 * v), au_milieu(gras, fond), encre);
            gfx::draw_text(surface, petit_ecrit, ou, fond.right() - wd - int(10 * v), au_milieu(petit, fond), discret);
            continue;
        }
        const lecons::Vue& vue = lecon_.vue(i);
        gfx::draw_text(surface, gras, std::to_string(i + 1), l.montrer.x + int(10 * v), au_milieu(gras, l.montrer), encre);
        gfx::draw_text(surface, texte, gfx::raccourcir(texte, titre_scene_(vue.scene), l.montrer.w - int(56 * v)),
                       l.montrer.x + int(48 * v), au_milieu(texte, l.montrer), encre);
        // Compared with the view's place, so the open field follows its view when the list
        // scrolls, and is not drawn while that view is off screen.
        if (edite_ == Edite::Legende && vue_editee_ == i && champ_.ouvert()) {
            champ_.draw(surface, l.legende, texte);
        } else {
            gfx::fill_rect(surface, l.legende, core::palette::BLANC);
            gfx::stroke_rounded_rect(surface, l.legende, core::palette::GRIS_CADRE, int(3 * v), 1);
            // An empty caption shows a grey hint in the program's own font; a written one takes
            // the font kept for the teacher's texts.
            const bool sans = vue.legende.empty();
            const gfx::Font& fl = sans ? texte : ecrit;
            gfx::draw_text(surface, fl,
                           gfx::raccourcir(fl, sans ? N_("légende (cliquer pour l'écrire)") : vue.legende,
                                           l.legende.w - int(16 * v), false),
                           l.legende.x + int(8 * v), au_milieu(texte, l.legende), sans ? core::palette::GRIS_INDICE : encre);
        }
        pictogramme(surface, l.monter, -1, v);
        pictogramme(surface, l.descendre, +1, v);
        pictogramme(surface, l.retirer, 0, v);
    }
    if (n > lignes_visibles(z)) {
        // Places are counted from 1 for the reader: scrolled by 12 with 8 rows visible out of 20,
        // it reads "13–20 sur 20".
        const std::string t =
            core::trf("{}–{} sur {} (molette)", {std::to_string(defilement + 1),
                                                 std::to_string(std::min(n, defilement + lignes_visibles(z))),
                                                 std::to_string(n)});
        gfx::draw_text(surface, petit, t, z.liste.right() - gfx::text_size(petit, t).x,
                       z.liste.bottom() + int(2 * v), discret);
    }
}

}  // namespace app
