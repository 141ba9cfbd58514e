// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's view of a scene: every state the captures draw, taken as a
// view and set on a scene fresh from the catalogue, comes back to the same
// values and the same pixels; a view's unknown names, wrong kinds and values
// out of bounds are told, the last brought within them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "app/fichier_lecon.h"
#include "scenes/catalogue.h"
#include "scenes/poutre/scene_poutre.h"
#include "support.h"

using namespace test;

TEST(Vues, EveryStateComesBackFromItsViewPixelForPixel) {
    set_input(-1, -1, false, 100000);
    Journal nav;
    for (const scenes::CasDessine& c : scenes::cas_dessines(scenes::Mode::Capture)) {
        if (c.entree->id == scenes::IdScene::Accueil) continue;
        const std::unique_ptr<scenes::Scene> a = c.construire(nav);
        a->update();
        const auto vue = a->vue();
        ASSERT_FALSE(vue.empty()) << c.nom;
        std::set<std::string> noms;
        for (const auto& [nom, valeur] : vue) EXPECT_TRUE(noms.insert(nom).second) << c.nom << ": \"" << nom << "\" twice";

        const std::unique_ptr<scenes::Scene> b = scenes::construire(*c.entree, nav);
        const scenes::Scene::Ecarts e = b->appliquer(vue);
        EXPECT_TRUE(e.inconnus.empty() && e.bornes.empty()) << c.nom;
        EXPECT_EQ(b->vue(), vue) << c.nom;
        gfx::Image ia(1536, 864), ib(1536, 864);
        a->update();
        a->draw(ia);
        b->update();
        b->draw(ib);
        EXPECT_TRUE(std::equal(ia.data(), ia.data() + 1536 * 864, ib.data())) << c.nom << ": other pixels";
    }
}

TEST(Vues, WhatAViewCannotSetIsTold) {
    Journal nav;
    const std::unique_ptr<scenes::Scene> s = scenes::construire(scenes::entree(scenes::IdScene::BiRot), nav);
    const scenes::Scene::Ecarts e = s->appliquer({{"Longueur", 99999.0},
                                                  {"Réactions", std::string("oui")},
                                                  {"Section", std::string("carré")},
                                                  {"Gravité", 9.81}});
    EXPECT_EQ(e.bornes, std::vector<std::string>{"Longueur"});
    EXPECT_EQ(e.inconnus, (std::vector<std::string>{"Réactions", "Section", "Gravité"}));
    auto& p = dynamic_cast<scenes::ScenePoutre&>(*s);
    EXPECT_EQ(p.slider_longueur().valeur, p.slider_longueur().val_max);
}

// The lessons the fuzzer starts from open, and every view of theirs sets its
// scene whole: a name a scene no longer knows would be told here first.
TEST(Vues, TheSeedLessonsSetTheirScenesWhole) {
    Journal nav;
    int vues = 0;
    for (const auto& f : std::filesystem::directory_iterator(std::string(POUTRIX_SOURCE_DIR) + "/fuzz/lecons")) {
        const lecons::Lecon l = app::ouvrir_lecon(f.path().string());
        for (const lecons::Vue& v : l.vues) {
            const auto e = std::find_if(scenes::catalogue().begin(), scenes::catalogue().end(),
                                        [&](const scenes::EntreeCatalogue& x) { return v.scene == x.cle; });
            ASSERT_NE(e, scenes::catalogue().end()) << f.path() << ": " << v.scene;
            const scenes::Scene::Ecarts ecarts = scenes::construire(*e, nav)->appliquer(v.reglages);
            EXPECT_TRUE(ecarts.inconnus.empty() && ecarts.bornes.empty()) << f.path();
            ++vues;
        }
    }
    EXPECT_GE(vues, 3);
}
