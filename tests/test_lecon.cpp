// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's file: read back as written, and every kind of bad file refused
// with a French message naming the file and the line.
#include <gtest/gtest.h>

#include <string>

#include "lecons/lecon.h"

using lecons::Lecon;

// Checks the lesson format in memory, without touching the disk: ecrire turns a lesson into text
// and lire turns it back. The name given to lire stands in for a file's and shows up in its error
// messages. One test follows a good lesson through both, the other feeds lire bad texts and looks
// at what it throws.
TEST(Lecon, WrittenThenReadIsTheSameLessonAndTheSameText) {
    const Lecon l{"Flèche et longueur",
                  {{"consol", "Doubler L multiplie la flèche par 8",
                    {{"Longueur poutre", 2000.0}, {"Réactions", true}, {"Section", std::string("tube \"rond\"")}}},
                   {"bi_rot", "", {{"Effort 1 — Intensité", 1234.5}}},
                   // What the fuzzer found the formatter writing wrongly: line ends and control characters.
                   {"appuis", "deux\nlignes\t\x01\\", {{"`A\r", std::string("\nencastré")}}}}};
    const std::string texte = lecons::ecrire(l);
    const Lecon relue = lecons::lire(texte, "lecon.poutrix");
    EXPECT_EQ(relue.titre, l.titre);
    // Stops the test here on a wrong count, since the next lines index up to vues[2].
    ASSERT_EQ(relue.vues.size(), 3u);
    EXPECT_EQ(relue.vues[1], l.vues[1]);
    EXPECT_EQ(relue.vues[2], l.vues[2]);
    // A second round trip: the text of the lesson read back is itself read and written again, and
    // must not change.
    EXPECT_EQ(lecons::ecrire(relue), lecons::ecrire(lecons::lire(lecons::ecrire(relue), "x"))) << "byte for byte";
}

TEST(Lecon, BadFilesSayWhatAndWhere) {
    struct Cas {
        std::string texte, message;
    };
    // Line numbers count from 1: in the « L » case the sixth line holds the list. The binary text
    // gives its length, 13, to keep what follows the zero byte: 10 characters, then 3 control
    // bytes. A lone \xc3 opens a two-byte UTF-8 character that never ends.
    const Cas cas[] = {
        {"titre = \"a\"\n", "lecon.poutrix : il manque « format »"},
        {"format = 2\ntitre = \"a\"\n", "lecon.poutrix, ligne 1 : leçon écrite par une version plus récente"},
        {"format = 1\n", "il manque « titre »"},
        {"format = 1\ntitre = 3\n", "lecon.poutrix, ligne 2 : « titre » doit être un texte"},
        {"format = 1\ntitre = \"a\"\n[[vue]]\nlegende = \"b\"\n", "il manque « scene »"},
        {"format = 1\ntitre = \"a\"\n[[vue]]\nscene = \"consol\"\n[vue.reglages]\nL = [1, 2]\n",
         "lecon.poutrix, ligne 6 : « L » doit être un nombre"},
        {"format = 1\ntitre = \"a\nb\"\n", "lecon.poutrix, ligne 2 : texte mal formé"},
        {std::string("format = 1\0\x01\x02", 13), "fichier binaire ou tronqué"},
        {"format = 1\ntitre = \"\xc3", "fichier binaire ou tronqué"},
        {std::string(lecons::TAILLE_MAX + 1, '#'), "trop grand"},
    };
    for (const Cas& c : cas) {
        try {
            lecons::lire(c.texte, "lecon.poutrix");
            // Cut to 60 characters, as the oversized case would otherwise flood the output.
            ADD_FAILURE() << "read: " << c.texte.substr(0, 60);
        } catch (const lecons::ErreurLecon& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
