// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control's name in a small box under it, for controls that show only a
// picture: once the pointer has rested on the control for DELAI ms, or at
// once while the keyboard's focus is on it.
//
//   pointer                  | shows
//   off every control        | nothing (or the focused control's name)
//   entered a control at t   | its name from t + DELAI, while it stays on it
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/image.h"
#include "gfx/text.h"

namespace widgets {

class Bulle {
public:
    static constexpr std::uint32_t DELAI = 600;  // ms

    // Where the pointer (x, y) stands among the controls, at `ticks`.
    void suivre(const std::vector<gfx::Rect>& controles, int x, int y, std::uint32_t ticks);
    // The control whose name shows at `ticks`: the focused one (`focus`, or
    // -1), else the one rested on long enough; -1 when none.
    int montree(std::uint32_t ticks, int focus) const;
    // Whether time alone will show a name not shown at the last frame.
    bool attend(std::uint32_t ticks, int focus, int dessinee) const { return montree(ticks, focus) != dessinee; }

    // The box of a name under its control, or over it where the window ends
    // first, kept within `fenetre`.
    static gfx::Rect boite(const gfx::Rect& controle, const std::string& nom, const gfx::Font& f, const gfx::Rect& fenetre);
    static void draw(gfx::Image& surface, const gfx::Rect& boite, const std::string& nom, const gfx::Font& f);

private:
    int survol_ = -1;
    std::uint32_t depuis_ = 0;
};

}  // namespace widgets
