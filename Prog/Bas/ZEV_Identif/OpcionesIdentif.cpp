/*
 * Steps the target or the options one place, as functions that take a value and return the changed
 * copy. PasaBlanco moves just the field of the given type, circling through a number range or a
 * character pool. The toggles replace a barred option, then apply ExcluyeOpciones, where the
 * option just changed wins.
 */
#include "OpcionesIdentif.h"

namespace zev::identif {
namespace {

QString PasaEnLista(const QString& lista, const QString& actual, Sentido s) {
  const int n = static_cast<int>(lista.size());
  const int i = actual.isEmpty() ? -1 : static_cast<int>(lista.indexOf(actual.at(0)));
  // An empty or unlisted value enters at the first character going forward, at the last going
  // back. An empty list also leaves here, before the modulo by n.
  if (i < 0) return s == Sentido::Siguiente ? lista.left(1) : lista.right(1);
  return lista.mid((i + (s == Sentido::Siguiente ? 1 : n - 1)) % n, 1);
}

int Pasa(int valor, int desde, int hasta, Sentido s) {
  const int n = hasta - desde + 1;
  // The double modulo first folds an out-of-range value in: with 1 to 24, 0 counts as 24, so the
  // next is 1.
  const int i = ((valor - desde) % n + n) % n;
  return desde + (i + (s == Sentido::Siguiente ? 1 : n - 1)) % n;
}

}  // namespace

Blanco PasaBlanco(Blanco b, TipoEstimulo tipo, Sentido s) {
  switch (tipo) {
    case TipoEstimulo::Simbolos: b.simbolo = Pasa(b.simbolo, 1, 24, s); break;
    case TipoEstimulo::Colores: b.color = Pasa(b.color, 0, 11, s); break;
    case TipoEstimulo::Numeros: b.digito = PasaEnLista(DigitosPool(), b.digito, s); break;
    case TipoEstimulo::Letras: b.letra = PasaEnLista(LetrasPool(), b.letra, s); break;
  }
  return b;
}

Opciones ExcluyeOpciones(Opciones o, Cambiado cambiado) {
  if (cambiado == Cambiado::Tipo && o.tipo == TipoEstimulo::Colores && o.forma == FormaFigura::Ninguna)
    o.forma = FormaFigura::Circulo;
  if (cambiado == Cambiado::Forma && o.forma == FormaFigura::Ninguna && o.tipo == TipoEstimulo::Colores)
    o.tipo = TipoEstimulo::Numeros;
  return o;
}

bool FormaNingunaPermitida(const Opciones& o) { return o.tipo != TipoEstimulo::Colores; }
bool TipoColoresPermitido(const Opciones& o) { return o.forma != FormaFigura::Ninguna; }

Opciones SiguienteTipo(Opciones o) {
  o.tipo = static_cast<TipoEstimulo>((static_cast<int>(o.tipo) + 1) % 4);
  // Tested before ExcluyeOpciones, which would otherwise keep the colours and change the shape to
  // the circle.
  if (o.tipo == TipoEstimulo::Colores && !TipoColoresPermitido(o)) o.tipo = TipoEstimulo::Numeros;
  return ExcluyeOpciones(o, Cambiado::Tipo);
}

Opciones SiguienteForma(Opciones o) {
  o.forma = static_cast<FormaFigura>((static_cast<int>(o.forma) + 1) % 4);
  if (o.forma == FormaFigura::Ninguna && !FormaNingunaPermitida(o)) o.forma = FormaFigura::Circulo;
  return ExcluyeOpciones(o, Cambiado::Forma);
}

}  // namespace zev::identif
