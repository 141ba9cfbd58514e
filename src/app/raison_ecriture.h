// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be written into a folder, in the program's own French:
// the system's text (English without a locale) only for the rare failures
// a user is not expected to meet.
#include <string>

namespace app {

// `erreur` is the system's error number (errno), 0 when unknown.
std::string raison_ecriture(int erreur, const std::string& dossier);

}  // namespace app
