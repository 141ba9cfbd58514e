// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/langue.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

// gettext's own counter: raised, it forgets the texts it looked up, after
// LANGUAGE changed (a test asks for several languages in one run).
extern "C" int _nl_msg_cat_cntr;

namespace core {
namespace {

constexpr const char* DOMAINE = "poutrix";
Langue g_langue = Langue::Francais;

// The first of these that is set, as gettext reads them.
const char* demande() {
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* s = std::getenv(v); s && *s) return s;
    return nullptr;
}

}  // namespace

Langue init_langue(const std::string& dossier) {
    if (!std::setlocale(LC_MESSAGES, "")) {
        // The locale asked for is not installed: gettext still follows its
        // language through LANGUAGE, which glibc reads once the locale is
        // not plain C.
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        const char* l = demande();
        const char* langage = std::getenv("LANGUAGE");
        if ((!langage || !*langage) && l && std::strcmp(l, "C") != 0 && std::strcmp(l, "POSIX") != 0) {
            std::string code(l);
            code = code.substr(0, code.find_first_of(".@"));
            setenv("LANGUAGE", code.c_str(), 1);
        }
    }
    ++_nl_msg_cat_cntr;
    bindtextdomain(DOMAINE, dossier.c_str());
    bind_textdomain_codeset(DOMAINE, "UTF-8");
    // The catalogue says which language it is.
    g_langue = std::strcmp(dgettext(DOMAINE, "fr"), "en") == 0 ? Langue::Anglais : Langue::Francais;
    return g_langue;
}

Langue langue() { return g_langue; }

const char* tr(const char* francais) {
    // gettext answers "" with its catalogue's header.
    return *francais ? dgettext(DOMAINE, francais) : francais;
}

std::string trf(const char* modele, std::initializer_list<std::string_view> valeurs) {
    return remplir(tr(modele), valeurs);
}

}  // namespace core
