/*
 * Builds the stimulus of a run and keeps its figures on separate cells. PreparaEstimulo fixes the
 * pool size and the target's index, which SorteaSimbolo then uses to reject draws. CampoFiguras
 * holds cells and symbols in parallel arrays, target at 0, and finds places by drawing at random
 * until a cell is free. That search ends only if a cell is free, so the distractor count should
 * first go through DistractoresQueCaben.
 */
#include "FigurasIdentif.h"

#include "Azar.h"
#include "Numeros.h"

#include <algorithm>
#include <cstdlib>

namespace zev::identif {
namespace {

int Sorteo(Azar& azar, int n) { return static_cast<int>(Int(n * azar.Siguiente())); }

}  // namespace

const std::array<int, 25>& CodigosSimbolos() {
  static const std::array<int, 25> codigos = {0,  88, 89, 90, 91, 77, 78, 79, 81, 82, 83, 84,  54,
                                              56, 76, 74, 73, 66, 39, 75, 85, 175, 37, 123, 93};
  return codigos;
}

QString LetrasPool() { return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZ"); }
QString DigitosPool() { return QStringLiteral("1234567890"); }

const std::array<QColor, 12>& ColoresPool() {
  static const std::array<QColor, 12> colores = {
      QColor(255, 0, 0),   QColor(255, 255, 0), QColor(0, 0, 255),     QColor(0, 255, 255),
      QColor(0, 255, 0),   QColor(128, 0, 0),   QColor(255, 128, 0),   QColor(0, 0, 0),
      QColor(255, 0, 255), QColor(128, 128, 255), QColor(255, 192, 192), QColor(128, 128, 128)};
  return colores;
}

Estimulo PreparaEstimulo(TipoEstimulo tipo, const QString& digito, const QString& letra, int color, int simbolo) {
  Estimulo e;
  e.tipo = tipo;
  e.coloresPool = ColoresPool();
  switch (tipo) {
    case TipoEstimulo::Colores:
      color = std::clamp(color, 0, 11);
      // Entries 1 to 11 then hold the other colours: colour 3 brings cyan to entry 0 and leaves
      // red at 3.
      std::swap(e.coloresPool[0], e.coloresPool[color]);
      e.indiceBlanco = color;
      e.tamanoPool = 11;
      break;
    case TipoEstimulo::Numeros:
      e.indiceBlanco = digito.isEmpty() ? 0 : static_cast<int>(DigitosPool().indexOf(digito.at(0))) + 1;
      e.tamanoPool = 10;
      e.caracterBlanco = digito.left(1);
      break;
    case TipoEstimulo::Letras:
      // A letter not found gives -1 + 1 = 0, which no draw can equal. Z gives 0 too, as the first
      // 24 letters end at Y.
      e.indiceBlanco = letra.isEmpty() ? 0 : static_cast<int>(LetrasPool().left(24).indexOf(letra.at(0))) + 1;
      e.tamanoPool = 24;
      e.caracterBlanco = letra.left(1);
      break;
    case TipoEstimulo::Simbolos:
      e.indiceBlanco = std::clamp(simbolo, 1, 24);
      e.tamanoPool = 24;
      e.caracterBlanco = QString(QChar(CodigosSimbolos()[e.indiceBlanco]));
      break;
  }
  return e;
}

int SorteaSimbolo(const Estimulo& e, Azar& azar) {
  int s = 0;
  // Draws run from 1 to tamanoPool. With symbol 10 as target, 2 and 18 are drawn again as well as
  // 10.
  do s = Sorteo(azar, e.tamanoPool) + 1;
  while (s == e.indiceBlanco || (e.tipo == TipoEstimulo::Simbolos && std::abs(s - e.indiceBlanco) == 8));
  return s;
}

QString CaptionDe(const Estimulo& e, int indice) {
  switch (e.tipo) {
    case TipoEstimulo::Numeros: return DigitosPool().mid(indice - 1, 1);
    case TipoEstimulo::Letras: return LetrasPool().mid(indice - 1, 1);
    case TipoEstimulo::Simbolos: return QString(QChar(CodigosSimbolos().at(indice)));
    case TipoEstimulo::Colores: return {};
  }
  return {};
}

int DistractoresQueCaben(int pedidos, const Cuadricula& q) {
  // A 2x2 grid has 4 cells, so at most 2 distractors; a single cell gives -1, held to 0.
  return std::clamp(std::min(pedidos, q.Celdas() - 2), 0, kMaxDistractores);
}

bool CampoFiguras::Ocupada(const Celda& c) const {
  for (int i = 0; i <= m_n; ++i)
    if (m_celdas[i] == c) return true;
  return false;
}

Celda CampoFiguras::CeldaLibre(Azar& azar) const {
  Celda c;
  do c = {Sorteo(azar, m_q.columnas), Sorteo(azar, m_q.filas)};
  while (Ocupada(c));
  return c;
}

int CampoFiguras::ColocaBlanco(const Celda& planeada, int indiceBlanco, Azar& azar) {
  m_simbolos[0] = indiceBlanco;
  int empujado = 0;
  for (int i = 1; i <= m_n; ++i)
    if (m_celdas[i] == planeada) empujado = i;
  // The target takes its cell before the free one is drawn, so the pushed distractor cannot land
  // on it.
  m_celdas[0] = planeada;
  if (empujado > 0) m_celdas[empujado] = CeldaLibre(azar);
  return empujado;
}

void CampoFiguras::ColocaDistractor(int n, const Estimulo& e, Azar& azar) {
  // The distractor's present cell still counts as occupied during the draw, so it always changes
  // cell.
  m_celdas.at(n) = CeldaLibre(azar);
  m_simbolos[n] = SorteaSimbolo(e, azar);
}

}  // namespace zev::identif
