/*
 * Checks how a site counts its customers: room, time served and places. Admit pairs Expect with
 * Serve, the order in which a customer is first on the way and then inside.
 */
#include "town/sites/Patrons.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Services.h"
#include "town/customers/BaseCustomer.h"

class PatronsTest : public testing::Test {
protected:
    // Room for 4, each served for 5 seconds.
    PatronsTest() { patrons.Open(4, 5); }

    void Admit(BaseCustomer& customer) {
        patrons.Expect();
        patrons.Serve(customer);
    }

    Services services;
    Patrons patrons;
    BaseCustomer first, second, third;
};

TEST_F(PatronsTest, ThoseOnTheirWayTakeUpRoom) {
    Admit(first);
    // One inside and three on their way fill all 4.
    for (int i = 0; i < 3; ++i) patrons.Expect();
    EXPECT_FALSE(patrons.HasRoom());

    patrons.CountDown(5.1f);
    EXPECT_TRUE(patrons.HasRoom());
}

TEST_F(PatronsTest, TwoFinishInOneFrameAndTheRestKeepCounting) {
    Admit(first);
    Admit(second);
    patrons.CountDown(2);
    Admit(third);

    // The first two have had 2 + 3.5 = 5.5 seconds, the third 3.5. The next steps bring the third
    // to 4.9 and then 5.1, past the limit of 5.
    EXPECT_EQ(patrons.CountDown(3.5f), (std::vector{&first, &second}));
    EXPECT_TRUE(patrons.CountDown(1.4f).empty());
    EXPECT_EQ(patrons.CountDown(0.2f), std::vector{&third});
}

TEST_F(PatronsTest, EveryPlaceIsHandedOutBeforeOneComesAgain) {
    const std::vector round{patrons.NextPlace(), patrons.NextPlace(), patrons.NextPlace(), patrons.NextPlace()};
    EXPECT_EQ(std::set(round.begin(), round.end()), (std::set{0, 1, 2, 3}));
    // The fifth call starts the same round again.
    EXPECT_EQ(patrons.NextPlace(), round.front());
}
