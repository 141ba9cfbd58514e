// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard through the real manager and its pages: the focus's order in
// each page, each key on a slider, a toggle, a button and a tile, greyed
// controls skipped, Ctrl links by key as by drag, the shortcuts, and keys
// that must not reach anything else (an open entry, a drag, repeats).
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "manager_complet.h"
#include "scenes/accueil/page_accueil.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/section/section.h"
#include "support.h"

using namespace test;

namespace {

std::vector<const void*> ids_menu(const widgets::Menu& m) {
    std::vector<const void*> v;
    for (const auto& [b, cle] : m.boutons_scenes) v.push_back(b.get());
    if (m.afficher_retour) {
        v.push_back(m.btn_presentation.get());
        v.push_back(m.btn_lecon.get());
        v.push_back(m.btn_reinitialiser.get());
        v.push_back(m.btn_retour.get());
    }
    return v;
}

class Clavier : public ::testing::Test, public TextesVus {
protected:
    void SetUp() override {
        set_input(-1, -1, false, 100000);
        enregistrer_catalogue(m);
    }
    template <class S>
    S* page(scenes::IdScene id) {
        return scene_de<S>(m, id);
    }
    scenes::SceneBase& courante() { return dynamic_cast<scenes::SceneBase&>(*m.current); }
    void envoyer(std::vector<SDL_Event> lot) { ASSERT_TRUE(m.dispatch(lot)); }
    // Tab until the focus is on the control, a round at most.
    void aller(const void* id) {
        for (int i = 0; i < 60 && courante().focus.id != id; ++i) envoyer({touche(SDLK_TAB)});
        ASSERT_EQ(courante().focus.id, id);
    }
    int pixels_anneau(const gfx::Rect& r) {
        int n = 0;
        const int marge = 12;
        for (int y = std::max(0, r.y - marge); y < std::min(surface.height(), r.bottom() + marge); ++y)
            for (int x = std::max(0, r.x - marge); x < std::min(surface.width(), r.right() + marge); ++x)
                n += surface.at(x, y) == gfx::pack(core::palette::FOCUS);
        return n;
    }

    gfx::Image surface{1536, 864};
    app::SceneManager m{surface};
};

// Each page's controls in reading order: the menu's tiles and "Menu", then
// the page's own; Tab goes round, Shift+Tab back.
TEST_F(Clavier, TabGoesThroughEachPageInReadingOrder) {
    using scenes::IdScene;
    const auto deux_appuis = [](scenes::ScenePoutre& s) {
        std::vector<const void*> v = ids_menu(s.menu);
        for (const void* p : std::initializer_list<const void*>{
                 s.charges[0].position.get(), s.charges[0].intensite.get(), &s.charges[1].actif, &s.charges[2].actif, &s.reactions_actif,
                 &s.option_actif, &s.slider_longueur(), &s.section.slider("largeur"), &s.section.slider("hauteur"),
                 &s.section.slider("epaisseur")})
            v.push_back(p);
        for (const auto& b : s.section.boutons_section) v.push_back(b.get());
        return v;
    };
    const std::vector<std::pair<IdScene, std::function<std::vector<const void*>()>>> pages{
        {IdScene::Accueil,
         [&] {
             auto* p = page<scenes::PageAccueil>(IdScene::Accueil);
             std::vector<const void*> v = ids_menu(p->menu);
             v.push_back(&p->rect_bouton_info);
             return v;
         }},
        {IdScene::Section,
         [&] {
             auto* s = page<scenes::Section>(IdScene::Section);
             std::vector<const void*> v = ids_menu(s->menu);
             for (const void* p : std::initializer_list<const void*>{
                      s->slider_longueur.get(), s->slider_position_x.get(), s->slider_et_pos.get(), s->slider_et_int.get(),
                      s->slider_en_int.get(), s->slider_hauteur.get(), s->slider_largeur.get(), &s->totale_actif,
                      &s->parabolique_actif})
                 v.push_back(p);
             return v;
         }},
        {IdScene::Console,
         [&] {
             auto* c = page<scenes::ScenePoutre>(IdScene::Console);
             std::vector<const void*> v = ids_menu(c->menu);
             for (const void* p : std::initializer_list<const void*>{&c->slider_longueur(), c->charges[0].position.get(),
                                                                      c->charges[0].intensite.get(), &c->reactions_actif})
                 v.push_back(p);
             for (const auto& b : c->section.boutons_section) v.push_back(b.get());
             v.push_back(&c->section.slider("hauteur"));
             v.push_back(&c->section.slider("largeur"));
             for (const auto& b : c->section.boutons_materiau) v.push_back(b.get());
             return v;
         }},
        {IdScene::BiRot, [&] { return deux_appuis(*page<scenes::ScenePoutre>(IdScene::BiRot)); }},
        {IdScene::BiEnc, [&] { return deux_appuis(*page<scenes::ScenePoutre>(IdScene::BiEnc)); }},
    };
    for (const auto& [id, attendus] : pages) {
        m.go_to(scenes::entree(id).cle);
        const std::vector<const void*> v = attendus();
        for (std::size_t i = 0; i < v.size(); ++i) {
            envoyer({touche(SDLK_TAB)});
            EXPECT_EQ(courante().focus.id, v[i]) << scenes::entree(id).cle << ", control " << i;
        }
        envoyer({touche(SDLK_TAB)});
        EXPECT_EQ(courante().focus.id, v.front()) << scenes::entree(id).cle << ": round";
        envoyer({touche(SDLK_TAB, KMOD_LSHIFT)});
        EXPECT_EQ(courante().focus.id, v.back()) << scenes::entree(id).cle << ": back";
    }
}

// Every key of a focused slider, on the Section's length (10 to 5000 mm: a
// step of 50 mm).
TEST_F(Clavier, EachKeyOfASlider) {
    m.go_to("section");
    auto* s = page<scenes::Section>(scenes::IdScene::Section);
    widgets::Curseur& L = *s->slider_longueur;
    aller(&L);
    struct Cas {
        SDL_Keycode k;
        Uint16 mod;
        double avant, apres;
    };
    for (const Cas c : {Cas{SDLK_RIGHT, 0, 2500, 2550}, Cas{SDLK_UP, 0, 2500, 2550}, Cas{SDLK_LEFT, 0, 2500, 2450},
                        Cas{SDLK_DOWN, 0, 2500, 2450}, Cas{SDLK_RIGHT, KMOD_LSHIFT, 2500, 3000},
                        Cas{SDLK_LEFT, KMOD_RSHIFT, 2500, 2000}, Cas{SDLK_PAGEUP, 0, 2500, 3000},
                        Cas{SDLK_PAGEDOWN, 0, 2500, 2000}, Cas{SDLK_HOME, 0, 2500, 10}, Cas{SDLK_END, 0, 2500, 5000},
                        Cas{SDLK_RIGHT, 0, 4990, 5000}, Cas{SDLK_LEFT, 0, 2437.6, 2388},
                        Cas{SDLK_BACKSPACE, 0, 3000, 2500}}) {
        L.valeur = c.avant;
        envoyer({touche(c.k, c.mod)});
        EXPECT_DOUBLE_EQ(L.valeur, c.apres) << SDL_GetKeyName(c.k) << " from " << c.avant;
    }
    envoyer({touche(SDLK_RETURN)});
    EXPECT_TRUE(L.saisie_ouverte()) << "Enter opens the entry";
    envoyer({touche(SDLK_ESCAPE)});

    // Ctrl+Enter: the preset where there is one (0.2 × 2500 for the section),
    // else the start value, as a Ctrl double click.
    L.valeur = 2500;
    m.frame();
    aller(s->slider_position_x.get());
    envoyer({touche(SDLK_RETURN, KMOD_LCTRL)});
    EXPECT_DOUBLE_EQ(s->slider_position_x->valeur, 500);
    aller(s->slider_et_int.get());
    s->slider_et_int->valeur = 4000;
    envoyer({touche(SDLK_KP_ENTER, KMOD_RCTRL)});
    EXPECT_DOUBLE_EQ(s->slider_et_int->valeur, 2000);
}

// Space and Enter on a toggle, a shape button, a tile and "Menu".
TEST_F(Clavier, SpaceOrEnterActivates) {
    m.go_to("section");
    auto* s = page<scenes::Section>(scenes::IdScene::Section);
    aller(&s->totale_actif);
    for (const SDL_Keycode k : {SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER}) {
        const bool avant = s->totale_actif;
        envoyer({touche(k)});
        EXPECT_NE(s->totale_actif, avant) << SDL_GetKeyName(k);
    }
    envoyer({touche(SDLK_SPACE, KMOD_NONE, true)});
    EXPECT_TRUE(s->totale_actif) << "a held Space switches once";

    m.go_to("consol");
    auto* c = page<scenes::ScenePoutre>(scenes::IdScene::Console);
    const widgets::Bouton& cercle = *c->section.bouton(mechanics::IdForme::CerclePlein);
    aller(&cercle);
    envoyer({touche(SDLK_SPACE)});
    EXPECT_EQ(c->section.bouton(c->section.forme()), &cercle);
    aller(c->menu.boutons_scenes[2].first.get());
    envoyer({touche(SDLK_RETURN)});
    EXPECT_EQ(m.cle_courante, c->menu.boutons_scenes[2].second) << "a tile goes to its page";
    aller(dynamic_cast<scenes::SceneCasCharge&>(*m.current).menu.btn_retour.get());
    envoyer({touche(SDLK_SPACE)});
    EXPECT_EQ(m.cle_courante, scenes::cle_accueil()) << "\"Menu\" goes home";
}

// A greyed load's sliders are not in the order; switched on by key, they come
// right after their toggle; switched off under the focus, Tab goes on from there.
TEST_F(Clavier, GreyedSlidersAreSkipped) {
    m.go_to("bi_rot");
    auto* b = page<scenes::ScenePoutre>(scenes::IdScene::BiRot);
    ASSERT_FALSE(b->charges[1].actif);
    aller(&b->charges[1].actif);
    envoyer({touche(SDLK_TAB)});
    EXPECT_EQ(courante().focus.id, &b->charges[2].actif);
    envoyer({touche(SDLK_TAB, KMOD_LSHIFT), touche(SDLK_SPACE), touche(SDLK_TAB)});
    EXPECT_EQ(courante().focus.id, b->charges[1].position.get());
    b->charges[1].actif = false;
    m.frame();
    EXPECT_FALSE(m.current->anneau()) << "no ring round a greyed slider";
    envoyer({touche(SDLK_RIGHT)});
    EXPECT_EQ(b->charges[1].position->valeur, 250) << "its keys go nowhere";
    envoyer({touche(SDLK_TAB)});
    EXPECT_EQ(courante().focus.id, &b->charges[2].actif);
}

// Ctrl with a key carries the linked sliders to what a Ctrl-drag to the same
// value gives: the length with the force's position, the height with the width.
TEST_F(Clavier, CtrlLinksByKeyAsByDrag) {
    struct Cas {
        const char* nom;
        std::function<widgets::Curseur&(scenes::Section&)> meneur, suiveur;
        SDL_Keycode k;
    };
    const std::vector<Cas> cas{
        {"length and position", [](scenes::Section& s) -> widgets::Curseur& { return *s.slider_longueur; },
         [](scenes::Section& s) -> widgets::Curseur& { return *s.slider_et_pos; }, SDLK_PAGEUP},
        {"height and width", [](scenes::Section& s) -> widgets::Curseur& { return *s.slider_hauteur; },
         [](scenes::Section& s) -> widgets::Curseur& { return *s.slider_largeur; }, SDLK_RIGHT},
    };
    for (const Cas& c : cas) {
        m.go_to("section");
        auto* s = page<scenes::Section>(scenes::IdScene::Section);
        s->slider_et_pos->valeur = 1250;
        widgets::Curseur &a = c.meneur(*s), &f = c.suiveur(*s);
        const double a0 = a.valeur, f0 = f.valeur;
        aller(&a);
        envoyer({touche(c.k, KMOD_LCTRL), touche(c.k, KMOD_LCTRL)});
        const double cle_a = a.valeur, cle_f = f.valeur;
        ASSERT_NE(cle_a, a0);

        // The same change by a Ctrl-drag, from the same start.
        a.valeur = a0;
        f.valeur = f0;
        widgets::input().ctrl = true;
        envoyer({press(a._poignee_x(), int(a._rail_y()))});
        const double x = a.pos.x + (cle_a - a.val_min) / (a.val_max - a.val_min) * a.largeur;
        envoyer({motion(int(std::lround(x)), int(a._rail_y())), release(0, 0)});
        widgets::input().ctrl = false;
        EXPECT_NEAR(f.valeur / a.valeur, cle_f / cle_a, 1e-9) << c.nom;
        EXPECT_NEAR(cle_f, f0 * cle_a / a0, 1e-9) << c.nom << ": in proportion";
        envoyer({touche(SDLK_LCTRL)});
    }
    // Without Ctrl, the key moves its slider alone.
    auto* s = page<scenes::Section>(scenes::IdScene::Section);
    const double l = s->slider_largeur->valeur;
    aller(s->slider_hauteur.get());
    envoyer({touche(SDLK_RIGHT)});
    EXPECT_EQ(s->slider_largeur->valeur, l);
}

// What must not be lost or misdirected: an open entry has every key; a drag
// keeps other sliders still; a held key's repeats count once a batch.
TEST_F(Clavier, KeysGoWhereTheUserIs) {
    m.go_to("section");
    auto* s = page<scenes::Section>(scenes::IdScene::Section);
    widgets::Curseur& L = *s->slider_longueur;
    aller(&L);
    envoyer({touche(SDLK_RETURN)});
    ASSERT_TRUE(L.saisie_ouverte());
    envoyer({touche(SDLK_RIGHT), touche(SDLK_TAB), touche(SDLK_F1), touche(SDLK_2, KMOD_LALT)});
    EXPECT_EQ(L.valeur, 2500);
    EXPECT_EQ(courante().focus.id, &L);
    EXPECT_FALSE(m.aide().ouverte);
    EXPECT_EQ(m.cle_courante, "section");
    while (!L.texte_saisie().empty()) envoyer({touche(SDLK_BACKSPACE)});
    envoyer({text("1234"), touche(SDLK_RETURN)});
    EXPECT_EQ(L.valeur, 1234);
    envoyer({touche(SDLK_RIGHT)});
    EXPECT_EQ(L.valeur, 1284) << "the focus stayed";

    widgets::Curseur& H = *s->slider_hauteur;
    envoyer({press(H._poignee_x(), int(H._rail_y()))});
    const double h = H.valeur;
    ASSERT_TRUE(H.glisse());
    envoyer({touche(SDLK_RIGHT)});
    EXPECT_EQ(courante().focus.id, &H) << "the press took the focus";
    EXPECT_EQ(H.valeur, h) << "no key moves a slider during a drag";
    envoyer({release(0, 0)});

    L.valeur = 2500;
    aller(&L);
    envoyer({touche(SDLK_RIGHT), touche(SDLK_RIGHT, 0, true), touche(SDLK_RIGHT, 0, true),
             touche(SDLK_RIGHT, 0, true)});
    EXPECT_EQ(L.valeur, 2600) << "the press and one repeat";
}

TEST_F(Clavier, Shortcuts) {
    // One tile a load case of the catalogue, Alt+1 … Alt+9 the first nine.
    const auto& tuiles = m.carte.tuiles;
    ASSERT_EQ(tuiles.size(), scenes::catalogue().size() - 1);
    for (int i = 1; i <= std::min(int(tuiles.size()), 9); ++i) {
        envoyer({touche(SDLK_0 + i, KMOD_LALT)});
        EXPECT_EQ(m.cle_courante, tuiles[std::size_t(i - 1)].cle) << "Alt+" << i;
    }
    envoyer({touche(SDLK_0, KMOD_RALT)});
    EXPECT_EQ(m.cle_courante, scenes::cle_accueil());
    envoyer({touche(SDLK_KP_2, KMOD_LALT)});
    EXPECT_EQ(m.cle_courante, tuiles[1].cle) << "the keypad too";

    envoyer({touche(SDLK_F1)});
    ASSERT_TRUE(m.aide().ouverte);
    EXPECT_TRUE(m.echap_pris()) << "Escape closes the panel, not full screen";
    const gfx::Rect tuile = dynamic_cast<scenes::SceneCasCharge&>(*m.current).menu.boutons_scenes[0].first->_rect();
    envoyer({touche(SDLK_TAB), press(tuile.centerx(), tuile.centery())});
    EXPECT_FALSE(m.aide().ouverte) << "a press beside the panel closes it";
    EXPECT_EQ(m.cle_courante, tuiles[1].cle) << "and goes no further";
    EXPECT_EQ(courante().focus.id, nullptr) << "nor did the Tab";
    envoyer({touche(SDLK_F1), touche(SDLK_ESCAPE)});
    EXPECT_FALSE(m.aide().ouverte);

    // The panel lists the keys that nothing else on screen tells, the pages'
    // Alt+digits as many as the menu's tiles.
    const std::string pages = "Alt+1 … Alt+" + std::to_string(scenes::carte().tuiles.size()) + ", Alt+0";
    m.ouvrir_aide();
    textes.clear();
    m.frame();
    for (const char* t : {"Tab, Maj+Tab", "F11, Échap", "Ctrl+S", "Ctrl+Q, Ctrl+W", pages.c_str(), "F1, Échap",
                          "Pg suiv., Pg préc.", "B, point"})
        EXPECT_NE(texte(t), nullptr) << t;
    envoyer({touche(SDLK_F1)});

    for (const SDL_Keycode k : {SDLK_q, SDLK_w}) EXPECT_FALSE(m.dispatch({touche(k, KMOD_LCTRL)})) << "Ctrl+" << char(k);
}

// A presenter's remote: PgDn and PgUp go through the pages in the menu's
// order, home first, round and round, unless a slider has the keys; "b" or
// "." blanks the screen, which then hears nothing but its way back.
TEST_F(Clavier, TheRemotesKeys) {
    const auto& tuiles = m.carte.tuiles;
    m.go_to(scenes::cle_accueil());
    envoyer({touche(SDLK_PAGEDOWN)});
    EXPECT_EQ(m.cle_courante, tuiles.front().cle);
    envoyer({touche(SDLK_PAGEUP), touche(SDLK_PAGEUP)});
    EXPECT_EQ(m.cle_courante, tuiles.back().cle) << "from home back to the last page";
    envoyer({touche(SDLK_PAGEDOWN)});
    EXPECT_EQ(m.cle_courante, scenes::cle_accueil());

    // On a slider the keys are the slider's.
    envoyer({touche(SDLK_PAGEDOWN), touche(SDLK_PAGEDOWN)});
    ASSERT_EQ(m.cle_courante, tuiles[1].cle);
    auto* c = page<scenes::ScenePoutre>(scenes::IdScene::Console);
    aller(&c->slider_longueur());
    const double avant = c->slider_longueur().valeur;
    envoyer({touche(SDLK_PAGEUP)});
    EXPECT_EQ(m.cle_courante, tuiles[1].cle);
    EXPECT_GT(c->slider_longueur().valeur, avant);

    for (const SDL_Keycode retour : {SDLK_b, SDLK_PERIOD, SDLK_ESCAPE}) {
        envoyer({touche(SDLK_b)});
        ASSERT_TRUE(m.ecran_noir());
        m.frame();
        EXPECT_EQ(surface.at(700, 400), gfx::pack(0, 0, 0));
        EXPECT_EQ(m.frame_entiere().at(700, 400), gfx::pack(0, 0, 0));
        envoyer({touche(SDLK_PAGEDOWN), touche(SDLK_0, KMOD_LALT), touche(SDLK_F1)});
        EXPECT_EQ(m.cle_courante, tuiles[1].cle) << "nothing moves under the blank screen";
        EXPECT_FALSE(m.aide().ouverte);
        envoyer({touche(retour)});
        EXPECT_FALSE(m.ecran_noir()) << SDL_GetKeyName(retour);
    }
    envoyer({touche(SDLK_b)});
    EXPECT_FALSE(m.dispatch({touche(SDLK_q, KMOD_LCTRL)})) << "Ctrl+Q quits from the blank screen";
}

// From the home page's "?" window to the panel, and Escape closes the window.
TEST_F(Clavier, TheInformationWindowLeadsToTheHelp) {
    auto* p = page<scenes::PageAccueil>(scenes::IdScene::Accueil);
    aller(&p->rect_bouton_info);
    envoyer({touche(SDLK_RETURN)});
    ASSERT_TRUE(p->fenetre_info.ouverte);
    EXPECT_TRUE(m.echap_pris());
    envoyer({touche(SDLK_TAB), touche(SDLK_SPACE)});
    EXPECT_FALSE(p->fenetre_info.ouverte);
    EXPECT_TRUE(m.aide().ouverte) << "its first button opens the help";
    envoyer({touche(SDLK_ESCAPE), touche(SDLK_RETURN), touche(SDLK_ESCAPE)});
    EXPECT_FALSE(p->fenetre_info.ouverte) << "the focus back on \"?\": Enter opened it, Escape closed it";
    EXPECT_EQ(courante().focus.id, &p->rect_bouton_info);
}

// The ring: round the focused control only once a key moved or used the
// focus, 2 px thick at least, readable against every colour it stands on.
TEST_F(Clavier, TheRingShowsWhereTheKeysGo) {
    for (const core::Couleur fond : {core::palette::FOND_PAGE, core::palette::BLANC, core::palette::FOND_MENU,
                                     core::palette::BOUTON_ACTIF, core::palette::GRIS_BOUTON, core::palette::FOND_PARAMS,
                                     core::palette::FOND_ENCART})
        EXPECT_GE(scenes::contraste(core::palette::FOCUS, fond), 3.0);
    m.go_to("section");
    auto* s = page<scenes::Section>(scenes::IdScene::Section);
    widgets::Curseur& X = *s->slider_position_x;
    const gfx::Rect r = X._rect_focus();
    envoyer({press(X._poignee_x(), int(X._rail_y())), release(X._poignee_x(), int(X._rail_y()))});
    EXPECT_EQ(courante().focus.id, &X) << "a click moves the focus";
    m.frame();
    EXPECT_EQ(pixels_anneau(r), 0) << "but shows no ring";
    const double v = X.valeur;
    envoyer({touche(SDLK_RIGHT)});
    EXPECT_EQ(X.valeur, std::round(v + 25)) << "a step of 1 % of 2500 mm";
    m.frame();
    EXPECT_GT(pixels_anneau(r), 2 * (r.w + r.h)) << "the key shows it";
    // Two pixels thick at least, left of the control's middle.
    int epaisseur = 0;
    for (int x = r.x - 12; x < r.x; ++x) epaisseur += surface.at(x, r.centery()) == gfx::pack(core::palette::FOCUS);
    EXPECT_GE(epaisseur, 2);

    const gfx::Rect& vide = s->disposition.rect_efforts;
    envoyer({press(vide.x + 2, vide.y + 2)});
    m.frame();
    EXPECT_EQ(pixels_anneau(r), 0) << "a press where no control stands takes the focus away";
    EXPECT_EQ(courante().focus.id, nullptr);
}

}  // namespace
