// libFuzzer entry point for the record file reader: any bytes, read until
// the reader gives up, must keep the checks of RecorreRegistros.

#include "RecorreRegistros.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QByteArray bytes(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
  if (!zev::RecorreRegistros(bytes).fallo.isEmpty()) __builtin_trap();
  return 0;
}
