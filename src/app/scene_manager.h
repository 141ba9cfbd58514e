// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Registry of the scenes by key, and the only place that knows which one is on show.
#include <SDL_events.h>

#include <cstdint>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/annonce.h"
#include "app/bandeau_lecon.h"
#include "app/fenetre_lecon.h"
#include "app/incrustation.h"
#include "core/langue.h"
#include "lecons/lecon_ouverte.h"
#include "gfx/image.h"
#include "scenes/commun/scene.h"
#include "widgets/carte.h"
#include "widgets/fenetre_aide.h"
#include "widgets/navigator.h"

namespace app {

// go_to with a key nobody registered: a programming error that ends the program.
struct SceneInconnue : std::runtime_error {
    explicit SceneInconnue(const std::string& nom) : std::runtime_error("Scène inconnue : '" + nom + "'") {}
};

class SceneManager : public widgets::Navigator {
public:
    explicit SceneManager(gfx::Image& surface)
        : surface(surface), largeur_(surface.width()), hauteur_(surface.height()),
          aide_(std::make_unique<widgets::FenetreAide>(carte)), lecon_(core::tr(lecons::LeconOuverte::TITRE_NEUF)),
          fenetre_lecon_(lecon_, [this](const std::string& cle) { return titre_page(cle); }) {}

    // Builds a scene of one kind at the present layout.
    using Fabrique = std::function<std::unique_ptr<scenes::Scene>(widgets::Navigator&)>;

    // Registering a key again replaces the earlier scene. Its saved pictures
    // are named after its title, or after its key when it has none. With a
    // factory, the scene is built again at each new size, its state kept;
    // and it may come without its scene, built when first needed (shown,
    // asked for, or by preparer_suivante).
    void register_scene(const std::string& nom, std::unique_ptr<scenes::Scene> scene, const std::string& titre = "",
                        Fabrique fabrique = {});
    // The scene of that key, built now if it was not yet.
    scenes::Scene& scene(const std::string& nom);
    // The scene of that key as it stands: nullptr while not built (or unknown).
    scenes::Scene* scene_batie(const std::string& nom) const;
    std::size_t nombre_pages() const { return pages_.size(); }
    // Builds one registered scene not built yet; false when none is left.
    // The program builds them after its first frame, while nobody acts, so
    // that the first frame waits for the home page alone and a tile's page
    // is ready when clicked.
    bool preparer_suivante();
    // Whether pages are registered and every one is built.
    bool pages_pretes() const;
    // Shows that page (in a presentation, a scene's: the home page is not part of it).
    void go_to(const std::string& nom) override;
    void ouvrir_aide() override;

    // The presentation: the scenes' results alone over the whole screen, at
    // a unit legible from the back of a room (see core::reglages_presentation),
    // driven by a presenter's remote. F5 or Shift+F5 enters and leaves it,
    // Escape leaves it; from the home page it starts at the first tile. The
    // picture is laid out anew at the next redimensionner, which the
    // platform calls with the screen's size (the window's again on leaving).
    // In it, before the scene: PgDn and PgUp go through the scenes in the
    // menu's order, Down and Up pick the next and previous control (as Tab
    // and Shift+Tab), Left and Right change the focused one (the first with
    // none focused); each such key shows the control in an overlay and
    // hides the pointer's readout until the mouse moves again. The pointer's
    // motion still reaches the scene (its readout), its presses do not.
    void presenter() override;
    void basculer_presentation();
    bool presentation() const { return presentation_; }
    const Incrustation& incrustation() const { return incrustation_; }
    // The pages that Alt+0 (home) and Alt+1 … Alt+9 (its tiles) go to.
    widgets::Carte carte;

    // Hands one batch of events, oldest first, to the scene current at each
    // event. Returns false at a quit request (the window's, Ctrl+Q, Ctrl+W);
    // the events behind it are dropped. Before the scene, whatever its state:
    // Ctrl+S saves it (see enregistrer_image). Then, while the help panel
    // shows, every event is the panel's; else, with no entry open, F1 opens
    // it and Alt+digit changes page, "b" or "." blanks the screen. A key the
    // scene's keyboard focus takes goes no further; one it leaves, PgDn or
    // PgUp, goes to the next or previous page in the menu's order (home
    // first), as a presenter's remote does. A held key's repeats count once
    // a batch, so a frame never falls behind them. While the screen is
    // blank, only "b", "." or Escape (back to the picture) and the quit keys
    // are heard.
    bool dispatch(const std::vector<SDL_Event>& batch);
    bool ecran_noir() const { return noir_; }

    // update() then draw() of the current scene on the surface: only its
    // changed parts when the surface holds its last frame and it can tell them.
    void frame();
    // Where the last frame changed the surface: nullopt when it was drawn
    // whole.
    const std::optional<std::vector<gfx::Rect>>& zones_dessinees() const { return zones_dessinees_; }
    // The last frame as frame() draws it whole, in an image of its own: the
    // scene, then what stands over it. A frame drawn in parts must equal it.
    gfx::Image frame_entiere() const;

    // Whether the frame on the surface is out of date: after events and a
    // scene change (the next frame shows all they did), and while an entry
    // is open, each time its caret blinks. A frame that is not out of date is
    // neither drawn nor presented again.
    bool frame_a_redessiner(std::uint32_t ticks) const;
    static constexpr std::uint32_t DEMI_PERIODE_CURSEUR = 400;  // ms

    // The picture becomes w × h (16:9, or any shape in a presentation), laid
    // out at its own unit: the surface takes that size (the pixels given,
    // when they are of that size: no buffer is then made), fonts and
    // pictures are made again at it, and the scene on show is built again
    // at once with its state; the others are, with theirs, when they are
    // next shown. Nothing is done when the layout is already that one.
    void redimensionner(int w, int h, std::optional<gfx::Image> pixels = std::nullopt);
    // Whether the picture is laid out at that size for the mode in force.
    bool dispose_pour(int w, int h) const {
        return w == largeur_ && h == hauteur_ && presentation_ == presentation_disposee_ &&
               avec_bande() == bande_disposee_;
    }

    // The surface now stands on other pixels (the window's own, or a buffer
    // again): the next frame is drawn whole.
    void surface_remplacee() {
        surface_tenue_ = nullptr;
        a_redessiner_ = true;
    }

    // Whether the scene on show has a value entry open: keys go to it.
    bool saisie_ouverte() const { return current && current->saisie_ouverte(); }
    // Whether Escape is for the page (an entry, the help panel, a window of
    // the scene, the presentation), not for leaving full screen.
    bool echap_pris() const {
        return presentation_ || saisie_ouverte() || aide_->ouverte || fenetre_lecon_.ouverte ||
               (current && current->fenetre_ouverte());
    }
    const widgets::FenetreAide& aide() const { return *aide_; }

    // The lesson (see lecons::LeconOuverte). While one is open — read from a
    // file, or a view added — a band under the picture shows the view's
    // caption, the lesson's title and the view's number; PgDn and PgUp (and
    // a remote's) then go through its views rather than the pages, in the
    // window and in a presentation. Its keys, heard with no entry open:
    // Insert adds the view on show, Ctrl+L shows the lesson window, Ctrl+O
    // its list of lessons to open, Ctrl+Shift+S asks the name to save as. A
    // lesson with changes is offered to be saved before the program quits or
    // another lesson replaces it. The lessons' files are read and written
    // through fichier_lecon.h; the examples are in `dossier_exemples`.
    const lecons::LeconOuverte& lecon() const { return lecon_; }
    const FenetreLecon& fenetre_lecon() const { return fenetre_lecon_; }
    void ouvrir_fenetre_lecon() override;
    void ouvrir_liste_lecons() override;
    // Adds the view on show at the lesson's end (none from the home page).
    void ajouter_vue();
    // Shows the lesson's view i: its scene, its values set; what could not
    // be set as written is told in a note.
    void montrer_vue(int i);
    // Opens the lesson in that file (a file given on the command line or
    // dropped on the window): a file that is no lesson is refused in a note
    // that names it, and the open lesson stays; else the open lesson, if it
    // has changes, is offered to be saved first.
    void ouvrir_fichier_lecon(const std::string& chemin);
    // The height of the band under the picture laid out now.
    int bande() const { return bande_; }
    // Whether the layout should make room for the band.
    bool avec_bande() const { return lecon_.active(); }
    std::string dossier_exemples;
    // How a file just written (a picture, a lesson) is offered to the user
    // where its folder is out of their reach (a browser's download): true
    // when offered. None on the desktop. The help then says so.
    void offrir_fichiers(std::function<bool(const std::string& chemin)> offrir);

    // Writes the scene on show, as on screen but without the note, an open
    // entry or the pointer's hover, into the user's pictures folder, and
    // tells where (or why not) in a note for two seconds.
    void enregistrer_image();
    const Annonce& annonce() const { return annonce_; }
    // How to leave, for a few seconds after full screen begins (a
    // presentation, or F11).
    void annoncer_plein_ecran(std::uint32_t ticks);
    // The current scene built again as it starts (Ctrl+Backspace, or the
    // menu's "Réinitialiser"): every slider, switch and choice back to its
    // start. Asked from within the scene (its menu), it is done once the
    // event that asked has been handled.
    void reinitialiser() override;
    static constexpr std::uint32_t DUREE_ANNONCE_PLEIN_ECRAN = 4000;  // ms

    gfx::Image& surface;
    std::string cle_courante;

private:
    int largeur_, hauteur_;  // the picture's size, as laid out

public:
    scenes::Scene* current = nullptr;

private:
    // The scene left by a click of its menu: its drags end, its entries close.
    static void quitter(scenes::Scene& scene);
    // A page: its scene (none until built), the title its saved pictures
    // are named after, the factory that builds it again at each new size
    // (none: it is never built again), and whether it is laid out at an
    // older size.
    struct Page {
        std::unique_ptr<scenes::Scene> scene;
        std::string titre;
        Fabrique fabrique;
        bool a_refaire = false;
    };
    std::map<std::string, Page> pages_;
    bool reinitialisation_demandee_ = false;
    void faire_reinitialisation();
    Page& page(const std::string& nom);
    // Builds the scene again at the present layout when it was laid out at another.
    void refaire(Page& p);
    // The page's scene built anew, carrying what the old one was set to, or
    // as it starts.
    void remplacer(Page& p, bool garder_etat);
    int a_redessiner_ = true;
    std::uint32_t phase_dessinee_ = 0;  // the caret's phase in the last frame drawn
    // A key of the manager's own, before the scene: whether taken; `quitter`
    // set when it asks to quit.
    bool raccourci(const SDL_Event& e, bool& quitter);
    // PgDn, PgUp: the next or previous page, home first; false for another key.
    bool page_voisine(const SDL_Event& e);
    bool noir_ = false;
    // A key of the presentation's, before the scene: whether taken.
    bool touche_presentation(const SDL_Event& e);
    // The pointer counts as away (its readout and hover go) until it moves.
    static void cacher_lecture();
    bool presentation_ = false, presentation_disposee_ = false;
    Incrustation incrustation_;
    bool incrustation_dessinee_ = false;  // whether the last frame drawn shows it
    Annonce annonce_;
    bool annonce_dessinee_ = false;  // whether the last frame drawn shows the note
    std::unique_ptr<widgets::FenetreAide> aide_;
    std::string titre_page(const std::string& cle) const;
    // The lesson's part of the manager (scene_manager_lecon.cpp).
    lecons::LeconOuverte lecon_;
    FenetreLecon fenetre_lecon_;
    bool fenetre_lecon_dessinee_ = false;
    // What waits for the answer to "Enregistrer ?": quitting, a new lesson,
    // opening the file `suite_chemin_`.
    enum class Suite { Rien, Quitter, Nouvelle, Ouvrir } suite_ = Suite::Rien;
    std::string suite_chemin_;
    bool quitter_ = false;  // the answer let the program quit
    int bande_ = 0;
    bool bande_disposee_ = false;
    std::optional<TextesBandeau> bandeau_dessine_;
    // A key of the lesson's: whether taken.
    bool touche_lecon(const SDL_Event& e);
    // PgDn, PgUp through the views when the lesson has some: whether taken.
    bool vue_voisine(const SDL_Event& e);
    void executer(const FenetreLecon::Geste& g);
    // Runs `suite` now, or once the lesson's changes are saved or let go.
    void avant_de_changer(Suite suite, const std::string& chemin = "");
    // A quit asked for: whether the program may quit now (no changes, or
    // none kept); else the question shows.
    bool quitter_apres_question() {
        avant_de_changer(Suite::Quitter);
        return quitter_;
    }
    void continuer();
    // Saves to its file, or asks a name when it has none: whether saved.
    bool enregistrer_lecon_ici();
    bool enregistrer_lecon_sous(const std::string& nom);
    // Tells where the lesson was saved (or downloaded).
    void annoncer_lecon_enregistree(const std::string& chemin, std::uint32_t ticks);
    std::function<bool(const std::string& chemin)> offrir_fichier_;
    // Puts the lesson read (lecon_lue_) in place of the open one.
    void installer_lecon(const std::string& chemin);
    lecons::Lecon lecon_lue_;
    gfx::Rect rect_bande() const { return gfx::Rect(0, hauteur_ - bande_, largeur_, bande_); }
    void dessiner_dessus(gfx::Image& image) const;
    bool aide_dessinee_ = false;                   // whether the last frame drawn shows it
    std::optional<gfx::Rect> anneau_dessine_;      // the focus ring of the last frame drawn
    const scenes::Scene* surface_tenue_ = nullptr;  // whose frame, unmixed, the surface holds
    std::optional<std::vector<gfx::Rect>> zones_dessinees_;
};

}  // namespace app
