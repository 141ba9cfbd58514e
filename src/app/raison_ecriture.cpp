// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/raison_ecriture.h"

#include <cerrno>
#include <cstring>

namespace app {

std::string raison_ecriture(int erreur, const std::string& dossier) {
    switch (erreur) {
        case EACCES:
        case EPERM: return "pas le droit d'écrire dans " + dossier;
        case ENOENT: return "le dossier " + dossier + " n'existe pas";
        case ENOTDIR: return dossier + " n'est pas un dossier";
        case ENOSPC: return "le disque est plein (" + dossier + ")";
        case EDQUOT: return "le quota de disque est atteint (" + dossier + ")";
        case EROFS: return dossier + " est en lecture seule";
        case EIO: return "erreur du disque (" + dossier + ")";
        case ENAMETOOLONG: return "chemin trop long : " + dossier;
        case ELOOP: return "trop de liens symboliques dans " + dossier;
        case ENOMEM: return "mémoire insuffisante";
        case EMFILE:
        case ENFILE: return "trop de fichiers ouverts";
        case 0: return "écriture impossible dans " + dossier;
        default: return "écriture impossible dans " + dossier + " (" + std::strerror(erreur) + ")";
    }
}

}  // namespace app
