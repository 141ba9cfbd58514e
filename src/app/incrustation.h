// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a presentation shows of the control a remote's key just changed or
// picked: its name over its state, large, at the bottom centre of the
// screen, for a second and a half, then fading for half a second.
#include <cstdint>
#include <optional>

#include "gfx/image.h"
#include "scenes/commun/scene.h"

namespace app {

class Incrustation {
public:
    static constexpr std::uint32_t DUREE = 1500, FONDU = 500;  // ms

    void montrer(const scenes::Reglage& reglage, std::uint32_t ticks);
    void cacher() { reglage_.reset(); }
    bool visible(std::uint32_t ticks) const { return reglage_ && ticks - debut_ < DUREE + FONDU; }
    const std::optional<scenes::Reglage>& reglage() const { return reglage_; }
    // Where it stands on a surface of that size, whole.
    gfx::Rect rect(int largeur, int hauteur) const;
    // Over whatever the scene drew, its foot above `hauteur` (the surface's
    // height, or the top of the lesson's band); nothing once its time is over.
    void draw(gfx::Image& surface, std::uint32_t ticks, int hauteur) const;

private:
    std::optional<scenes::Reglage> reglage_;
    std::uint32_t debut_ = 0;
};

}  // namespace app
