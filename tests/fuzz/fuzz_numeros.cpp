// libFuzzer entry point for the number and text conversions: the strict
// numeric test, the locale number parser, number texts and format patterns,
// Windows-1252 both ways (every byte comes back) and the scramblers.

#include "FicheroFuzz.h"

#include "Codificador.h"
#include "Decimales.h"
#include "Numeros.h"
#include "Texto1252.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  using namespace zev;
  const QByteArray bytes = fuzz::Bytes(datos, largo);
  const QString texto = DecodificaWindows1252(bytes);
  if (CodificaWindows1252(texto) != bytes) __builtin_trap();
  if (!EsTextoWindows1252(texto)) __builtin_trap();

  for (const QChar signo : {QChar(u'.'), QChar(u',')}) (void)EsNumerico(texto, signo);
  const SignosDecimales coma{u',', u'.'};
  (void)Rdecimal(texto, coma);
  (void)CambiaSigno(texto, coma);
  (void)Formatea(1234.5678, texto.left(24), u',');

  if (largo >= sizeof(double)) {
    double x = 0;
    std::memcpy(&x, datos, sizeof x);
    (void)TextoNumero(x);
    (void)TextoNumero(x, Precision::Simple);
    (void)TextoLocal(x, coma);
    (void)RedondeaDecimales(x, int(datos[0] % 8));
    (void)AEntero16(x);
    (void)AEntero32(x);
    (void)DivEntera(x, double(datos[largo - 1]) - 128);
    (void)Formatea(x, QStringLiteral("##0.00"), u'.');
  }

  (void)Descodifica(Codifica(texto));
  (void)Descodifica(texto);
  (void)DescodificaClave(CodificaClave(texto));
  (void)DescodificaClave(texto);
  return 0;
}
