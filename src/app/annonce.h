// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short note shown over the frame for two seconds, at the bottom centre:
// where a picture or a lesson was saved, or why it could not be.
#include <cstdint>
#include <string>

#include "gfx/image.h"

namespace app {

class Annonce {
public:
    static constexpr std::uint32_t DUREE = 2000;  // ms

    // For two seconds, or longer for a message to read to its end.
    void montrer(const std::string& texte, std::uint32_t ticks, std::uint32_t duree = DUREE);
    bool visible(std::uint32_t ticks) const { return !texte_.empty() && ticks - debut_ < duree_; }
    const std::string& texte() const { return texte_; }
    // Where it stands on a surface of that size.
    gfx::Rect rect(int largeur, int hauteur) const;
    // Over whatever the scene drew, its foot above `hauteur` (the surface's
    // height, or the top of the lesson's band); nothing once its time is over.
    void draw(gfx::Image& surface, std::uint32_t ticks, int hauteur) const;

private:
    std::string texte_;
    std::uint32_t debut_ = 0, duree_ = DUREE;
};

}  // namespace app
