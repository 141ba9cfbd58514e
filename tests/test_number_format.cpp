// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "gfx/number_format.h"

namespace {

// Each case in both typographies: French (decimal comma, narrow no-break
// spaces between thousands from five digits on) and English (decimal point).
struct CasT {
    double v;
    // Decimals for fixe, significant digits for generale and significatifs.
    int digits;
    const char *francais, *anglais;
    friend void PrintTo(const CasT& c, std::ostream* os) { *os << c.v << " to " << c.digits << " digits"; }
};
// The typography is a global setting, so French is put back at the end for the tests that write a
// comma without choosing it. EXPECT, unlike ASSERT, lets that last line run after a mismatch.
void verifier(std::string (*f)(double, int), const CasT& c) {
    gfx::choisir_typographie(gfx::Typographie::Francaise);
    EXPECT_EQ(f(c.v, c.digits), c.francais) << c.v;
    gfx::choisir_typographie(gfx::Typographie::Anglaise);
    EXPECT_EQ(f(c.v, c.digits), c.anglais) << c.v;
    gfx::choisir_typographie(gfx::Typographie::Francaise);
}

// Halves away from zero on the decimal value one reads: a teacher's 62,5 → 63.
class Fixe : public ::testing::TestWithParam<CasT> {};
TEST_P(Fixe, WritesKDecimalsHalvesAwayFromZero) { verifier(gfx::fixe, GetParam()); }
// Grouping follows rounding: 9999.96 to one decimal becomes 10000.0, whose fifth digit brings in
// the space, while 2500 stays unspaced. A result that rounds to zero loses its sign, as -0.4 does.
INSTANTIATE_TEST_SUITE_P(Cases, Fixe,
                         ::testing::Values(CasT{2500.0, 0, "2500", "2500"}, CasT{12.5, 0, "13", "13"},
                                           CasT{62.5, 0, "63", "63"}, CasT{-62.5, 0, "-63", "-63"},
                                           CasT{0.5, 0, "1", "1"}, CasT{0.49, 0, "0", "0"},
                                           CasT{210.0, 1, "210,0", "210.0"}, CasT{2.675, 2, "2,68", "2.68"},
                                           CasT{-0.0, 0, "0", "0"}, CasT{-0.4, 0, "0", "0"},
                                           CasT{-0.001, 2, "0,00", "0.00"}, CasT{-3.6, 0, "-4", "-4"},
                                           CasT{12500.0, 0, "12\u202F500", "12\u202F500"},
                                           CasT{1234567.25, 1, "1\u202F234\u202F567,3", "1\u202F234\u202F567.3"},
                                           CasT{9999.96, 1, "10\u202F000,0", "10\u202F000.0"}));

class Generale : public ::testing::TestWithParam<CasT> {};
TEST_P(Generale, WritesNSignificantDigitsAndPowersOfTenAsAClassReadsThem) { verifier(gfx::generale, GetParam()); }
// The power of ten is settled after rounding: 9.9996e5 to 4 digits carries over to 1 × 10⁶.
// Trailing zeros are dropped, so 1e9 to 3 digits has no decimals. The product of the two 1e-300
// underflows to a negative zero, which must print without its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, Generale,
    ::testing::Values(CasT{4166666.67, 4, "4,167 × 10⁶", "4.167 × 10⁶"}, CasT{5000.0, 4, "5000", "5000"},
                      CasT{98.125, 4, "98,13", "98.13"}, CasT{2.98, 3, "2,98", "2.98"},
                      CasT{0.0001234, 3, "0,000123", "0.000123"}, CasT{7.6e-5, 2, "7,6 × 10⁻⁵", "7.6 × 10⁻⁵"},
                      CasT{1e-9, 3, "1 × 10⁻⁹", "1 × 10⁻⁹"}, CasT{1e9, 3, "1 × 10⁹", "1 × 10⁹"},
                      CasT{1.2345e10, 3, "1,23 × 10¹⁰", "1.23 × 10¹⁰"}, CasT{-3e-12, 1, "-3 × 10⁻¹²", "-3 × 10⁻¹²"},
                      CasT{9.9996e5, 4, "1 × 10⁶", "1 × 10⁶"}, CasT{0.0, 4, "0", "0"}, CasT{-0.0, 4, "0", "0"},
                      CasT{1e-300 * -1e-300, 3, "0", "0"}, CasT{-2.5, 4, "-2,5", "-2.5"}));

class Significatifs : public ::testing::TestWithParam<CasT> {};
TEST_P(Significatifs, WritesNSignificantDigitsInFixedNotation) { verifier(gfx::significatifs, GetParam()); }
// Places past the last significant digit are filled with zeros: 1158.3 to 3 digits gives 1160.
// Very small values still take a power of ten: 0.0001234 is written out, -3.24e-5 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, Significatifs,
    ::testing::Values(CasT{0.005583, 3, "0,00558", "0.00558"}, CasT{2.976, 3, "2,98", "2.98"},
                      CasT{1158.3, 3, "1160", "1160"}, CasT{54321.0, 3, "54\u202F300", "54\u202F300"},
                      CasT{2.5, 3, "2,5", "2.5"}, CasT{9.996, 3, "10", "10"}, CasT{0.0001234, 3, "0,000123", "0.000123"},
                      CasT{-3.24e-5, 3, "-3,24 × 10⁻⁵", "-3.24 × 10⁻⁵"}, CasT{0.0, 3, "0", "0"},
                      CasT{-0.004999, 2, "-0,005", "-0.005"}));

// The comparisons are exact: each result must be the very double its literal gives, not merely one
// close to it.
TEST(Arrondi, RoundsTheDecimalValueHalfAwayFromZero) {
    EXPECT_EQ(gfx::arrondi(2.976, 2), 2.98);
    EXPECT_EQ(gfx::arrondi(0.125, 2), 0.13);
    EXPECT_EQ(gfx::arrondi(2.675, 2), 2.68);  // as read, though stored just below the half
    EXPECT_EQ(gfx::arrondi(-62.5, 0), -63.0);
    EXPECT_EQ(gfx::arrondi(15.00000001, 4), 15.0);
    EXPECT_EQ(gfx::arrondi_significatif(1158.3, 3), 1160.0);
    EXPECT_EQ(gfx::arrondi_significatif(0.005583, 3), 0.00558);
}

TEST(Unites, ANumberAndItsUnitHoldTogether) {
    EXPECT_EQ(gfx::avec_unite("12\u202F500", "N"), "12\u202F500\u202FN");
    EXPECT_EQ(gfx::fixe(2.5, 1) + gfx::unite("mm"), "2,5\u202Fmm");
    // Without a unit there is no space either, so a bare number gets no trailing blank.
    EXPECT_EQ(gfx::unite(""), "");
}

// Both the typographic minus and an ordinary space between thousands are accepted. Text that
// overflows a double, or spells nan or inf, is refused, so a successful read gives a finite
// number.
TEST(LireNombre, ReadsWhatAUserTypesInEitherTypography) {
    const struct {
        const char* texte;
        bool lu;
        double v;
    } cas[] = {{"2,5", true, 2.5},     {"2.5", true, 2.5},       {"12\u202F500", true, 12500}, {"12 500", true, 12500},
               {"\u22123", true, -3}, {"-0,75", true, -0.75},   {",5", true, 0.5},             {"", false, 0},
               {"-", false, 0},        {"2,5,1", false, 0},      {"abc", false, 0},             {"1e999", false, 0},
               {"nan", false, 0},      {"inf", false, 0}};
    for (const auto& c : cas) {
        // No case expects -99, so a read that reports success without writing its result fails.
        double v = -99;
        EXPECT_EQ(gfx::lire_nombre(c.texte, v), c.lu) << c.texte;
        if (c.lu) {
            EXPECT_EQ(v, c.v) << c.texte;
        }
    }
}

}  // namespace

// The browser's standard library has no floating-point to_chars: the
// program's own shortest form must give the very same digits, or the web
// page would write other numbers than the desktop.
TEST(Decimales, ThePrintfWayGivesTheStandardShortestDigits) {
    // The ends of the range are here: 5e-324 is the smallest positive double, and 1.797…e308 the
    // largest.
    std::vector<double> valeurs = {1.0, 2.5e-5, 12500.0, 0.1, 0.3, 2.675, 62.5, 1.0 / 3.0, 1e100, 5e-324,
                                   1.7976931348623157e308, 9.999999999999999e22, 123456789012345678.0};
    // The seed is fixed so that a failing value comes back on the next run.
    std::mt19937_64 aleas(1);
    for (int i = 0; i < 20000; ++i) {
        double v;
        const std::uint64_t bits = aleas();
        // Random bits spread the values over every exponent, which a uniform draw would not;
        // infinities and NaNs are filtered out below.
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v) && v != 0) valeurs.push_back(v);
        // An integer below 100000 scaled by 2^-40 to 2^19 adds values of everyday size, many with
        // short decimal forms.
        valeurs.push_back(std::ldexp(double(aleas() % 100000), int(aleas() % 60) - 40));
    }
    for (double v : valeurs) {
        if (v == 0) continue;
        char buf[64];
        // The reference is taken from the magnitude while the tested function receives the signed
        // value, so it must return digits without a minus. to_chars writes no terminating null,
        // hence the string built up to r.ptr.
        const auto r = std::to_chars(buf, buf + sizeof buf, std::abs(v), std::chars_format::scientific);
        ASSERT_EQ(gfx::detail::scientifique_court(v), std::string(buf, r.ptr)) << v;
    }
}
