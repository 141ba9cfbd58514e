// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random streams of events through the real manager and its five
// scenes, a frame after every batch, the invariants checked after each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "banc_flux.h"
#include "gfx/png.h"
#include "support.h"

#ifndef POUTRIX_EVENEMENTS
#define POUTRIX_EVENEMENTS 30000  // the sanitized build sends 200 000
#endif

namespace {

// A seeded stream of n events, its invariants checked after every frame.
void courir(std::uint32_t graine, long n) {
    // A small window keeps each of the thousands of frames cheap.
    test::BancFlux banc(960);
    std::mt19937 rng(graine);
    std::vector<std::uint8_t> octets(std::size_t(n) * 6);
    for (auto& o : octets) o = std::uint8_t(rng());
    test::Decodeur d(octets.data(), octets.size(), banc.largeur(), banc.hauteur(), banc.depots());
    long evenements = 0, images = 0;
    while (evenements < n && !d.fini()) {
        std::uint32_t delai = 0;
        const std::vector<SDL_Event> lot = d.lot(delai);
        bool quitte = false;
        const std::string ecart = banc.lot(lot, delai, quitte);
        evenements += long(lot.size());
        ++images;
        ASSERT_FALSE(quitte) << "no event of the stream asks to quit";
        // POUTRIX_CAPTURES=dir keeps the frame at fault.
        if (const char* dossier = std::getenv("POUTRIX_CAPTURES"); dossier && !ecart.empty())
            gfx::save_png(banc.image(), std::string(dossier) + "/flux.png");
        ASSERT_EQ(ecart, "") << "after " << evenements << " events, frame " << images;
    }
    EXPECT_GE(evenements, n);
    // Every scene, in the window and in a presentation (the home page is in none).
    std::string vues;
    for (const std::string& v : banc.scenes_vues()) vues += " «" + v + "»";
    EXPECT_EQ(banc.scenes_vues().size(), 2 * scenes::catalogue().size() - 1) << "the stream visits every scene:" << vues;
    EXPECT_TRUE(banc.manager().lecon().active()) << "the stream added views or opened a lesson";
    bool quitte = false;
    banc.lot({test::quit()}, 0, quitte);
    if (!quitte) {
        // A lesson with changes: the question comes first, and "Ne pas enregistrer" quits.
        const app::FenetreLecon& f = banc.manager().fenetre_lecon();
        ASSERT_EQ(f.mode, app::FenetreLecon::Mode::Confirmer);
        const gfx::Rect r = f.zones().boutons.at(1);
        banc.lot({test::press(r.centerx(), r.centery())}, 0, quitte);
    }
    EXPECT_TRUE(quitte) << "quit at the end is heard";
    core::init_settings(1920, POUTRIX_SOURCE_DIR);
}

TEST(Flux, RandomStreamsKeepEveryInvariant) { courir(20261215, POUTRIX_EVENEMENTS); }

// The same in English: other texts, other widths, numbers with a point.
TEST(Flux, RandomStreamsInEnglish) {
    ASSERT_EQ(test::parler(core::Langue::Anglais), core::Langue::Anglais);
    courir(20261221, POUTRIX_EVENEMENTS / 3);
    test::parler(core::Langue::Francais);
}

}  // namespace

namespace {

// The fuzzer's seeds and every input it ever found crashing, replayed as
// sessions of their own: a fixed fault stays fixed.
TEST(Flux, FuzzerSeedsAndRegressionsReplay) {
    namespace fs = std::filesystem;
    int sessions = 0;
    for (const char* dossier : {"fuzz/seeds", "fuzz/regressions"})
        for (const auto& f : fs::directory_iterator(fs::path(POUTRIX_SOURCE_DIR) / dossier)) {
            if (!f.is_regular_file() || f.path().filename().string().front() == '.') continue;
            std::ifstream in(f.path(), std::ios::binary);
            const std::vector<std::uint8_t> octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            test::BancFlux banc(640);
            ASSERT_EQ(banc.session(octets.data(), octets.size()), "") << f.path();
            ++sessions;
        }
    EXPECT_GE(sessions, 4) << "the four seeds at least";
    core::init_settings(1920, POUTRIX_SOURCE_DIR);
}

}  // namespace
