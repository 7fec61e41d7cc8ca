#pragma once

#include "platform/core/Ref.h"

namespace kd {

class Image;

/// A place as two digits and an ordinal suffix.
struct PlayerRank {
    Ref<Image> RankLeftNumber, RankRightNumber, RankPostText;

    /// `index` is the 0-based place, up to 18.
    void ShowPlayerRank(int index) const;
    void SetEnabled(bool enabled) const;
};

}  // namespace kd
