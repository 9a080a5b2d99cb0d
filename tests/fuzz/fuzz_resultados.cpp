// libFuzzer entry point for the results files: the marking exercise's
// layout (read, and taken to the current layout as the format pass does)
// and the acuity test's layout.

#include "FicheroFuzz.h"

#include "BuscaResultados.h"
#include "FicheroResultados.h"
#include "FormatoEstandar.h"
#include "FicherosAV.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  using namespace zev;
  const QByteArray bytes = fuzz::Bytes(datos, largo);
  if (const auto d = LeeDatosResultados(bytes)) {
    TablaColores enUso{};
    (void)BytesResultados(AFormatoActual(*d, enUso, 1));
  }
  if (const auto av = av::LeeFicheroAV(bytes)) (void)av::BytesFicheroAV(*av);
  return 0;
}
