// SPDX-License-Identifier: GPL-3.0-or-later
// The colours that carry a meaning stay apart for every eye. Each page's
// meanings are gathered from what it draws (the load cases' descriptions, the
// section's stresses), simulated as a protanope, a deuteranope and a
// tritanope see them (Machado, Oliveira and Fernandes 2009, severity 1, on
// linear RGB), and measured in CIE L*a*b* (ΔE 1976). Curves a page draws
// together differ by their stroke as well, and its legend shows each stroke.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/palette.h"
#include "scenes/catalogue.h"
#include "scenes/commun/etiquettes.h"
#include "scenes/poutre/scene_poutre.h"
#include "support.h"

using namespace test;
namespace palette = core::palette;
using core::Couleur;

namespace {

using Matrice = std::array<std::array<double, 3>, 3>;
struct Vision {
    const char* nom;
    Matrice m;
};
const Vision VISIONS[] = {
    {"normale", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopie", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deutéranopie", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopie", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double lineaire(int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// A translucent colour as it shows over white, where the graphs draw it.
Couleur sur_blanc(Couleur c) {
    const auto m = [a = c.a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
    return {m(c.r), m(c.g), m(c.b)};
}

std::array<double, 3> lab(Couleur c, const Matrice& m) {
    const double l[3] = {lineaire(c.r), lineaire(c.g), lineaire(c.b)};
    double v[3];
    for (int i = 0; i < 3; ++i) v[i] = std::clamp(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2], 0.0, 1.0);
    const double X = 0.4124564 * v[0] + 0.3575761 * v[1] + 0.1804375 * v[2];
    const double Y = 0.2126729 * v[0] + 0.7151522 * v[1] + 0.0721750 * v[2];
    const double Z = 0.0193339 * v[0] + 0.1191920 * v[1] + 0.9503041 * v[2];
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ecart(Couleur a, Couleur b, const Matrice& m) {
    const auto p = lab(a, m), q = lab(b, m);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

std::string rgb(Couleur c) {
    std::ostringstream o;
    o << '(' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << (c.a != 255 ? ", " + std::to_string(c.a) : "") << ')';
    return o.str();
}

// Colours one page shows side by side, each with what it means.
struct Sens {
    Couleur couleur;
    std::string nom;
};
struct Page {
    std::string nom;
    std::vector<Sens> traits;  // lines, arrows, texts and the alarm's box
    std::vector<std::vector<Sens>> zones;  // areas shown together, over white
};

void ajouter(std::vector<Sens>& v, Couleur c, const std::string& nom) {
    for (const Sens& s : v)
        if (s.couleur == c) return;  // one colour, one meaning: the load and its share
    v.push_back({c, nom});
}

// What each load case draws, from its description; then the section's page.
std::vector<Page> pages() {
    std::vector<Page> p;
    for (const scenes::EntreeCatalogue& e : scenes::catalogue()) {
        const scenes::DescriptionCas* d = e.description;
        if (!d) continue;
        Page page{e.cle, {}, {}};
        ajouter(page.traits, palette::NOIR, "la poutre, les axes");
        ajouter(page.traits, palette::COURBE, "la déformée");
        ajouter(page.traits, palette::REACTION, "les réactions");
        ajouter(page.traits, palette::FOND_ALERTE, "l'alerte");
        ajouter(page.traits, palette::AVERTISSEMENT, "l'avertissement");
        std::vector<Sens> detail{{sur_blanc(palette::ZONE_BLEUE), "le total"}};
        for (const scenes::ChargeDecrite& c : d->charges) {
            ajouter(page.traits, c.couleur, c.symbole);
            ajouter(page.traits, c.trait_cumul, std::string(c.symbole) + " (part)");
            ajouter(detail, sur_blanc(c.zone_cumul_ty), std::string(c.symbole) + " (part de Ty)");
            ajouter(detail, sur_blanc(c.zone_cumul_mfz), std::string(c.symbole) + " (part de Mfz)");
        }
        if (d->option == scenes::DescriptionCas::Option::Detail || d->titre_detail) page.zones.push_back(detail);
        if (d->comparaison) {
            ajouter(page.traits, palette::COURBE_COMPA, "la comparaison");
            page.zones.push_back({{sur_blanc(palette::ZONE_BLEUE), "le cas"}, {sur_blanc(palette::ZONE_COMPA), "la comparaison"}});
        }
        p.push_back(page);
    }
    p.push_back({"section",
                 {{palette::NOIR, "la poutre, les axes"},
                  {palette::CHARGE_1, "T, la flexion"},
                  {palette::CHARGE_2, "N, la traction"},
                  {palette::TOTALE, "la contrainte totale"},
                  {palette::SECTION_ETUDIEE, "la section étudiée"},
                  {palette::FOND_ALERTE, "l'alerte"}},
                 {{{sur_blanc(palette::FLEXION), "la flexion"}, {sur_blanc(palette::AXIAL), "la traction"}}}});
    return p;
}

// The simulation itself, on the pair that made red and green one olive:
// the former load colours, 134 apart with normal vision and 9 for a
// deuteranope.
TEST(Couleurs, TheSimulationSeesTheOldRedAndGreenAsOne) {
    const Couleur rouge{212, 0, 0}, vert{12, 171, 0};
    EXPECT_NEAR(ecart(rouge, vert, VISIONS[0].m), 134, 1);
    EXPECT_NEAR(ecart(rouge, vert, VISIONS[2].m), 9, 1);
    // Every simulation leaves greys grey.
    for (const Vision& v : VISIONS)
        EXPECT_NEAR(ecart({128, 128, 128}, {0, 0, 0}, v.m), ecart({128, 128, 128}, {0, 0, 0}, VISIONS[0].m), 0.5)
            << v.nom;
}

TEST(Couleurs, MeaningsOnOnePageStayApartForEveryEye) {
    for (const Page& p : pages()) {
        std::vector<std::vector<Sens>> groupes = p.zones;
        groupes.insert(groupes.begin(), p.traits);
        for (const std::vector<Sens>& g : groupes)
            for (std::size_t i = 0; i < g.size(); ++i)
                for (std::size_t j = i + 1; j < g.size(); ++j)
                    for (const Vision& v : VISIONS) {
                        const double d = ecart(g[i].couleur, g[j].couleur, v.m);
                        EXPECT_GE(d, 20) << p.nom << ", " << v.nom << ": " << g[i].nom << " " << rgb(g[i].couleur)
                                         << " and " << g[j].nom << " " << rgb(g[j].couleur);
                    }
    }
}

// Lines and arrows at 3:1 on the white of their graph, the legend's on the
// page; the alarm's white text at 4.5:1 on its box.
TEST(Couleurs, EachStandsOutFromWhatLiesUnder) {
    for (const Page& p : pages())
        for (const Sens& s : p.traits) {
            if (s.couleur == palette::FOND_ALERTE) continue;
            EXPECT_GE(scenes::contraste(s.couleur, palette::BLANC), 3.0) << p.nom << ": " << s.nom;
            EXPECT_GE(scenes::contraste(s.couleur, palette::FOND_PAGE), 3.0) << p.nom << ": " << s.nom;
        }
    EXPECT_GE(scenes::contraste(palette::BLANC, palette::FOND_ALERTE), 4.5);
}

// In the loads' detail and in the comparison, every two curves of a graph
// differ by their stroke, and the legend shows each curve's colour with its
// stroke.
TEST(Couleurs, CurvesDrawnTogetherDifferByTheirStrokeAsTheLegendShows) {
    set_input(-1, -1, false, 100000);
    Journal nav;
    int vus = 0;
    for (const scenes::CasDessine& c : scenes::cas_dessines(scenes::Mode::Capture)) {
        const std::unique_ptr<scenes::Scene> s = c.construire(nav);
        auto* p = dynamic_cast<scenes::ScenePoutre*>(s.get());
        if (!p) continue;
        s->update();
        if (p->resultats.ty.courbes.size() < 2) continue;  // one curve: no legend
        ++vus;
        const scenes::ScenePoutre::Legende l = p->_legende();
        std::set<std::pair<int, int>> legende;  // packed colour, stroke
        for (const auto& e : l.entrees) legende.insert({int(gfx::pack(e.couleur)), int(e.motif)});
        for (const auto* courbes : {&p->resultats.ty.courbes, &p->resultats.mfz.courbes}) {
            std::set<int> motifs;
            for (const scenes::CourbeTracee& t : *courbes) {
                EXPECT_TRUE(motifs.insert(int(t.motif)).second) << c.nom << ": two curves stroked alike";
                EXPECT_TRUE(legende.count({int(gfx::pack(t.trait)), int(t.motif)})) << c.nom << ": " << rgb(t.trait);
            }
        }
        // Under the beam's own deflection, solid: the shares, the last of
        // which is that deflection itself, or the compared beam's.
        std::set<int> motifs{int(scenes::Motif::Plein)};
        for (const auto& d : p->resultats.deformees_dessous) {
            if (d.couleur == palette::COURBE && d.motif == scenes::Motif::Plein) continue;
            EXPECT_TRUE(motifs.insert(int(d.motif)).second) << c.nom << ": two deflections stroked alike";
            EXPECT_TRUE(legende.count({int(gfx::pack(d.couleur)), int(d.motif)})) << c.nom << ": " << rgb(d.couleur);
        }
    }
    EXPECT_GE(vus, 3) << "the detail and the comparisons";
}

// A dashed or dotted stroke ends whatever the polyline: long, short, with
// repeated points, far outside the image.
TEST(Couleurs, APatternedStrokeDrawsAnyPolyline) {
    gfx::Image img(200, 100);
    const std::vector<std::vector<gfx::Point>> lignes{
        {{0, 0}, {199, 99}},
        {{5, 5}, {5, 5}, {6, 5}, {6, 5}},
        {{-1000000, 50}, {1000000, 50}},
        {{10, 10}, {10, 90}, {190, 90}, {190, 10}},
    };
    for (const scenes::Motif m : {scenes::Motif::Tirets, scenes::Motif::Points})
        for (const auto& l : lignes) scenes::_courbe_motif(img, l, palette::COURBE, 3, m);
    // Some pixels are drawn and some are left between the dashes.
    int couverts = 0;
    for (int x = 20; x < 180; ++x) couverts += img.at(x, 90) != gfx::Pixel{};
    EXPECT_GT(couverts, 40);
    EXPECT_LT(couverts, 150);
}

}  // namespace
