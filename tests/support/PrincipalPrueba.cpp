// The main of every test executable: the tests, then the suite's own end of
// process, as the programs end (the multimedia library's exit handlers are
// not run; see FinProceso.h).

#include "FinProceso.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int codigo = RUN_ALL_TESTS();
  zev::TerminaProceso(codigo);
}
