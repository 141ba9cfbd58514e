// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program shows, in French and in English, at the window's
// size and on a classroom's screens: in English no French word is left (each
// word shown is a word of the English catalogue, or a symbol or a unit), and
// in either language each text lies within the room it is drawn in (a
// button, a slider, a tile, a window) and within the picture. The scenes in
// every state the documentation draws, then a session through the windows
// and the notes: help, the "?" window, the lesson window, the question, a
// refused file.
#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform.h"
#include "app/scene_manager.h"
#include "core/config.h"
#include "core/langue.h"
#include "gfx/number_format.h"
#include "gfx/text.h"
#include "manager_complet.h"
#include "scenes/accueil/page_accueil.h"
#include "scenes/catalogue.h"
#include "support.h"

using namespace test;
namespace fs = std::filesystem;

namespace {

// The words of a text: its runs of letters (any script), digits and
// punctuation set apart.
std::vector<std::string> mots(const std::string& t) {
    std::vector<std::string> v;
    std::string m;
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = t[i];
        std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const std::string car = t.substr(i, n);
        // Letters: ASCII ones, and the two-byte Latin, Greek letters.
        const bool lettre = n == 1 ? std::isalpha(c) != 0 : (n == 2 && c >= 0xC3 && c <= 0xCF && car != "×");
        if (lettre)
            m += car;
        else if (!m.empty())
            v.push_back(std::exchange(m, ""));
        i += n;
    }
    if (!m.empty()) v.push_back(m);
    return v;
}

// The words of the English catalogue's texts, read from po/en.po.
std::set<std::string> vocabulaire_anglais() {
    std::ifstream f(std::string(POUTRIX_SOURCE_DIR) + "/po/en.po");
    std::set<std::string> v;
    std::string ligne;
    bool dans_msgstr = false;
    while (std::getline(f, ligne)) {
        if (ligne.rfind("msgstr ", 0) == 0) dans_msgstr = true;
        else if (ligne.rfind("msgid ", 0) == 0 || ligne.empty() || ligne[0] == '#') dans_msgstr = false;
        if (dans_msgstr && ligne.find('"') != std::string::npos)
            for (const std::string& m : mots(ligne.substr(ligne.find('"')))) v.insert(m);
    }
    // Symbols and units, the same in both languages.
    for (const char* s : {"mm", "m", "N", "MPa", "GPa", "kg", "Igz", "Ty", "Mfz", "Re", "x", "y", "z", "σ", "τ", "ρ",
                          "σmax", "σmin", "σf", "σN", "τmax", "E", "F", "Q", "R", "M", "L", "T", "S", "B", "H", "A", "C", "D", "max", "min", "Ag", "X", "Alt",
                          "Ctrl", "W", "Tab", "F1", "Poutrix", "C", "SDL", "png", "poutrix"})
        v.insert(s);
    return v;
}

struct Vu {
    std::string texte;  // as drawn (the program's French, or a composed text)
    gfx::Rect boite;
    gfx::Rect salle;  // the box made for it, or the image it is drawn on
};

class Textes : public ::testing::Test {
protected:
    void SetUp() override {
        set_input(-1, -1, false, 100000);
        gfx::set_text_observer([this](const std::string& t, int x, int y, const gfx::Font& f, const gfx::Rect& s) {
            vus.push_back({t, {x, y, gfx::text_size(f, t).x, gfx::text_size(f, t).y}, s});
        });
    }
    void TearDown() override {
        gfx::set_text_observer(nullptr);
        test::parler(core::Langue::Francais);
        core::changer_taille(1536, 864, false);
        gfx::vider_polices();
    }

    // What the last drawing showed that breaks a rule; clears the record.
    void verifier(const std::string& etat) {
        const bool anglais = core::langue() == core::Langue::Anglais;
        for (const Vu& v : vus) {
            const std::string montre = core::tr(v.texte.c_str());
            const std::string nom = etat + ": \"" + montre + "\"";
            if (anglais) {
                for (const std::string& m : mots(montre))
                    EXPECT_TRUE(anglais_.count(m)) << nom << ": \"" << m << "\" is no word of the English catalogue";
            }
            const gfx::Rect& b = v.boite;
            const gfx::Rect& s = v.salle;
            EXPECT_TRUE(b.x >= s.x - 1 && b.right() <= s.right() + 1) << nom << " is wider than its room: " << b.x << ".."
                                                                      << b.right() << " in " << s.x << ".." << s.right();
            if (s.h > 0) {
                EXPECT_TRUE(b.y >= s.y - 1 && b.bottom() <= s.bottom() + 1)
                    << nom << " is taller than its room: " << b.y << ".." << b.bottom() << " in " << s.y << ".." << s.bottom();
            }
        }
        // Two texts of one room never meet (a slider's name and its value,
        // a key and what it does). The rooms at an image's corner are whole
        // images, whose labels the label test reads with their turned texts.
        for (std::size_t i = 0; i < vus.size(); ++i)
            for (std::size_t j = i + 1; j < vus.size(); ++j) {
                const gfx::Rect &a = vus[i].boite, &b = vus[j].boite, &s = vus[i].salle;
                if (!(s == vus[j].salle) || (s.x == 0 && s.y == 0) || (a == b && vus[i].texte == vus[j].texte)) continue;
                EXPECT_FALSE(a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom())
                    << etat << ": \"" << core::tr(vus[i].texte.c_str()) << "\" meets \"" << core::tr(vus[j].texte.c_str())
                    << "\"";
            }
        vus.clear();
    }

    std::vector<Vu> vus;
    const std::set<std::string> anglais_ = vocabulaire_anglais();
};

constexpr core::Langue LANGUES[] = {core::Langue::Francais, core::Langue::Anglais};
const char* nom(core::Langue l) { return l == core::Langue::Anglais ? "English" : "French"; }

}  // namespace

TEST_F(Textes, EveryStateOfEveryScene) {
    struct Ecran {
        const char* nom;
        int w, h;
        bool presentation;
    };
    const Ecran ecrans[] = {{"window at 1920", 1920, 0, false},
                            {"presentation 1024x768", 1024, 768, true},
                            {"presentation 3840x2160", 3840, 2160, true}};
    Journal nav;
    for (const core::Langue l : LANGUES) {
        ASSERT_EQ(parler(l), l);
        for (const Ecran& e : ecrans) {
            core::init_settings(1920, POUTRIX_SOURCE_DIR);
            if (e.presentation) core::changer_taille(e.w, e.h, true);
            gfx::vider_polices();
            const core::Settings& s = core::settings();
            for (const scenes::CasDessine& c : scenes::cas_dessines(scenes::Mode::Capture)) {
                if (e.presentation && c.entree->id == scenes::IdScene::Accueil) continue;
                gfx::Image frame(s.FENETRE_LARGEUR, s.FENETRE_HAUTEUR);
                const auto scene = c.construire(nav);
                scene->update();
                scene->draw(frame);
                // Each scene's window says where the keys are told; a presentation does not.
                if (c.entree->id != scenes::IdScene::Accueil)
                    EXPECT_EQ(std::any_of(vus.begin(), vus.end(), [](const Vu& v) { return v.texte == "F1 : aide"; }),
                              !e.presentation)
                        << c.nom << ", " << e.nom;
                verifier(std::string(nom(l)) + ", " + e.nom + ", " + c.nom);
            }
        }
    }
}

// The windows and the notes, through the real manager, as a teacher meets
// them: an English lesson of the examples' folder, so that the titles the
// user wrote read English too.
TEST_F(Textes, WindowsAndNotes) {
    const fs::path dossier = fs::temp_directory_path() / ("poutrix-textes-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier / "exemples");
    {
        std::ofstream(dossier / "exemples" / "deflection.poutrix")
            << "format = 1\ntitre = \"Deflection\"\n[[vue]]\nscene = \"consol\"\nlegende = \"Cantilever\"\n"
               "[vue.reglages]\n\"Longueur poutre\" = 99999\n";
        std::ofstream(dossier / "exemples" / "Lesson.poutrix") << "format = 1\ntitre = \"Deflection\n";
    }
    setenv("XDG_DOCUMENTS_DIR", (dossier / "documents").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (dossier / "images").c_str(), 1);
    for (const core::Langue l : LANGUES) {
        ASSERT_EQ(parler(l), l);
        core::init_settings(1920, POUTRIX_SOURCE_DIR);
        gfx::vider_polices();
        gfx::Image surface(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
        app::SceneManager m(surface);
        enregistrer_catalogue(m);
        m.dossier_exemples = (dossier / "exemples").string();
        const auto montrer = [&](const std::string& etat, std::vector<SDL_Event> lot) {
            widgets::input().ticks += 100;
            m.dispatch(lot);
            const app::Taille t = app::taille_image(1920, 1040, false, m.avec_bande());
            m.redimensionner(t.w, t.h);
            vus.clear();
            m.frame();
            verifier(std::string(nom(l)) + ", " + etat);
        };
        SDL_Event depot{};
        depot.type = SDL_DROPFILE;
        depot.drop.file = SDL_strdup((dossier / "exemples" / "Lesson.poutrix").c_str());

        montrer("home page", {});
        scene_de<scenes::PageAccueil>(m, scenes::IdScene::Accueil)->fenetre_info.ouvrir();
        montrer("the \"?\" window", {});
        montrer("home page, Insert", {touche(SDLK_ESCAPE), touche(SDLK_INSERT)});
        montrer("help", {touche(SDLK_F1)});
        montrer("a refused file", {touche(SDLK_ESCAPE), depot});
        montrer("the lessons to open", {touche(SDLK_o, KMOD_CTRL)});
        montrer("a lesson opened", {touche(SDLK_RETURN)});
        montrer("lesson brought within bounds", {touche(SDLK_PAGEDOWN)});
        montrer("a view added", {touche(SDLK_INSERT)});
        montrer("the lesson window", {touche(SDLK_l, KMOD_CTRL)});
        montrer("save as", {touche(SDLK_ESCAPE), touche(SDLK_s, KMOD_CTRL | KMOD_SHIFT)});
        montrer("the question before quitting", {touche(SDLK_ESCAPE), touche(SDLK_q, KMOD_CTRL)});
        montrer("a picture saved", {touche(SDLK_ESCAPE), touche(SDLK_s, KMOD_CTRL)});
    }
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_PICTURES_DIR");
    fs::remove_all(dossier);
}
