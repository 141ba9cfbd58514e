// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number writing as shown on screen: exact halves go to the even neighbour
// (the decimal value of the binary number decides), and zero is never "-0".
#include <string>

namespace gfx {

// Fixed notation with k decimals: fixe(2500.0, 0) == "2500", fixe(13.5, 0) == "14".
std::string fixe(double v, int k);

// n significant digits, general notation: fixed when the decimal exponent lies
// in [-4, n), scientific otherwise ("4.167e+06"); trailing zeros and point removed.
std::string generale(double v, int n);

// As generale, its power of ten written as a class reads it: "7.6·10⁻⁵",
// "1.067·10⁹" (superscript digits, no "e-05").
std::string puissance(double v, int n);
// n significant digits, always in fixed notation while v ≥ 10⁻⁴ in size:
// significatifs(0.005583, 3) == "0.00558", significatifs(1158.3, 3) == "1160",
// significatifs(2.5, 3) == "2.5"; smaller, as puissance ("3.24·10⁻⁵").
std::string significatifs(double v, int n);
// v rounded to n significant digits: the value significatifs writes.
double arrondi_significatif(double v, int n);
// v rounded to k decimals (half to even on the exact binary value).
double arrondi(double v, int k);

}  // namespace gfx
