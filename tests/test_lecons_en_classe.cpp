// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson as a teacher uses it: views added with Insert across scenes, saved
// under a name, opened again and stepped through with PgDn and PgUp in the
// window and in the presentation, each view the picture it was when added;
// the lesson window's rows; the question before changes are lost; the
// example lessons as shipped.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/fichier_lecon.h"
#include "app/platform.h"
#include "app/scene_manager.h"
#include "core/config.h"
#include "gfx/text.h"
#include "manager_complet.h"
#include "scenes/poutre/scene_poutre.h"
#include "support.h"

using namespace test;
namespace fs = std::filesystem;

namespace {

std::string lire_fichier(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

class LeconsEnClasse : public ::testing::Test {
protected:
    void SetUp() override {
        set_input(-1, -1, false, 100000);
        documents_ = fs::temp_directory_path() / ("poutrix-documents-" + std::to_string(::getpid()));
        fs::remove_all(documents_);
        fs::create_directories(documents_);
        setenv("XDG_DOCUMENTS_DIR", documents_.c_str(), 1);
        relancer();
    }
    void TearDown() override {
        unsetenv("XDG_DOCUMENTS_DIR");
        fs::remove_all(documents_);
        core::changer_taille(1536, 864, false);
        gfx::vider_polices();
    }
    // The program started again: a manager of its own, the home page on show.
    void relancer() {
        mp.reset();
        core::changer_taille(1536, 864, false);
        surface = gfx::Image(1536, 864);
        mp = std::make_unique<app::SceneManager>(surface);
        enregistrer_catalogue(*mp);
        mp->dossier_exemples = std::string(POUTRIX_SOURCE_DIR) + "/lecons";
    }
    bool envoyer(std::vector<SDL_Event> lot) {
        widgets::input().ticks += 7000;  // past any note
        const bool encore = mp->dispatch(lot);
        suivre();
        return encore;
    }
    // What the platform does after a batch: the picture's size for a window
    // of 1536 × 900 (with the lesson's band when one is open) or the screen.
    void suivre() {
        const app::Taille t =
            mp->presentation() ? app::Taille{1024, 768} : app::taille_image(1536, 900, false, mp->avec_bande());
        mp->redimensionner(t.w, t.h);
    }
    // The frame above the band, whose text says which view of how many.
    std::vector<gfx::Pixel> scene() {
        widgets::input().ticks += 7000;  // past any note
        mp->frame();
        const gfx::Image tout = mp->frame_entiere();
        std::vector<gfx::Pixel> haut;
        for (int y = 0; y < tout.height() - mp->bande(); ++y) haut.insert(haut.end(), tout.row(y), tout.row(y) + tout.width());
        return haut;
    }
    scenes::ScenePoutre& poutre() { return dynamic_cast<scenes::ScenePoutre&>(*mp->current); }
    bool cliquer(const gfx::Rect& r) {
        return envoyer({press(r.centerx(), r.centery()), release(r.centerx(), r.centery())});
    }
    // Types a text in the open field, over what it held, and validates it.
    void taper(const std::string& t) {
        std::vector<SDL_Event> lot(60, touche(SDLK_BACKSPACE));
        lot.push_back(text(t));
        lot.push_back(touche(SDLK_RETURN));
        for (const SDL_Event& e : lot) ASSERT_TRUE(mp->dispatch({e}));
        suivre();
    }

    fs::path documents_;
    gfx::Image surface{1536, 864};
    std::unique_ptr<app::SceneManager> mp;
};

}  // namespace

// In a browser the files the program writes live in the page's memory: a
// picture is offered as a download and not kept, a lesson is offered and
// kept (it can be opened again in the session), and the notes say so.
TEST_F(LeconsEnClasse, InABrowserTheFilesWrittenAreDownloaded) {
    app::SceneManager& m = *mp;
    std::vector<std::string> offerts;
    m.offrir_fichiers([&](const std::string& chemin) {
        offerts.push_back(chemin);
        return fs::exists(chemin);
    });
    setenv("XDG_PICTURES_DIR", documents_.c_str(), 1);
    m.go_to(scenes::entree(scenes::IdScene::BiRot).cle);
    ASSERT_TRUE(envoyer({touche(SDLK_s, KMOD_LCTRL)}));
    unsetenv("XDG_PICTURES_DIR");
    ASSERT_EQ(offerts.size(), 1u) << m.annonce().texte();
    EXPECT_FALSE(fs::exists(offerts[0])) << "the picture was for the download only";
    EXPECT_EQ(m.annonce().texte(), "Image téléchargée : " + fs::path(offerts[0]).filename().string());

    ASSERT_TRUE(envoyer({touche(SDLK_INSERT)}));
    ASSERT_TRUE(envoyer({touche(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT)}));
    taper("cours");
    ASSERT_EQ(offerts.size(), 2u) << m.annonce().texte();
    EXPECT_TRUE(fs::exists(offerts[1])) << "the lesson stays, to be opened again";
    EXPECT_EQ(m.annonce().texte(), "Leçon téléchargée : cours.poutrix");
    EXPECT_FALSE(m.lecon().modifiee());

    // The help says so, and leaves closing to the browser.
    TextesVus vus;
    m.ouvrir_aide();
    m.frame();
    EXPECT_NE(vus.texte("télécharger l'image"), nullptr);
    EXPECT_EQ(vus.texte("enregistrer l'image dans le dossier Images"), nullptr);
    EXPECT_EQ(vus.texte("quitter"), nullptr);
}

TEST_F(LeconsEnClasse, ViewsAddedSavedOpenedAndSteppedComeBackPixelForPixel) {
    app::SceneManager& m = *mp;
    // Six views across four scenes, each set differently, each picture
    // taken once added (the band is there from the first view on).
    std::vector<std::vector<gfx::Pixel>> ajoutees;
    const auto ajouter = [&] {
        ASSERT_TRUE(envoyer({touche(SDLK_INSERT)}));
        ajoutees.push_back(scene());
    };
    m.go_to(scenes::entree(scenes::IdScene::Console).cle);
    ajouter();
    poutre().slider_longueur().valeur = 5000;
    ajouter();
    m.go_to(scenes::entree(scenes::IdScene::BiRot).cle);
    poutre().charges[0].intensite->valeur = 4200;
    ajouter();
    m.go_to(scenes::entree(scenes::IdScene::BiEnc).cle);
    poutre().option_actif = true;
    ajouter();
    m.go_to(scenes::entree(scenes::IdScene::Section).cle);
    ajouter();
    m.go_to(scenes::entree(scenes::IdScene::AuChoix).cle);
    poutre().charges[1].actif = true;
    ajouter();
    ASSERT_EQ(m.lecon().nombre(), 6);
    EXPECT_GT(m.bande(), 0);

    // Saved under a name typed in the lesson window.
    ASSERT_TRUE(envoyer({touche(SDLK_s, KMOD_LCTRL | KMOD_LSHIFT)}));
    ASSERT_EQ(m.fenetre_lecon().mode, app::FenetreLecon::Mode::EnregistrerSous);
    taper("ma leçon");
    const fs::path fichier = documents_ / "Poutrix" / "ma leçon.poutrix";
    ASSERT_TRUE(fs::exists(fichier)) << m.annonce().texte();
    EXPECT_FALSE(m.lecon().modifiee());
    EXPECT_FALSE(m.fenetre_lecon().ouverte);

    // Opened in a new run, as from the command line, at its first view; each
    // PgDn the next view, in the window, then in the presentation.
    relancer();
    mp->ouvrir_fichier_lecon(fichier.string());
    suivre();
    ASSERT_EQ(mp->lecon().nombre(), 6) << mp->annonce().texte();
    EXPECT_EQ(mp->lecon().courante(), 0);
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            ASSERT_TRUE(envoyer({touche(SDLK_PAGEDOWN)}));
        }
        ASSERT_EQ(mp->lecon().courante(), i);
        EXPECT_TRUE(scene() == ajoutees[std::size_t(i)]) << "view " << i + 1;
    }
    ASSERT_TRUE(envoyer({touche(SDLK_PAGEDOWN)}));
    EXPECT_EQ(mp->lecon().courante(), 5) << "past the last view, nothing moves";
    ASSERT_TRUE(envoyer({touche(SDLK_F5)}));
    for (int i = 4; i >= 0; --i) {
        ASSERT_TRUE(envoyer({touche(SDLK_PAGEUP)}));
        EXPECT_EQ(mp->lecon().courante(), i);
        EXPECT_EQ(mp->cle_courante, mp->lecon().vue(i).scene);
    }
    EXPECT_FALSE(mp->lecon().modifiee()) << "stepping changes nothing";
}

TEST_F(LeconsEnClasse, TheWindowsRowsMoveRemoveAndRecaptionTheViews) {
    app::SceneManager& m = *mp;
    m.go_to(scenes::entree(scenes::IdScene::Console).cle);
    for (double l : {1000.0, 2000.0, 3000.0}) {
        poutre().slider_longueur().valeur = l;
        ASSERT_TRUE(envoyer({touche(SDLK_INSERT)}));
    }
    const auto longueur = [&](int i) { return std::get<double>(m.lecon().vue(i).reglages.at(2).second); };
    ASSERT_EQ(m.lecon().vue(0).reglages.at(2).first, "Longueur poutre");
    ASSERT_TRUE(envoyer({touche(SDLK_l, KMOD_LCTRL)}));
    const app::FenetreLecon& f = m.fenetre_lecon();
    const app::FenetreLecon::Zones z = f.zones();
    cliquer(f.ligne(z, 0).descendre);  // 2000, 1000, 3000
    cliquer(f.ligne(z, 2).monter);     // 2000, 3000, 1000
    EXPECT_EQ((std::vector<double>{longueur(0), longueur(1), longueur(2)}), (std::vector<double>{2000, 3000, 1000}));
    EXPECT_EQ(m.lecon().courante(), 1) << "the view on show (3000) follows its row";
    cliquer(f.ligne(z, 1).legende);
    taper("Trois mètres : « ça plie »");
    EXPECT_EQ(m.lecon().vue(1).legende, "Trois mètres : « ça plie »");
    cliquer(f.ligne(z, 0).retirer);
    ASSERT_EQ(m.lecon().nombre(), 2);
    cliquer(f.ligne(z, 1).montrer);
    EXPECT_FALSE(f.ouverte);
    EXPECT_EQ(poutre().slider_longueur().valeur, 1000);
    EXPECT_EQ(app::textes_bandeau(m.lecon()).repere, "Nouvelle leçon — 2 / 2");
    ASSERT_TRUE(envoyer({touche(SDLK_PAGEUP)}));
    EXPECT_EQ(app::textes_bandeau(m.lecon()).legende, "Trois mètres : « ça plie »");
    // A slider focused, the remote's PgDn still goes to the next view.
    while (!poutre().focus.id || poutre().focus.id != &poutre().slider_longueur()) ASSERT_TRUE(envoyer({touche(SDLK_TAB)}));
    ASSERT_TRUE(envoyer({touche(SDLK_PAGEDOWN)}));
    EXPECT_EQ(m.lecon().courante(), 1);
    EXPECT_EQ(poutre().slider_longueur().valeur, 1000);
}

TEST_F(LeconsEnClasse, ChangesAreOfferedToBeSavedBeforeQuittingOrOpeningAnother) {
    app::SceneManager& m = *mp;
    // A copy: the program may save over a lesson it opened.
    const fs::path exemple = documents_ / "fleche-et-longueur.poutrix";
    fs::copy_file(std::string(POUTRIX_SOURCE_DIR) + "/lecons/fleche-et-longueur.poutrix", exemple);
    m.go_to(scenes::entree(scenes::IdScene::BiRot).cle);
    ASSERT_TRUE(envoyer({touche(SDLK_INSERT)}));
    using Mode = app::FenetreLecon::Mode;
    const auto bouton = [&](const std::string& nom) {
        const app::FenetreLecon::Zones z = m.fenetre_lecon().zones();
        for (std::size_t i = 0; i < z.noms_boutons.size(); ++i)
            if (z.noms_boutons[i] == nom) return z.boutons[i];
        ADD_FAILURE() << "no button " << nom;
        return gfx::Rect();
    };

    // Quitting asks; "Annuler" keeps everything.
    EXPECT_TRUE(envoyer({quit()}));
    ASSERT_EQ(m.fenetre_lecon().mode, Mode::Confirmer);
    EXPECT_TRUE(cliquer(bouton("Annuler")));
    EXPECT_FALSE(m.fenetre_lecon().ouverte);
    EXPECT_EQ(m.lecon().nombre(), 1);

    // A file dropped asks too; "Enregistrer" asks a name, saves, then opens the file.
    SDL_Event depose{};
    depose.type = SDL_DROPFILE;
    std::string chemin = exemple.string();
    depose.drop.file = chemin.data();
    ASSERT_TRUE(envoyer({depose}));
    ASSERT_EQ(m.fenetre_lecon().mode, Mode::Confirmer);
    cliquer(bouton("Enregistrer"));
    ASSERT_EQ(m.fenetre_lecon().mode, Mode::EnregistrerSous);
    taper("avant");
    EXPECT_TRUE(fs::exists(documents_ / "Poutrix" / "avant.poutrix"));
    EXPECT_EQ(m.lecon().lecon().titre, "Flèche et longueur");
    EXPECT_EQ(m.lecon().courante(), 0);

    // Changed, then Ctrl+Q on a blank screen: the question shows, and "Ne
    // pas enregistrer" quits.
    ASSERT_TRUE(envoyer({touche(SDLK_INSERT), touche(SDLK_b)}));
    ASSERT_TRUE(m.ecran_noir());
    EXPECT_TRUE(envoyer({touche(SDLK_q, KMOD_LCTRL)}));
    EXPECT_FALSE(m.ecran_noir());
    ASSERT_EQ(m.fenetre_lecon().mode, Mode::Confirmer);
    EXPECT_FALSE(cliquer(bouton("Ne pas enregistrer"))) << "the program quits";
}

TEST_F(LeconsEnClasse, AFileThatIsNoLessonIsRefusedByNameAndTheLessonStays) {
    app::SceneManager& m = *mp;
    m.go_to(scenes::entree(scenes::IdScene::Console).cle);
    ASSERT_TRUE(envoyer({touche(SDLK_INSERT)}));
    const struct {
        const char* texte;
        const char* message;
    } cas[] = {
        {"format = 1\ntitre = \"x\"\n[[vue]]\nscene = \"pont\"\n", "ligne 4 : scène inconnue « pont »"},
        {"format = 1\ntitre = \"x\"\n[[vue]]\nscene = \"accueil\"\n", "scène inconnue « accueil »"},
        {"format = 9\ntitre = \"x\"\n", "version plus récente"},
        {"titre = \"x\"\n", "il manque « format »"},
    };
    for (const auto& c : cas) {
        const fs::path p = documents_ / "mauvaise.poutrix";
        std::ofstream(p, std::ios::binary) << c.texte;
        mp->ouvrir_fichier_lecon(p.string());
        EXPECT_NE(m.annonce().texte().find("mauvaise.poutrix"), std::string::npos) << m.annonce().texte();
        EXPECT_NE(m.annonce().texte().find(c.message), std::string::npos) << m.annonce().texte();
        EXPECT_EQ(m.lecon().nombre(), 1);
        EXPECT_EQ(m.lecon().lecon().titre, lecons::LeconOuverte::TITRE_NEUF);
    }
}

TEST_F(LeconsEnClasse, TheExampleLessonsOpenWholeAndSaveByteForByte) {
    // The French examples, and the English ones beside them.
    auto fichiers = app::lecons_trouvees(mp->dossier_exemples);
    ASSERT_EQ(fichiers.size(), 3u);
    const auto anglaises = app::lecons_trouvees(mp->dossier_exemples + "/en");
    ASSERT_EQ(anglaises.size(), 3u);
    fichiers.insert(fichiers.end(), anglaises.begin(), anglaises.end());
    for (const app::FichierLecon& f : fichiers) {
        SCOPED_TRACE(f.chemin);
        EXPECT_EQ(f.dossier, "Exemples");
        const lecons::Lecon l = app::ouvrir_lecon(f.chemin);
        EXPECT_GE(l.vues.size(), 4u);
        EXPECT_LE(l.vues.size(), 6u);
        const fs::path copie = documents_ / "copie.poutrix";
        app::enregistrer_lecon(l, copie.string());
        EXPECT_EQ(lire_fichier(copie), lire_fichier(f.chemin));
        EXPECT_EQ(app::ouvrir_lecon(copie.string()), l);
        // Every view sets every value of its scene as written, with a caption.
        relancer();
        for (const lecons::Vue& v : l.vues) {
            EXPECT_FALSE(v.legende.empty());
            scenes::Scene& s = mp->scene(v.scene);
            const scenes::Scene::Ecarts e = s.appliquer(v.reglages);
            EXPECT_TRUE(e.inconnus.empty() && e.bornes.empty()) << v.legende;
            s.update();
            EXPECT_EQ(s.vue(), v.reglages) << v.legende;
        }
    }
}

TEST_F(LeconsEnClasse, TheBandHoldsItsTextsFromTheSmallestWindowToA4KScreen) {
    app::SceneManager& m = *mp;
    m.go_to(scenes::entree(scenes::IdScene::Console).cle);
    ASSERT_TRUE(envoyer({touche(SDLK_INSERT)}));
    ASSERT_TRUE(envoyer({touche(SDLK_l, KMOD_LCTRL)}));
    const app::FenetreLecon::Zones z = m.fenetre_lecon().zones();
    cliquer(m.fenetre_lecon().ligne(z, 0).legende);
    taper("Doubler L multiplie la flèche par 8, qu'on lise au fond de la salle");
    envoyer({touche(SDLK_ESCAPE)});
    for (const app::Taille ecran : {app::Taille{330, 200}, app::Taille{820, 600}, app::Taille{3840, 2160}}) {
        const app::Taille t = app::taille_image(ecran.w, ecran.h, false, true);
        m.redimensionner(t.w, t.h);
        ASSERT_GE(m.bande(), 18) << t.w;
        std::vector<std::pair<int, int>> textes;  // top and bottom of the band's texts
        gfx::set_text_observer([&](const std::string& texte, int, int y, const gfx::Font& f, const gfx::Rect&) {
            if (texte.rfind("Doubler", 0) == 0 || texte.rfind("Nouvelle", 0) == 0)
                textes.push_back({y, y + gfx::line_height(f)});
        });
        widgets::input().ticks += 7000;
        const gfx::Image tout = m.frame_entiere();
        gfx::set_text_observer(nullptr);
        int dans_la_bande = 0;
        for (const auto& [haut, bas] : textes) {
            ++dans_la_bande;
            EXPECT_GE(haut, t.h - m.bande()) << t.w << " px: a text of the band strays over the picture";
            EXPECT_LE(bas, t.h) << t.w;
        }
        EXPECT_EQ(dans_la_bande, 2) << t.w << " px: the caption and the lesson's place";
    }
}
