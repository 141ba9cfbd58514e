// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>  // getpid

#include <filesystem>

#include "core/config.h"

namespace {

// One row of the table: a desktop width, then the window size and layout unit expected from it.
// The rows fit a window of 80 % of the width, cut to a whole pixel, at 16:9, with a unit of w /
// 1536: 1366 gives 1092 (from 1092.8), 614 (from 614.25) and 0.7109375.
struct Desktop {
    int screen_w, w, h;
    double unit;
    // GoogleTest finds this by argument-dependent lookup and prints the row with it instead of its
    // raw bytes.
    friend void PrintTo(const Desktop& d, std::ostream* os) { *os << "desktop " << d.screen_w << " wide"; }
};

class Settings : public ::testing::TestWithParam<Desktop> {
protected:
    // The settings are shared by the whole process, so each row puts the 1920 layout back for the
    // tests that follow, even when an expectation failed.
    void TearDown() override { core::init_settings(1920, POUTRIX_SOURCE_DIR); }
};

TEST_P(Settings, WindowAndUnitFollowTheDesktopWidth) {
    const Desktop d = GetParam();
    core::init_settings(d.screen_w, POUTRIX_SOURCE_DIR);
    const core::Settings& s = core::settings();
    EXPECT_EQ(s.FENETRE_LARGEUR, d.w);
    EXPECT_EQ(s.FENETRE_HAUTEUR, d.h);
    EXPECT_DOUBLE_EQ(s.unit_pixel, d.unit);
    EXPECT_DOUBLE_EQ(s.MARGE, 10 * d.unit);
    EXPECT_DOUBLE_EQ(s.ZONE_X_PA, 345 * d.unit);
    EXPECT_DOUBLE_EQ(s.ZONE_HAUTEUR, d.h - 20 * d.unit);
    // 355 is the 345 of ZONE_X_PA plus the margin of 10: at 1920 the zone is 1536 - 355 = 1181
    // wide.
    EXPECT_DOUBLE_EQ(s.ZONE_LARGEUR_PA, d.w - 355 * d.unit);
}

INSTANTIATE_TEST_SUITE_P(Desktops, Settings,
                         ::testing::Values(Desktop{1920, 1536, 864, 1.0}, Desktop{1366, 1092, 614, 0.7109375},
                                           Desktop{2560, 2048, 1152, 2048 / 1536.0}, Desktop{1440, 1152, 648, 0.75},
                                           Desktop{1280, 1024, 576, 1024 / 1536.0}, Desktop{3840, 3072, 1728, 2.0}));

TEST(ResourcePath, JoinsTheBaseWithTheRelativePath) {
    core::init_settings(1920, POUTRIX_SOURCE_DIR);
    EXPECT_EQ(core::resource_path("./Logo_illustrations/tuto.png"),
              std::string(POUTRIX_SOURCE_DIR) + "/Logo_illustrations/tuto.png");
}

TEST(ResourcePath, FallsBackToTheWorkingDirectoryWithoutPicturesBesideTheProgram) {
    core::init_settings(1920, "/nonexistent/folder");
    const std::string p = core::resource_path("./Logo_illustrations/tuto.png");
    // rfind from position 0 can match only at the start, so this checks for a leading slash.
    EXPECT_EQ(p.rfind('/', 0), 0u) << "absolute";
    EXPECT_EQ(p.find("/nonexistent"), std::string::npos);
    // Reached even after a failure above, since EXPECT_ does not leave the test.
    core::init_settings(1920, POUTRIX_SOURCE_DIR);
}

// As the package lays it out: <prefix>/bin/poutrix, <prefix>/share/poutrix/Logo_illustrations.
TEST(ResourcePath, FindsThePicturesOfAnInstalledProgram) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders.
    const fs::path prefix = fs::temp_directory_path() / ("poutrix-prefix-" + std::to_string(::getpid()));
    fs::create_directories(prefix / "bin");
    // Only the folder is made, not tuto.png: the path must be found without the picture itself
    // existing.
    fs::create_directories(prefix / "share/poutrix/Logo_illustrations");
    core::init_settings(1920, (prefix / "bin").string() + "/");
    EXPECT_EQ(core::resource_path("./Logo_illustrations/tuto.png"),
              (prefix / "share/poutrix/Logo_illustrations/tuto.png").string());
    core::init_settings(1920, POUTRIX_SOURCE_DIR);
    fs::remove_all(prefix);
}

}  // namespace
