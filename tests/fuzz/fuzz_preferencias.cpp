// libFuzzer entry point for the preference files: the shell's, the acuity
// test's, the group tachistoscope's (with its sequence file and its word
// lists), the contrast test's (PrefeCSF, its session presets and the
// default tables CSFdefecto), Hess's,
// Worth's, the two peripheral tachistoscopes' and the tachistoscopes'
// sequence file DatosCentral; and for the session summaries. What a reader
// takes is written back and read again.

#include "FicheroFuzz.h"
#include "VueltaFuzz.h"

#include "DatosCentral.h"
#include "FicheroPrefe.h"
#include "FicherosHess.h"
#include "FicherosWorth.h"
#include "GruposZodivu.h"
#include "PrefeAV.h"
#include "PrefeCSF.h"
#include "PrefeZedU.h"
#include "PrefeZodivu.h"
#include "PrefeZorIR.h"
#include "ResumenSesion.h"
#include "SecuenciasRuvev.h"

namespace {

using namespace zev;

void RecorreDatosCentral(const QByteArray& bytes) {
  const auto d = fuzz::LeeYVuelve(
      bytes, [](const QByteArray& b) { return LeeDatosCentral(b); }, BytesDatosCentral, "DatosCentral");
  if (!d) return;
  for (int k = 0; k <= d->Cuenta() + 1; ++k)
    for (int tipo = 0; tipo <= 2; ++tipo) (void)d->Secuencia(k, tipo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QByteArray bytes = fuzz::Bytes(datos, largo);
  const QString ruta = fuzz::EscribeEntrada(datos, largo);
  (void)fuzz::LeeYVuelve(
      bytes, [](const QByteArray& b) { return LeeFicheroPrefe(b); },
      [](const FicheroPrefe& f) { return BytesFicheroPrefe(f); }, "FicheroPrefe");
  if (const auto r = LeeResumen(bytes)) (void)BytesResumen(*r);
  (void)av::LeePrefeAV(ruta);
  if (const auto z = zodivu::LeePrefeZodivu(bytes)) {
    (void)zodivu::AjustesDe(*z, 4);
    (void)zodivu::BytesPrefeZodivu(*z);
  }
  if (auto t = zodivu::LeeDatosRuvev(bytes)) {
    zodivu::AlargaSecuencias(*t);
    (void)zodivu::BytesDatosRuvev(*t);
  }
  if (const auto lista = zodivu::LeeListaPalabras(bytes)) (void)zodivu::TablaPalabras::DesdeLista(*lista);

  const auto csf = fuzz::LeeYVuelve(
      bytes, [](const QByteArray& b) { return csf::LeePrefeCSF(b); }, csf::BytesPrefeCSF, "PrefeCSF",
      fuzz::Vuelta::IgualTrasLeerla);
  if (csf) {
    (void)csf->frecuencia();
    (void)csf->contraste();
  }
  (void)csf::LeeTablasDefecto(ruta, csf::TablasDefecto());
  (void)fuzz::LeeYVuelve(bytes, hess::LeePrefeHess, hess::BytesPrefeHess, "PrefeHess");
  (void)fuzz::LeeYVuelve(bytes, worth::LeePrefeWorth, worth::BytesPrefeWorth, "PrefeWorth");
  // The shorter layout of the peripheral tachistoscope takes its colours
  // from Color2: the same input stands for it.
  (void)fuzz::LeeYVuelve(
      bytes, [&ruta](const QByteArray& b) { return zedu::LeePrefeZedU(b, ruta); }, zedu::BytesPrefeZedU, "PrefeZedU");
  (void)fuzz::LeeYVuelve(
      bytes, [](const QByteArray& b) { return zorir::LeePrefeZorIR(b); }, zorir::BytesPrefeZorIR, "PrefeZorIR");
  RecorreDatosCentral(bytes);
  return 0;
}
