/*
 * Reads numbers from text and writes them back under one pair of decimal signs, kept in g_signos
 * for the whole run. Reading swaps the other sign for the local one before parsing, and the float
 * form goes through the full one with kDecimalComun. FijaSignos has to run before the first call
 * that relies on the default signs, which until then are a local point and a comma as the other.
 */
#include "Decimales.h"

namespace zev {
namespace {
SignosDecimales g_signos;
}

SignosDecimales PruebaSignoDecimal(const QLocale& locale) {
  bool ok = false;
  const double valor = locale.toDouble(QStringLiteral("1.00"), &ok);
  if (ok && valor < 10) return {u'.', u','};
  return {u',', u'.'};
}

const SignosDecimales& SignosActuales() { return g_signos; }
void FijaSignos(const SignosDecimales& signos) { g_signos = signos; }

QString CambiaSigno(const QString& texto, const SignosDecimales& signos) {
  QString resultado = texto;
  for (QChar& c : resultado)
    if (c == signos.otro) c = signos.local;
  return resultado;
}

Decimal Rdecimal(const QString& texto, FormaDecimal forma, const SignosDecimales& signos) {
  const QString cambiado = CambiaSigno(texto, signos);
  Decimal d;
  if (const auto valor = LeeNumero(cambiado, signos.local)) {
    // Through float and back, 0.1 becomes about 0.10000000149, so simple-precision forms give
    // float values inside a double.
    d.numero = forma.precision == Precision::Simple ? static_cast<double>(static_cast<float>(*valor)) : *valor;
    return d;
  }
  switch (forma.siNoNumero) {
    case SiNoNumero::Cero: d.noNumero = QStringLiteral("0"); break;
    case SiNoNumero::Vacio: break;
    case SiNoNumero::Texto: d.noNumero = cambiado; break;
  }
  return d;
}

float Rdecimal(const QString& texto, const SignosDecimales& signos) {
  return static_cast<float>(Rdecimal(texto, kDecimalComun, signos).valor());
}

QString TextoLocal(double x, const SignosDecimales& signos) {
  QString t = TextoNumeroEscrito(x, Precision::Simple);
  if (t.startsWith(u'.')) t.prepend(u'0');
  if (t.startsWith(QStringLiteral("-."))) t.insert(1, u'0');
  // The sign is replaced last because the two tests above look for a point: "-.5" becomes "-0.5",
  // then "-0,5".
  return t.replace(u'.', signos.local);
}

}  // namespace zev
