// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/raison_ecriture.h"

#include <cerrno>
#include <cstring>

#include "core/langue.h"

namespace app {

// Turns the error number into one sentence through a single switch, the folder taking the place of
// {}: in French, ENOSPC with "/tmp" gives "le disque est plein (/tmp)". The number comes from the
// argument and errno is not read here, so a caller must save errno before another call changes it.
std::string raison_ecriture(int erreur, const std::string& dossier) {
    switch (erreur) {
        case EACCES:
        case EPERM: return core::trf("pas le droit d'écrire dans {}", {dossier});
        case ENOENT: return core::trf("le dossier {} n'existe pas", {dossier});
        case ENOTDIR: return core::trf("{} n'est pas un dossier", {dossier});
        case ENOSPC: return core::trf("le disque est plein ({})", {dossier});
        case EDQUOT: return core::trf("le quota de disque est atteint ({})", {dossier});
        case EROFS: return core::trf("{} est en lecture seule", {dossier});
        case EIO: return core::trf("erreur du disque ({})", {dossier});
        case ENAMETOOLONG: return core::trf("chemin trop long : {}", {dossier});
        case ELOOP: return core::trf("trop de liens symboliques dans {}", {dossier});
        case ENOMEM: return core::tr("mémoire insuffisante");
        // The process's own limit and the system-wide one: neither depends on the folder, so it is
        // not named.
        case EMFILE:
        case ENFILE: return core::tr("trop de fichiers ouverts");
        // Kept apart from the default, where strerror(0) would add a text meaning success to a
        // failure.
        case 0: return core::trf("écriture impossible dans {}", {dossier});
        default: return core::trf("écriture impossible dans {} ({})", {dossier, std::strerror(erreur)});
    }
}

}  // namespace app
