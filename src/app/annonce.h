// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short note shown over the frame for two seconds, at the bottom centre:
// where a picture was saved, or why it could not be.
#include <cstdint>
#include <string>

#include "gfx/image.h"

namespace app {

class Annonce {
public:
    static constexpr std::uint32_t DUREE = 2000;  // ms

    void montrer(const std::string& texte, std::uint32_t ticks);
    bool visible(std::uint32_t ticks) const { return !texte_.empty() && ticks - debut_ < DUREE; }
    const std::string& texte() const { return texte_; }
    // Over whatever the scene drew; nothing once its time is over.
    void draw(gfx::Image& surface, std::uint32_t ticks) const;

private:
    std::string texte_;
    std::uint32_t debut_ = 0;
};

}  // namespace app
