// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson window over any page (Ctrl+L, the menu's "Leçon" button): the
// lesson's title and its views, each shown, moved, removed or recaptioned
// from its row; and the same window asking which lesson to open, under which
// name to save, or whether to save changes before they would be lost.
//
//   mode             | what it shows                          | Escape
//   Liste            | title, file, views, the lesson's buttons | closes
//   Ouvrir           | the lessons found on disk               | back to Liste
//   EnregistrerSous  | the file's name, its folder             | back to Liste
//   Confirmer        | "Enregistrer", "Ne pas enregistrer", "Annuler" | Annuler
//
// It changes nothing itself: each press or validated entry comes back as a
// Geste for the manager to carry out, but for moving between its own modes. An open text field takes every key.
#include <SDL_events.h>

#include <functional>
#include <string>
#include <vector>

#include "app/fichier_lecon.h"
#include "gfx/image.h"
#include "gfx/text.h"
#include "lecons/lecon_ouverte.h"
#include "widgets/champ_texte.h"

namespace app {

class FenetreLecon {
public:
    enum class Mode { Liste, Ouvrir, EnregistrerSous, Confirmer };
    struct Geste {
        enum class Type {
            Aucun, Fermer, Montrer, Retirer, Monter, Descendre, Legender, Titrer,
            Ajouter, Nouvelle, Ouvrir, OuvrirFichier, Enregistrer, EnregistrerSous, EnregistrerNom,
            Garder, Abandonner, Annuler
        };
        Geste(Type type = Type::Aucun, int vue = -1, std::string texte = {})
            : type(type), vue(vue), texte(std::move(texte)) {}
        Type type;
        int vue;            // the view's place, for a row's gestures
        std::string texte;  // a caption, a title, a file's name or path
    };

    // The lesson is read to be drawn; a scene's key gives the title shown.
    FenetreLecon(const lecons::LeconOuverte& lecon, std::function<std::string(const std::string&)> titre_scene)
        : lecon_(lecon), titre_scene_(std::move(titre_scene)) {}

    bool ouverte = false;
    Mode mode = Mode::Liste;

    void ouvrir();
    void fermer();
    void montrer_fichiers(std::vector<FichierLecon> fichiers);
    void demander_nom(const std::string& propose, const std::string& dossier);
    // `question`: the whole question, which says what waits for the answer
    // ("Les enregistrer avant de quitter ?"), drawn in the language in force.
    void demander_confirmation(const std::string& question);
    // Whether a text field takes the keys.
    bool saisie_ouverte() const { return champ_.ouvert(); }

    // What the event asks, in order (a press elsewhere validates an open
    // field first).
    std::vector<Geste> handle_event(const SDL_Event& e);
    void draw(gfx::Image& surface) const;

    // Where everything stands in a picture of the present settings.
    struct Zones {
        double v;  // the window's unit: the layout's, or less where the picture is small for it
        gfx::Rect fenetre, fermer, titre, liste;
        int pas;  // a row's height
        std::vector<gfx::Rect> boutons;
        std::vector<std::string> noms_boutons;
    };
    Zones zones() const;
    // A row's parts: the place to click to show the view, its caption, its three buttons.
    struct Ligne {
        gfx::Rect montrer, legende, monter, descendre, retirer;
    };
    Ligne ligne(const Zones& z, int rang) const;
    int lignes_visibles(const Zones& z) const { return std::max(1, z.liste.h / std::max(1, z.pas)); }
    // The rows on show start at this one.
    int defilement = 0;

private:
    int nombre_lignes() const;
    const lecons::LeconOuverte& lecon_;
    std::function<std::string(const std::string&)> titre_scene_;
    std::vector<FichierLecon> fichiers_;
    std::string dossier_, question_;
    // What the open field edits: the title, a view's caption, the file's name.
    enum class Edite { Rien, Titre, Legende, Nom } edite_ = Edite::Rien;
    int vue_editee_ = -1;
    widgets::ChampTexte champ_{120};
};

}  // namespace app
