/*
 * Puts pictures into a puppet's slots and checks which pieces it then draws, and where. The slots
 * are filled once, then only the hat is emptied and the puppet turned, so the second half relies
 * on the hand still holding its picture.
 */
#include "engine/animation/Puppet.h"

#include <gtest/gtest.h>

#include "engine/animation/FigureLibrary.h"
#include "engine/core/Files.h"

namespace {

StringMap<Affine> PiecesOf(const Puppet& puppet) {
    StringMap<Affine> pieces;
    // A sprite drawn twice keeps its first place, since emplace does not overwrite.
    puppet.ForEachPiece({}, [&](std::string_view sprite, const Affine& place) { pieces.emplace(sprite, place); });
    return pieces;
}

TEST(PuppetTest, SlotsReplaceTheFiguresOwnPicturesUntilEmptied) {
    const FigureLibrary library(AssetPath("scenes/figures"));
    Puppet puppet(library.Models().at("Site1StaffB"));
    puppet.SetSlot("hat", "outfits/Hat3");
    puppet.SetSlot("hand", "anything");
    auto pieces = PiecesOf(puppet);
    EXPECT_TRUE(pieces.contains("outfits/Hat3"));
    EXPECT_FALSE(pieces.contains("staff/Site1StaffBHat"));
    EXPECT_FALSE(pieces.contains("staff/Site1StaffBProp"));
    EXPECT_LT(pieces.at("anything").Origin.x, 0);

    puppet.SetSlot("hat", "");
    puppet.FaceRight(true);
    pieces = PiecesOf(puppet);
    EXPECT_FALSE(pieces.contains("outfits/Hat3"));
    EXPECT_TRUE(pieces.contains("staff/Site1StaffBHat"));
    EXPECT_GT(pieces.at("anything").Origin.x, 0);
    // An unknown slot throws even when it is only being emptied.
    EXPECT_THROW(puppet.SetSlot("boots", ""), std::out_of_range);
}

}  // namespace
