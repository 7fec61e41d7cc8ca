/*
 * Walks the garage and upgrade screens by tapping widget ids, then compares the screen with the
 * game data, which runs in the same process as the test. Tests set up prices, coins and locks in
 * the shared static data first and open the menu or a race afterwards. Several go on into a race,
 * where the helpers check that the bike on the track has the stats of the one chosen in the
 * garage.
 */
#include "bike/BikeControl.h"
#include "bike/BikerMaterialHandler.h"
#include "platform/ui/RectTransform.h"
#include "progression/GameUnlockReward.h"
#include "progression/GarageScreen.h"
#include "support/MenuTest.h"

namespace kd {
namespace {

using enum GameState;

/// The garage, the upgrade panel and the career's reward bikes, by their buttons.
class GarageJourney : public MenuTest {
protected:
    // Returns the live catalogue entry, so a test can set its prices, and upgrades bought on
    // screen show in its stats.
    static Bikes& Bike(int index) { return Data::bikePersistentData->data.at(index); }
    // Unlocks the bike and sets the current and the saved index together, so that the two agree
    // when the menu or race starts.
    static void Equip(int index) {
        Data::bikeSaveData.data.at(index).islocked = false;
        Data::CurBikeIndex = Data::bikeSaveData.curBikeIndex = index;
    }
    /// Also one that has to be scrolled to.
    void Choose(const std::string& id) {
        RunFor(0.5f);
        Ui::ScrollIntoView(*Shared<Ui>().FindWidget(id).value().object);
        TapAll({id});
    }
    // Compares the bike on the track with the live catalogue entry, so after upgrades it also
    // proves that the raised stats reached the race. The rpm stat arrives there as
    // BaseMotorRPMAdjustor.
    static void ExpectRidden(int index) {
        const auto& bike = RaceManager::instance->GetMotorBike(0).Get<BikeControl>();
        const BikeInputVariables& stats = *bike.bikeInputsVariables;
        EXPECT_EQ(Data::CurBikeIndex, index);
        EXPECT_EQ(
            (std::array{stats.topSpeed, stats.BaseMotorRPMAdjustor, stats.steerHandling, stats.stiffness}),
            (std::array{Bike(index).topSpeed, Bike(index).rpm, Bike(index).steerHandling, Bike(index).stiffness}));
    }
    // Returns the indices of the active previews. Comparing the whole list with a single index
    // also catches a preview left on from an earlier choice.
    static std::vector<int> BikesOnTheFloor() {
        const auto& previews = MainMenuUIHandler::Instance->panelsType.garageScreen->bikeSettings.bikeMeshes;
        std::vector<int> shown;
        for (int i = 0; i < int(previews.size()); ++i) {
            if (previews[i] && previews[i]->IsActive()) shown.push_back(i);
        }
        return shown;
    }
};

TEST_F(GarageJourney, EachBikeOffersOnlyItsOwnWayToGetIt) {
    const struct {
        int bike;
        std::string button, text;
        int stars;
    } offers[] = {{0, "select", "SELECT", 1},
                  {3, "video", "0/3", 2},
                  {7, "daily", "DAY - 14", 2},
                  {8, "buy", "12,000", 3},
                  {10, "career", "UNLOCKS AFTER LEVEL 20", 1},
                  {23, "buy", "90,000", 4}};
    // Fixed prices make the texts "12,000" and "90,000" in the table hold whatever the catalogue
    // asks.
    Bike(8).price = 12000;
    Bike(23).price = 90000;
    OpenMenu();
    TapAll({"menu.garage"});
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.bike);
        Choose(fmt::format("garage.bike{}", offer.bike));
        // Upgrade and plus.speed belong to no offer in the table, so they must stay untappable for
        // every bike here, the selectable one included.
        for (const std::string button : {"select", "buy", "video", "daily", "career", "upgrade", "plus.speed"}) {
            EXPECT_EQ(CanTap("garage." + button), button == offer.button) << button;
        }
        EXPECT_TRUE(Shows(offer.text));
        EXPECT_EQ(BikesOnTheFloor(), std::vector{offer.bike});
        const auto& stars = MainMenuUIHandler::Instance->panelsType.garageScreen->_stars;
        EXPECT_EQ(std::ranges::count_if(stars, [](const auto& star) { return star->IsActive(); }), offer.stars);
    }
}

TEST_F(GarageJourney, ALockedBikeOrRiderStaysInTheGarageWhicheverWayThePlayerLeaves) {
    Equip(2);
    OpenMenu();
    for (const std::string_view exit : {"garage.back", "topbar.shop"}) {
        TapAll({"menu.garage", "garage.bike4", "garage.riders", "garage.rider1", exit});
        EXPECT_EQ(BikesOnTheFloor(), std::vector{2});
        EXPECT_EQ(Data::CurBikerIndex, 0);
        // The shared stats have to go back to the owned bike as well, not only its preview.
        EXPECT_EQ(Shared<BikeInputVariables>().topSpeed, Bike(2).topSpeed);
    }
}

TEST_F(GarageJourney, TheBikesTabBringsBackTheOwnedRiderAndKeepsAChosenOne) {
    const auto& riders = Data::bikerPersistentData->TextureData;
    Data::bikerSaveData.data.at(2).islocked = false;
    OpenMenu();
    // Held by reference, so the later checks read the texture shown at that moment.
    const auto& shownSkin = MainMenuUIHandler::Instance->panelsType.garageScreen->bikerSettings.BikerMaterial;
    TapAll({"menu.garage", "garage.riders", "garage.rider1", "garage.bikes"});
    EXPECT_EQ(Data::CurBikerIndex, 0) << "the locked rider was only browsed";
    EXPECT_EQ(shownSkin->texture, riders[0].textureReference);

    TapAll({"garage.riders", "garage.rider2", "garage.bikes"});
    EXPECT_EQ(Data::CurBikerIndex, 2);
    EXPECT_EQ(shownSkin->texture, riders[2].textureReference);
    // Select can be tapped only if the panel has gone back from the locked rider 1 to the owned
    // rider 2.
    TapAll({"garage.riders", "garage.rider1", "garage.bikes", "garage.riders"});
    EXPECT_TRUE(CanTap("garage.select")) << "the owned rider is the one offered again";
}

TEST_F(GarageJourney, APurchaseTakesTheWholePriceAndIsRacedNext) {
    const int riderPrice = Data::bikerPersistentData->TextureData[1].price;
    // One coin short, so the purchase must be refused. The increment further down then makes the
    // purse match the price exactly and the balance ends at 0.
    game.TotalCoins = Bike(2).price - 1;
    OpenMenu();
    TapAll({"menu.garage", "garage.bike2", "garage.buy"});
    EXPECT_TRUE(Shows("Not enough coins"));
    EXPECT_TRUE(Data::bikeSaveData.data[2].islocked);
    RunFor(2.1f);
    EXPECT_FALSE(Shows("Not enough coins"));

    ++game.TotalCoins;
    TapAll({"garage.buy"});
    EXPECT_EQ(TextOf("topbar.coins"), "0");
    EXPECT_TRUE(CanTap("garage.upgrade"));
    game.TotalCoins = riderPrice + 7;
    TapAll({"garage.riders", "garage.rider1", "garage.buy"});
    EXPECT_EQ(SavedCoins(), 7);
    EXPECT_FALSE(Saved<BikerSaveData>().data[1].islocked);

    TapAll({"garage.select", "modes.career", "modes.play", "levels.play"});
    ASSERT_NO_FATAL_FAILURE(AwaitStart());
    ExpectRidden(2);
    EXPECT_EQ(RaceManager::instance->GetMotorBike(0).Get<BikerMaterialHandler>().bikeTexture,
              Data::bikerPersistentData->TextureData[1].textureReference);
}

TEST_F(GarageJourney, EachStatTakesThreeStepsAtItsOwnPricesToItsMaximum) {
    Bikes& bike = Bike(2);
    // The hundreds tell the step and the last digit tells the stat, so a price taken from the
    // wrong table or column shows up: the second handling step costs 203.
    bike.firstUpgradePrices = {.topSpeedMax = 101, .rpmMax = 102, .handling = 103, .brake = 104};
    bike.secondUpgradePrices = {.topSpeedMax = 201, .rpmMax = 202, .handling = 203, .brake = 204};
    bike.thirdUpgradePrices = {.topSpeedMax = 301, .rpmMax = 302, .handling = 303, .brake = 304};
    const struct {
        std::string id;
        int column;
        // A reference into the live bike, so it follows each upgrade. The stock value has to be
        // copied before the first one is bought.
        const float& stat;
        float maximum;
        const char* refusal;
    } stats[] = {{"speed", 1, bike.topSpeed, bike.maxStats.topSpeedMax, "Speed Maximum Upgraded"},
                 {"acceleration", 2, bike.rpm, bike.maxStats.rpmMax, "RPM Maximum Upgraded"},
                 {"handling", 3, bike.steerHandling, bike.maxStats.steerMax, "Handling Maximum Upgraded"},
                 {"brake", 4, bike.stiffness, bike.maxStats.brakeTorqueMax, "Torque Maximum Upgraded"}};
    Equip(2);
    // The panel leads on to the career, whatever was played last.
    race.gameMode = GameModes::ELIMINATION;
    OpenMenu();
    TapAll({"menu.garage"});
    for (const auto& [id, column, stat, maximum, refusal] : stats) {
        SCOPED_TRACE(id);
        const float stock = stat;
        // The cheapest first step costs 101, so 100 coins buy none of the four.
        game.TotalCoins = 100;
        TapAll({"garage.plus." + id});
        EXPECT_TRUE(Shows("Not enough coins for this upgrade"));
        EXPECT_TRUE(Shows(std::to_string(100 + column)));
        EXPECT_EQ(stat, stock);

        game.TotalCoins = 1000;
        TapAll({"garage.plus." + id, "garage.upgrade", "upgrade." + id});
        // One step closes a third of the gap to the maximum: from 90 with a maximum of 120 it
        // leads to 100.
        EXPECT_FLOAT_EQ(stat, stock + (maximum - stock) / 3);
        for (const int table : {200, 300}) {
            EXPECT_TRUE(Shows(std::to_string(table + column)));
            // Read before buying, because the purchase replaces it with the value of the step
            // after.
            const std::string promised = TextOf("upgrade.next");
            TapAll({"upgrade.buy"});
            EXPECT_EQ(TextOf("upgrade.now"), promised);
        }
        EXPECT_TRUE(Shows("Full"));
        TapAll({"upgrade.buy"});
        EXPECT_TRUE(Shows(refusal));
        EXPECT_EQ(stat, maximum);
        // 1000 coins less the three steps: speed pays 101 + 201 + 301 = 603 and leaves 397. The
        // refused fourth tap must cost nothing.
        EXPECT_EQ(SavedCoins(), 400 - 3 * column);
        TapAll({"upgrade.back"});
        ASSERT_EQ(State(), GARAGE);
    }
    TapAll({"garage.upgrade", "upgrade.continue", "levels.play"});
    ASSERT_NO_FATAL_FAILURE(AwaitStart());
    EXPECT_EQ(race.gameMode, GameModes::CAMPAIGN);
    ExpectRidden(2);
}

TEST_F(GarageJourney, TheThirdLevelLeadsToALessonThatPointsAtEachStatOnce) {
    // Marks the lesson as not yet seen, so that finishing the level can lead to it.
    race.IsBikeUpgradeTutorialDone = false;
    Equip(1);
    SetUpCareer(2);
    ASSERT_NO_FATAL_FAILURE(StartRace());
    Finish({0});
    ASSERT_EQ(AwaitResults(), LEVELCOMPLETE_PODIUM);
    EXPECT_FALSE(CanTap("manager.ok")) << "this level has no bike";
    Tap("complete.garage");
    ASSERT_NO_FATAL_FAILURE(AwaitMenu(Upgrade));

    // Gives the horizontal centre on the screen: a widget at x 100 and 40 wide gives 120. The
    // pointer is compared on this axis alone.
    const auto middleOf = [](std::string_view id) {
        const Rect rect = Scenes::FindObject(id)->Get<RectTransform>().ScreenRect();
        return rect.x + rect.width / 2;
    };
    for (const char* stat : {"upgrade.speed", "upgrade.acceleration", "upgrade.handling", "upgrade.brake"}) {
        TapAll({"manager.continue"});
        RunFor(0.2f);
        EXPECT_NEAR(middleOf("upgrade.pointer"), middleOf(stat), 1);
        EXPECT_FALSE(CanTap("upgrade.buy"));
    }
    // One more continue ends the lesson. The panel is then opened afresh, where the lesson must
    // not come back and the buy button must work.
    TapAll({"manager.continue", "upgrade.back", "menu.garage", "garage.upgrade", "upgrade.buy"});
    EXPECT_FALSE(Shows("BIKE UPGRADE TUTORIAL"));
}

TEST_F(GarageJourney, ARewardBikeIsGivenOnceAndRiddenInTheNextRace) {
    SetUpCareer(1);
    ASSERT_NO_FATAL_FAILURE(StartRace());
    ExpectRidden(0);
    Finish({0});
    ASSERT_EQ(AwaitResults(), LEVELCOMPLETE_PODIUM);
    EXPECT_TRUE(Shows("CLASS   ROOKIE"));
    TapAll({"manager.ok", "complete.next"});
    ASSERT_NO_FATAL_FAILURE(AwaitStart());
    ExpectRidden(1);
    EXPECT_EQ(Saved<BikeSaveData>().curBikeIndex, 1);

    // Bike 1 is owned by now. Riding another one makes a second award visible, as it would change
    // the current index.
    Equip(2);
    SetUpCareer(1);
    ASSERT_NO_FATAL_FAILURE(StartRace());
    Finish({0});
    ASSERT_EQ(AwaitResults(), LEVELCOMPLETE_PODIUM);
    EXPECT_FALSE(CanTap("manager.ok"));
    EXPECT_EQ(Data::CurBikeIndex, 2);
}

TEST_F(GarageJourney, TheCatalogueNamesTheLevelsThatReallyGiveItsBikes) {
    for (const GameUnlockReward::Reward& reward : GameUnlockReward::Rewards) {
        EXPECT_EQ(Bike(reward.bike).currencyUnlocking, UnlockingCurrency::LevelProgression);
        // For bikes won by level the price holds the level's number counted from one: a reward at
        // level 1 has price 2.
        EXPECT_EQ(Bike(reward.bike).price, reward.level + 1);
        EXPECT_EQ(ToUpper(NameOf(Bike(reward.bike).classCategory)), Trim(reward.className));
    }
}

}  // namespace
}  // namespace kd
