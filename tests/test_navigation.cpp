// SPDX-License-Identifier: GPL-3.0-or-later
// The menu, the scene manager's routing and the home page with its
// information window, driven by synthetic events.
#include <gtest/gtest.h>

#include <memory>

#include "app/pages.h"
#include "app/platform.h"
#include "app/scene_manager.h"
#include "scenes/accueil/page_accueil.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/catalogue.h"
#include "support.h"
#include "widgets/menu.h"

using namespace test;

namespace {

TEST(Menu, TilesNavigateOnTheLeftPressOnly) {
    Journal j;
    widgets::Menu m(j, scenes::carte(), widgets::Menu::Variante::Scene, std::string("consol"));
    const auto tuile = [&](int i) { return m.boutons_scenes[i].first->_rect(); };
    const gfx::Rect retour = m.btn_retour->_rect();
    m.handle_event(press(tuile(0).centerx(), tuile(0).centery()));
    m.handle_event(press(tuile(0).centerx(), (tuile(0).bottom() + tuile(1).y) / 2));  // between two tiles
    m.handle_event(press(tuile(1).centerx(), tuile(1).centery(), SDL_BUTTON_RIGHT));
    m.handle_event(release(tuile(1).centerx(), tuile(1).centery()));
    m.handle_event(press(tuile(3).centerx(), tuile(3).centery()));
    m.handle_event(press(retour.centerx(), retour.centery()));
    EXPECT_EQ(j.cles, (std::vector<std::string>{"section", "bi_enc", "accueil"}));
    EXPECT_TRUE(m.boutons_scenes[1].first->actif) << "the owner's tile stays highlighted";
}

// As many tiles as the map holds: from one to eight, they stay in the panel,
// in order, apart, and clear of the buttons under them; up to five (three
// over a page's four buttons), at their full height.
TEST(Menu, LaysOutEveryTileOfItsMapAboveTheBackButton) {
    Journal j;
    const widgets::Carte catalogue = scenes::carte();
    for (const auto variante : {widgets::Menu::Variante::Scene, widgets::Menu::Variante::Accueil})
        for (std::size_t n = 1; n <= 8; ++n) {
            widgets::Carte c{{}, catalogue.cle_accueil};
            for (std::size_t i = 0; i < n; ++i) c.tuiles.push_back(catalogue.tuiles[i % catalogue.tuiles.size()]);
            const widgets::Menu m(j, c, variante);
            ASSERT_EQ(m.boutons_scenes.size(), n);
            const bool scene = variante == widgets::Menu::Variante::Scene;
            const int limite = scene ? m.btn_presentation->_rect().y : m.rect_menu.bottom();
            for (std::size_t i = 0; i < n; ++i) {
                // Both places of a tile: a pressed one is drawn lower.
                const gfx::Rect r = m.boutons_scenes[i].first->_rect(), bas = m.boutons_scenes[i].first->_rect(true);
                EXPECT_GE(r.y, m.rect_menu.y) << n << " tiles";
                EXPECT_LE(bas.bottom(), limite) << n << " tiles, tile " << i;
                if (i > 0) {
                    EXPECT_GT(r.y, m.boutons_scenes[i - 1].first->_rect(true).bottom()) << n << " tiles";
                }
                if (n <= (scene ? 3u : 5u)) {
                    EXPECT_EQ(r.h, 136) << n << " tiles";
                }
            }
        }
}

TEST(Menu, HomeVariantHasNoHighlightNorBackButton) {
    Journal j;
    // One tile, so that nothing stands where "Menu" would.
    widgets::Carte une_tuile = scenes::carte();
    une_tuile.tuiles.resize(1);
    widgets::Menu m(j, une_tuile, widgets::Menu::Variante::Accueil);
    for (const auto& [b, cle] : m.boutons_scenes) EXPECT_FALSE(b->actif) << cle;
    m.handle_event(press(m.btn_retour->_rect().centerx(), m.btn_retour->_rect().centery()));
    EXPECT_TRUE(j.cles.empty());
    EXPECT_EQ(m.rect_menu, gfx::Rect(10, 10, 325, 844));
}

TEST(Menu, ActiveTileIsDrawnLowerAndUntinted) {
    Journal j;
    widgets::Menu m(j, scenes::carte(), widgets::Menu::Variante::Scene, std::string("consol"));
    gfx::Image img(1536, 864, gfx::pack(core::COULEUR_FOND));
    const gfx::Rect actif = m.boutons_scenes[1].first->_rect(), autre = m.boutons_scenes[0].first->_rect();
    set_input(actif.centerx(), actif.centery());  // hovering the active tile
    m.draw(img);
    EXPECT_EQ(img.at(actif.centerx(), actif.y + 1), gfx::pack(widgets::Menu::C_FOND_MENU)) << "3 px shift";
    EXPECT_EQ(img.at(actif.centerx(), actif.centery()), gfx::pack(widgets::Bouton::COULEUR_HAUT));
    set_input(autre.centerx(), autre.centery());
    m.draw(img);
    EXPECT_EQ(img.at(autre.centerx(), autre.centery()), gfx::pack(widgets::Bouton::COULEUR_SURVOL));
}

// A scene that records what reaches it and can jump elsewhere on a press.
struct Sonde : scenes::Scene {
    explicit Sonde(app::SceneManager& m, std::string vers = "") : manager(m), vers(std::move(vers)) {}
    void handle_event(const SDL_Event& e) override {
        events.push_back(e.type);
        if (e.type == SDL_MOUSEBUTTONDOWN && !vers.empty()) manager.go_to(vers);
    }
    void update() override { ++updates; }
    void draw(gfx::Image&) const override { ++draws; }
    app::SceneManager& manager;
    std::string vers;
    std::vector<Uint32> events;
    int updates = 0;
    mutable int draws = 0;
};

class Manager : public ::testing::Test {
protected:
    gfx::Image surface{10, 10};
    app::SceneManager m{surface};
    Sonde* a = nullptr;
    Sonde* b = nullptr;
    void SetUp() override {
        auto sa = std::make_unique<Sonde>(m, "b");
        auto sb = std::make_unique<Sonde>(m);
        a = sa.get();
        b = sb.get();
        m.register_scene("a", std::move(sa));
        m.register_scene("b", std::move(sb));
        m.go_to("a");
    }
};

TEST_F(Manager, TheRestOfABatchGoesToTheSceneSwitchedTo) {
    EXPECT_TRUE(m.dispatch({motion(1, 1), press(1, 1), motion(2, 2), key(SDLK_a)}));
    // The scene left hears, after the press that left it, a release and a
    // click where nothing stands: its drags end, its entries close.
    EXPECT_EQ(a->events, (std::vector<Uint32>{SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP,
                                              SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}));
    EXPECT_EQ(b->events, (std::vector<Uint32>{SDL_MOUSEMOTION, SDL_KEYDOWN}));
    m.frame();
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(b->draws, 1);
    EXPECT_EQ(a->updates + a->draws, 0);
}

TEST_F(Manager, QuitEndsTheBatchAndNoSceneSeesIt) {
    EXPECT_FALSE(m.dispatch({motion(1, 1), quit(), motion(2, 2)}));
    EXPECT_EQ(a->events, (std::vector<Uint32>{SDL_MOUSEMOTION}));
}

TEST_F(Manager, UnknownKeyRaisesItsMessageAndKeepsTheCurrentScene) {
    try {
        m.go_to("abc");
        FAIL() << "no error";
    } catch (const app::SceneInconnue& e) {
        EXPECT_STREQ(e.what(), "Scène inconnue : 'abc'");
    }
    EXPECT_EQ(m.current, a);
}

TEST_F(Manager, RegisteringAKeyAgainReplacesTheScene) {
    auto c = std::make_unique<Sonde>(m);
    Sonde* pc = c.get();
    m.register_scene("a", std::move(c));
    EXPECT_EQ(m.current, pc) << "the scene on show was the replaced one";
    m.go_to("b");
    m.go_to("a");
    EXPECT_EQ(m.current, pc);
}

class Accueil : public ::testing::Test {
protected:
    gfx::Image surface{1536, 864};
    app::SceneManager m{surface};
    scenes::PageAccueil* page = nullptr;
    std::vector<std::string> urls;
    void SetUp() override {
        set_input(-1, -1);
        auto p = std::make_unique<scenes::PageAccueil>(scenes::Contexte{m, scenes::carte(), "accueil"});
        page = p.get();
        page->fenetre_info.ouvrir_url = [this](const std::string& u) { urls.push_back(u); };
        m.register_scene("accueil", std::move(p));
        m.register_scene("consol", scenes::construire(scenes::entree(scenes::IdScene::Console), m));
        m.go_to("accueil");
    }
};

TEST_F(Accueil, LayoutAtUnitOne) {
    EXPECT_EQ(page->rect_zone, gfx::Rect(345, 10, 1181, 844));
    EXPECT_EQ(page->rect_bouton_info, gfx::Rect(1480, 808, 36, 36));
    const widgets::FenetreInfo& f = page->fenetre_info;
    EXPECT_EQ(f.rect_fenetre, gfx::Rect(468, 257, 600, 350));
    // Its text ends above its buttons, which stand apart inside it.
    int bas = 0;
    gfx::set_text_observer([&](const std::string& t, int, int y, const gfx::Font& font, const gfx::Rect&) {
        if (t != "X" && t != f.TEXTE_AIDE && t != f.TEXTE_LECONS && t != f.TEXTE_LIEN && t != "À propos")
            bas = std::max(bas, y + gfx::line_height(font));
    });
    gfx::Image image(1536, 864);
    page->fenetre_info.ouvrir();
    f.draw(image);
    gfx::set_text_observer(nullptr);
    EXPECT_LE(bas, f.rect_aide.y);
    EXPECT_LT(f.rect_aide.right(), f.rect_lecons.x);
    EXPECT_LT(f.rect_lecons.right(), f.rect_lien.x);
    EXPECT_LT(f.rect_lien.right(), f.rect_fenetre.right());
}

// From the smallest window to a 4K screen: the keys' hint beside "?" clear of
// the tutorial picture, and the "?" window's lines above its buttons, each
// label within its button, all within the window and the window on screen.
TEST(AccueilTailles, NothingOverlapsFromTheSmallestWindowToTheLargest) {
    for (const int w : {768, 1024, 1280, 1366, 1536, 1920, 2560, 3840}) {
        const int h = w * 9 / 16;
        core::changer_taille(w, h, false);
        gfx::vider_polices();
        gfx::Image surface(w, h);
        app::SceneManager m{surface};
        const scenes::PageAccueil page(scenes::Contexte{m, scenes::carte(), "accueil"});
        const gfx::Rect f1 = page.rect_indice_f1(), tuto = page.rect_image_tuto();
        const auto se_coupent = [](const gfx::Rect& a, const gfx::Rect& b) {
            return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
        };
        const auto dans = [](const gfx::Rect& a, const gfx::Rect& b) {
            return a.x >= b.x && a.y >= b.y && a.right() <= b.right() && a.bottom() <= b.bottom();
        };
        EXPECT_FALSE(se_coupent(f1, tuto)) << w << ": the hint meets the picture";
        EXPECT_FALSE(se_coupent(f1, page.rect_bouton_info)) << w;
        EXPECT_TRUE(dans(f1, page.rect_zone) && dans(tuto, page.rect_zone)) << w;

        const widgets::FenetreInfo& f = page.fenetre_info;
        EXPECT_TRUE(dans(f.rect_fenetre, gfx::Rect(0, 0, w, h))) << w;
        for (std::size_t i = 0; i < f.lignes_texte.size(); ++i) {
            const gfx::Rect l = f.rect_ligne(i);
            EXPECT_TRUE(dans(l, f.rect_fenetre)) << w << ": " << f.lignes_texte[i];
            EXPECT_LE(l.bottom(), f.rect_aide.y) << w << ": " << f.lignes_texte[i];
        }
        const std::pair<const gfx::Rect*, const char*> boutons[] = {
            {&f.rect_aide, f.TEXTE_AIDE}, {&f.rect_lecons, f.TEXTE_LECONS}, {&f.rect_lien, f.TEXTE_LIEN}};
        for (const auto& [r, t] : boutons) {
            EXPECT_TRUE(dans(*r, f.rect_fenetre)) << w << ": " << t;
            EXPECT_LE(gfx::text_size(f._font_texte, t).x, r->w) << w << ": " << t;
        }
        EXPECT_LT(f.rect_aide.right(), f.rect_lecons.x);
        EXPECT_LT(f.rect_lecons.right(), f.rect_lien.x);
    }
    core::changer_taille(1536, 864, false);
    gfx::vider_polices();
}

TEST_F(Accueil, InformationWindowIsModalAndClosesOnItsButtonOrTheVeil) {
    const gfx::Rect& panel = page->fenetre_info.rect_fenetre;
    const gfx::Rect& q = page->rect_bouton_info;
    const gfx::Rect tuile = page->menu.boutons_scenes[1].first->_rect();
    m.dispatch({press(q.centerx(), q.centery(), SDL_BUTTON_RIGHT)});
    EXPECT_FALSE(page->fenetre_info.ouverte) << "a right press on '?' does nothing";
    m.dispatch({press(q.centerx(), q.centery())});
    ASSERT_TRUE(page->fenetre_info.ouverte);
    m.dispatch({press(panel.x + 30, panel.y + 30), key(SDLK_TAB), press(tuile.centerx(), tuile.centery(), SDL_BUTTON_RIGHT),
                motion(5, 5)});
    EXPECT_TRUE(page->fenetre_info.ouverte);
    const gfx::Rect& lien = page->fenetre_info.rect_lien;
    m.dispatch({press(lien.x + 5, lien.y + 5), press(lien.x + 5, lien.y + 5)});
    EXPECT_EQ(urls, (std::vector<std::string>{core::url_lien, core::url_lien}));
    EXPECT_TRUE(page->fenetre_info.ouverte);
    m.dispatch({press(tuile.centerx(), tuile.centery())});  // on the veil, over a menu tile
    EXPECT_FALSE(page->fenetre_info.ouverte);
    EXPECT_EQ(m.current, page) << "the press that closes does not reach the menu";
    m.dispatch({press(q.centerx(), q.centery())});
    const gfx::Rect& x = page->fenetre_info.rect_fermer;
    m.dispatch({press(x.x + 2, x.y + 2)});
    EXPECT_FALSE(page->fenetre_info.ouverte);
    m.dispatch({press(q.centerx(), q.centery()), key(SDLK_ESCAPE)});
    EXPECT_FALSE(page->fenetre_info.ouverte) << "Escape closes it, as any window";
    m.dispatch({press(tuile.centerx(), tuile.centery())});
    EXPECT_NE(m.current, page) << "closed: the tile switches scenes again";
}

TEST_F(Accueil, DrawsTheVeilOnlyWhileOpenAndTintsTheHoveredQuestionMark) {
    // A blank spot of the page's white zone, left of the welcome text.
    const gfx::Rect& zone = page->rect_zone;
    const int bx = zone.x + 40, by = zone.y + zone.h / 4;
    const gfx::Rect& q = page->rect_bouton_info;
    const gfx::Rect& fenetre = page->fenetre_info.rect_fenetre;
    m.frame();
    EXPECT_EQ(surface.at(bx, by), gfx::pack(255, 255, 255));
    EXPECT_EQ(surface.at(q.x + 4, q.bottom() - 4), gfx::pack(core::palette::BOUTON_INFO));
    set_input(q.centerx(), q.centery());
    m.frame();
    EXPECT_EQ(surface.at(q.x + 4, q.bottom() - 4), gfx::pack(core::palette::SURVOL));
    page->fenetre_info.ouvrir();
    m.frame();
    EXPECT_EQ(surface.at(bx, by), gfx::pack(105, 105, 105)) << "black at alpha 150 over white";
    EXPECT_EQ(surface.at(fenetre.centerx(), fenetre.y + 28), gfx::pack(widgets::FenetreInfo::COULEUR_FOND));
}

}  // namespace

namespace {

// The frame presented in a window of another size, or full screen, keeps its
// proportions, and the pointer lands on the frame's own pixels.
// The picture is laid out at the window's largest 16:9 part and shown pixel
// for pixel between bars; the pointer lands where it points. A frame larger
// than the window (a window caught between two sizes) is shrunk.
TEST(Cadrage, ThePictureFillsTheWindowsLargest16By9PartAndThePointerFollows) {
    struct Cas {
        const char* nom;
        int fen_w, fen_h;
        app::Cadrage attendu;
        gfx::Point fenetre, logique;
    };
    for (const Cas c : {
             Cas{"first window at 1920", 1536, 864, {1.0, 0, 0, 1536, 864}, {700, 300}, {700, 300}},
             Cas{"window resized to 1100 x 700", 1100, 700, {1.0, 0, 41, 1100, 618}, {550, 41}, {550, 0}},
             Cas{"narrow window", 768, 864, {1.0, 0, 216, 768, 432}, {384, 647}, {384, 431}},
             Cas{"full screen 1920 x 1080", 1920, 1080, {1.0, 0, 0, 1920, 1080}, {1919, 1079}, {1919, 1079}},
             Cas{"full screen 1024 x 768", 1024, 768, {1.0, 0, 96, 1024, 576}, {1023, 671}, {1023, 575}},
             Cas{"full screen 2560 x 1080", 2560, 1080, {1.0, 320, 0, 1920, 1080}, {320, 5}, {0, 5}},
             Cas{"full screen 3840 x 2160", 3840, 2160, {1.0, 0, 0, 3840, 2160}, {1920, 1080}, {1920, 1080}},
             Cas{"smallest window", 500, 300, {1.0, 0, 9, 500, 281}, {0, 9}, {0, 0}},
         }) {
        const app::Taille t = app::taille_image(c.fen_w, c.fen_h);
        EXPECT_EQ(t.w, c.attendu.w) << c.nom;
        EXPECT_EQ(t.h, c.attendu.h) << c.nom;
        const app::Cadrage k = app::cadrage(c.fen_w, c.fen_h, t.w, t.h);
        EXPECT_DOUBLE_EQ(k.echelle, 1.0) << c.nom;
        EXPECT_EQ(k.x, c.attendu.x) << c.nom;
        EXPECT_EQ(k.y, c.attendu.y) << c.nom;
        EXPECT_EQ(k.vers_logique_x(c.fenetre.x), c.logique.x) << c.nom;
        EXPECT_EQ(k.vers_logique_y(c.fenetre.y), c.logique.y) << c.nom;
    }
    const app::Cadrage k = app::cadrage(768, 432, 1536, 864);
    EXPECT_DOUBLE_EQ(k.echelle, 0.5);
    EXPECT_EQ(k.vers_logique_x(384), 768);
}

// F11 switches both ways; Escape leaves full screen, unless an entry is open
// and wants it to cancel its typing; nothing else touches the window.
TEST(Cadrage, KeysThatSwitchFullScreen) {
    using C = app::CommandeFenetre;
    struct Cas {
        SDL_Keycode touche;
        bool plein_ecran, saisie_ouverte;
        C attendu;
    };
    for (const Cas c : {Cas{SDLK_F11, false, false, C::PleinEcran}, Cas{SDLK_F11, true, false, C::Fenetre},
                        Cas{SDLK_F11, false, true, C::PleinEcran}, Cas{SDLK_ESCAPE, true, false, C::Fenetre},
                        Cas{SDLK_ESCAPE, true, true, C::Aucune}, Cas{SDLK_ESCAPE, false, false, C::Aucune},
                        Cas{SDLK_a, true, false, C::Aucune}}) {
        EXPECT_EQ(app::commande_fenetre(key(c.touche), c.plein_ecran, c.saisie_ouverte), c.attendu)
            << SDL_GetKeyName(c.touche) << " full screen " << c.plein_ecran << " entry " << c.saisie_ouverte;
    }
    SDL_Event relache = key(SDLK_F11);
    relache.type = SDL_KEYUP;
    EXPECT_EQ(app::commande_fenetre(relache, false, false), C::Aucune);
}

}  // namespace

namespace {

// Leaving a scene by its menu while a slider is dragged or its entry is open:
// coming back, nothing is held and nothing listens to the keys.
TEST(Navigation, LeavingASceneEndsItsDragsAndClosesItsEntries) {
    set_input(-1, -1, false, 100000);
    gfx::Image surface(1536, 864);
    app::SceneManager m(surface);
    auto* console = new scenes::ScenePoutre(scenes::contexte(scenes::entree(scenes::IdScene::Console), m));
    m.register_scene("consol", std::unique_ptr<scenes::Scene>(console));
    m.register_scene("accueil", scenes::construire(scenes::entree(scenes::IdScene::Accueil), m));
    m.go_to("consol");
    auto& L = console->slider_longueur();
    auto& I = *console->charges[0].intensite;
    const gfx::Rect retour = console->menu.btn_retour->_rect();
    m.dispatch(std::vector<SDL_Event>{press(L._poignee_x(), int(L._rail_y())), motion(int(L.pos.x + 50), int(L._rail_y()))});
    ASSERT_TRUE(L.glisse());
    I.ouvrir_saisie();  // as a right press on it would
    // "Menu" pressed with the slider still held.
    m.dispatch(std::vector<SDL_Event>{press(retour.centerx(), retour.centery())});
    ASSERT_NE(m.current, console);
    EXPECT_FALSE(L.glisse());
    EXPECT_FALSE(I.saisie_ouverte());
    EXPECT_FALSE(m.saisie_ouverte());
    const double avant = L.valeur;
    m.go_to("consol");
    m.dispatch(std::vector<SDL_Event>{motion(int(L.pos.x + 200), int(L._rail_y())), text("5")});
    EXPECT_EQ(L.valeur, avant) << "no drag held over";
}

}  // namespace

// Ctrl+Backspace puts every page back as it starts: each of its settings
// changed, then the keys, then the page reads as a page just built.
TEST(Reinitialiser, CtrlBackspaceGivesEveryPageItsStartState) {
    set_input(-1, -1, false, 100000);
    gfx::Image surface(1536, 864);
    app::SceneManager m{surface};
    app::enregistrer_pages(m);
    Journal nav;
    for (const scenes::EntreeCatalogue& e : scenes::catalogue()) {
        if (!e.description && e.id != scenes::IdScene::Section) continue;
        m.go_to(e.cle);
        const auto depart = scenes::construire(e, nav)->vue();
        std::vector<std::pair<std::string, lecons::Valeur>> autre = depart;
        for (auto& [nom, v] : autre) {
            if (auto* d = std::get_if<double>(&v)) *d = *d / 2 + 1;
            if (auto* b = std::get_if<bool>(&v)) *b = !*b;
        }
        m.current->appliquer(autre);
        m.current->update();
        ASSERT_NE(m.current->vue(), depart) << e.cle << ": nothing changed";
        ASSERT_TRUE(m.dispatch({touche(SDLK_BACKSPACE, KMOD_LCTRL)}));
        m.current->update();
        EXPECT_EQ(m.current->vue(), depart) << e.cle;
        m.frame();
        // The menu's button does the same, the scene it belongs to replaced
        // once its press is handled.
        m.current->appliquer(autre);
        const gfx::Rect b = dynamic_cast<scenes::SceneCasCharge&>(*m.current).menu.btn_reinitialiser->_rect();
        ASSERT_TRUE(m.dispatch({press(b.centerx(), b.centery()), release(b.centerx(), b.centery())}));
        m.current->update();
        EXPECT_EQ(m.current->vue(), depart) << e.cle << ", the button";
        m.frame();
    }
}

// A shape button's name: after the pointer has rested on it for the delay,
// then gone when the pointer leaves; at once while the keyboard's focus is
// on it. Time alone asks for the frame that shows it.
TEST(Bulle, AShapesNameShowsAfterARestOrAtOnceToTheFocus) {
    set_input(-1, -1, false, 100000);
    gfx::Image surface(1536, 864);
    app::SceneManager m{surface};
    app::enregistrer_pages(m);
    m.go_to(scenes::entree(scenes::IdScene::BiRot).cle);
    m.frame();
    auto& s = dynamic_cast<scenes::ScenePoutre&>(*m.current);
    widgets::InputState& in = widgets::input();
    const gfx::Rect b = s.section.boutons_section[0]->_rect();
    ASSERT_TRUE(m.dispatch({motion(b.centerx(), b.centery())}));
    m.frame();
    EXPECT_EQ(s.bulle_montree(), -1) << "not yet";
    in.ticks += widgets::Bulle::DELAI - 1;
    EXPECT_FALSE(m.frame_a_redessiner(in.ticks));
    in.ticks += 1;
    ASSERT_TRUE(m.frame_a_redessiner(in.ticks)) << "time alone shows it";
    TextesVus vus;
    m.frame();
    EXPECT_EQ(s.bulle_montree(), 0);
    EXPECT_NE(vus.texte("rectangle plein"), nullptr);
    EXPECT_FALSE(m.frame_a_redessiner(in.ticks)) << "shown, the picture rests";
    ASSERT_TRUE(m.dispatch({motion(5, 5)}));
    m.frame();
    EXPECT_EQ(s.bulle_montree(), -1) << "the pointer left";
    // The keyboard's focus on the third shape: its name at once.
    for (int i = 0; i < 80 && s.focus.id != s.section.boutons_section[2].get(); ++i) m.dispatch({touche(SDLK_TAB)});
    ASSERT_EQ(s.focus.id, s.section.boutons_section[2].get());
    m.frame();
    EXPECT_EQ(s.bulle_montree(), 2);
}
