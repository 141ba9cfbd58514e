// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/langue.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace core {
namespace {

// A compiled catalogue (msgfmt's .mo): its bytes, and its texts by their
// French, both pointing into those bytes. Read by the program itself, the
// same on every system (the browser's included): no C library's gettext,
// no installed locale needed.
struct Catalogue {
    std::vector<char> octets;
    std::unordered_map<std::string_view, const char*> textes;
};

// Every catalogue read stays until the program ends: a text handed out by
// tr() stays valid after the language changes (tests ask for several).
std::vector<std::unique_ptr<Catalogue>>& lus() {
    static std::vector<std::unique_ptr<Catalogue>> l;
    return l;
}
const Catalogue* g_catalogue = nullptr;
Langue g_langue = Langue::Francais;

// A .mo file's texts; nullptr when the file is missing or is not a whole
// catalogue (then nothing of it is used).
std::unique_ptr<Catalogue> lire_catalogue(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    if (!in) return nullptr;
    auto c = std::make_unique<Catalogue>();
    c->octets.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::vector<char>& o = c->octets;
    if (o.size() < 20) return nullptr;
    bool inverse = false;
    const auto mot = [&](std::size_t at, std::uint32_t* v) {
        if (at > o.size() || o.size() - at < 4) return false;
        std::uint32_t x;
        std::memcpy(&x, o.data() + at, 4);
        *v = inverse ? __builtin_bswap32(x) : x;
        return true;
    };
    std::uint32_t magique = 0, n = 0, originaux = 0, traductions = 0;
    mot(0, &magique);
    if (magique != 0x950412de) {
        inverse = true;
        mot(0, &magique);
        if (magique != 0x950412de) return nullptr;
    }
    if (!mot(8, &n) || !mot(12, &originaux) || !mot(16, &traductions)) return nullptr;
    // A text: length and offset, inside the file and followed by its NUL.
    const auto texte = [&](std::uint32_t table, std::uint32_t i, std::string_view* t) {
        std::uint32_t longueur = 0, debut = 0;
        const std::size_t at = std::size_t(table) + std::size_t(i) * 8;
        if (!mot(at, &longueur) || !mot(at + 4, &debut)) return false;
        if (debut >= o.size() || o.size() - debut <= longueur || o[debut + longueur] != '\0') return false;
        *t = std::string_view(o.data() + debut, longueur);
        return true;
    };
    if (n > o.size() / 16) return nullptr;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::string_view francais, traduit;
        if (!texte(originaux, i, &francais) || !texte(traductions, i, &traduit)) return nullptr;
        // The header ("" → its metadata) and texts with plural forms are not
        // the program's: "" stays "".
        if (!francais.empty() && francais.find('\0') == std::string_view::npos && !traduit.empty())
            c->textes.emplace(francais, traduit.data());
    }
    return c;
}

// The languages asked for, as gettext reads the environment: LANGUAGE (a
// list), unless the locale is plain C; then LC_ALL, LC_MESSAGES or LANG.
std::vector<std::string> demandees() {
    std::string locale;
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* s = std::getenv(v); s && *s) {
            locale = s;
            break;
        }
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return {};
    std::vector<std::string> l;
    if (const char* langage = std::getenv("LANGUAGE"); langage && *langage) {
        const std::string liste = langage;
        for (std::size_t debut = 0; debut <= liste.size();) {
            const std::size_t fin = std::min(liste.find(':', debut), liste.size());
            if (fin > debut) l.push_back(liste.substr(debut, fin - debut));
            debut = fin + 1;
        }
    }
    l.push_back(locale);
    return l;
}

}  // namespace

Langue init_langue(const std::string& dossier) {
    g_catalogue = nullptr;
    g_langue = Langue::Francais;
    for (const std::string& demande : demandees()) {
        // "en_GB.UTF-8@euro": en_GB, then en.
        const std::string code = demande.substr(0, demande.find_first_of(".@"));
        if (code.rfind("fr", 0) == 0 && (code.size() == 2 || code[2] == '_')) return g_langue;  // the texts' own
        for (const std::string& essai : {code, code.substr(0, code.find('_'))}) {
            if (essai.empty() || essai.find('/') != std::string::npos || essai.find("..") != std::string::npos)
                continue;
            std::unique_ptr<Catalogue> c = lire_catalogue(dossier + "/" + essai + "/LC_MESSAGES/poutrix.mo");
            if (!c) continue;
            g_catalogue = lus().emplace_back(std::move(c)).get();
            // The catalogue says which language it is.
            g_langue = std::strcmp(tr("fr"), "en") == 0 ? Langue::Anglais : Langue::Francais;
            return g_langue;
        }
    }
    return g_langue;
}

Langue langue() { return g_langue; }

const char* tr(const char* francais) {
    if (!g_catalogue || !*francais) return francais;
    const auto it = g_catalogue->textes.find(francais);
    return it == g_catalogue->textes.end() ? francais : it->second;
}

std::string trf(const char* modele, std::initializer_list<std::string_view> valeurs) {
    return remplir(tr(modele), valeurs);
}

}  // namespace core
