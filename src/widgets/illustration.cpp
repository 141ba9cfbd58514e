// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/illustration.h"

#include <map>
#include <tuple>

#include "core/config.h"
#include "core/langue.h"
#include "gfx/png.h"

namespace widgets {

namespace {
// Every scene's menu shows the same four pictures, and a scene built again
// (a new window size, tests, the fuzzer) asks for its own once more: each
// picture is decoded once and kept, and scaled once per unit, then copied,
// which costs a memcpy instead of a decode and a smooth shrink.
using Cle = std::tuple<std::string, bool, double>;
std::map<Cle, gfx::Image>& cache() {
    static std::map<Cle, gfx::Image> c;
    return c;
}
std::map<std::string, gfx::Image>& originaux() {
    static std::map<std::string, gfx::Image> o;
    return o;
}

gfx::Image charger(const std::string& path, bool scaled) {
    auto it = originaux().find(path);
    if (it == originaux().end()) it = originaux().emplace(path, gfx::load_png(path)).first;
    const gfx::Image& img = it->second;
    if (!scaled) return img;
    const double up = core::u();
    try {
        return gfx::smooth_scale(img, int(img.width() * up), int(img.height() * up));
    } catch (const std::bad_alloc&) {
        throw gfx::ResourceError(core::trf("Mémoire insuffisante pour l'image : {}", {path}));
    }
}
}  // namespace

gfx::Image load_illustration(const std::string& file, bool scaled) {
    return load_picture(core::resource_path("./Logo_illustrations/" + file), scaled);
}

gfx::Image load_illustration_seule(const std::string& file) {
    return charger(core::resource_path("./Logo_illustrations/" + file), true);
}

gfx::Image load_picture(const std::string& path, bool scaled) {
    const Cle cle{path, scaled, scaled ? core::u() : 1.0};
    auto it = cache().find(cle);
    if (it == cache().end()) it = cache().emplace(cle, charger(path, scaled)).first;
    return it->second;
}

void drop_picture_cache() { cache().clear(); }

void drop_originals() { originaux().clear(); }

}  // namespace widgets
