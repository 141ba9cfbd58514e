// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "gfx/number_format.h"

namespace {

struct Cas {
    double v;
    int digits;
    const char* attendu;
    // Names the case in the test list: "13.5 to 0 digits".
    friend void PrintTo(const Cas& c, std::ostream* os) { *os << c.v << " to " << c.digits << " digits"; }
};

class Fixe : public ::testing::TestWithParam<Cas> {};
TEST_P(Fixe, WritesKDecimalsHalvesToEven) {
    const Cas c = GetParam();
    EXPECT_EQ(gfx::fixe(c.v, c.digits), c.attendu) << c.v;
}
INSTANTIATE_TEST_SUITE_P(Cases, Fixe,
                         ::testing::Values(Cas{2500.0, 0, "2500"}, Cas{12.5, 0, "12"}, Cas{13.5, 0, "14"},
                                           Cas{0.5, 0, "0"}, Cas{1.5, 0, "2"}, Cas{210.0, 1, "210.0"},
                                           Cas{69.0, 1, "69.0"}, Cas{-0.0, 0, "0"}, Cas{-0.4, 0, "0"},
                                           Cas{-0.001, 2, "0.00"}, Cas{-3.6, 0, "-4"}, Cas{1250.0, 0, "1250"}));

class Generale : public ::testing::TestWithParam<Cas> {};
TEST_P(Generale, WritesNSignificantDigits) {
    const Cas c = GetParam();
    EXPECT_EQ(gfx::generale(c.v, c.digits), c.attendu) << c.v;
}
INSTANTIATE_TEST_SUITE_P(Cases, Generale,
                         ::testing::Values(Cas{4166666.67, 4, "4.167e+06"}, Cas{5000.0, 4, "5000"},
                                           Cas{98.125, 4, "98.12"}, Cas{33.75, 4, "33.75"}, Cas{15.0, 4, "15"},
                                           Cas{2.98, 3, "2.98"}, Cas{0.0001234, 3, "0.000123"},
                                           Cas{0.00001234, 3, "1.23e-05"}, Cas{12345.0, 4, "1.234e+04"},
                                           Cas{0.0, 4, "0"}, Cas{-0.0, 4, "0"}, Cas{1e-300 * -1e-300, 3, "0"},
                                           Cas{123456789.0, 3, "1.23e+08"}, Cas{-2.5, 4, "-2.5"}));

class Puissance : public ::testing::TestWithParam<Cas> {};
TEST_P(Puissance, WritesThePowerOfTenAsAClassReadsIt) {
    const Cas c = GetParam();
    EXPECT_EQ(gfx::puissance(c.v, c.digits), c.attendu) << c.v;
}
INSTANTIATE_TEST_SUITE_P(Cases, Puissance,
                         ::testing::Values(Cas{7.6e-5, 2, "7.6·10⁻⁵"}, Cas{1.0667e9, 4, "1.067·10⁹"},
                                           Cas{1.2345e10, 3, "1.23·10¹⁰"}, Cas{-3e-12, 1, "-3·10⁻¹²"},
                                           Cas{0.0312, 3, "0.0312"}, Cas{0.0, 3, "0"}, Cas{150.0, 3, "150"}));

class Significatifs : public ::testing::TestWithParam<Cas> {};
TEST_P(Significatifs, WritesNSignificantDigitsInFixedNotation) {
    const Cas c = GetParam();
    EXPECT_EQ(gfx::significatifs(c.v, c.digits), c.attendu) << c.v;
}
INSTANTIATE_TEST_SUITE_P(Cases, Significatifs,
                         ::testing::Values(Cas{0.005583, 3, "0.00558"}, Cas{2.976, 3, "2.98"}, Cas{47.62, 3, "47.6"},
                                           Cas{886.2, 3, "886"}, Cas{1158.3, 3, "1160"}, Cas{54321.0, 3, "54300"},
                                           Cas{2.5, 3, "2.5"}, Cas{9.996, 3, "10"}, Cas{0.0001234, 3, "0.000123"},
                                           Cas{-3.24e-5, 3, "-3.24·10⁻⁵"}, Cas{0.0, 3, "0"}, Cas{-0.0, 3, "0"},
                                           Cas{-0.004999, 2, "-0.005"}));

TEST(Arrondi, RoundsTheExactBinaryValueHalfToEven) {
    EXPECT_EQ(gfx::arrondi(2.976, 2), 2.98);
    EXPECT_EQ(gfx::arrondi(0.125, 2), 0.12);  // an exact half in binary
    EXPECT_EQ(gfx::arrondi(0.375, 2), 0.38);
    EXPECT_EQ(gfx::arrondi(2.675, 2), 2.67);  // 2.675 is stored just below the half
    EXPECT_EQ(gfx::arrondi(15.00000001, 4), 15.0);
    EXPECT_EQ(gfx::arrondi_significatif(1158.3, 3), 1160.0);
    EXPECT_EQ(gfx::arrondi_significatif(0.005583, 3), 0.00558);
}

}  // namespace
