// SPDX-License-Identifier: GPL-3.0-or-later
// The scene manager's lesson: its keys, its window's gestures, its views
// shown, its files opened and saved.
#include <unistd.h>

#include <filesystem>

#include "app/export_image.h"
#include "app/fichier_lecon.h"
#include "app/scene_manager.h"
#include "core/langue.h"
#include "widgets/input_state.h"

namespace app {

namespace fs = std::filesystem;
using Type = FenetreLecon::Geste::Type;

namespace {
constexpr std::uint32_t DUREE_ERREUR = 6000;  // ms: a refused file's message is read to the end
}

// The key itself stands in for the title when no page is registered under it, so a lesson naming
// an unknown scene still gets a label.
std::string SceneManager::titre_page(const std::string& cle) const {
    const auto it = pages_.find(cle);
    return it == pages_.end() ? cle : it->second.titre;
}

// The scene is left first, so that a drag or an entry open in it does not go on under the window.
void SceneManager::ouvrir_fenetre_lecon() {
    if (current) quitter(*current);
    fenetre_lecon_.ouvrir();
    a_redessiner_ = true;
}

void SceneManager::ouvrir_liste_lecons() {
    if (current) quitter(*current);
    // The list is gathered anew at each call, so a lesson saved since the last time can show in
    // it.
    fenetre_lecon_.montrer_fichiers(lecons_trouvees(dossier_exemples));
    a_redessiner_ = true;
}

void SceneManager::ajouter_vue() {
    const std::uint32_t ticks = widgets::input().ticks;
    // Besides the home page, a key with no registered page is turned away: montrer_vue could not
    // go back to such a view.
    if (!current || cle_courante == carte.cle_accueil || !pages_.count(cle_courante)) {
        annonce_.montrer(core::tr("Choisissez d'abord une scène : l'accueil n'est pas une vue."), ticks);
        return;
    }
    // update() runs before vue() is read, so the view is taken from a scene brought up to date
    // with the latest input.
    current->update();
    const int i = lecon_.ajouter({cle_courante, "", current->vue()});
    // Views count from 0 in the code and from 1 for the user: the first one added, i = 0, is
    // announced as "Vue 1".
    annonce_.montrer(core::trf("Vue {} ajoutée à « {} »", {std::to_string(i + 1), lecon_.lecon().titre}), ticks);
    a_redessiner_ = true;
}

void SceneManager::montrer_vue(int i) {
    // An index outside the lesson is ignored, so with no views even 0 does nothing.
    if (i < 0 || i >= lecon_.nombre()) return;
    const lecons::Vue& vue = lecon_.vue(i);
    if (!pages_.count(vue.scene) || vue.scene == carte.cle_accueil) return;  // refused when the file was read
    // go_to comes before appliquer because the values are set on `current`, which must by then be
    // the view's own scene.
    go_to(vue.scene);
    // No pointer stands over the view just set: its readout waits for it to move.
    cacher_lecture();
    incrustation_.cacher();
    const scenes::Scene::Ecarts ecarts = current->appliquer(vue.reglages);
    current->update();
    // The lesson is told which view is on show: vue_voisine then asks it for the neighbour with a
    // step of only +1 or -1.
    lecon_.montree(i);
    // Each control by the name it is shown under.
    std::string ecart;
    // Both kinds of deviation are joined in one note, unknown names first: with A unknown and B
    // out of range it reads "« A » ignoré, « B » ramené dans ses bornes".
    for (const std::string& nom : ecarts.inconnus)
        ecart += (ecart.empty() ? "" : ", ") + core::trf("« {} » ignoré", {core::tr(nom.c_str())});
    for (const std::string& nom : ecarts.bornes)
        ecart += (ecart.empty() ? "" : ", ") + core::trf("« {} » ramené dans ses bornes", {core::tr(nom.c_str())});
    if (!ecart.empty())
        annonce_.montrer(core::trf("Vue {} : {}", {std::to_string(i + 1), ecart}), widgets::input().ticks,
                         DUREE_ERREUR);
    a_redessiner_ = true;
}

bool SceneManager::vue_voisine(const SDL_Event& e) {
    const SDL_Keycode k = e.key.keysym.sym;
    // With no views the key is not taken, which leaves PgDn and PgUp free to change page.
    if ((k != SDLK_PAGEDOWN && k != SDLK_PAGEUP) || lecon_.nombre() == 0) return false;
    // A held key's repeats are taken but do nothing: one press moves by one view, and the repeats
    // do not fall through to the pages.
    if (e.key.repeat) return true;
    // At either end there is no neighbour: the view stays as it is and a note says which end was
    // reached. The views do not wrap around.
    if (const std::optional<int> j = lecon_.voisine(k == SDLK_PAGEDOWN ? 1 : -1)) {
        if (current) quitter(*current);
        montrer_vue(*j);
    } else {
        annonce_.montrer(core::tr(k == SDLK_PAGEDOWN ? N_("Dernière vue de la leçon") : N_("Première vue de la leçon")),
                         widgets::input().ticks);
    }
    return true;
}

bool SceneManager::touche_lecon(const SDL_Event& e) {
    const SDL_Keycode k = e.key.keysym.sym;
    const Uint16 mod = e.key.keysym.mod;
    const bool ctrl = mod & KMOD_CTRL, alt = mod & KMOD_ALT, maj = mod & KMOD_SHIFT;
    // Combinations with Alt are left to the other handlers, even when Ctrl is held too.
    if (alt) return false;
    if (k == SDLK_INSERT && !ctrl) {
        if (!e.key.repeat) ajouter_vue();
        return true;
    }
    if (ctrl && (k == SDLK_l || k == SDLK_o)) {
        if (e.key.repeat) return true;
        if (k == SDLK_l)
            ouvrir_fenetre_lecon();
        else
            ouvrir_liste_lecons();
        return true;
    }
    // Shift is required here: plain Ctrl+S falls through to the final false and remains the key
    // that saves the picture.
    if (ctrl && maj && k == SDLK_s) {
        if (e.key.repeat) return true;
        if (current) quitter(*current);
        // The key takes the same path as the window's own gesture, so both propose the same file
        // name.
        executer({Type::EnregistrerSous});
        return true;
    }
    return false;
}

// Carries out one gesture of the lesson window. A few of them only open another question, whose
// answer comes back later as a new gesture; `suite_` holds what is pending in between.
void SceneManager::executer(const FenetreLecon::Geste& g) {
    a_redessiner_ = true;
    switch (g.type) {
        case Type::Aucun:
        case Type::Fermer: break;
        case Type::Montrer:
            // The window is closed first, since the view is to be seen and not covered.
            fenetre_lecon_.fermer();
            montrer_vue(g.vue);
            break;
        case Type::Retirer: lecon_.retirer(g.vue); break;
        case Type::Monter: lecon_.deplacer(g.vue, -1); break;
        case Type::Descendre: lecon_.deplacer(g.vue, +1); break;
        case Type::Legender: lecon_.legender(g.vue, g.texte); break;
        case Type::Titrer:
            // A title is never empty: the band and the file name need one.
            if (g.texte.find_first_not_of(' ') != std::string::npos) lecon_.titrer(g.texte);
            break;
        case Type::Ajouter: ajouter_vue(); break;
        case Type::Nouvelle: avant_de_changer(Suite::Nouvelle); break;
        case Type::Ouvrir: ouvrir_liste_lecons(); break;
        case Type::OuvrirFichier: ouvrir_fichier_lecon(g.texte); break;
        case Type::Enregistrer: enregistrer_lecon_ici(); break;
        case Type::EnregistrerSous: {
            // The proposed name is the present file's without folder or extension, "poutre" for
            // "/x/poutre.poutrix", or else the title put through en_ascii.
            const std::string nom = lecon_.chemin().empty() ? en_ascii(lecon_.lecon().titre)
                                                            : fs::path(lecon_.chemin()).stem().string();
            fenetre_lecon_.demander_nom(nom, dossier_lecons());
            break;
        }
        case Type::EnregistrerNom:
            // What was waiting goes on only once the file is written. After a plain "save as"
            // nothing waits, and continuer merely asks for a redraw.
            if (enregistrer_lecon_sous(g.texte)) continuer();
            break;
        case Type::Garder:
            // A lesson with no file gets false here, as its name is being asked. `suite_` is kept
            // meanwhile, and EnregistrerNom resumes it after the save.
            if (enregistrer_lecon_ici()) continuer();
            break;
        // The changes are let go simply by going on without saving.
        case Type::Abandonner: continuer(); break;
        case Type::Annuler:
            // "Annuler" to the question closes the window: nothing happens.
            if (suite_ != Suite::Rien) fenetre_lecon_.fermer();
            suite_ = Suite::Rien;
            break;
    }
}

void SceneManager::avant_de_changer(Suite suite, const std::string& chemin) {
    // What is to follow is noted before the question, because the answer arrives in a later call
    // of executer. A lesson without changes goes straight to continuer, so the action is done on
    // return.
    suite_ = suite;
    suite_chemin_ = chemin;
    if (lecon_.modifiee()) {
        // The question is seen: a blank screen gives way to it.
        noir_ = false;
        if (current) quitter(*current);
        // One whole question for each case, each a text of the catalogue.
        const char* question = suite == Suite::Quitter  ? N_("Les enregistrer avant de quitter ?")
                               : suite == Suite::Ouvrir ? N_("Les enregistrer avant d'ouvrir une autre leçon ?")
                                                        : N_("Les enregistrer avant de commencer une nouvelle leçon ?");
        fenetre_lecon_.demander_confirmation(question);
        a_redessiner_ = true;
        return;
    }
    continuer();
}

void SceneManager::continuer() {
    const Suite suite = suite_;
    // Cleared before the action runs, so that it happens once and a later save finds nothing to
    // resume.
    suite_ = Suite::Rien;
    switch (suite) {
        case Suite::Rien: break;
        case Suite::Quitter: quitter_ = true; break;
        case Suite::Nouvelle:
            lecon_.remplacer({core::tr(lecons::LeconOuverte::TITRE_NEUF), {}}, "");
            fenetre_lecon_.ouvrir();
            break;
        case Suite::Ouvrir: installer_lecon(suite_chemin_); break;
    }
    a_redessiner_ = true;
}

void SceneManager::ouvrir_fichier_lecon(const std::string& chemin) {
    // Read first: a file that is no lesson is refused before anything is asked.
    try {
        // The lesson read waits in `lecon_lue_` through the question, so the file is not read a
        // second time. If reading throws, nothing is assigned. The function passed accepts the
        // same scenes as montrer_vue: registered, and not the home page.
        lecon_lue_ = ouvrir_lecon(chemin, [this](const std::string& cle) {
            return pages_.count(cle) && cle != carte.cle_accueil;
        });
    } catch (const std::exception& e) {
        annonce_.montrer(core::trf("Leçon non ouverte : {}", {e.what()}), widgets::input().ticks, DUREE_ERREUR);
        a_redessiner_ = true;
        return;
    }
    avant_de_changer(Suite::Ouvrir, chemin);
}

void SceneManager::installer_lecon(const std::string& chemin) {
    // A lesson in a folder the user cannot write (the examples) is saved
    // elsewhere: "Enregistrer" asks where.
    const fs::path p(chemin);
    // A bare name such as "cours.poutrix" has no parent, so the working directory is the one
    // tested.
    const std::string dossier = p.has_parent_path() ? p.parent_path().string() : ".";
    // access gives 0 when writing is allowed; it is the folder that is tested, not the file.
    const bool modifiable = ::access(dossier.c_str(), W_OK) == 0;
    std::error_code ec;
    // Made absolute so that later saves do not depend on the working directory.
    const std::string absolu = fs::absolute(p, ec).string();
    // Title and count are taken now because the next step moves the lesson away, and the note
    // still needs them.
    const std::string titre = lecon_lue_.titre;
    const int n = int(lecon_lue_.vues.size());
    lecon_.remplacer(std::move(lecon_lue_), modifiable ? absolu : "");
    lecon_lue_ = {};
    fenetre_lecon_.fermer();
    const std::uint32_t ticks = widgets::input().ticks;
    annonce_.montrer(n == 0   ? core::trf("Leçon ouverte : « {} », aucune vue", {titre})
                     : n == 1 ? core::trf("Leçon ouverte : « {} », 1 vue", {titre})
                              : core::trf("Leçon ouverte : « {} », {} vues (Pg suiv. : vue suivante)",
                                          {titre, std::to_string(n)}),
                     ticks);
    // What the first view could not set, if anything, is told over that.
    if (n > 0) montrer_vue(0);
}

bool SceneManager::enregistrer_lecon_ici() {
    // Without a file, the name is asked and false is returned: nothing is saved yet, and the
    // caller must not go on.
    if (lecon_.chemin().empty()) {
        executer({Type::EnregistrerSous});
        return false;
    }
    const std::uint32_t ticks = widgets::input().ticks;
    try {
        enregistrer_lecon(lecon_.lecon(), lecon_.chemin());
        // Reached only if the write did not throw, so a failed save is not recorded as done.
        lecon_.enregistree(lecon_.chemin());
        annoncer_lecon_enregistree(lecon_.chemin(), ticks);
        return true;
    } catch (const std::exception& e) {
        annonce_.montrer(core::trf("Leçon non enregistrée : {}", {e.what()}), ticks, DUREE_ERREUR);
        return false;
    }
}

bool SceneManager::enregistrer_lecon_sous(const std::string& nom_tape) {
    const std::uint32_t ticks = widgets::input().ticks;
    std::string nom = nom_tape;
    while (!nom.empty() && nom.back() == ' ') nom.pop_back();
    while (!nom.empty() && nom.front() == ' ') nom.erase(0, 1);
    // An extension typed by hand is dropped, as it is added again below: "cours.poutrix" gives
    // "cours". The name ".poutrix" alone, exactly 8 characters, is kept and then refused for its
    // leading dot.
    if (nom.size() > 8 && nom.compare(nom.size() - 8, 8, ".poutrix") == 0) nom.resize(nom.size() - 8);
    // Each refusal asks again with the text as typed, and leaves `suite_` alone, so a pending quit
    // or opening still waits for a good name.
    const auto refuser = [&](const std::string& pourquoi) {
        annonce_.montrer(pourquoi, ticks, DUREE_ERREUR);
        fenetre_lecon_.demander_nom(nom_tape, dossier_lecons());
        return false;
    };
    // A name, not a path: no folder, nothing hidden.
    if (nom.empty()) return refuser(core::tr("Donnez un nom au fichier."));
    if (nom.find('/') != std::string::npos || nom.front() == '.')
        return refuser(
            core::trf("« {} » : un nom de fichier ne contient pas « / » et ne commence pas par un point.", {nom}));
    const std::string dossier = dossier_lecons();
    if (dossier.empty()) return refuser(core::tr("Leçon non enregistrée : aucun dossier personnel connu."));
    std::error_code ec;
    fs::create_directories(dossier, ec);
    const std::string chemin = (fs::path(dossier) / (nom + ".poutrix")).string();
    // Saving under the lesson's own path is allowed and overwrites it; any other existing file is
    // protected.
    if (chemin != lecon_.chemin() && fs::exists(chemin, ec))
        return refuser(core::trf("« {}.poutrix » existe déjà : choisissez un autre nom.", {nom}));
    try {
        enregistrer_lecon(lecon_.lecon(), chemin);
    } catch (const std::exception& e) {
        return refuser(core::trf("Leçon non enregistrée : {}", {e.what()}));
    }
    lecon_.enregistree(chemin);
    fenetre_lecon_.fermer();
    annoncer_lecon_enregistree(chemin, ticks);
    return true;
}

void SceneManager::annoncer_lecon_enregistree(const std::string& chemin, std::uint32_t ticks) {
    // Where the folder is out of the user's reach (a browser's), a copy is
    // downloaded too.
    if (offrir_fichier_ && offrir_fichier_(chemin))
        annonce_.montrer(core::trf("Leçon téléchargée : {}", {fs::path(chemin).filename().string()}), ticks);
    else
        annonce_.montrer(core::trf("Leçon enregistrée : {}", {chemin}), ticks);
}

void SceneManager::dessiner_dessus(gfx::Image& image) const {
    // The test is on the height laid out, not on whether a lesson is open: the band is drawn only
    // once the layout has made room for it.
    if (bande_ > 0) dessiner_bandeau(image, rect_bande(), textes_bandeau(lecon_));
}

}  // namespace app
