// SPDX-License-Identifier: GPL-3.0-or-later
// The language follows the desktop: English where it asks for English, even
// with no English locale installed; French, the texts' own language,
// elsewhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/langue.h"

namespace {

class Langue : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(v);
        setenv("LANG", "C", 1);
        core::init_langue(dossier);
    }
    const std::string dossier = std::string(POUTRIX_BINARY_DIR) + "/locale";
};

}  // namespace

TEST_F(Langue, FollowsTheDesktopFrenchByDefault) {
    const struct {
        const char *language, *lang;
        core::Langue attendue;
        const char* effort;
    } cas[] = {
        {"", "en_GB.UTF-8", core::Langue::Anglais, "Shear force"},
        {"", "en_US", core::Langue::Anglais, "Shear force"},
        {"en", "fr_FR.UTF-8", core::Langue::Anglais, "Shear force"},
        {"", "fr_FR.UTF-8", core::Langue::Francais, "Effort tranchant"},
        {"", "de_DE.UTF-8", core::Langue::Francais, "Effort tranchant"},
        {"", "C", core::Langue::Francais, "Effort tranchant"},
    };
    for (const auto& c : cas) {
        for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(v);
        if (*c.language) setenv("LANGUAGE", c.language, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(core::init_langue(dossier), c.attendue) << c.lang;
        EXPECT_STREQ(core::tr("Effort tranchant"), c.effort) << c.lang;
    }
}

// A catalogue cut short, or with a text pointing outside the file, is not
// used at all: the program speaks French, whole, rather than half of it.
TEST_F(Langue, ABrokenCatalogueLeavesFrench) {
    std::ifstream in(dossier + "/en/LC_MESSAGES/poutrix.mo", std::ios::binary);
    const std::string bon{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(bon.size(), 1000u);
    std::string hors = bon;
    std::uint32_t table = 0;  // the originals' table: a length, an offset per text
    std::memcpy(&table, bon.data() + 12, 4);
    const std::uint32_t loin = 0x7fffffff;
    ASSERT_LT(table + 4u, bon.size());
    std::memcpy(hors.data() + table, &loin, 4);
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = {
        {"empty", ""},
        {"cut in the header", bon.substr(0, 12)},
        {"cut in the texts", bon.substr(0, bon.size() / 2)},
        {"a text outside the file", hors},
        {"not a catalogue", std::string(4096, 'x')},
    };
    const std::string autre = ::testing::TempDir() + "/poutrix-locale";
    std::filesystem::create_directories(autre + "/en/LC_MESSAGES");
    for (const auto& c : cas) {
        std::ofstream(autre + "/en/LC_MESSAGES/poutrix.mo", std::ios::binary) << c.octets;
        setenv("LANG", "en_GB.UTF-8", 1);
        EXPECT_EQ(core::init_langue(autre), core::Langue::Francais) << c.nom;
        EXPECT_STREQ(core::tr("Effort tranchant"), "Effort tranchant") << c.nom;
    }
    std::ofstream(autre + "/en/LC_MESSAGES/poutrix.mo", std::ios::binary) << bon;
    EXPECT_EQ(core::init_langue(autre), core::Langue::Anglais);
    std::filesystem::remove_all(autre);
}
