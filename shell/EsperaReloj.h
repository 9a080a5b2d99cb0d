#pragma once

// The short blocking waits of the exercises (a flash, an exposure): the
// stimulus is painted at once before the wait, and the wait is measured on
// the monotonic clock. No event is handled meanwhile: input that arrives
// stays queued and is handled, in order, once the wait is over.

#include <cstdint>

namespace zev {

// Returns the milliseconds actually waited.
int64_t EsperaOcupada(int ms);

}  // namespace zev
