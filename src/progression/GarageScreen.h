#pragma once

#include "bike/BikeInputVariables.h"
#include "foundation/UIBase.h"
#include "platform/ui/Sprite.h"
#include "progression/BikeUpgrades.h"

namespace kd {

class Image;
class WatchRewardedVideo;
struct Material;

/// Shows the bikes and the riders on the showroom floor, sells and unlocks them, and upgrades the bike that is shown.
class GarageScreen : public UIBase {
public:
    using delay = std::function<void()>;

    struct Stats {
        enum class Type { Acceleration, SteerHandling, TopSpeed, Torque };

        Type type = Type::Acceleration;
        Ref<Slider> fillSlider;
        Ref<Text> percentageText;
    };

    /// What the two tabs have alike: the looks of the bottom bar, and the ways to get its chosen entry.
    struct Selection {
        Sprite selectedSprite, lockedSprite, unLockedSprite;
        Ref<RectTransform> highlightedState;
        /// One for each entry.
        std::vector<Ref<SceneObject>> lockMarks;
        Ref<Text> priceText, dailyReawardText;
        Ref<SceneObject> buyBtn, selectBtn, buyViaDailyReward;
        Ref<WatchRewardedVideo> watchAdToUnlockBtn;

        /// Shows the button of a locked entry's route, or with no route the select button.
        void Offer(std::optional<UnlockingCurrency> route, int price) const;
    };

    struct BikeSelection : Selection {
        std::vector<Ref<Image>> bikeBtn;
        std::vector<Ref<SceneObject>> bikesClass, upgradeBtns;
        /// The price of each stat's next step.
        Ref<Text> rpmAmount, speedAmount, steerAmount, torqAmount;
        Ref<SceneObject> UnlockViaLevelProgress;
        Ref<Text> lvlProgressBtnTxt;
        Vec3 bikePos{0}, bikeEulerAngle{0};

        /// Each is made when it is first shown.
        std::vector<Ref<SceneObject>> bikeMeshes;
        static inline int previousBikeIndex = 0;

        // Each takes the number of steps that the stat has had.
        void UpdateRpmAmount(int steps) const { ShowPrice(*rpmAmount, steps, BikePart::rpm); }
        void UpdateSpeedAmount(int steps) const { ShowPrice(*speedAmount, steps, BikePart::speed); }
        void UpdateHandlingAmount(int steps) const { ShowPrice(*steerAmount, steps, BikePart::handling); }
        void UpdateTorqAmount(int steps) const { ShowPrice(*torqAmount, steps, BikePart::brake); }
    };

    struct BikerSelection : Selection {
        std::vector<Ref<Image>> bikersBtns;
        std::vector<std::string> names;
        Ref<Text> nameText;
        Vec3 bikerPos{0}, bikerEulerAngle{0};

        int previousBikerIndex = 0;
        std::shared_ptr<Material> BikerMaterial;
        Ref<SceneObject> BikerMesh;
    };

    static constexpr const char* BikesTab = "Bikes";
    static constexpr const char* RidersTab = "Riders";

    BikeInputVariables& bikeInputsVariables = Shared<BikeInputVariables>();
    BikeSelection bikeSettings;
    BikerSelection bikerSettings;

    Ref<RectTransform> selectionHighlightedState;
    Ref<SceneObject> bikesData, ridersData, bikeStatsObj;
    Ref<Image> bikeSelectionImage, riderSelectionImage, bikeStateImage, riderStateImage;
    Sprite bikeSelectedSprite, riderSelectedSprite, bikeUnSelectedSprite, riderUnSelectedSprite;

    Ref<Text> itemName, bikeClassName, _bikeCategory;
    std::vector<Ref<SceneObject>> _stars;
    std::vector<Stats> stats;
    Ref<Text> Accel, Speed, Handling, Brake;
    Ref<SceneObject> _upgradePanelBtn;

    /// The notices of a refused purchase, and of a refused upgrade.
    Ref<SceneObject> notEnoughCoinsText, notEnoughCoins;
    /// Its parent is the notice.
    Ref<Text> maxUpgraded;

    std::string currentSelectedType = BikesTab;

    /// Switches to the tab of this name.
    void BuyingItemTypeSelection(const std::string& type);
    /// Shows this entry of the open tab.
    void BikesAndBikersChangeButton(int id);
    /// Goes on to the modes with the last owned bike and rider that were shown.
    void Select();
    /// Puts the current rider and a bike of this model on the floor.
    void ShowBikeAndBiker(const Template& bike);
    /// Goes back to the last owned bike and rider, so that a locked one is never raced.
    void ResetBikesBikers();

    void BuyItem();
    void UnlockBikeOnAd();
    /// Counts a video towards the bike (0) or the rider (1) that is shown.
    void UpdateRewardedAdData(int number);
    static void UpdatePlayerBikesInInventory(const Bikes& bike);

    void UpgradeRpm() { Upgrade(BikePart::rpm); }
    void UpgradeSpeed() { Upgrade(BikePart::speed); }
    void UpgradeSteerHandling() { Upgrade(BikePart::handling); }
    void UpgradeBrakeTorq() { Upgrade(BikePart::brake); }
    void Upgrade(BikePart part);
    /// 0 when there is no such step.
    static int GetUpgradationCost(int timesUpgraded, int bikeIndex, BikePart part);

    static Stats GetStat(const std::vector<Stats>& stats, Stats::Type type);

private:
    void OnStart() override;
    void OnDestroy() override;

    bool IsOnBikes() const { return currentSelectedType == BikesTab; }
    void ShowChosen();
    void ShowBar(const Selection& tab, const std::vector<Ref<Image>>& buttons, int chosen, bool (*isLocked)(int));
    void ShowBike();
    void ShowBiker();
    void ShowBikePreview(const Template& model);
    void ChangeBiker();
    void ShowStats();
    void ShowUpgradePrices() const;
    void ApplyStats() const;
    static void ShowPrice(Text& label, int steps, BikePart part);

    void BikePurchasedUpdateContent();
    void RiderPurchasedUpdateContent();
    void RefusePurchase();
    void RefuseUpgrade(SceneObject& notice);
    void HideNotices();
    void SaveCoins() const;
    static Routine Delay(delay action, float seconds);

    Task noticeTimer_;
    Tween noticeSwell_;
};

}  // namespace kd
