// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/fichier_lecon.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/raison_ecriture.h"

namespace app {

namespace fs = std::filesystem;

lecons::Lecon ouvrir_lecon(const std::string& chemin) {
    const std::string nom = fs::path(chemin).filename().string();
    std::error_code ec;
    if (!fs::is_regular_file(chemin, ec)) throw lecons::ErreurLecon(nom + " : fichier introuvable", 0);
    // Its size before its bytes: a huge file is not read into memory.
    if (fs::file_size(chemin, ec) > lecons::TAILLE_MAX || ec)
        throw lecons::ErreurLecon(nom + " : fichier trop grand pour une leçon (plus de 1 Mo)", 0);
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    if (!f && !f.eof()) throw lecons::ErreurLecon(nom + " : fichier illisible", 0);
    return lecons::lire(contenu.str(), nom);
}

void enregistrer_lecon(const lecons::Lecon& lecon, const std::string& chemin) {
    const fs::path cible(chemin);
    const std::string dossier = cible.has_parent_path() ? cible.parent_path().string() : ".";
    // Hidden beside it: ".lecon.poutrix.tmp".
    std::string nom = cible.filename().string();
    nom.insert(0, 1, '.');
    nom.append(".tmp");
    const std::string provisoire = (fs::path(dossier) / nom).string();
    const std::string texte = lecons::ecrire(lecon);
    const int fd = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error(raison_ecriture(errno, dossier));
    const auto echec = [&](int erreur) {
        ::close(fd);
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(erreur, dossier));
    };
    for (std::size_t fait = 0; fait < texte.size();) {
        const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
        if (n < 0) {
            if (errno == EINTR) continue;
            echec(errno);
        }
        fait += std::size_t(n);
    }
    if (::fsync(fd) != 0) echec(errno);
    if (::close(fd) != 0) {
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(errno, dossier));
    }
    if (std::rename(provisoire.c_str(), chemin.c_str()) != 0) {
        const int erreur = errno;
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(erreur, dossier));
    }
}

}  // namespace app
