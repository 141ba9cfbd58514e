// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace gfx {
namespace {

Typographie g_typographie = Typographie::Francaise;

// A finite double as the shortest decimal that reads back to it: its digits
// (no leading zero, "0" for zero) and the power of ten of the first one.
struct Decimal {
    bool negatif = false;
    std::string chiffres = "0";
    int exposant = 0;  // value = 0.d1d2d3… × 10^(exposant + 1)
};

// |v| as "d.ddde±x" with the fewest digits that read back to it.
std::string scientifique(double v) {
#if defined(__cpp_lib_to_chars)
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::abs(v), std::chars_format::scientific);
    return std::string(buf, r.ptr);
#else
    return detail::scientifique_court(v);
#endif
}

Decimal decimal(double v) {
    Decimal d;
    if (v == 0 || !std::isfinite(v)) return d;
    const std::string s = scientifique(v);
    const std::size_t e = s.find('e');
    d.negatif = v < 0;
    d.chiffres.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.chiffres += s[i];
    d.exposant = std::atoi(s.c_str() + e + 1);
    return d;
}

// Rounds d to keep the digits down to the power of ten `rang` (0: units,
// -2: hundredths), a half away from zero; zero when nothing is left.
Decimal arrondir(Decimal d, int rang) {
    if (d.chiffres == "0") return d;
    const int garder = d.exposant - rang + 1;  // how many of its digits stay
    if (garder < 0) return Decimal{};
    if (garder >= int(d.chiffres.size())) return d;
    const bool monte = d.chiffres[std::size_t(garder)] >= '5';
    std::string c = d.chiffres.substr(0, std::size_t(garder));
    if (monte) {
        int i = int(c.size()) - 1;
        while (i >= 0 && c[std::size_t(i)] == '9') c[std::size_t(i--)] = '0';
        if (i < 0) {
            c.insert(c.begin(), '1');
            ++d.exposant;
        } else {
            ++c[std::size_t(i)];
        }
    }
    c.erase(c.find_last_not_of('0') + 1);
    if (c.empty()) return Decimal{};
    d.chiffres = c;
    return d;
}

// Thousands in groups of three from five digits on.
std::string grouper(const std::string& entiers) {
    if (entiers.size() < 5) return entiers;
    std::string r;
    for (std::size_t i = 0; i < entiers.size(); ++i) {
        if (i > 0 && (entiers.size() - i) % 3 == 0) r += ESPACE_FINE;
        r += entiers[i];
    }
    return r;
}

// d in fixed notation with k decimals (k ≥ 0), in the typography in force.
std::string en_fixe(const Decimal& d, int k) {
    std::string entiers, decimales;
    const int n = int(d.chiffres.size());
    for (int p = std::max(d.exposant, 0); p >= 0; --p) {
        const int i = d.exposant - p;
        entiers += d.chiffres != "0" && i >= 0 && i < n ? d.chiffres[std::size_t(i)] : '0';
    }
    for (int p = -1; p >= -k; --p) {
        const int i = d.exposant - p;
        decimales += d.chiffres != "0" && i >= 0 && i < n ? d.chiffres[std::size_t(i)] : '0';
    }
    const bool zero = entiers.find_first_not_of('0') == std::string::npos &&
                      decimales.find_first_not_of('0') == std::string::npos;
    std::string s = d.negatif && !zero ? "-" : "";
    s += grouper(entiers);
    if (k > 0) s += (g_typographie == Typographie::Francaise ? "," : ".") + decimales;
    return s;
}

std::string sans_zeros_finaux(std::string s) {
    const std::size_t sep = s.find_first_of(",.");
    if (sep == std::string::npos) return s;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == ',' || s.back() == '.') s.pop_back();
    return s;
}

// d (already rounded) as "m × 10ⁿ", m with at most n digits.
std::string en_puissance(const Decimal& d) {
    Decimal mantisse = d;
    mantisse.exposant = 0;
    std::string texte = sans_zeros_finaux(en_fixe(mantisse, int(d.chiffres.size()) - 1)) + " × 10";
    static const char* const EXPOSANTS[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    if (d.exposant < 0) texte += "⁻";
    for (const char c : std::to_string(std::abs(d.exposant))) texte += EXPOSANTS[c - '0'];
    return texte;
}

double valeur(const Decimal& d) {
    if (d.chiffres == "0") return 0;
    const std::string s = (d.negatif ? "-0." : "0.") + d.chiffres + "e" + std::to_string(d.exposant + 1);
    return std::strtod(s.c_str(), nullptr);
}

}  // namespace

namespace detail {

std::string scientifique_court(double v) {
    // The digits printf writes, one more at a time until they read back to
    // the value: at most 17 significant digits are ever needed.
    char buf[64];
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, std::abs(v));
        if (std::strtod(buf, nullptr) == std::abs(v)) break;
    }
    // printf's exponent has two digits at least ("e+05"); the shortest form has no padding.
    std::string s = buf;
    const std::size_t e = s.find('e');
    const int exposant = std::atoi(s.c_str() + e + 1);
    return s.substr(0, e) + "e" + (exposant < 0 ? "-" : "+") + (std::abs(exposant) < 10 ? "0" : "") +
           std::to_string(std::abs(exposant));
}

}  // namespace detail

void choisir_typographie(Typographie t) { g_typographie = t; }
Typographie typographie() { return g_typographie; }

std::string fixe(double v, int k) { return en_fixe(arrondir(decimal(v), -k), std::max(k, 0)); }

double arrondi(double v, int k) { return valeur(arrondir(decimal(v), -k)); }

double arrondi_significatif(double v, int n) {
    const Decimal d = decimal(v);
    return valeur(arrondir(d, d.exposant - n + 1));
}

namespace {
// v to n significant digits: fixed from 10⁻⁴ up, and below 10ⁿ unless
// `fixe_au_dessus`; else as a power of ten.
std::string significatif(double v, int n, bool fixe_au_dessus) {
    Decimal d = decimal(v);
    d = arrondir(d, d.exposant - n + 1);
    if (d.chiffres == "0") return "0";
    if (d.exposant < -4 || (!fixe_au_dessus && d.exposant >= n)) return en_puissance(d);
    return sans_zeros_finaux(en_fixe(d, std::max(0, n - 1 - d.exposant)));
}
}  // namespace

std::string generale(double v, int n) { return significatif(v, n, false); }

std::string significatifs(double v, int n) { return significatif(v, n, true); }

std::string avec_unite(const std::string& nombre, const std::string& unite) {
    return unite.empty() ? nombre : nombre + ESPACE_FINE + unite;
}

bool lire_nombre(const std::string& texte, double& v) {
    std::string t;
    for (std::size_t i = 0; i < texte.size();) {
        const std::string_view reste(texte.data() + i, texte.size() - i);
        if (reste.rfind("\u202F", 0) == 0 || reste.rfind("\u00A0", 0) == 0) {
            i += reste[0] == '\xE2' ? 3 : 2;
            continue;
        }
        if (reste.rfind("\u2212", 0) == 0) {  // the typographic minus
            t += '-';
            i += 3;
            continue;
        }
        const char c = texte[i++];
        if (c == ' ') continue;
        t += c == ',' ? '.' : c;
    }
    if (t.empty() || t.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
    char* fin = nullptr;
    const double x = std::strtod(t.c_str(), &fin);
    if (fin != t.c_str() + t.size() || !std::isfinite(x)) return false;
    v = x;
    return true;
}

}  // namespace gfx
