// SPDX-License-Identifier: GPL-3.0-or-later
// Sliders side by side: one press moves one slider; a Ctrl-drag of a leader
// carries its followers in proportion, within their bounds.
#include <gtest/gtest.h>

#include "support.h"
#include "widgets/actif.h"
#include "widgets/curseur.h"
#include "widgets/lien_proportionnel.h"

using namespace widgets;
using namespace test;

namespace {

// Two 200-pixel sliders 10 pixels apart, as in the load rows: the handle's
// hit square reaches 14 pixels past its rail's ends, into the neighbour's rail.
class Voisins : public ::testing::Test {
protected:
    void SetUp() override { set_input(-1, -1, false, 10000); }
    Curseur gauche{{"Position", 0, 1000, 1000}, {0, 0}, 200};
    Curseur droite{{"Intensité", 0, 1000, 500}, {210, 0}, 200};
    std::vector<Curseur*> tous{&gauche, &droite};
    int y() const { return int(gauche._rail_y()); }
};

TEST_F(Voisins, APressWhereBothAnswerGoesToTheNearestHandleOnly) {
    struct Cas {
        double gauche, droite;  // values before the press
        int x;                  // where the press falls, in both zones
        bool pour_gauche;
    };
    for (const Cas c : {Cas{1000, 500, 212, true},    // left handle at 200, right one at 310
                        Cas{1000, 0, 212, false},     // right handle at 210 is nearer
                        Cas{1000, 0, 205, true}}) {  // 5 pixels from both: the first in order
        gauche.valeur = c.gauche;
        droite.valeur = c.droite;
        widgets::actif().glisse = nullptr;
        widgets::input().ticks += 1000;
        distribuer_evenement(tous, press(c.x, y()));
        EXPECT_EQ(gauche.glisse(), c.pour_gauche) << "press at " << c.x;
        EXPECT_EQ(droite.glisse(), !c.pour_gauche) << "press at " << c.x;
        EXPECT_EQ(c.pour_gauche ? droite.valeur : gauche.valeur, c.pour_gauche ? c.droite : c.gauche)
            << "the other slider keeps its value";
        distribuer_evenement(tous, release(0, 0));
    }
}

TEST_F(Voisins, ARightPressOpensOneEntryAndAPressOnTheOtherClosesIt) {
    distribuer_evenement(tous, press(212, y(), SDL_BUTTON_RIGHT));
    EXPECT_TRUE(gauche.saisie_ouverte());
    EXPECT_FALSE(droite.saisie_ouverte());
    distribuer_evenement(tous, press(300, y()));
    EXPECT_FALSE(gauche.saisie_ouverte()) << "a press elsewhere closes the entry";
    EXPECT_TRUE(droite.glisse());
}

class Lien : public ::testing::Test {
protected:
    void SetUp() override { set_input(-1, -1, true, 10000); }
    Curseur longueur{{"Longueur", 100, 5000, 1000}, {0, 0}, 490};
    Curseur e1{{"Position", 0, 1000, 500}, {0, 100}, 200};
    Curseur e2{{"Position", 0, 1000, 250}, {0, 200}, 200};
    LienProportionnel lien{longueur, {&e1, &e2}};
    int y() const { return int(longueur._rail_y()); }
    void event(const SDL_Event& e) {
        longueur.handle_event(e);
        lien.handle_event(e);
    }
    int x_de(double v) const { return int(longueur.pos.x + (v - 100) / 4900 * longueur.largeur); }
};

TEST_F(Lien, CtrlDragOfTheLeaderCarriesEveryFollowerWithinItsBounds) {
    e1.val_max = e2.val_max = 5000;
    event(press(longueur._poignee_x(), y()));
    ASSERT_TRUE(lien.actif());
    event(motion(x_de(2000), y()));
    EXPECT_DOUBLE_EQ(e1.valeur, longueur.valeur / 2);
    EXPECT_DOUBLE_EQ(e2.valeur, longueur.valeur / 4);
    EXPECT_NEAR(e1.valeur, 1000, 5);

    e2.val_max = 600;  // a follower's bound holds it
    event(motion(x_de(4000), y()));
    EXPECT_NEAR(e1.valeur, 2000, 5);
    EXPECT_EQ(e2.valeur, 600);
    event(release(0, 0));
    EXPECT_FALSE(lien.actif());
}

TEST_F(Lien, ADragBegunWithoutCtrlIsNeverLinked) {
    widgets::input().ctrl = false;
    event(press(longueur._poignee_x(), y()));
    widgets::input().ctrl = true;
    event(motion(x_de(3000), y()));
    EXPECT_EQ(e1.valeur, 500);
    EXPECT_EQ(e2.valeur, 250);
}

}  // namespace
