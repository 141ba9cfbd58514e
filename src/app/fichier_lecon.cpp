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
#include <algorithm>

#include "app/export_image.h"
#include "app/raison_ecriture.h"
#include "core/langue.h"

namespace app {

namespace fs = std::filesystem;

// Reads, saves and lists lesson files. ouvrir_lecon() checks the file itself, then leaves its
// contents to lecons::lire(); lecons_trouvees() goes through it as well to learn each title, and
// swallows its errors. Saving fills a hidden temporary beside the target and renames it over the
// old file only once the text is on disk, so a failed write leaves the earlier lesson as it was.
lecons::Lecon ouvrir_lecon(const std::string& chemin, const std::function<bool(const std::string&)>& scene_connue) {
    const std::string nom = fs::path(chemin).filename().string();
    std::error_code ec;
    // "lecon.poutrix : <why>", as the lesson's reading says it.
    const auto refus = [&](const char* pourquoi) {
        return lecons::ErreurLecon(nom + core::tr(" : ") + core::tr(pourquoi), 0);
    };
    // With an error_code a missing file answers false instead of throwing, so the user gets this
    // message rather than the library's.
    if (!fs::is_regular_file(chemin, ec)) throw refus(N_("fichier introuvable"));
    // Its size before its bytes: a huge file is not read into memory.
    if (fs::file_size(chemin, ec) > lecons::TAILLE_MAX || ec)
        throw refus(N_("fichier trop grand pour une leçon (plus de 1 Mo)"));
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    if (!f && !f.eof()) throw refus(N_("fichier illisible"));
    return lecons::lire(contenu.str(), nom, scene_connue, core::tr);
}

void enregistrer_lecon(const lecons::Lecon& lecon, const std::string& chemin) {
    const fs::path cible(chemin);
    // A bare "lecon.poutrix" has no parent path, and stands for the current folder.
    const std::string dossier = cible.has_parent_path() ? cible.parent_path().string() : ".";
    // Hidden beside it: ".lecon.poutrix.tmp".
    std::string nom = cible.filename().string();
    nom.insert(0, 1, '.');
    nom.append(".tmp");
    const std::string provisoire = (fs::path(dossier) / nom).string();
    // Built before the temporary is opened, so an exception here leaves no file behind.
    const std::string texte = lecons::ecrire(lecon);
    // O_TRUNC reuses a temporary left by an interrupted save.
    const int fd = ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error(raison_ecriture(errno, dossier));
    // errno comes in as an argument, read before close() and remove() can change it.
    const auto echec = [&](int erreur) {
        ::close(fd);
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(erreur, dossier));
    };
    // write() may take fewer bytes than asked: of 5000, if 4096 go first, the next turn asks for
    // 904. A call interrupted by a signal is simply made again.
    for (std::size_t fait = 0; fait < texte.size();) {
        const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
        if (n < 0) {
            if (errno == EINTR) continue;
            echec(errno);
        }
        fait += std::size_t(n);
    }
    // Before the rename: otherwise a power cut could leave the lesson's name on a file whose bytes
    // never reached the disk.
    if (::fsync(fd) != 0) echec(errno);
    // echec() is not used here, because it would close the descriptor a second time.
    if (::close(fd) != 0) {
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(errno, dossier));
    }
    // rename() replaces an existing lesson in one step, so a reader finds either the old file or
    // the new one.
    if (std::rename(provisoire.c_str(), chemin.c_str()) != 0) {
        const int erreur = errno;
        std::remove(provisoire.c_str());
        throw std::runtime_error(raison_ecriture(erreur, dossier));
    }
}

std::string dossier_lecons() {
    const std::string documents = dossier_utilisateur("XDG_DOCUMENTS_DIR");
    // Only the path is made: the folder may not exist yet, and lister() then finds nothing in it.
    return documents.empty() ? "" : (fs::path(documents) / "Poutrix").string();
}

std::vector<FichierLecon> lecons_trouvees(const std::string& dossier_exemples) {
    std::vector<FichierLecon> tout;
    const auto lister = [&](const std::string& dossier, const std::string& quoi) {
        std::vector<FichierLecon> l;
        std::error_code ec;
        if (dossier.empty() || !fs::is_directory(dossier, ec)) return;
        // increment(ec) reports a reading error where ++ would throw; the listing then ends with
        // the lessons found so far.
        for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
            const fs::path p = it->path();
            if (p.extension() != ".poutrix" || !it->is_regular_file(ec)) continue;
            std::string nom = p.stem().string();
            try {
                // The file is read and parsed in full just for its title, with the same checks as
                // a real opening.
                nom = ouvrir_lecon(p.string()).titre;
            } catch (const std::exception&) {
                // Shown by its file name; opening it tells what is wrong.
            }
            l.push_back({p.string(), nom, quoi});
        }
        // Sorted by title within one folder, so the user's own lessons stay ahead of the examples.
        std::sort(l.begin(), l.end(), [](const FichierLecon& a, const FichierLecon& b) { return a.nom < b.nom; });
        tout.insert(tout.end(), l.begin(), l.end());
    };
    // Named in French, as the program keeps every text: the lesson window
    // shows them in the language in force.
    lister(dossier_lecons(), N_("Mes leçons"));
    lister(dossier_exemples, N_("Exemples"));
    return tout;
}

}  // namespace app
