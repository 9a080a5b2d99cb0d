// libFuzzer entry point for the preference files of the shell and of the
// acuity test, and for the session summaries.

#include "FicheroFuzz.h"

#include "FicheroPrefe.h"
#include "PrefeAV.h"
#include "ResumenSesion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  using namespace zev;
  const QByteArray bytes = fuzz::Bytes(datos, largo);
  if (const auto f = LeeFicheroPrefe(bytes)) (void)BytesFicheroPrefe(*f);
  if (const auto r = LeeResumen(bytes)) (void)BytesResumen(*r);
  (void)av::LeePrefeAV(fuzz::EscribeEntrada(datos, largo));
  return 0;
}
