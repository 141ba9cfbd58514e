// SPDX-License-Identifier: GPL-3.0-or-later
// Each scene's layout as a function of the settings, checked by relations
// rather than by pinned rectangles: its panels stand inside the window and
// apart from one another, and the layout of twice the unit is twice the layout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "scenes/catalogue.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/section/section.h"

namespace {

using Nomme = std::pair<std::string, gfx::Rect>;

gfx::Rect slider(gfx::PointF pos, double largeur, const core::Settings& s) {
    return gfx::Rect::of(pos.x, pos.y, largeur, s.h_slider);
}

// Every rectangle of a layout, the panels that must not overlap first.
struct Releve {
    std::vector<Nomme> panneaux;  // pairwise apart
    std::vector<Nomme> autres;    // inside the window only
    std::vector<Nomme> tous() const {
        std::vector<Nomme> v = panneaux;
        v.insert(v.end(), autres.begin(), autres.end());
        return v;
    }
};

// The three load rows of the two-support cases: two point loads, then a
// uniform load's lone slider; the first has no toggle.
Releve releve_deux_appuis(const core::Settings& s) {
    const scenes::DispositionPoutre d = scenes::disposition_poutre(s, *scenes::entree(scenes::IdScene::BiRot).description);
    Releve r;
    r.panneaux = {{"graphe", d.rect_graphe_deforme},
                  {"titre", d.torseurs.titre},
                  {"ty", d.torseurs.graphe_1},
                  {"mfz", d.torseurs.graphe_2},
                  {"params", d.rect_params},
                  {"rep", slider(d.lignes[2].intensite_seule, d.Ls, s)},
                  {"option", d.rect_option}};
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        r.panneaux.push_back({"e" + n + "_pos", slider(d.lignes[std::size_t(k)].position, d.Ls, s)});
        r.panneaux.push_back({"e" + n + "_int", slider(d.lignes[std::size_t(k)].intensite, d.Ls, s)});
    }
    for (int k = 1; k < 3; ++k) r.panneaux.push_back({"toggle_" + std::to_string(k), d.lignes[std::size_t(k)].interrupteur});
    r.autres = {{"encart_contrainte", d.encart_contrainte.rect},
                {"encart_fleche", d.encart_fleche.rect},
                {"compa_contrainte", d.encart_contrainte_compa.rect},
                {"compa_fleche", d.encart_fleche_compa.rect},
                {"igz", d.rect_igz_pos}};
    for (const auto& [cle, pos] : d.sliders_poutre) r.autres.push_back({cle, slider(pos, d.Ls, s)});
    for (const gfx::PointF& p : d.boutons_section)
        r.autres.push_back({"forme", gfx::Rect::of(p.x, p.y, d.cote_bouton, d.cote_bouton)});
    return r;
}

Releve releve_console(const core::Settings& s) {
    const scenes::DispositionPoutre d = scenes::disposition_poutre(s, *scenes::entree(scenes::IdScene::Console).description);
    Releve r;
    r.panneaux = {{"graphe", d.rect_graphe_deforme},
                  {"section", d.rect_section},
                  {"params", d.rect_params},
                  {"moment_quad", d.rect_moment_quad},
                  {"titre", d.torseurs.titre},
                  {"ty", d.torseurs.graphe_1},
                  {"mfz", d.torseurs.graphe_2},
                  {"longueur", slider(d.longueur, d.Ls, s)},
                  {"position", slider(d.lignes.at(0).position, d.Ls, s)},
                  {"intensite", slider(d.lignes.at(0).intensite, d.Ls, s)}};
    r.autres = {{"encart_contrainte", d.encart_contrainte.rect}, {"encart_fleche", d.encart_fleche.rect}};
    for (const auto& [cle, pos] : d.sliders_poutre) r.autres.push_back({cle, slider(pos, d.Ls, s)});
    for (const gfx::PointF& p : d.boutons_section)
        r.autres.push_back({"forme", gfx::Rect::of(p.x, p.y, s.HAUTEUR_BOUTON, s.HAUTEUR_BOUTON)});
    for (const gfx::PointF& p : d.boutons_materiau)
        r.autres.push_back({"materiau", gfx::Rect::of(p.x, p.y, d.taille_materiau.x, d.taille_materiau.y)});
    return r;
}

Releve releve_section(const core::Settings& s) {
    const scenes::DispositionSection d = scenes::disposition_section(s);
    Releve r;
    r.panneaux = {{"graphe", d.rect_graphe_deforme},         {"titre", d.rect_section_contrainte},
                  {"cote", d.rect_graphe_torseur_1},         {"face", d.rect_graphe_torseur_2},
                  {"longueur", slider(d.longueur, d.Ls, s)}, {"position_x", slider(d.position_x, d.Ls, s)},
                  {"et_pos", slider(d.et_pos, d.Ls, s)},     {"et_int", slider(d.et_int, d.Ls, s)},
                  {"en_int", slider(d.en_int, d.Ls, s)},     {"hauteur", slider(d.hauteur, d.Ls, s)},
                  {"largeur", slider(d.largeur, d.Ls, s)}};
    return r;
}

struct Cas {
    const char* scene;
    Releve (*releve)(const core::Settings&);
};
const Cas CAS[] = {{"deux appuis", releve_deux_appuis}, {"console", releve_console}, {"section", releve_section}};

bool chevauche(const gfx::Rect& a, const gfx::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(Dispositions, EverythingInsideTheWindowAndThePanelsApart) {
    for (const Cas& c : CAS)
        for (int largeur : {500, 819, 1024, 1092, 1280, 1536, 1920, 2048, 3072, 3840}) {
            const core::Settings s = core::reglages(largeur);
            const Releve r = c.releve(s);
            for (const auto& [nom, rect] : r.tous()) {
                EXPECT_GE(rect.x, 0) << c.scene << " " << largeur << " " << nom;
                EXPECT_GE(rect.y, 0) << c.scene << " " << largeur << " " << nom;
                EXPECT_LE(rect.right(), s.FENETRE_LARGEUR) << c.scene << " " << largeur << " " << nom;
                EXPECT_LE(rect.bottom(), s.FENETRE_HAUTEUR) << c.scene << " " << largeur << " " << nom;
                EXPECT_GE(rect.x, int(s.MENU_LARGEUR + s.MARGE)) << c.scene << " " << nom << ": right of the menu";
            }
            for (std::size_t i = 0; i < r.panneaux.size(); ++i)
                for (std::size_t j = i + 1; j < r.panneaux.size(); ++j)
                    EXPECT_FALSE(chevauche(r.panneaux[i].second, r.panneaux[j].second))
                        << c.scene << " " << largeur << ": " << r.panneaux[i].first << " on " << r.panneaux[j].first;
        }
}

// The layout of twice the unit is twice the layout, rectangle by rectangle,
// but for the truncation of lengths that are not whole pixels at the smaller
// unit (0.9 of a button's height, summed over four buttons) and for a text's
// height: at most two pixels. A length left unscaled is off by tens.
TEST(Dispositions, TwiceTheUnitIsTwiceTheLayout) {
    for (const Cas& c : CAS)
        for (int largeur : {1536, 3072}) {
            const std::vector<Nomme> a = c.releve(core::reglages(largeur)).tous();
            const std::vector<Nomme> b = c.releve(core::reglages(2 * largeur)).tous();
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                const gfx::Rect &p = a[i].second, &q = b[i].second;
                const auto pres = [](int grand, int petit) { return std::abs(grand - 2 * petit) <= 2; };
                EXPECT_TRUE(pres(q.x, p.x) && pres(q.y, p.y) && pres(q.right(), p.right()) && pres(q.bottom(), p.bottom()))
                    << c.scene << " " << largeur << " " << a[i].first;
            }
        }
}

}  // namespace
