#pragma once

#include <array>

#include "platform/ui/Sprite.h"

namespace kd {

struct CountingSprites {
    Sprite leftNumberSprite;
    Sprite RightNumberSprite;
};

/// The sprites of which rank badges are made.
struct NumberSprites {
    std::array<Sprite, 10> numberSprite;
    /// The endings of 1st, 2nd, 3rd and any later place.
    std::array<Sprite, 4> spriteText;
    CountingSprites currentCountingSprites;

    NumberSprites();

    const Sprite& GetSprite(int digit) const { return numberSprite.at(digit); }
    /// `rank` counts from 0.
    const Sprite& GetPostText(int rank) const;
    /// The two digits of `rank` + 1, up to 19. The next call overwrites the result.
    const CountingSprites& DigitCounting(int rank);
};

}  // namespace kd
