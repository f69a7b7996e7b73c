/*
 * Takes pictures of the town by both routes, the menu's button and a customer's camera balloon,
 * and checks what each pays. The menu's route pays nothing and the customer's pays forty average
 * fees, so both tests note the cash before shooting. The last test skips the capture screen and
 * compares the display's snapshots pixel by pixel to see what a photo contains.
 */
#include <SDL_image.h>

#include "engine/render/Display.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "model/quests/AdditionalData.h"
#include "model/town/InGameData.h"
#include "model/wealth/WealthData.h"
#include "platform/device/VirtualDevice.h"
#include "presentation/popups/UIPopups.h"
#include "support/PlayTest.h"
#include "town/balloons/UICustomerBalloonController.h"
#include "town/construction/SiteConstruction.h"
#include "town/construction/SiteConstructionParent.h"
#include "town/customers/CustomerController.h"

namespace {

class CaptureTest : public PlayTest {
protected:
    // Returns the place of the first active camera icon among the balloons that lies within the
    // display. One outside it is passed over, since the result is used as a point to tap.
    static std::optional<Vec2> CameraBalloon() {
        for (Node* node : UICustomerBalloonController::Instance().GetNode().Subtree()) {
            const Image* icon = node->Get<Image>();
            if (icon && node->IsActive() && icon->GetSprite() == Sprite::Get("balloons/Camera") &&
                Display::Instance().Bounds().Contains(node->WorldPosition())) {
                return node->WorldPosition();
            }
        }
        return std::nullopt;
    }
};

TEST_F(CaptureTest, TheMenusCameraSharesAJpegAndPaysNothing) {
    Start("mid");
    const BigValue cash = Data().Wealth->Cash;
    Tap("btn_menu");
    Wait(0.5);
    Tap("btn_capture");
    Wait(0.5);
    EXPECT_FALSE(IsVisible("btn_menu"));
    EXPECT_FALSE(IsVisible("ScreenCapture/_rewardObj"));
    // Asked for while the capture screen is open, this popup has to stay hidden through the shot
    // and both shares, and appear once the screen is closed.
    UIPopups::ShowQuestPopup();

    Tap("btn_capture");
    Wait(3);
    EXPECT_THROW(Tap("btn_menu"), std::runtime_error);
    Tap("btn_share");
    Wait(0.2);
    EXPECT_EQ(TextOf("_defaultMessasge"), "Saved to Pictures.");
    Tap("btn_share");
    const auto& shared = static_cast<VirtualDevice&>(Device::Instance()).Opened;
    // Stops the test here on a wrong count, because both entries are read below.
    ASSERT_EQ(shared.size(), 2u);
    EXPECT_NE(shared[0], shared[1]) << "two shares in one second keep both pictures";
    EXPECT_TRUE(std::filesystem::exists(shared[1]));
    // The 1 hands the stream to the loader, which closes it; the surface is freed by the pointer's
    // deleter.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        IMG_LoadTyped_RW(SDL_RWFromFile(shared[0].c_str(), "rb"), 1, "JPG"), SDL_FreeSurface);
    ASSERT_TRUE(picture);
    // Three quarters of the display each way, rounded down: 1920 by 1080 gives 1440 by 810, and a
    // width of 1366 gives 1024.
    EXPECT_EQ(Vec2(picture->w, picture->h), glm::floor(Display::Instance().Size * 0.75f));
    EXPECT_EQ(Data().Wealth->Cash, cash);
    EXPECT_EQ(Data().Additional->ScreenCaptureWithCustomerCnt, 0u);

    EXPECT_FALSE(IsVisible("QuestPopup"));
    Tap("ScreenCapture/btn_close");
    Until("QuestPopup", 1);
}

TEST_F(CaptureTest, ACustomerAsksInTimeAndPaysFortyFees) {
    Start("mid");
    // Each turn sends one customer and waits five seconds, so the test gives up after 60
    // customers. The balloon is looked for before the limit is checked, so one that comes with the
    // last customer still counts.
    for (int seconds = 0; !CameraBalloon(); seconds += 5) {
        ASSERT_LT(seconds, 300);
        CustomerController::Instance().SpawnCustomer(true);
        Wait(5);
    }
    // Worked out only now, so that cash which came in during the search is part of the starting
    // sum. With 1000 in the wallet and an average fee of 50, the total expected is 3000.
    const BigValue paid = Data().Wealth->Cash + Data().InGame->AverageAllSiteFee * 40;
    // No frame has run since the loop found the balloon, so there is still a value to dereference.
    Tap(*CameraBalloon());
    Wait(0.5);
    EXPECT_TRUE(IsVisible("ScreenCapture/_rewardObj"));
    Tap("btn_capture");
    Wait(3);
    EXPECT_EQ(Data().Wealth->Cash, paid);
    EXPECT_EQ(Data().Additional->ScreenCaptureWithCustomerCnt, 1u);

    // One press has to close the capture screen and go no further: the share button is gone, and
    // the game does not ask about quitting.
    Back();
    Wait(0.5);
    EXPECT_FALSE(IsVisible("btn_share"));
    EXPECT_FALSE(IsVisible("QuitPopup"));
}

TEST_F(CaptureTest, AFloorUnderConstructionIsPhotographedUnderConstruction) {
    Start("mid");
    Tap("_btnBuildingList");
    Wait(0.5);
    Tap("btn_purchase");
    Wait(2);
    ASSERT_TRUE(IsVisible("_constructionObj"));
    const auto photo = [] {
        Display& display = Display::Instance();
        return display.Snapshot(glm::floor(display.Size * 0.75f))->Page->Pixels;
    };
    // No Wait may come between this photo and those below: anything moving in the town would then
    // differ as well.
    const std::vector<std::uint8_t> built = photo();
    // The same town with the site's scaffolding and its plate taken away.
    std::vector<Node*> hidden;
    for (SiteConstruction* construction : SiteConstructionParent::Instance()._constructions) {
        // Only active sites are noted, so that showing them again later does not turn on one that
        // was off.
        if (construction->GetNode().IsActive()) hidden.push_back(&construction->GetNode());
    }
    // With nothing to hide, both photos would show the same town and the comparison would mean
    // nothing.
    ASSERT_FALSE(hidden.empty());
    for (Node* node : hidden) node->SetActive(false);
    const std::vector<std::uint8_t> bare = photo();
    for (Node* node : hidden) node->SetActive(true);
    ASSERT_EQ(built.size(), bare.size());
    int differing = 0;
    // A pixel takes four bytes, of which the first three are compared. It counts once however many
    // of them differ: 10, 20, 30 against 10, 25, 31 adds one.
    for (std::size_t at = 0; at < built.size(); at += 4)
        differing += !std::equal(&built[at], &built[at + 3], &bare[at]);
    EXPECT_GT(differing, 5000) << "the scaffolding is left out of the photo";

    // What stands on the screen is not the town camera's: the photo is the same with those layers hidden.
    std::vector<Node*> screens;
    for (Node* layer : Scene::Instance().Layers()) {
        if (layer->Space == Node::eSpace::Screen && layer->IsActiveSelf()) screens.push_back(layer);
    }
    for (Node* layer : screens) layer->SetActive(false);
    EXPECT_TRUE(photo() == built) << "the screen's widgets are in the photo";
    for (Node* layer : screens) layer->SetActive(true);
}

}  // namespace
