// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lesson: a title and the views a teacher steps through in class, each a
// scene with every value that decides what it shows, and a short caption.
// Its file is TOML a person can read and write by hand:
//
//   format = 1
//   titre = "Flèche et longueur"
//
//   [[vue]]
//   scene = "consol"
//   legende = "Doubler L multiplie la flèche par 8"
//   [vue.reglages]
//   "Longueur poutre" = 2000
//   "Réactions" = true
//   "Section" = "tube rond"
//
// The controls are named as the presentation's overlay names them; which
// names a scene knows is the scene's business, not the file's.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace lecons {

inline constexpr int VERSION_FORMAT = 1;
// A lesson file larger than this is not read: no lesson comes near it.
inline constexpr std::size_t TAILLE_MAX = 1u << 20;

// A control's value: a slider's number, a toggle's state, a choice's name.
using Valeur = std::variant<double, bool, std::string>;

struct Vue {
    std::string scene, legende;
    std::vector<std::pair<std::string, Valeur>> reglages;  // by name, as read
    bool operator==(const Vue&) const = default;
};

struct Lecon {
    std::string titre;
    std::vector<Vue> vues;
    bool operator==(const Lecon&) const = default;
};

// A file that is no lesson: its message names the file and, where it can,
// the line ("lecon.poutrix, ligne 7 : …").
struct ErreurLecon : std::runtime_error {
    ErreurLecon(const std::string& message, int ligne) : std::runtime_error(message), ligne(ligne) {}
    int ligne;  // 0: the whole file
};

// Puts a message's French text in the language in force: the program gives
// core::tr; without it the messages stay French. The lessons' layer reads
// no catalogue itself.
using Traduire = const char* (*)(const char* francais);

// The lesson a file's text holds; `fichier` names it in the messages. A view
// of a scene `scene_connue` does not know is refused too, by its line.
Lecon lire(const std::string& texte, const std::string& fichier,
           const std::function<bool(const std::string&)>& scene_connue = {}, Traduire traduire = nullptr);
// Its text, which lire reads back to the same lesson.
std::string ecrire(const Lecon& lecon);

}  // namespace lecons
