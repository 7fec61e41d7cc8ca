/*
 * Checks text decoding and encoding, icon lookup and the pixel layout of rendered text.
 */
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/text/Font.h"

namespace kd {
namespace {

TEST(FontTest, Utf8GoesBothWaysAndBadBytesAreReplaced) {
    EXPECT_EQ(DecodeUtf8("Cô∞🏁"), U"Cô∞🏁");
    EXPECT_EQ(EncodeUtf8(U"Cô∞🏁"), "Cô∞🏁");
    // A stray continuation byte becomes one replacement character, and so does a three-byte
    // sequence cut off after two bytes.
    EXPECT_EQ(DecodeUtf8("a\x80z\xe2\x88"), U"a\ufffdz\ufffd");
}

TEST(FontTest, IconsGoByName) {
    EXPECT_NE(Font::Icons().Named("trophy"), Font::Icons().Named("pause"));
    EXPECT_THROW(Font::Icons().Named("no-such-icon"), Fault);
}

TEST(FontTest, RenderedTextIsCutToItsInk) {
    const Bitmap line = Font::Body().Render("HH", 100, 3);
    EXPECT_NEAR(line.height, Font::Body().CapHeight() * 100 + 6, 1);
    // The 3 passed to Render leaves a clear margin, so pixel 1 is empty while the sixth pixel in
    // from either side is solid.
    EXPECT_EQ(line.At(1, line.height / 2).a, 0);
    EXPECT_EQ(line.At(6, line.height / 2).a, 255);
    EXPECT_EQ(line.At(line.width - 7, line.height / 2).a, 255);
}

}  // namespace
}  // namespace kd
