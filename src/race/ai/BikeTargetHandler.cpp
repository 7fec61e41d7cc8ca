/*
 * Gives each listed point's arrow the handler's normalArrowColor again, skipping points that have
 * no arrow linked.
 */
#include "race/ai/BikeTargetHandler.h"

#include "platform/render/WorldSprite.h"
#include "race/ai/AIBikeTargetPoint.h"

namespace kd {

void BikeTargetHandler::ResetArrowColors() {
    for (const Ref<AIBikeTargetPoint>& point : TargetPoints) {
        if (point->arrowPointer) point->arrowPointer->color = normalArrowColor;
    }
}

}  // namespace kd
