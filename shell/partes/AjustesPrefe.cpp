/*
 * Turns preference values 19 to 27 into a settings record. Values 19 to 25 must convert, or
 * nullopt is returned and the partly filled record is dropped; 26 and 27 fall back to a default
 * instead.
 */
#include "AjustesPrefe.h"

#include "Decimales.h"
#include "Numeros.h"

namespace zev {
namespace {

// A whole number where the programs convert a value to an integer; nullopt
// where that conversion would fail.
std::optional<int> EnteroDe(const QString& texto) {
  const QString t = CambiaSigno(texto.trimmed(), SignosActuales());
  const auto n = LeeNumero(t, SignosActuales().local);
  if (!n) return std::nullopt;
  const auto e = AEntero16(*n);
  if (!e) return std::nullopt;
  return *e;
}

// A stored number skips the text parsing but passes the same integer conversion; other types are
// read through their text.
std::optional<int> EnteroDe(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) {
    const auto e = AEntero16(*v.numero());
    if (!e) return std::nullopt;
    return *e;
  }
  return EnteroDe(v.texto());
}

std::optional<int> DigitoEn(const QString& texto, int posicion) { return EnteroDe(texto.mid(posicion, 1)); }

// Only 1 switches on: 0, 2 and 7 give 0.
int Conmuta(int valor) { return valor == 1 ? 1 : 0; }

}  // namespace

std::optional<AjustesPrefe> LeeAjustesPrefe(const ValoresPrefe& p) {
  AjustesPrefe a;
  const auto letra = EnteroDe(p[19]);
  const QString estilo = p[20].texto();
  const auto italica = DigitoEn(estilo, 0);
  const auto orden = EnteroDe(p[21]);
  const QString pausaTexto = p[22].texto();
  // A pause text of two or more characters carries its digit second, so "01" gives 1; a shorter
  // one is read whole.
  const auto pausa = pausaTexto.size() > 1 ? DigitoEn(pausaTexto, 1) : EnteroDe(p[22]);
  const auto modo = EnteroDe(p[23]);
  const QString sonidoTexto = p[24].texto();
  const auto sonido = DigitoEn(sonidoTexto, 0);
  const auto ojo = EnteroDe(p[25]);
  if (!letra || !italica || !orden || !pausa || !modo || !sonido || !ojo || *ojo < 0 || *ojo > 2)
    return std::nullopt;
  // Style "01" gives italics 0, bold 1 and capitals 0; "1" leaves bold absent, while a second
  // character that does not convert rejects the whole array.
  if (estilo.size() > 1) {
    a.negrita = DigitoEn(estilo, 1);
    if (!a.negrita) return std::nullopt;
  }
  std::optional<int> capital = estilo.size() > 2 ? DigitoEn(estilo, 2) : 0;
  std::optional<int> dislexia = sonidoTexto.size() > 1 ? DigitoEn(sonidoTexto, 1) : 0;
  if (!capital || !dislexia) return std::nullopt;
  a.indiceLetra = *letra;
  a.italica = Conmuta(*italica);
  if (a.negrita) a.negrita = Conmuta(*a.negrita);
  a.capital = Conmuta(*capital);
  a.orden = Conmuta(*orden);
  a.pausa = Conmuta(*pausa);
  a.modo = *modo;
  a.sonido = Conmuta(*sonido);
  a.dislexia = Conmuta(*dislexia);
  a.ojo = *ojo;
  const auto cambio = EnteroDe(p[26]);
  a.cambio = cambio && *cambio == 1;
  const auto modoColor = EnteroDe(p[27]);
  // An unreadable mode gives 0, but one out of range gives 1: 5 and -1 become 1, and 2 stays.
  a.modoColor = !modoColor ? 0 : (*modoColor < 0 || *modoColor > 2) ? 1 : *modoColor;
  return a;
}

}  // namespace zev
