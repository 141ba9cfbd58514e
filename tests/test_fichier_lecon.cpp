// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's file on disk: saved and opened again whole; the files that are
// no lesson refused by name; a save that cannot finish leaves the old file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/fichier_lecon.h"

namespace fs = std::filesystem;

namespace {

// Saves and opens lessons through real files, in a folder that SetUp empties before each test and
// TearDown removes after it. The tests compare what comes back with the shared constant lecon_, so
// none of them can alter the reference. Bad files are put in place by ecrire, which returns the
// path to open.
class FichierLecon : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dossier_ = fs::temp_directory_path() / ("poutrix-lecon-" + std::to_string(::getpid()));
        fs::remove_all(dossier_);
        fs::create_directories(dossier_);
    }
    void TearDown() override { fs::remove_all(dossier_); }
    std::string ecrire(const std::string& nom, const std::string& texte) {
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the path is returned. Binary mode keeps line ends as given.
        std::ofstream(dossier_ / nom, std::ios::binary) << texte;
        return (dossier_ / nom).string();
    }
    fs::path dossier_;
    const lecons::Lecon lecon_{"Forme de la section", {{"consol", "Un tube", {{"Section", std::string("tube rond")}}}}};
};

}  // namespace

TEST_F(FichierLecon, SavedThenOpenedAgain) {
    const std::string chemin = (dossier_ / "lecon.poutrix").string();
    app::enregistrer_lecon(lecon_, chemin);
    EXPECT_EQ(app::ouvrir_lecon(chemin), lecon_);
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier_), fs::directory_iterator()), 1) << "no temporary file left";
}

TEST_F(FichierLecon, FilesThatAreNoLessonAreRefusedByName) {
    const std::string bon = lecons::ecrire(lecon_);
    // The files are written while this table is built. The PNG-like text needs its length, 10,
    // because it ends in two zero bytes that a plain literal would drop.
    const std::pair<std::string, std::string> cas[] = {
        {ecrire("tronquee.poutrix", bon.substr(0, bon.size() / 2)), "tronquee.poutrix, ligne"},
        {ecrire("binaire.poutrix", std::string("\x89PNG\r\n\x1a\n\0\0", 10)), "binaire.poutrix : ce n'est pas un texte"},
        {ecrire("grande.poutrix", std::string(lecons::TAILLE_MAX + 1, ' ')), "grande.poutrix : fichier trop grand"},
        {ecrire("future.poutrix", "format = 9\ntitre = \"x\"\n"), "future.poutrix, ligne 1 : leçon écrite par une version plus récente"},
        {(dossier_ / "absente.poutrix").string(), "absente.poutrix : fichier introuvable"},
    };
    for (const auto& [chemin, message] : cas) {
        try {
            app::ouvrir_lecon(chemin);
            ADD_FAILURE() << chemin;
        } catch (const lecons::ErreurLecon& e) {
            // rfind from position 0 matches only at the start: the message must open with the
            // file's name, without its folder.
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

TEST_F(FichierLecon, ASaveThatCannotFinishLeavesTheOldFile) {
    const std::string chemin = (dossier_ / "lecon.poutrix").string();
    app::enregistrer_lecon(lecon_, chemin);
    // The temporary file's place taken by a folder: the new text has nowhere to go.
    fs::create_directory(dossier_ / ".lecon.poutrix.tmp");
    // Only the title differs, enough for the last comparison to tell the old lesson from the new
    // one.
    lecons::Lecon autre = lecon_;
    autre.titre = "Autre";
    EXPECT_THROW(app::enregistrer_lecon(autre, chemin), std::runtime_error);
    EXPECT_EQ(app::ouvrir_lecon(chemin), lecon_);
}
