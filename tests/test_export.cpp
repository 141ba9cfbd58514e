// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+S writes the scene on show, pixel for pixel, without the note or an
// open entry, into the user's pictures folder and says where, never
// replacing a picture; a folder that cannot be written says why and the
// program goes on; the file name and the folder follow the desktop's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <pwd.h>
#include <unistd.h>  // getpid, geteuid, getuid

#include "app/export_image.h"
#include "app/scene_manager.h"
#include "gfx/png.h"
#include "scenes/catalogue.h"
#include "scenes/poutre/scene_poutre.h"
#include "manager_complet.h"
#include "support.h"

using namespace test;
namespace fs = std::filesystem;

namespace {

// HOME and XDG_CONFIG_HOME pointed at a fresh folder for the test's length.
class Export : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::temp_directory_path() / ("poutrix-export-" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_ / ".config");
        ancien_home_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        setenv("HOME", ancien_home_.c_str(), 1);
        fs::remove_all(home_);
    }
    void user_dirs(const std::string& ligne) { std::ofstream(home_ / ".config/user-dirs.dirs") << ligne << "\n"; }
    // The program's pages in a manager, its pictures going to ~/Images.
    void pages_et_images() {
        fs::create_directories(home_ / "Images");
        user_dirs("XDG_PICTURES_DIR=\"$HOME/Images\"");
        set_input(-1, -1, false, 100000);
        enregistrer_catalogue(m);
    }
    std::vector<fs::path> pngs(const fs::path& dossier) const {
        std::vector<fs::path> v;
        for (const auto& f : fs::directory_iterator(dossier))
            if (f.path().extension() == ".png") v.push_back(f.path());
        return v;
    }

    fs::path home_;
    std::string ancien_home_;
    gfx::Image surface{1536, 864};
    app::SceneManager m{surface};
};

SDL_Event ctrl_s() {
    SDL_Event e = key(SDLK_s);
    e.key.keysym.mod = KMOD_LCTRL;
    return e;
}

TEST_F(Export, CtrlSWritesTheSceneOnShowAndSaysWhere) {
    pages_et_images();
    m.go_to("consol");
    auto* console = scene_de<scenes::ScenePoutre>(m, scenes::IdScene::Console);
    m.frame();
    const gfx::Image a_l_ecran = surface;
    const auto egale = [](const fs::path& f, const gfx::Image& img) {
        const gfx::Image lue = gfx::load_png(f.string());
        return lue.width() == img.width() && lue.height() == img.height() &&
               std::equal(lue.data(), lue.data() + img.width() * img.height(), img.data());
    };

    ASSERT_TRUE(m.dispatch({ctrl_s()}));
    auto fichiers = pngs(home_ / "Images");
    ASSERT_EQ(fichiers.size(), 1u);
    EXPECT_EQ(fichiers[0].filename().string().rfind("poutrix-encastree-", 0), 0u) << "the title, in ASCII";
    EXPECT_TRUE(egale(fichiers[0], a_l_ecran)) << "the frame on show, exactly";

    // The note: shown over the next frames, gone after two seconds.
    EXPECT_EQ(m.annonce().texte(), "Image enregistrée : " + fichiers[0].string());
    TextesVus vus;
    m.frame();
    EXPECT_NE(vus.texte(m.annonce().texte()), nullptr);

    // Saved again while the note is on show, and with an entry open: the
    // pictures hold neither, and the entry stays open for its user.
    m.dispatch({ctrl_s()});
    console->slider_longueur().ouvrir_saisie();
    m.frame();
    m.dispatch({ctrl_s()});
    EXPECT_TRUE(console->slider_longueur().saisie_ouverte());
    fichiers = pngs(home_ / "Images");
    ASSERT_EQ(fichiers.size(), 3u) << "no picture replaced another";
    for (const fs::path& f : fichiers) EXPECT_TRUE(egale(f, a_l_ecran)) << f;
    console->slider_longueur().fermer_saisie();

    widgets::input().ticks += app::Annonce::DUREE;
    EXPECT_TRUE(m.frame_a_redessiner(widgets::input().ticks)) << "the note leaves with a new frame";
    vus.textes.clear();
    m.frame();
    EXPECT_EQ(vus.texte(m.annonce().texte()), nullptr);
}

// In a presentation, the picture saved is the presentation's, at the screen's pixels.
TEST_F(Export, CtrlSInAPresentationSavesItsPicture) {
    pages_et_images();
    m.go_to("bi_rot");
    m.presenter();
    m.redimensionner(1024, 768);
    // Once the note on how to leave full screen has gone.
    widgets::input().ticks += app::SceneManager::DUREE_ANNONCE_PLEIN_ECRAN;
    m.frame();
    const gfx::Image a_l_ecran = surface;
    ASSERT_TRUE(m.dispatch({ctrl_s()}));
    core::changer_taille(1536, 864, false);
    gfx::vider_polices();
    const std::vector<fs::path> fichiers = pngs(home_ / "Images");
    ASSERT_EQ(fichiers.size(), 1u);
    const gfx::Image lue = gfx::load_png(fichiers[0].string());
    ASSERT_EQ(lue.width(), 1024);
    ASSERT_EQ(lue.height(), 768);
    EXPECT_TRUE(std::equal(lue.data(), lue.data() + 1024 * 768, a_l_ecran.data()));
}

// A name already taken gets -2, -3…: nothing is ever replaced.
TEST_F(Export, TakenNamesAreNumbered) {
    const gfx::Image a(4, 4, gfx::pack(255, 0, 0)), b(4, 4, gfx::pack(0, 255, 0));
    EXPECT_EQ(app::exporter_image(a, home_.string(), "p.png"), (home_ / "p.png").string());
    EXPECT_EQ(app::exporter_image(b, home_.string(), "p.png"), (home_ / "p-2.png").string());
    EXPECT_EQ(app::exporter_image(b, home_.string(), "p.png"), (home_ / "p-3.png").string());
    EXPECT_EQ(gfx::load_png((home_ / "p.png").string()).at(0, 0), gfx::pack(255, 0, 0)) << "the first kept";
}

// A note too long for the window shows the start and the end of its text,
// cut in the middle.
TEST_F(Export, ALongNoteIsShortenedInItsMiddle) {
    app::Annonce note;
    const std::string debut = "Image enregistrée : /home/", fin = "/poutrix-encastree-2026-12-15-090507.png";
    note.montrer(debut + std::string(300, 'x') + fin, 0);
    TextesVus vus;
    note.draw(surface, 10, surface.height());
    ASSERT_EQ(vus.textes.size(), 1u);
    const std::string& vu = vus.textes[0].t;
    EXPECT_EQ(vu.rfind(debut, 0), 0u) << vu;
    EXPECT_EQ(vu.substr(vu.size() - fin.size()), fin) << vu;
    EXPECT_NE(vu.find("…"), std::string::npos) << vu;
    EXPECT_LE(gfx::text_size(gfx::Font{16, false}, vu).x, 1536 - 4 * 14);
}

TEST_F(Export, AFolderThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    // A home that is a file: no one, root included, can write under it.
    const fs::path faux = home_ / "fichier";
    std::ofstream(faux) << "x";
    setenv("HOME", faux.c_str(), 1);
    gfx::Image petite(64, 36);
    app::SceneManager vide(petite);
    struct Vide : scenes::Scene {
        void handle_event(const SDL_Event&) override {}
        void update() override {}
        void draw(gfx::Image&) const override {}
    };
    vide.register_scene("accueil", std::make_unique<Vide>());
    vide.go_to("accueil");
    vide.dispatch({ctrl_s()});
    EXPECT_EQ(vide.annonce().texte(), "Image non enregistrée : " + faux.string() + " n'est pas un dossier");
    EXPECT_EQ(pngs(home_).size(), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(home_), fs::directory_iterator()), 2) << ".config and the file";
}

// The failures a user can meet, each said in French, with nothing left behind.
TEST_F(Export, EachFailureSaysItsReasonInFrench) {
    const fs::path plein = home_ / "plein", absent = home_ / "absent", ferme = home_ / "ferme";
    // A full disk: the file being written is the system's always-full device.
    fs::create_directories(plein);
    fs::create_symlink("/dev/full", plein / ".x.png.tmp");
    fs::create_directories(ferme);
    fs::permissions(ferme, fs::perms::owner_read | fs::perms::owner_exec);
    struct Cas {
        fs::path dossier;
        std::string raison;
    };
    std::vector<Cas> cas = {{plein, "le disque est plein (" + plein.string() + ")"},
                            {absent, "le dossier " + absent.string() + " n'existe pas"}};
    if (::geteuid() != 0) cas.push_back({ferme, "pas le droit d'écrire dans " + ferme.string()});  // root writes anyway
    const gfx::Image image(8, 8);
    for (const Cas& c : cas) {
        try {
            app::exporter_image(image, c.dossier.string(), "x.png");
            ADD_FAILURE() << c.dossier << " written";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), c.raison);
        }
        if (fs::exists(c.dossier)) {
            EXPECT_TRUE(fs::is_empty(c.dossier)) << c.dossier;
        }
    }
    fs::permissions(ferme, fs::perms::owner_all);
}

TEST_F(Export, PicturesFolderAndFileName) {
    struct Cas {
        const char* nom;
        std::string user_dirs;
        bool cree;
        fs::path attendu;
    };
    for (const Cas& c : {Cas{"XDG folder under HOME", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", true, home_ / "Bilder"},
                         Cas{"absolute XDG folder", "XDG_PICTURES_DIR=\"" + (home_ / "abs").string() + "\"", true,
                             home_ / "abs"},
                         Cas{"XDG folder missing on disk", "XDG_PICTURES_DIR=\"$HOME/Nulle\"", false, home_},
                         Cas{"no XDG line", "XDG_MUSIC_DIR=\"$HOME/Musique\"", false, home_},
                         Cas{"relative path ignored", "XDG_PICTURES_DIR=\"Images\"", false, home_}}) {
        user_dirs(c.user_dirs);
        if (c.cree) fs::create_directories(c.attendu);
        EXPECT_EQ(app::dossier_images(), c.attendu.string()) << c.nom;
    }
    // The environment's XDG_PICTURES_DIR comes first, when it exists.
    user_dirs("XDG_PICTURES_DIR=\"" + (home_ / "abs").string() + "\"");
    fs::create_directories(home_ / "Env");
    setenv("XDG_PICTURES_DIR", (home_ / "Env").c_str(), 1);
    EXPECT_EQ(app::dossier_images(), (home_ / "Env").string());
    setenv("XDG_PICTURES_DIR", (home_ / "Absent").c_str(), 1);
    EXPECT_EQ(app::dossier_images(), (home_ / "abs").string()) << "then user-dirs.dirs";
    unsetenv("XDG_PICTURES_DIR");
    // Without HOME, the account's home from the password database.
    user_dirs("");
    unsetenv("HOME");
    const passwd* compte = getpwuid(getuid());
    ASSERT_NE(compte, nullptr);
    EXPECT_EQ(app::dossier_images(), compte->pw_dir);
    setenv("HOME", home_.c_str(), 1);

    for (const auto& [titre, ascii] : {std::pair{"Bi-Rotulée", "bi-rotulee"}, std::pair{"Encastrée", "encastree"},
                                       std::pair{"Bi-Encastrée", "bi-encastree"}, std::pair{"Section", "section"},
                                       std::pair{"  Œuvre à  Ça ", "oeuvre-a-ca"}})
        EXPECT_EQ(app::en_ascii(titre), ascii) << titre;
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 15;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    t.tm_isdst = -1;
    EXPECT_EQ(app::nom_export("Bi-Rotulée", std::mktime(&t)), "poutrix-bi-rotulee-2026-12-15-090507.png");
}

}  // namespace
