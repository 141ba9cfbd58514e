// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support.h"
#include "widgets/bouton.h"

using namespace widgets;
using namespace test;

namespace {

// Three buttons in a row with 10-pixel gaps, a being built active. The group is declared before
// the buttons because they receive it in their constructors.
class Groupe3 : public ::testing::Test {
protected:
    void SetUp() override { set_input(-1, -1); }
    Groupe g;
    Bouton a{"a", {0, 0}, {50, 40}, g, "", true};
    Bouton b{"b", {60, 0}, {50, 40}, g};
    Bouton c{"c", {120, 0}, {50, 40}, g};
    // Every member sees every event, so each button has to decide for itself whether a press
    // concerns it.
    void send(const SDL_Event& e) {
        for (Bouton* x : g) x->handle_event(e);
    }
    // Joins the names of the active buttons in group order, so one string shows both which are
    // active and how many.
    std::string actifs() const {
        std::string s;
        for (const Bouton* x : g)
            if (x->actif) s += x->nom;
        return s;
    }
};

TEST_F(Groupe3, LeftPressActivatesExactlyOneMember) {
    send(press(70, 10));
    EXPECT_EQ(actifs(), "b");
    send(press(70, 10));
    EXPECT_EQ(actifs(), "b") << "the active button stays active";
    send(press(55, 10));
    EXPECT_EQ(actifs(), "b") << "a press in the gap changes nothing";
}

TEST_F(Groupe3, OtherButtonsReleasesMotionAndWheelChangeNothing) {
    // All the positioned events fall inside b, so only their kind or button can be the reason they
    // are ignored.
    for (const SDL_Event& e : {press(70, 10, SDL_BUTTON_RIGHT), press(70, 10, SDL_BUTTON_MIDDLE), release(70, 10),
                               motion(70, 10), wheel()})
        send(e);
    EXPECT_EQ(actifs(), "a");
}

TEST_F(Groupe3, TwoBuiltActiveStayActiveUntilOneIsActivated) {
    Bouton d{"d", {180, 0}, {50, 40}, g, "", true};
    EXPECT_EQ(actifs(), "ad");
    // Construction leaves the other members alone. Activation is what clears them, here both a and
    // d at once.
    c._activer();
    EXPECT_EQ(actifs(), "c");
}

TEST_F(Groupe3, RightAndBottomEdgesAreOutside) {
    send(press(110, 10));  // b spans x 60 to 109
    send(press(70, 40));   // and y 0 to 39
    EXPECT_EQ(actifs(), "a");
}

TEST(Bouton, DrawsPressedActiveAndTintedWhenHovered) {
    Groupe g;
    Bouton on{"", {10, 10}, {60, 40}, g, "", true};
    Bouton off{"", {100, 10}, {60, 40}, g};
    gfx::Image img(200, 80, gfx::pack(255, 255, 255));
    // The pointer is at the centre of off and outside on, so only off should take the hover tint.
    set_input(130, 30);
    on.draw(img);
    off.draw(img);
    // The face's centre would be y = 30. An active button is drawn 3 pixels lower, hence 33 here
    // and the top border at 13 rather than 10.
    EXPECT_EQ(img.at(40, 33), gfx::pack(Bouton::COULEUR_HAUT));
    EXPECT_EQ(img.at(40, 11), gfx::pack(255, 255, 255)) << "active: drawn 3 pixels lower";
    EXPECT_EQ(img.at(40, 13), gfx::pack(Bouton::COULEUR_BORDURE_HAUT));
    EXPECT_EQ(img.at(130, 30), gfx::pack(Bouton::COULEUR_SURVOL));
    // The same button is drawn again without any event, so the hover state must come from the
    // pointer position at drawing time.
    set_input(-1, -1);
    off.draw(img);
    EXPECT_EQ(img.at(130, 30), gfx::pack(Bouton::COULEUR_BAS));
}

TEST(Bouton, MissingPictureIsReportedAndTheNameShown) {
    Groupe g;
    // Capture has to start before the button is built, since the constructor prints the message.
    testing::internal::CaptureStdout();
    Bouton b{"rect_plein", {0, 0}, {136, 136}, g, "/nowhere/tube.png"};
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "[Bouton] Image introuvable : /nowhere/tube.png\n");
    EXPECT_FALSE(b._image.has_value());
    gfx::Image img(136, 136, gfx::pack(255, 255, 255));
    b.draw(img);
    int ink = 0;  // the label: dark pixels around the centre
    for (int y = 55; y < 80; ++y)
        for (int x = 20; x < 116; ++x) ink += gfx::red(img.at(x, y)) < 80;
    EXPECT_GT(ink, 30);
}

TEST(Bouton, PictureIsScaledByTheUnitAndCentred) {
    Groupe g;
    Bouton b{"I", {0, 0}, {136, 136}, g, core::resource_path("./Logo_illustrations/poutre_I.png")};
    ASSERT_TRUE(b._image.has_value());
    EXPECT_EQ(b._image->width(), 100);
}

}  // namespace
