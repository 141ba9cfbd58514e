// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number writing as shown on screen, as a teacher writes it on the board:
// halves rounded away from zero on the decimal value one reads (62,5 → 63;
// 2,675 → 2,68), zero never "-0", powers of ten written "7,6 × 10⁻⁵" (never
// "e-05"). French typography by default: a decimal comma, a narrow no-break
// space between groups of three digits from five digits on (12 500, but
// 2500) and between a number and its unit; English writes a decimal point.
// NaN and infinities are refused upstream: the results the scenes show are
// finite by construction.
#include <string>

namespace gfx {

enum class Typographie { Francaise, Anglaise };
// The typography every function below writes in (French at start).
void choisir_typographie(Typographie t);
Typographie typographie();

// U+202F, the narrow no-break space: between digit groups and before a unit.
inline constexpr const char* ESPACE_FINE = "\u202F";

// Fixed notation with k decimals: fixe(2500.0, 0) == "2500", fixe(13.5, 0) == "14",
// fixe(12500.0, 0) == "12 500", fixe(2.675, 2) == "2,68".
std::string fixe(double v, int k);

// n significant digits: fixed while the decimal exponent lies in [-4, n),
// else as a power of ten ("4,167 × 10⁶"); trailing zeros and separator removed.
std::string generale(double v, int n);
// n significant digits, always in fixed notation while v ≥ 10⁻⁴ in size:
// significatifs(0.005583, 3) == "0,00558", significatifs(1158.3, 3) == "1160",
// significatifs(2.5, 3) == "2,5"; smaller, as a power of ten ("3,24 × 10⁻⁵").
std::string significatifs(double v, int n);
// v rounded to n significant digits: the value significatifs writes.
double arrondi_significatif(double v, int n);
// v rounded to k decimals: the value fixe writes.
double arrondi(double v, int k);

// A written number and its unit, held together: "12 500 N", "2,98 mm".
std::string avec_unite(const std::string& nombre, const std::string& unite);
// What follows a written number before its unit: the narrow no-break space
// and the unit (" mm"), nothing for no unit.
inline std::string unite(const std::string& u) { return u.empty() ? u : ESPACE_FINE + u; }

// A number typed by a user: "2,5", "2.5", "12 500", "−3" (a typographic
// minus too); false when the text is no finite number.
bool lire_nombre(const std::string& texte, double& valeur);

namespace detail {
// |v| as "d.ddde±xx", with the fewest digits that read back to v, through
// printf: where the standard library has no floating-point to_chars (the
// browser's), which gives the same text where it has one.
std::string scientifique_court(double v);
}  // namespace detail

}  // namespace gfx
