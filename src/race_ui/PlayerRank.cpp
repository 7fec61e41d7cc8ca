/*
 * Turns a 0-based place into three sprites, two digits and a suffix, looked up with the same index
 * so that they agree.
 */
#include "race_ui/PlayerRank.h"

#include "foundation/data/NumberSprites.h"
#include "platform/ui/Image.h"

namespace kd {

void PlayerRank::ShowPlayerRank(int index) const {
    auto& numberSprites = Shared<NumberSprites>();
    const CountingSprites& digits = numberSprites.DigitCounting(index);
    RankLeftNumber->sprite = digits.leftNumberSprite;
    RankRightNumber->sprite = digits.RightNumberSprite;
    RankPostText->sprite = numberSprites.GetPostText(index);
}

void PlayerRank::SetEnabled(bool enabled) const {
    // The three images switch together, leaving no suffix without its digits.
    for (const auto& image : {RankLeftNumber, RankRightNumber, RankPostText}) image->SetEnabled(enabled);
}

}  // namespace kd
