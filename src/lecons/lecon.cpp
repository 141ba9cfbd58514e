// SPDX-License-Identifier: GPL-3.0-or-later
#include "lecons/lecon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <toml++/toml.h>

#include "core/langue.h"

namespace lecons {

namespace {

// The messages of one file's reading, in the language `traduire` gives
// (French without it).
struct Messages {
    // Held by reference, so a Messages must not outlive the file name it was built with; lire
    // keeps one on its stack for a single call.
    const std::string& fichier;
    Traduire traduire;

    const char* tr(const char* francais) const { return traduire ? traduire(francais) : francais; }
    // "lecon.poutrix, ligne 7 : <quoi>", or without the line for the whole file.
    [[noreturn]] void erreur(int ligne, const char* modele,
                             std::initializer_list<std::string_view> valeurs = {}) const {
        // The message is translated and filled on its own first, then set as one value into the
        // template that gives the place. A line of 0 skips that template and names the file alone.
        const std::string quoi = core::remplir(tr(modele), valeurs);
        throw ErreurLecon(ligne > 0 ? core::remplir(tr("{}, ligne {} : {}"), {fichier, std::to_string(ligne), quoi})
                                    : fichier + tr(" : ") + quoi,
                          ligne);
    }
};

// The line where toml++ found the node, in the form erreur takes.
int ligne_de(const toml::node& n) { return int(n.source().begin.line); }

// Whether the text is UTF-8 with no control byte but tabs and line ends: a
// binary file, or one cut inside a character, is not read as a lesson.
bool texte_lisible(const std::string& t) {
    // Each turn starts on the first byte of a character: ASCII moves on by one, a longer sequence
    // by its whole length.
    for (std::size_t i = 0; i < t.size();) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow. For "é", C3 A9, C3 & E0 is C0,
        // so n is 1 and A9 must match 10xxxxxx. A stray continuation byte matches no pattern and
        // gives -1.
        const int n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (n < 0) return false;
        // The bound is tested before the byte is read, so a character cut by the end of the text
        // returns false and nothing is read past it.
        for (int k = 1; k <= n; ++k)
            if (i + std::size_t(k) >= t.size() || (static_cast<unsigned char>(t[i + std::size_t(k)]) & 0xC0) != 0x80)
                return false;
        i += std::size_t(n) + 1;
    }
    return true;
}

// An optional key that is absent gives "", the same result as a key written with an empty text. An
// absent required key is reported at its table's line, having none of its own.
std::string texte(const toml::table& t, const char* cle, const Messages& m, bool requis) {
    const toml::node* n = t.get(cle);
    if (!n) {
        if (requis) m.erreur(ligne_de(t), N_("il manque « {} »"), {cle});
        return "";
    }
    // The type is checked even for an optional key: a caption written as a number is refused, not
    // ignored.
    if (!n->is_string()) m.erreur(ligne_de(*n), N_("« {} » doit être un texte entre guillemets"), {cle});
    return n->as_string()->get();
}

}  // namespace

Lecon lire(const std::string& contenu, const std::string& fichier,
           const std::function<bool(const std::string&)>& scene_connue, Traduire traduire) {
    const Messages m{fichier, traduire};
    // The size comes first, so the byte scan and the parse run only on texts of at most TAILLE_MAX
    // bytes.
    if (contenu.size() > TAILLE_MAX) m.erreur(0, N_("fichier trop grand pour une leçon (plus de 1 Mo)"));
    if (!texte_lisible(contenu)) m.erreur(0, N_("ce n'est pas un texte de leçon (fichier binaire ou tronqué)"));
    toml::table racine;
    try {
        racine = toml::parse(contenu, fichier);
    } catch (const toml::parse_error& e) {
        // toml++ explains in English only: the place and a hint say enough in any language.
        m.erreur(int(e.source().begin.line),
                 N_("texte mal formé à la colonne {} (guillemet, crochet ou signe = manquant ?)"),
                 {std::to_string(e.source().begin.column)});
    }
    // The format is settled before any other key is read, so that a file from a later format is
    // reported as such and not as a lesson with a missing or odd key.
    const toml::node* format = racine.get("format");
    if (!format) m.erreur(0, N_("il manque « format » : ce n'est pas une leçon de Poutrix"));
    if (!format->is_integer()) m.erreur(ligne_de(*format), N_("« format » doit être un nombre entier"));
    const std::int64_t version = format->as_integer()->get();
    // With VERSION_FORMAT at 1, a 2 stops here as too recent, while 0 or a negative number goes on
    // to the next test and is called unknown.
    if (version > VERSION_FORMAT)
        m.erreur(ligne_de(*format), N_("leçon écrite par une version plus récente de Poutrix (format {})"),
                 {std::to_string(version)});
    if (version < 1) m.erreur(ligne_de(*format), N_("format {} inconnu"), {std::to_string(version)});
    Lecon l;
    l.titre = texte(racine, "titre", m, true);
    // A lesson with a title and no view is valid and comes back with vues empty.
    const toml::node* vues = racine.get("vue");
    if (!vues) return l;
    // A single-bracket [vue] makes a table and is refused here. Past this test each element is
    // known to be a table, which the unchecked as_table() below relies on.
    if (!vues->is_array_of_tables()) m.erreur(ligne_de(*vues), N_("les vues s'écrivent [[vue]]"));
    for (const toml::node& n : *vues->as_array()) {
        const toml::table& t = *n.as_table();
        Vue v;
        v.scene = texte(t, "scene", m, true);
        // An empty scene_connue accepts any scene name. The scene key exists by now, since texte
        // has just required it, so its node can be dereferenced for the line.
        if (scene_connue && !scene_connue(v.scene))
            m.erreur(ligne_de(*t.get("scene")), N_("scène inconnue « {} »"), {v.scene});
        v.legende = texte(t, "legende", m, false);
        if (const toml::node* r = t.get("reglages")) {
            if (!r->is_table()) m.erreur(ligne_de(*r), N_("les réglages s'écrivent [vue.reglages]"));
            // In the file's order, which toml++'s table does not keep.
            std::vector<std::pair<std::pair<int, int>, const toml::key*>> ordre;
            // The pointers lead to keys inside racine, which nothing modifies while the view is
            // read, so they stay valid through the sort and the loop after it.
            for (const auto& [cle, valeur] : *r->as_table())
                ordre.push_back({{int(cle.source().begin.line), int(cle.source().begin.column)}, &cle});
            // Line first, then column: the column decides between settings written on one line, as
            // in reglages = { "b" = 1, "a" = 2 }, where b must stay ahead of a.
            std::stable_sort(ordre.begin(), ordre.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [place, pcle] : ordre) {
                const toml::key& cle = *pcle;
                const toml::node& valeur = *r->as_table()->get(cle.str());
                const std::string nom(cle.str());
                if (const auto* x = valeur.as_floating_point()) {
                    // TOML has literals for inf and nan, so a well-formed file can still hold a
                    // number no control can take.
                    if (!std::isfinite(x->get()))
                        m.erreur(ligne_de(valeur), N_("« {} » n'est pas un nombre fini"), {nom});
                    v.reglages.push_back({nom, x->get()});
                } else if (const auto* i = valeur.as_integer()) {
                    // Whole numbers become doubles: 2000 and 2000.0 in the file give the same
                    // Valeur.
                    v.reglages.push_back({nom, double(i->get())});
                } else if (const auto* b = valeur.as_boolean()) {
                    v.reglages.push_back({nom, b->get()});
                } else if (const auto* s = valeur.as_string()) {
                    v.reglages.push_back({nom, s->get()});
                } else {
                    // Dates, arrays and nested tables end here.
                    m.erreur(ligne_de(valeur), N_("« {} » doit être un nombre, true/false ou un texte"), {nom});
                }
            }
        }
        l.vues.push_back(std::move(v));
    }
    return l;
}

namespace {
// A text in TOML's basic quotes: backslash, quote and control characters
// escaped, the rest (UTF-8 included) as it is.
std::string entre_guillemets(const std::string& s) {
    // The loop goes byte by byte, yet the escaped characters are all ASCII, and the bytes of a
    // longer UTF-8 character are all 0x80 or above, so none is split.
    std::string t = "\"";
    for (const char c : s) {
        switch (c) {
            case '"': t += "\\\""; break;
            case '\\': t += "\\\\"; break;
            case '\n': t += "\\n"; break;
            case '\t': t += "\\t"; break;
            case '\r': t += "\\r"; break;
            default:
                // The cast matters where char is signed: the C3 of "é" would be negative there,
                // pass for a control byte and be escaped.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    char u[8];
                    std::snprintf(u, sizeof u, "\\u%04X", static_cast<unsigned char>(c));
                    t += u;
                } else {
                    t += c;
                }
        }
    }
    return t + "\"";
}
// Whole values come out without a point, 2000.0 as 2000, and lire turns the integer back into the
// same double. The 1e15 bound keeps the cast within long long.
std::string nombre(double x) {
    if (std::floor(x) == x && std::abs(x) < 1e15) return std::to_string(static_cast<long long>(x));
    std::ostringstream o;
    // Seventeen significant digits are enough for any finite double to be read back exactly.
    o.precision(17);
    o << x;
    std::string t = o.str();
    // A whole number of 1e15 or more can print as bare digits; ".0" keeps it a TOML float.
    if (t.find_first_of(".eE") == std::string::npos) t += ".0";
    return t;
}
}  // namespace

std::string ecrire(const Lecon& l) {
    // The current format number is written whatever file the lesson came from.
    std::string t = "format = " + std::to_string(VERSION_FORMAT) + "\n";
    t += "titre = " + entre_guillemets(l.titre) + "\n";
    for (const Vue& v : l.vues) {
        // The scene and the caption must come before [vue.reglages]: a key after that header would
        // belong to the settings.
        t += "\n[[vue]]\nscene = " + entre_guillemets(v.scene) + "\n";
        // An empty caption is left out, since texte gives "" for the absent key.
        if (!v.legende.empty()) t += "legende = " + entre_guillemets(v.legende) + "\n";
        if (v.reglages.empty()) continue;
        t += "[vue.reglages]\n";
        // Settings are written in the vector's order, which lire restores from their places in the
        // file.
        for (const auto& [nom, valeur] : v.reglages) {
            // Names are quoted because TOML's bare keys allow neither spaces nor accents, as in
            // "Longueur poutre".
            t += entre_guillemets(nom) + " = ";
            if (const double* x = std::get_if<double>(&valeur))
                t += nombre(*x);
            else if (const bool* b = std::get_if<bool>(&valeur))
                t += *b ? "true" : "false";
            else
                t += entre_guillemets(std::get<std::string>(valeur));
            t += "\n";
        }
    }
    return t;
}

}  // namespace lecons
