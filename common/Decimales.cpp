#include "Decimales.h"

#include "Numeros.h"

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

float Rdecimal(const QString& texto, const SignosDecimales& signos) {
  const auto valor = LeeNumero(CambiaSigno(texto, signos), signos.local);
  return valor ? static_cast<float>(*valor) : 0.0f;
}

std::variant<float, QString> RdecimalMenu(const QString& texto, const SignosDecimales& signos) {
  const QString cambiado = CambiaSigno(texto, signos);
  if (const auto valor = LeeNumero(cambiado, signos.local)) return static_cast<float>(*valor);
  return cambiado;
}

QString TextoLocal(double x, const SignosDecimales& signos) {
  QString t = TextoNumeroEscrito(x, Precision::Simple);
  if (t.startsWith(u'.')) t.prepend(u'0');
  if (t.startsWith(QStringLiteral("-."))) t.insert(1, u'0');
  return t.replace(u'.', signos.local);
}

}  // namespace zev
