// SPDX-License-Identifier: GPL-3.0-or-later
// The language follows the desktop: English where it asks for English, even
// with no English locale installed; French, the texts' own language,
// elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>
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
