#pragma once

// The end of a process of the suite, once its application object is gone.
//
// The multimedia library keeps its connection to the sound server in a
// library-wide object that it destroys among the process's exit handlers,
// while that connection's own thread still reads from the server: now and
// then (about one exit in ten with a sound server) the two meet and the
// process crashes on its way out. Every file is written, flushed and
// committed before the program gets here, so the exit handlers have nothing
// left to do for us: the sound service is released, the standard streams are
// flushed, and the process ends with its exit code without running them.

namespace zev {

[[noreturn]] void TerminaProceso(int codigo);

}  // namespace zev
