// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace widgets {

// What the menu needs of the scene manager: switching the scene on show.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void go_to(const std::string& nom) = 0;
    // Shows the help panel of keys and gestures over the page.
    virtual void ouvrir_aide() {}
    // Starts the presentation of the scene on show (see SceneManager).
    virtual void presenter() {}
    // Shows the lesson window (see SceneManager).
    virtual void ouvrir_fenetre_lecon() {}
    // Shows the lessons to open, the examples among them.
    virtual void ouvrir_liste_lecons() {}
    // Puts the page on show back as it starts (see SceneManager).
    virtual void reinitialiser() {}
};

}  // namespace widgets
