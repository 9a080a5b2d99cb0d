// libFuzzer entry point for the preference files of the shell, of the
// acuity test and of the group tachistoscope (with its sequence file), and
// for the session summaries.

#include "FicheroFuzz.h"

#include "FicheroPrefe.h"
#include "PrefeAV.h"
#include "PrefeZodivu.h"
#include "ResumenSesion.h"
#include "SecuenciasRuvev.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  using namespace zev;
  const QByteArray bytes = fuzz::Bytes(datos, largo);
  if (const auto f = LeeFicheroPrefe(bytes)) (void)BytesFicheroPrefe(*f);
  if (const auto r = LeeResumen(bytes)) (void)BytesResumen(*r);
  (void)av::LeePrefeAV(fuzz::EscribeEntrada(datos, largo));
  if (const auto z = zodivu::LeePrefeZodivu(bytes)) {
    (void)zodivu::AjustesDe(*z, 4);
    (void)zodivu::BytesPrefeZodivu(*z);
  }
  if (auto t = zodivu::LeeDatosRuvev(bytes)) {
    zodivu::AlargaSecuencias(*t);
    (void)zodivu::BytesDatosRuvev(*t);
  }
  return 0;
}
