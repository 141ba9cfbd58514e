// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+S writes the frame on show, pixel for pixel, into the user's pictures
// folder and says where; a folder that cannot be written says why and the
// program goes on; the file name and the folder follow the desktop's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>  // getpid, geteuid

#include "app/export_image.h"
#include "app/scene_manager.h"
#include "gfx/png.h"
#include "scenes/catalogue.h"
#include "scenes/console/console.h"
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
    std::vector<fs::path> pngs(const fs::path& dossier) const {
        std::vector<fs::path> v;
        for (const auto& f : fs::directory_iterator(dossier))
            if (f.path().extension() == ".png") v.push_back(f.path());
        return v;
    }

    fs::path home_;
    std::string ancien_home_;
};

SDL_Event ctrl_s() {
    SDL_Event e = key(SDLK_s);
    e.key.keysym.mod = KMOD_LCTRL;
    return e;
}

TEST_F(Export, CtrlSWritesTheFrameOnShowAndSaysWhere) {
    fs::create_directories(home_ / "Images");
    user_dirs("XDG_PICTURES_DIR=\"$HOME/Images\"");
    set_input(-1, -1, false, 100000);
    gfx::Image surface(1536, 864);
    app::SceneManager m(surface);
    auto* console = new scenes::Console({m, scenes::carte(), "consol"});
    m.register_scene("consol", std::unique_ptr<scenes::Scene>(console));
    m.go_to("consol");
    m.frame();
    const gfx::Image a_l_ecran = surface;

    ASSERT_TRUE(m.dispatch({ctrl_s()}));
    const auto fichiers = pngs(home_ / "Images");
    ASSERT_EQ(fichiers.size(), 1u);
    EXPECT_EQ(fichiers[0].filename().string().rfind("poutrix-consol-", 0), 0u) << fichiers[0];
    const gfx::Image lue = gfx::load_png(fichiers[0].string());
    ASSERT_EQ(lue.width(), 1536);
    ASSERT_EQ(lue.height(), 864);
    EXPECT_TRUE(std::equal(lue.data(), lue.data() + 1536 * 864, a_l_ecran.data())) << "the frame on show, exactly";

    // The note: shown over the next frames, gone after two seconds.
    EXPECT_EQ(m.annonce().texte(), "Image enregistrée : " + fichiers[0].string());
    TextesVus vus;
    m.frame();
    EXPECT_NE(vus.texte(m.annonce().texte()), nullptr);
    widgets::input().ticks += app::Annonce::DUREE;
    EXPECT_TRUE(m.frame_a_redessiner(widgets::input().ticks)) << "the note leaves with a new frame";
    vus.textes.clear();
    m.frame();
    EXPECT_EQ(vus.texte(m.annonce().texte()), nullptr);

    // The 's' of an entry being typed into is the entry's.
    console->slider_longueur->_ouvrir_popup();
    m.dispatch({ctrl_s()});
    EXPECT_EQ(pngs(home_ / "Images").size(), 1u);
    console->slider_longueur->_fermer_popup();
}

TEST_F(Export, AFolderThatCannotBeWrittenSaysWhyAndLeavesNothing) {
    // A home that is a file: no one, root included, can write under it.
    const fs::path faux = home_ / "fichier";
    std::ofstream(faux) << "x";
    setenv("HOME", faux.c_str(), 1);
    gfx::Image surface(64, 36);
    app::SceneManager m(surface);
    struct Vide : scenes::Scene {
        void handle_event(const SDL_Event&) override {}
        void update() override {}
        void draw(gfx::Image&) const override {}
    };
    m.register_scene("accueil", std::make_unique<Vide>());
    m.go_to("accueil");
    m.dispatch({ctrl_s()});
    EXPECT_EQ(m.annonce().texte(), "Image non enregistrée : " + faux.string() + " n'est pas un dossier");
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
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 15;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    t.tm_isdst = -1;
    EXPECT_EQ(app::nom_export("bi_rot", std::mktime(&t)), "poutrix-bi_rot-2026-12-15-090507.png");
}

}  // namespace
