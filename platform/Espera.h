#pragma once

// The one blocking wait of the programs: a flash, an exposure, the ready
// sign and the pause of a presentation, the hold of a beep. It is measured
// on the monotonic clock of Reloj in nanoseconds, so it never ends a
// fraction of a millisecond early; it sleeps while more than 4 ms remain
// and spins the rest, so it does not end late either. No event is handled
// meanwhile: input that arrives stays queued and is handled, in order, once
// the wait is over.

#include <cstdint>

namespace zev {

// Holds the program until the monotonic clock reads at least objetivoNs;
// returns the reading that ended the wait.
int64_t EsperaHastaNs(int64_t objetivoNs);

// Holds the program ns nanoseconds from now; returns the nanoseconds held.
int64_t EsperaNs(int64_t ns);

// How long the program's threads together have waited for a processor
// while ready to run, in nanoseconds, as the system counts it; -1 where it
// does not say. Two readings tell whether a delay was the program's own.
int64_t EsperaPorProcesadorNs();

}  // namespace zev
