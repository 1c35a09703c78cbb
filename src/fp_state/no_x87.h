// The x87 alone set, as a tier that costs nothing where no export computes under the x87's
// controls: on every processor but 32-bit x86, and there in the portable build, whose own cos and
// sin compute in SSE2 like everything else. A host's x87 precision and rounding then reach
// nothing an export computes.
#ifndef QUORVANE_FP_STATE_NO_X87_H
#define QUORVANE_FP_STATE_NO_X87_H

namespace quorvane {

#define QUORVANE_HOST_X87_CAN_DIFFER 0
constexpr bool host_x87_can_differ = false;
template <auto compute, typename... Args>
inline auto with_x87_alone_set(Args... args) {
    return compute(args...);
}

}  // namespace quorvane

#endif
