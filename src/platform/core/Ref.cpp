/*
 * Throws the Fault that Ref's dereference raises once the target's life has expired.
 */
#include "platform/core/Ref.h"

#include "platform/core/Error.h"

namespace kd {

void ThrowStaleRef() {
    throw Fault("Used a Ref that is empty or whose target was destroyed; set it, or test it first");
}

}  // namespace kd
