/*
 * Builds the digit and ending sprites once and picks from them by a rank that counts from 0.
 */
#include "foundation/data/NumberSprites.h"

namespace kd {

NumberSprites::NumberSprites()
    : spriteText{Sprite::Lettering("ST"), Sprite::Lettering("ND"), Sprite::Lettering("RD"), Sprite::Lettering("TH")} {
    for (std::size_t digit = 0; digit < numberSprite.size(); ++digit) {
        numberSprite[digit] = Sprite::Lettering(std::to_string(digit));
    }
}

const Sprite& NumberSprites::GetPostText(int rank) const {
    // Later and negative ranks both get the last ending, so rank 10, the 11th place, gives TH.
    return rank >= 0 && rank < int(spriteText.size()) ? spriteText[rank] : spriteText.back();
}

const CountingSprites& NumberSprites::DigitCounting(int rank) {
    const int place = rank + 1;
    // Rank 0 gives 0 and 1, rank 9 gives 1 and 0.
    currentCountingSprites = {GetSprite(place / 10), GetSprite(place % 10)};
    return currentCountingSprites;
}

}  // namespace kd
