// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's faces, through fontconfig.
#include <SDL.h>
#include <fontconfig/fontconfig.h>

#include "core/langue.h"
#include "gfx/polices.h"
#include "gfx/resource_error.h"

namespace gfx {
namespace {

// Asks fontconfig for Lato, the face the package depends on and whose
// widths the labels and titles are laid out for; where it is missing, for
// "segoeui" (a humanist face of about the same widths), then for the generic
// sans-serif face.
std::string find_face(bool bold, bool* is_bold) {
    struct Choix {
        const char* pattern;
        const char* families[2];  // accepted answers; none: whatever fontconfig gives
    };
    const Choix choix[] = {
        {"Lato", {"lato", nullptr}},
        {"segoeui", {"segoe ui", "segoeui"}},
        {"sans-serif", {nullptr, nullptr}},
    };
    for (const Choix& c : choix) {
        const std::string name = std::string(c.pattern) + (bold ? ":bold" : "");
        FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        if (!pat) continue;
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* match = FcFontMatch(nullptr, pat, &res);
        FcPatternDestroy(pat);
        if (!match) continue;
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetString(match, FC_FAMILY, 0, &family);
        FcPatternGetString(match, FC_FILE, 0, &file);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        const std::string fam = family ? reinterpret_cast<const char*>(family) : "";
        const std::string path = file ? reinterpret_cast<const char*>(file) : "";
        FcPatternDestroy(match);
        // fontconfig always answers with something: a named family only counts
        // when it really is the one asked for.
        bool family_ok = c.families[0] == nullptr;
        for (const char* f : c.families)
            if (f && SDL_strcasecmp(fam.c_str(), f) == 0) family_ok = true;
        if (family_ok && !path.empty()) {
            *is_bold = weight >= FC_WEIGHT_BOLD;
            return path;
        }
    }
    return "";
}

}  // namespace

Faces trouver_faces() {
    FcInit();
    Faces f;
    bool regulier_gras = false, gras_gras = false;
    f.fichiers[0] = find_face(false, &regulier_gras);
    f.fichiers[1] = find_face(true, &gras_gras);
    if (f.fichiers[0].empty())
        throw ResourceError(core::tr("Police introuvable : aucune police sans empattement (fontconfig)."));
    f.gras_synthetique = !gras_gras;
    return f;
}

void oublier_faces() { FcFini(); }

}  // namespace gfx
