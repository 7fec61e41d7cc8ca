/*
 * Pins down the exact results of the basic value types: rotations, number formatting, curves,
 * dates and JSON. Wheel and Cart exist to give the JSON tests nested fields with defaults, an enum
 * and a list.
 */
#include <gmock/gmock.h>

#include "platform/core/Curve.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Json.h"

namespace kd {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Hard follows Wet and so is 5. JSON names it "Hard" when read, but it is written as the number.
KD_ENUM(Tyre, Slick, Wet = 4, Hard);

struct Wheel {
    Tyre tyre = Tyre::Slick;
    float pressure = 0.1f;

    KD_FIELDS(tyre, pressure)
};

struct Cart {
    std::string name = "cart";
    int seats = 2;
    std::vector<Wheel> wheels{{}, {}};

    KD_FIELDS(name, seats, wheels)
};

TEST(Axes, AreLeftHandedWithAnglesAppliedRollPitchYaw) {
    EXPECT_LT(Angle(Euler(0, 90, 0) * WorldForward, WorldRight), 0.01f);
    EXPECT_LT(Angle(Euler(90, 0, 0) * WorldForward, -WorldUp), 0.01f);
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward back to right.
    // Another order would end elsewhere.
    EXPECT_LT(Angle(Euler(90, 90, 90) * WorldRight, WorldRight), 0.01f);
    EXPECT_LT(glm::distance(EulerAngles(Euler(-20, -100, 45)), Vec3(340, 260, 45)), 0.01f);
    for (const Vec3 angles : {Vec3(90, 30, 10), Vec3(-90, 200, 70), Vec3(130, 10, 20), Vec3(-20, -100, 45)}) {
        // Compares rotations, not angles, because several sets of angles describe the same
        // rotation.
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.1f);
    }
    // Nearly straight down, the roll is taken into the yaw.
    for (const Vec3 angles : {Vec3(-20, -100, 45), Vec3(130, 10, 20), Vec3(89.995f, 0, 30), Vec3(-90, 200, 70)}) {
        EXPECT_EQ(Roll(Euler(angles)), EulerAngles(Euler(angles)).z) << angles.x << " " << angles.y << " " << angles.z;
    }
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.01f);
}

TEST(Numbers, AreGroupedAndRoundedToEven) {
    EXPECT_EQ(FormatGrouped(1234567), "1,234,567");
    EXPECT_EQ(FormatGrouped(-999.5), "-1,000");
    EXPECT_EQ(FormatGrouped(-0.2), "0");
    // 1234.125 is exact in binary, so this is a true tie and goes to the even digit 2.
    EXPECT_EQ(FormatGrouped(1234.125, 2), "1,234.12");
    EXPECT_EQ(FormatWhole(2.5, 2), "02");
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve{{{0, 0}, {1, 10}, {5, 10.5f}, {6, 2}}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(1), 10);
    EXPECT_EQ(curve.Evaluate(9), 2);
    // The keys at 10 and 10.5 follow a steep rise, where a careless smooth curve would bulge above
    // the highest key.
    for (int i = 0; i < 60; ++i) EXPECT_LE(curve.Evaluate(float(i) / 10), 10.5f);
}

TEST(DateTime, CountsCalendarDaysAndRefusesOtherText) {
    const DateTime evening = *DateTime::Parse("2032-02-28 23:59:30");
    EXPECT_EQ(evening.AddDays(1).Date().ToString(), "2032-02-29 00:00:00");
    // Counts midnights passed, not full days: 40 seconds later it is 00:00:10 on the next date.
    EXPECT_EQ(evening.AddSeconds(40).DaysSince(evening), 1);
    for (const char* text : {"", "yesterday", "2031-02-30 10:00:00", "2031-02-03 10:00:00 and more"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Json, OverwritesOnlyWhatIsPresentAndWritesInFieldOrder) {
    Cart cart;
    ReadJson(JsonValue::Parse(R"({"wheels": [{"tyre": "Hard"}], "extra": 1, "name": "a \"b\""})", "test"), cart);
    // Seats was absent and keeps its 2, while the one-element list replaces both default wheels.
    // The key "extra" is ignored by default.
    EXPECT_EQ(ToJson(cart), R"({"name":"a \"b\"","seats":2,"wheels":[{"tyre":5,"pressure":0.1}]})");
    // JSON has no NaN, so it is written as 0.0.
    EXPECT_EQ(ToJson(Wheel{.pressure = NAN}, JsonStyle::Pretty), "{\n    \"tyre\": 0,\n    \"pressure\": 0.0\n}");
}

TEST(Json, AnErrorNamesTheFileAndTheKey) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"wheels": [{}, {"pressure": "high"}]})", "cart.json: wheels[1].pressure: expected a number"},
        {R"({"wheels": [{"tyre": "Soft"}]})", "cart.json: wheels[0].tyre: unknown name"},
        {R"({"seats": 3000000000})", "cart.json: seats: expected a number from"},
        {R"({"seat": 1})", "cart.json: seat: unknown key"},
        {R"({"seats": )", "cart.json: not valid JSON"},
        {std::string(100000, '['), "cart.json: nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [&json = text] {
            // Refuse turns the misspelt "seat" into an error.
            FromJson<Cart>(JsonValue::Parse(json, "cart.json", JsonValue::UnknownKeys::Refuse));
        };
        EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace kd
