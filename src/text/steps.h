// How a long piece of work tells how far it has come, so that the window can show it and the user
// can stop it.
#pragma once

#include <cstddef>
#include <functional>

namespace brenvik::text {

// Called between the work's steps with the share done so far, 0 to 1. It may stop the work by
// throwing (the user stopped it); the work then leaves nothing half-made behind it.
using Steps = std::function<void(double done)>;

// Texts or labels between two steps: a few milliseconds of work, so that Esc is answered at once.
inline constexpr size_t kItemsPerStep = size_t{1} << 14;

}  // namespace brenvik::text
