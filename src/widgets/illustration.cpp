#include "widgets/illustration.h"

#include "core/config.h"
#include "gfx/png.h"

namespace widgets {

gfx::Image load_illustration(const std::string& file, bool scaled) {
    const std::string path = core::resource_path("./Logo_illustrations/" + file);
    gfx::Image img = gfx::load_png(path);
    if (!scaled) return img;
    const double up = core::u();
    try {
        return gfx::smooth_scale(img, int(img.width() * up), int(img.height() * up));
    } catch (const std::bad_alloc&) {
        throw gfx::ResourceError("Mémoire insuffisante pour l'image : " + path);
    }
}

}  // namespace widgets
