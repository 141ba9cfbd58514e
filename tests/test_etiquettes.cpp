// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of the graphs readable in front of a class, in a table of
// states of each load case (the crowded ones, the extremes), in the window
// and in the presentation on a classroom's screens: no two labels meet, no
// curve, axis or mark crosses one, each reads at 4.5:1 at least, and a
// presentation's texts are large enough to read from the back of the room. The boxes come from the scene's layout; what lies in them, and the
// contrast, are read from the drawn pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "banc_scene.h"
#include "gfx/number_format.h"
#include "gfx/png.h"
#include "scenes/commun/etiquettes.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/section/section.h"

using namespace test;
using scenes::Etiquette;

namespace {

core::Couleur couleur(gfx::Pixel p) { return {gfx::red(p), gfx::green(p), gfx::blue(p)}; }

// Whether c lies on the blend of a and b (a glyph's anti-aliased edge on its halo).
bool entre(core::Couleur c, core::Couleur a, core::Couleur b) {
    const double d[3] = {double(b.r - a.r), double(b.g - a.g), double(b.b - a.b)};
    const double v[3] = {double(c.r - a.r), double(c.g - a.g), double(c.b - a.b)};
    const double n = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = n > 0 ? std::clamp((v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / n, 0.0, 1.0) : 0;
    double e = 0;
    for (int i = 0; i < 3; ++i) e += (v[i] - t * d[i]) * (v[i] - t * d[i]);
    return std::sqrt(e) <= 12;
}

// What the frame shows of a scene's labels: a failure per fault, named by
// state; how many.
int verifier(const std::vector<Etiquette>& etiquettes, const std::vector<gfx::Rect>& graphes,
              const gfx::Image& surface, const std::string& etat) {
    int fautes = 0;
    for (std::size_t i = 0; i < etiquettes.size(); ++i) {
        const Etiquette& e = etiquettes[i];
        const gfx::Rect& b = e.boite;
        const std::string nom = etat + ", \"" + e.texte + "\"";
        bool dedans = false;
        for (const gfx::Rect& g : graphes)
            dedans |= b.x >= g.x && b.y >= g.y && b.right() <= g.right() && b.bottom() <= g.bottom();
        EXPECT_TRUE(dedans) << nom << " leaves its graph";
        fautes += !dedans;
        if (!dedans) continue;
        for (std::size_t j = i + 1; j < etiquettes.size(); ++j) {
            const gfx::Rect& c = etiquettes[j].boite;
            const bool rencontre = b.x < c.right() && c.x < b.right() && b.y < c.bottom() && c.y < b.bottom();
            EXPECT_FALSE(rencontre) << nom << " meets \"" << etiquettes[j].texte << "\"";
            fautes += rencontre;
        }
        // Every pixel is the text on its halo, or far enough from the ink
        // to leave it readable; the text's darkest pixels read at 4.5:1.
        int croises = 0;
        double encre = 1;
        for (int y = b.y; y < b.bottom(); ++y)
            for (int x = b.x; x < b.right(); ++x) {
                const core::Couleur p = couleur(surface.at(x, y));
                encre = std::max(encre, scenes::contraste(p, e.fond));
                if (!entre(p, e.encre, e.fond) && scenes::contraste(p, e.encre) < scenes::CONTRASTE_MIN) ++croises;
            }
        EXPECT_EQ(croises, 0) << nom << ": crossed by a stroke";
        EXPECT_GE(encre, scenes::CONTRASTE_MIN) << nom;
        fautes += croises > 0 || encre < scenes::CONTRASTE_MIN;
    }
    return fautes;
}

// The beam's diagrams write L/2 and L against their ticks, never drifted
// along the axis.
void graduations(const scenes::ScenePoutre& s, const std::string& etat) {
    const double L = s.params.L, u = core::u();
    const scenes::StyleDiagrammes& style = s.description().diagrammes;
    const std::pair<const gfx::Rect*, scenes::Diagramme::Zero> diagrammes[] = {
        {&s.disposition.torseurs.graphe_1, style.zero_ty}, {&s.disposition.torseurs.graphe_2, style.zero_mfz}};
    const std::vector<Etiquette>* etiquettes[] = {&s.resultats.ty.etiquettes, &s.resultats.mfz.etiquettes};
    for (int k = 0; k < 2; ++k) {
        const scenes::RepereDiagramme R(*diagrammes[k].first, diagrammes[k].second, 1, L);
        for (const double x : {L / 2, L}) {
            const std::string nombre = gfx::fixe(x, 0);
            const double trait = R.vers_ecran(R.vers_pixel(x, 0)).x;
            const Etiquette* e = nullptr;
            for (const Etiquette& l : *etiquettes[k])
                if (l.texte == nombre || l.texte == nombre + gfx::unite("mm")) e = &l;
            ASSERT_NE(e, nullptr) << etat << ": " << nombre << " in diagram " << k;
            EXPECT_TRUE(e->boite.x <= trait + 5 * u && e->boite.right() >= trait - 5 * u)
                << etat << ": \"" << e->texte << "\" at " << e->boite.x << ".." << e->boite.right() << ", its tick at "
                << trait;
        }
    }
}

// The layouts every state is drawn at: the window's, and the presentation's
// on the screens of a classroom, where no text may be under 20 pixels (40
// on a 4K screen).
struct Disposition {
    const char* nom;
    int w, h;
    bool presentation;
    int texte_min;
};
constexpr Disposition DISPOSITIONS[] = {{"window", 1536, 864, false, 0},
                                        {"presentation 1024x768", 1024, 768, true, 20},
                                        {"presentation 1280x800", 1280, 800, true, 20},
                                        {"presentation 1920x1080", 1920, 1080, true, 20},
                                        {"presentation 3840x2160", 3840, 2160, true, 40}};

template <class S, scenes::IdScene ID>
class Etiquettes : public BancScene<S, ID> {
protected:
    using Reglage = std::function<void(S&)>;
    void TearDown() override {
        core::changer_taille(1536, 864, false);
        gfx::vider_polices();
    }
    void etats(const std::vector<std::pair<std::string, Reglage>>& table) {
        for (const Disposition& d : DISPOSITIONS) {
            core::changer_taille(d.w, d.h, d.presentation);
            gfx::vider_polices();
            S s{contexte(this->journal, ID)};
            gfx::Image surface(d.w, d.h);
            for (const auto& [etat, regler] : table) {
                const std::string nom = std::string(d.nom) + ", " + etat;
                regler(s);
                this->textes.clear();
                s.update();
                s.draw(surface);
                int fautes = verifier(s.etiquettes(), s.graphes(), surface, nom);
                if constexpr (std::is_same_v<S, scenes::ScenePoutre>) graduations(s, nom);
                for (const Texte& t : this->textes) {
                    EXPECT_GE(t.taille, d.texte_min) << nom << ": \"" << t.t << "\"";
                    fautes += t.taille < d.texte_min;
                }
                // POUTRIX_CAPTURES=dir keeps the frame of each state found at fault.
                const char* dossier = std::getenv("POUTRIX_CAPTURES");
                if (dossier && fautes > 0) gfx::save_png(surface, std::string(dossier) + "/" + nom + ".png");
            }
        }
    }
};

// The two-support scenes share their controls: a state sets them all.
struct Charges {
    double L, a1, F1, a2 = -1, F2 = 0, Q = -1;  // a2 < 0: load 2 off; Q < 0: distributed load off
    bool option = false;
};
template <class S>
void charger(S& s, const Charges& c) {
    s.slider_longueur().valeur = c.L;
    s.update();
    s.charges[0].position->valeur = c.a1;
    s.charges[0].intensite->valeur = c.F1;
    s.charges[1].actif = c.a2 >= 0;
    if (c.a2 >= 0) {
        s.charges[1].position->valeur = c.a2;
        s.charges[1].intensite->valeur = c.F2;
    }
    s.charges[2].actif = c.Q >= 0;
    if (c.Q >= 0) s.charges[2].intensite->valeur = c.Q;
    s.option_actif = c.option;
}

// The crowded states of the audit, and the extremes, for both beams.
const std::vector<std::pair<std::string, Charges>> CHARGES = {
    {"default", {1000, 500, 2000}},
    {"3900 N under the 4000 N graduation", {1000, 975, 4000}},
    {"1470 N.m under 1500 N.m", {1200, 600, 4900}},
    {"load 2 on the left support", {1000, 333, 5000, 0, 5000}},
    {"load 2 on the right support", {1000, 333, 5000, 1000, 5000}},
    {"loads at both supports", {1000, 0, 5000, 1000, 5000, 5000}},
    {"loads at one place", {1000, 500, 5000, 500, 5000, 5000}},
    {"every intensity at 0", {1000, 500, 0, 250, 0, 0, true}},
    {"2000 N at 300, 1500 N at 950, option", {1000, 300, 2000, 950, 1500, -1, true}},
    {"load 1 at 400 N, option", {1000, 500, 400, -1, 0, -1, true}},
    {"L = 100, small loads", {100, 30, 50, 70, 100, 80}},
    {"L = 100, small loads, option", {100, 20, 30, 90, 60, 40, true}},
    {"L = 300, option", {300, 100, 1500, 250, 800, 600, true}},
    {"all loads at 5000 N, option", {5000, 1000, 5000, 4000, 5000, 5000, true}},
    {"longest beam, one load near the end", {5000, 4990, 5000, -1, 0, -1, true}},
};

template <class S>
std::vector<std::pair<std::string, std::function<void(S&)>>> etats_deux_appuis() {
    std::vector<std::pair<std::string, std::function<void(S&)>>> t;
    for (const auto& [nom, c] : CHARGES) t.push_back({nom, [c = c](S& s) { charger(s, c); }});
    return t;
}

using EtiquettesBiRot = Etiquettes<scenes::ScenePoutre, scenes::IdScene::BiRot>;
TEST_F(EtiquettesBiRot, NoLabelMeetsAnotherOrAStrokeAndEachReads) { etats(etats_deux_appuis<scenes::ScenePoutre>()); }

using EtiquettesBiEnc = Etiquettes<scenes::ScenePoutre, scenes::IdScene::BiEnc>;
TEST_F(EtiquettesBiEnc, NoLabelMeetsAnotherOrAStrokeAndEachReads) { etats(etats_deux_appuis<scenes::ScenePoutre>()); }

using EtiquettesConsole = Etiquettes<scenes::ScenePoutre, scenes::IdScene::Console>;
TEST_F(EtiquettesConsole, NoLabelMeetsAnotherOrAStrokeAndEachReads) {
    const auto regler = [](double L, double a, double F) {
        return [=](scenes::ScenePoutre& s) {
            s.slider_longueur().valeur = L;
            s.update();
            s.charges[0].position->valeur = a;
            s.charges[0].intensite->valeur = std::min(F, s.charges[0].intensite->val_max);
        };
    };
    etats({{"default", regler(1000, 1000, 1000)},
           {"load on the clamp", regler(1000, 0, 5000)},
           {"no load", regler(1000, 500, 0)},
           {"longest beam, largest load", regler(5000, 5000, 5000)},
           {"shortest beam", regler(100, 100, 5000)},
           {"load near the clamp", regler(5000, 10, 5000)}});
}

// Supports the class sets: a continuous beam, overhangs, clamps, supports
// that meet, with the loads of the table's crowded states.
using EtiquettesAuChoix = Etiquettes<scenes::ScenePoutre, scenes::IdScene::AuChoix>;
TEST_F(EtiquettesAuChoix, NoLabelMeetsAnotherOrAStrokeAndEachReads) {
    using mechanics::TypeAppui;
    struct Appuis {
        TypeAppui a;
        double xa;
        TypeAppui b;
        double xb;
        double xc;  // < 0: C off
        TypeAppui c = TypeAppui::AppuiSimple;
    };
    const auto regler = [](Appuis ap, Charges c) {
        return [=](scenes::ScenePoutre& s) {
            charger(s, c);
            auto& r = s.choix_appuis->reglages;
            r[0]->choisir(ap.a);
            r[0]->position->valeur = ap.xa;
            r[1]->choisir(ap.b);
            r[1]->position->valeur = ap.xb;
            r[2]->actif = ap.xc >= 0;
            if (ap.xc >= 0) {
                r[2]->choisir(ap.c);
                r[2]->position->valeur = ap.xc;
            }
        };
    };
    const Appuis etayee{TypeAppui::Encastrement, 0, TypeAppui::AppuiSimple, 1000, -1};
    const Appuis continue_{TypeAppui::Rotule, 0, TypeAppui::AppuiSimple, 1000, 500};
    const Appuis porte_a_faux{TypeAppui::Rotule, 200, TypeAppui::AppuiSimple, 700, -1};
    const Appuis encastree{TypeAppui::Encastrement, 0, TypeAppui::Encastrement, 1000, 400};
    const Appuis confondus{TypeAppui::Encastrement, 0, TypeAppui::AppuiSimple, 0, -1};
    etats({{"propped, default", regler(etayee, {1000, 500, 2000})},
           {"propped, every load, comparison", regler(etayee, {1000, 300, 2000, 950, 1500, 2500, true})},
           {"continuous, load on the middle support, comparison", regler(continue_, {1000, 500, 2000, -1, 0, 2500, true})},
           {"continuous, every load", regler(continue_, {1000, 250, 5000, 750, 5000, 5000})},
           {"overhangs both sides", regler(porte_a_faux, {1000, 0, 3000, 1000, 3000, 2500})},
           {"clamped both ends and a roller", regler(encastree, {1000, 700, 4000, -1, 0, 2500, true})},
           {"a roller on the clamp", regler(confondus, {1000, 1000, 2000})},
           {"clamp, pin in the span, roller, spread load, comparison",
            regler({TypeAppui::Encastrement, 0, TypeAppui::AppuiSimple, 2000, 500, TypeAppui::Rotule},
                   {2000, 1000, 5000, -1, 0, 2500, true})},
           {"two rollers at one place", regler({TypeAppui::AppuiSimple, 300, TypeAppui::AppuiSimple, 300, -1},
                                              {1000, 500, 2000})},
           {"longest beam, propped", regler(etayee, {5000, 2500, 5000, 4000, 5000, 5000, true})},
           {"longest beam, propped from the right",
            regler({TypeAppui::AppuiSimple, 0, TypeAppui::Encastrement, 5000, -1}, {5000, 4000, 5000, 4500, 5000, 5000})},
           {"longest beam, propped from the right, detail",
            regler({TypeAppui::AppuiSimple, 0, TypeAppui::Encastrement, 5000, -1}, {5000, 4990, 5000, -1, 0, 5000})}});
}

using EtiquettesSection = Etiquettes<scenes::Section, scenes::IdScene::Section>;
TEST_F(EtiquettesSection, NoLabelMeetsAnotherOrAStrokeAndEachReads) {
    // Which stresses the views show: the normal stress's parts or their sum,
    // the shear's mean alone or with its parabola.
    enum Vues { Parts = 0, Totale = 1, Parabole = 2, Toutes = 3 };
    const auto regler = [](double L, double x, double a, double T, double N, double H, double B, int vues = Parts) {
        return [=](scenes::Section& s) {
            s.slider_longueur->valeur = L;
            s.update();
            s.slider_position_x->valeur = x;
            s.slider_et_pos->valeur = a;
            s.slider_et_int->valeur = T;
            s.slider_en_int->valeur = N;
            s.slider_hauteur->valeur = H;
            s.slider_largeur->valeur = B;
            s.totale_actif = vues & Totale;
            s.parabolique_actif = vues & Parabole;
        };
    };
    etats({{"default", regler(5000, 1000, 2500, 2000, 2500, 400, 200)},
           {"tallest section, no stress beyond the force", regler(5000, 3000, 2500, 2000, 2500, 500, 100)},
           {"tall section, 0 MPa", regler(1000, 1000, 500, 5000, 0, 475, 500)},
           {"largest forces, smallest section", regler(5000, 0, 5000, 5000, 10000, 100, 100)},
           {"largest forces, largest section", regler(5000, 0, 5000, 5000, 10000, 500, 500)},
           {"every force at 0", regler(1000, 500, 500, 0, 0, 300, 300)},
           {"section at the clamp, force at the clamp", regler(100, 0, 0, 5000, 10000, 100, 500)},
           {"section at the force", regler(2000, 1000, 1000, 3000, 6500, 250, 150)},
           {"start, both views", regler(2500, 100, 2500, 2000, 2500, 400, 200, Toutes)},
           {"axis near the foot", regler(2500, 1200, 2500, 2000, 10000, 400, 200, Toutes)},
           {"in tension throughout", regler(2500, 2400, 2500, 2000, 10000, 400, 200, Totale)},
           {"largest sum, widest section", regler(5000, 0, 5000, 5000, 10000, 500, 500, Toutes)},
           {"largest sum, smallest section", regler(5000, 0, 5000, 5000, 10000, 100, 100, Toutes)},
           {"sum with no bending", regler(5000, 4000, 2000, 5000, 10000, 500, 100, Toutes)},
           {"sum of nothing", regler(1000, 500, 500, 0, 0, 300, 300, Toutes)},
           {"shortest beam, both views", regler(10, 10, 10, 5000, 10000, 100, 100, Toutes)},
           {"longest beam, section at its end", regler(5000, 5000, 5000, 5000, 10000, 250, 400, Parabole)},
           {"section at the clamp, force near it", regler(5000, 0, 40, 5000, 0, 500, 500, Toutes)}});
}

// The outline that answers from its rows against the plain test over every
// edge, on seeded random outlines: areas under a curve as the graphs fill
// them, and tangled polygons with flat edges and vertices on whole rows;
// points on whole rows, on vertices' rows and anywhere.
TEST(Contour, AnswersAsThePlainEvenOddTest) {
    std::mt19937 gen(20261216);
    std::uniform_real_distribution<double> reel(-50, 450);
    std::uniform_int_distribution<int> entier(-50, 450), de(0, 3);
    for (int cas = 0; cas < 200; ++cas) {
        std::vector<gfx::PointF> pts;
        if (cas % 2 == 0) {
            const double base = reel(gen);
            for (int i = 0; i <= 100; ++i) pts.push_back({10.0 + 3 * i, base + 120 * std::sin(0.05 * i * (1 + cas % 7))});
            pts.push_back({310, base});
            pts.push_back({10, base});
        } else {
            const int n = 3 + cas % 17;
            for (int i = 0; i < n; ++i) {
                const double y = de(gen) == 0 ? double(entier(gen)) : reel(gen);
                pts.push_back({de(gen) == 0 ? double(entier(gen)) : reel(gen), i > 0 && de(gen) == 0 ? pts.back().y : y});
            }
        }
        const scenes::Contour contour(pts);
        for (int q = 0; q < 300; ++q) {
            double y = reel(gen);
            if (q % 3 == 0) y = std::floor(y);
            if (q % 5 == 0) y = pts[std::size_t(q) % pts.size()].y;
            const double x = q % 7 == 0 ? pts[std::size_t(q / 7) % pts.size()].x : reel(gen);
            ASSERT_EQ(contour.contient(x, y), scenes::dans_contour(pts, x, y)) << "outline " << cas << " at " << x << ", " << y;
        }
    }
}

}  // namespace

// When every place offered for a label lies on another label, or is brought
// onto one from outside the graph, the label takes the nearest place of its
// zone that meets no label: two texts over each other read as neither.
TEST(PoseEtiquettes, ALabelNeverLiesOverAnother) {
    const struct {
        const char* nom;
        std::vector<gfx::Point> coins;
    } cas[] = {
        {"each place on the first label", {{12, 22}, {8, 18}}},
        {"outside, brought onto it", {{-80, 20}, {10, 500}}},
    };
    for (const auto& c : cas) {
        const gfx::Rect zone(0, 0, 400, 60);
        scenes::PoseEtiquettes pose(zone, 2);
        pose.poser("T = 5000 N", {{10, 20}}, core::palette::TEXTE);
        pose.poser("L1 = 9 mm", c.coins, core::palette::TEXTE);
        ASSERT_EQ(pose.etiquettes.size(), 2u) << c.nom;
        const gfx::Rect a = pose.etiquettes[0].boite, b = pose.etiquettes[1].boite;
        EXPECT_TRUE(b.x >= a.right() + 2 || a.x >= b.right() + 2 || b.y >= a.bottom() + 2 || a.y >= b.bottom() + 2)
            << c.nom << ": " << b.x << "," << b.y << " against " << a.x << "," << a.y;
        EXPECT_TRUE(b.x >= zone.x && b.y >= zone.y && b.right() <= zone.right() && b.bottom() <= zone.bottom()) << c.nom;
        EXPECT_LT(std::hypot(b.x - a.x, b.y - a.y), 3.0 * a.w) << c.nom << ": the nearest free place";
    }
}
