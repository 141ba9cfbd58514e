// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson the program holds: its views, the file it was read from or last
// saved to, whether it changed since, and the view on show. What the lesson
// window and the keys do to it goes through here, so that every change marks
// it changed and the view on show follows the views it moves among.
#include <optional>
#include <string>
#include <utility>

#include "core/langue.h"
#include "lecons/lecon.h"

namespace lecons {

class LeconOuverte {
public:
    // A new lesson's title, in French: the program gives it in the language
    // in force (its file keeps the title it was given).
    static constexpr const char* TITRE_NEUF = N_("Nouvelle leçon");

    explicit LeconOuverte(std::string titre = TITRE_NEUF) { lecon_.titre = std::move(titre); }

    const Lecon& lecon() const { return lecon_; }
    const std::string& chemin() const { return chemin_; }
    bool modifiee() const { return modifiee_; }
    int nombre() const { return int(lecon_.vues.size()); }
    // The view on show: its place, or none (no view shown since the lesson changed hands).
    std::optional<int> courante() const { return courante_; }
    // Whether there is a lesson to show: a file, or views added.
    bool active() const { return !chemin_.empty() || !lecon_.vues.empty(); }

    // A lesson read from a file, or a new one (no file): nothing changed yet.
    void remplacer(Lecon lecon, std::string chemin) {
        lecon_ = std::move(lecon);
        chemin_ = std::move(chemin);
        modifiee_ = false;
        courante_.reset();
    }
    void enregistree(std::string chemin) {
        chemin_ = std::move(chemin);
        modifiee_ = false;
    }

    // The view at the end, now the one on show; its place.
    int ajouter(Vue vue) {
        lecon_.vues.push_back(std::move(vue));
        modifiee_ = true;
        courante_ = nombre() - 1;
        return *courante_;
    }
    void retirer(int i) {
        if (!valide(i)) return;
        lecon_.vues.erase(lecon_.vues.begin() + i);
        modifiee_ = true;
        if (courante_ && *courante_ == i) courante_.reset();
        else if (courante_ && *courante_ > i) --*courante_;
    }
    // The view i one place earlier (pas -1) or later (pas +1).
    void deplacer(int i, int pas) {
        const int j = i + pas;
        if (!valide(i) || !valide(j)) return;
        std::swap(lecon_.vues[std::size_t(i)], lecon_.vues[std::size_t(j)]);
        modifiee_ = true;
        if (courante_ == i) courante_ = j;
        else if (courante_ == j) courante_ = i;
    }
    void legender(int i, const std::string& legende) {
        if (!valide(i) || lecon_.vues[std::size_t(i)].legende == legende) return;
        lecon_.vues[std::size_t(i)].legende = legende;
        modifiee_ = true;
    }
    void titrer(const std::string& titre) {
        if (titre == lecon_.titre) return;
        lecon_.titre = titre;
        modifiee_ = true;
    }
    // The view to show next (pas +1) or before (pas -1): the first or the
    // last when none is on show yet; none past the ends.
    std::optional<int> voisine(int pas) const {
        if (lecon_.vues.empty()) return std::nullopt;
        if (!courante_) return pas > 0 ? 0 : nombre() - 1;
        const int j = *courante_ + pas;
        return valide(j) ? std::optional<int>(j) : std::nullopt;
    }
    // The view i is on show; none after a change made elsewhere.
    void montree(std::optional<int> i) { courante_ = i && valide(*i) ? i : std::nullopt; }
    const Vue& vue(int i) const { return lecon_.vues.at(std::size_t(i)); }

private:
    bool valide(int i) const { return i >= 0 && i < nombre(); }
    Lecon lecon_;
    std::string chemin_;
    bool modifiee_ = false;
    std::optional<int> courante_;
};

}  // namespace lecons
