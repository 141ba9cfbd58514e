// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gfx {
namespace {

// "-0", "-0.00", "-0e+00"… are zero with a sign bit: write them unsigned.
std::string drop_negative_zero(std::string s) {
    if (s.size() > 1 && s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
    return s;
}

}  // namespace

std::string fixe(double v, int k) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", k, v);
    return drop_negative_zero(buf);
}

std::string generale(double v, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", n, v);
    return drop_negative_zero(buf);
}

std::string puissance(double v, int n) {
    const std::string g = generale(v, n);
    const std::size_t e = g.find('e');
    if (e == std::string::npos) return g;
    static const char* const EXPOSANTS[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string texte = g.substr(0, e) + "·10";
    if (g[e + 1] == '-') texte += "⁻";
    // The exponent's digits without their leading zeros: "e-05" is ⁻⁵.
    const std::size_t chiffres = g.find_first_not_of("+-0", e + 1);
    for (std::size_t i = chiffres; i < g.size(); ++i) texte += EXPOSANTS[g[i] - '0'];
    return texte;
}

double arrondi_significatif(double v, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", n - 1, v);
    return std::strtod(buf, nullptr);
}

std::string significatifs(double v, int n) {
    if (v == 0 || !std::isfinite(v)) return generale(v, n);
    const double r = arrondi_significatif(v, n);
    const int e = int(std::floor(std::log10(std::abs(r)) + 1e-12));
    if (e < -4) return puissance(v, n);
    std::string s = fixe(r, std::max(0, n - 1 - e));
    // Trailing zeros after the point say nothing more: "2.5", not "2.50".
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    return drop_negative_zero(s);
}

double arrondi(double v, int k) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", k, v);
    return std::strtod(buf, nullptr);
}

}  // namespace gfx
