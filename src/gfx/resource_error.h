// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>

namespace gfx {

// A file the program cannot start without (a picture, a font) is missing or
// unreadable; the message names it.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace gfx
