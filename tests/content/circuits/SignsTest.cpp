/*
 * Checks that the rectangles of the printed signs lie strictly inside the unit square, miss the
 * blank spot and do not overlap. Named and numbered prints go into one list, and each is compared
 * with those after it, so a failure names the pair.
 */
#include <gtest/gtest.h>

#include "content/circuits/scenery/Signs.h"

namespace kd::circuits::signs {
namespace {

TEST(SignsTest, EveryPrintHasItsOwnPartOfTheAtlasAndTheBlankTouchesNone) {
    std::vector<std::pair<std::string, Rect>> prints{
        {"guard rail", GuardRail},   {"tyre wall", TyreWall},     {"start", Start},
        {"finish", Finish},          {"glazing", Glazing},        {"chequer", Chequer},
        {"open garage", OpenGarage}, {"shut garage", ShutGarage}, {"boost pad", BoostPad}};
    for (int i = 0; i < SponsorCount; ++i) prints.emplace_back("sponsor " + std::to_string(i), Sponsor(i));
    for (int i = 0; i < 4; ++i) prints.emplace_back("poster " + std::to_string(i), Poster(i));
    for (int i = 0; i < 3; ++i) {
        prints.emplace_back("braking board " + std::to_string(i), BrakingBoard(i));
        prints.emplace_back("back of braking board " + std::to_string(i), BoardBack(i));
        prints.emplace_back("podium number " + std::to_string(i), PodiumNumber(i));
    }
    // The comparisons are strict, so two prints may share an edge: one from x 0.25 with width 0.25
    // and another starting at 0.5 give 0.5 < 0.5, which is no overlap.
    const auto overlap = [](Rect a, Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (auto one = prints.begin(); one != prints.end(); ++one) {
        const Rect area = one->second;
        EXPECT_TRUE(area.x > 0 && area.y > 0 && area.x + area.width < 1 && area.y + area.height < 1) << one->first;
        EXPECT_FALSE(area.Contains(Blank.Min())) << one->first;
        for (auto other = std::next(one); other != prints.end(); ++other)
            EXPECT_FALSE(overlap(area, other->second)) << one->first << " and " << other->first;
    }
}

}  // namespace
}  // namespace kd::circuits::signs
