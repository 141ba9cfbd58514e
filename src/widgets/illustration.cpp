#include "widgets/illustration.h"

#include "core/config.h"
#include "gfx/png.h"

namespace widgets {

gfx::Image load_illustration(const std::string& file, bool scaled) {
    gfx::Image img = gfx::load_png(core::resource_path("./Logo_illustrations/" + file));
    if (!scaled) return img;
    const double up = core::u();
    return gfx::smooth_scale(img, int(img.width() * up), int(img.height() * up));
}

}  // namespace widgets
