// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application icon: a beam on two supports under a load, with its
// deformed line. From 64 px up it is one drawing on a 64-unit square, given
// once and written both as pixels and as SVG; from 16 to 48 px it is a
// simpler drawing whose edges fall on whole pixels, so that it stays sharp.
#include <string>

#include "canvas.h"

namespace illustrations {

Image icone(int n);
std::string icone_svg();

}  // namespace illustrations
