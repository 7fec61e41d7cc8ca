/*
 * Describes bikers and bikes, with their locks, ways of purchase, skins and upgrade levels, as
 * nested records held in two lists and reached by position.
 */
#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/core/Fields.h"

namespace kd {

/// The catalogue of an older shop. Its file is still kept, but the game does not read its contents.
struct ShopData {
    static constexpr const char* AssetFile = "data/shop.json";
    static constexpr const char* SaveName = "ShopData";

    struct PurchaseType {
        PurchaseMethod purchaseType = PurchaseMethod::Coins;
        int SuccessValue = 0;
        int CurrentValue = 0;

        KD_FIELDS(purchaseType, SuccessValue, CurrentValue)
    };
    struct Item {
        bool IsLocked = false;
        std::vector<PurchaseType> purchaseTypes;

        KD_FIELDS(IsLocked, purchaseTypes)
    };
    using Helmet = Item;
    using BikerSkin = Item;
    using BikeSkin = Item;

    struct Biker : Item {
        std::vector<BikerSkin> BikerSkins;
        std::vector<Helmet> Helmets;

        // Names the members inherited from Item too, since this list takes the place of Item's
        // own.
        KD_FIELDS(IsLocked, purchaseTypes, BikerSkins, Helmets)
    };
    struct BikeStats {
        float Speed = 0, Accelration = 0, Torque = 0, Handling = 0, Braking = 0;

        KD_FIELDS(Speed, Accelration, Torque, Handling, Braking)
    };
    struct Bike {
        int UpgradeLevel = 0;
        std::vector<BikeSkin> BikeSkins;
        // The type is written with its scope because the member has the same name inside Bike.
        std::vector<ShopData::BikeStats> BikeStats;

        KD_FIELDS(UpgradeLevel, BikeSkins, BikeStats)
    };

    std::vector<Biker> Bikers;
    std::vector<Bike> Bikes;

    // An index past the list throws std::out_of_range, and so does a negative one, which turns
    // into a huge unsigned value.
    Bike& GetBike(int index) { return Bikes.at(index); }
    Biker& GetBiker(int index) { return Bikers.at(index); }

    KD_FIELDS(Bikers, Bikes)
};

}  // namespace kd
