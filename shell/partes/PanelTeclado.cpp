/*
 * Builds a keypad of square keys on a three-column grid and reports a click on a key as
 * Tecla_Click with the key's index. The constructor creates the keys in order of number, so an
 * index into m_teclas is the key's number, and only then places them for the chosen form. It
 * leaves the panel hidden for its owner to show; captions and colours come later through
 * FijaTextos and Colorea.
 */
#include "PanelTeclado.h"

#include "IconosBarra.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

namespace zev {
namespace {

constexpr double kLadoTw = 900;
constexpr double kHuecoTw = 90;

}  // namespace

PanelTeclado::PanelTeclado(QWidget* padre, Forma forma) : QWidget(padre), m_forma(forma) {
  const bool flechas = forma == Forma::Flechas;
  setObjectName(flechas ? QStringLiteral("Flechado") : QStringLiteral("Teclado"));
  setAttribute(Qt::WA_StyledBackground);
  const bool salida = forma == Forma::ConSalida;
  const double paso = kLadoTw + kHuecoTw;
  // The Exit key takes a row of its own above the digits.
  const int filaArriba = salida ? 1 : 0;
  // Whole steps plus one closing gap: 90 + 3 × 990 = 3060 twips wide, and 4050 high, or 5040 with
  // the Exit row.
  DimensionaTw(this, kHuecoTw + 3 * paso, kHuecoTw + (4 + filaArriba) * paso);
  const int cuantas = salida ? 13 : flechas ? 10 : 12;
  for (int k = 0; k < cuantas; ++k) {
    auto* t = new EtiquetaClic(this);
    t->setObjectName((flechas ? QStringLiteral("Flecha%1") : QStringLiteral("Tecla%1")).arg(k));
    t->setAlignment(Qt::AlignCenter);
    t->setCursor(Qt::PointingHandCursor);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSize(18);
    letra.setBold(true);
    t->setFont(letra);
    if (k <= 9 && !flechas) t->setText(QString::number(k));
    m_teclas.push_back(t);
    connect(t, &EtiquetaClic::Click, this, [this, k] { emit Tecla_Click(k); });
  }
  if (salida) ColocaTw(m_teclas[kTeclaSalir], {kHuecoTw, kHuecoTw, 3 * paso - kHuecoTw, kLadoTw});
  for (int d = 1; d <= 9; ++d) {
    // The digits rise from the bottom: without the Exit row, 7 gives row 2 - 6 / 3 = 0 and 1 gives
    // row 2.
    const int fila = filaArriba + 2 - (d - 1) / 3;
    const int columna = (d - 1) % 3;
    // Key 5 of the arrow pad leaves the centre empty; it is placed in the bottom row further down.
    if (!flechas || d != kFlechaBorra)
      ColocaTw(m_teclas[d], {kHuecoTw + columna * paso, kHuecoTw + fila * paso, kLadoTw, kLadoTw});
  }
  const double abajo = kHuecoTw + (filaArriba + 3) * paso;
  if (flechas) {
    ColocaTw(m_teclas[kFlechaBorra], {kHuecoTw, abajo, kLadoTw, kLadoTw});
    ColocaTw(m_teclas[kFlechaRepite], {kHuecoTw + 2 * paso, abajo, kLadoTw, kLadoTw});
    m_teclas[kFlechaBorra]->FijaImagen(IconoBorraTecla());
    m_teclas[kFlechaRepite]->FijaImagen(IconoRepiteTecla());
    hide();
    return;
  }
  ColocaTw(m_teclas[kTeclaBorra], {kHuecoTw, abajo, kLadoTw, kLadoTw});
  ColocaTw(m_teclas[0], {kHuecoTw + paso, abajo, kLadoTw, kLadoTw});
  ColocaTw(m_teclas[11], {kHuecoTw + 2 * paso, abajo, kLadoTw, kLadoTw});
  m_teclas[kTeclaBorra]->FijaImagen(IconoBorraTecla());
  if (!salida) m_teclas[kTeclaRepite]->FijaImagen(IconoRepiteTecla());
  hide();
}

void PanelTeclado::FijaTextos(const QString& ok, const QString& salir) {
  // Only this form has a key 12, and in the repeat form key 11 carries a picture instead of a
  // caption.
  if (m_forma != Forma::ConSalida) return;
  m_teclas[kTeclaOK]->setText(ok);
  m_teclas[kTeclaSalir]->setText(salir);
}

void PanelTeclado::Colorea(const QColor& fondo, const QColor& texto) {
  setStyleSheet(QStringLiteral("#%4{background:rgb(%1,%2,%3);}")
                    .arg(fondo.red())
                    .arg(fondo.green())
                    .arg(fondo.blue())
                    .arg(objectName()));
  for (EtiquetaClic* t : m_teclas)
    t->setStyleSheet(QStringLiteral("color:rgb(%1,%2,%3);background:rgb(71,78,112);border:2px solid rgb(%1,%2,%3);")
                         .arg(texto.red())
                         .arg(texto.green())
                         .arg(texto.blue()));
}

}  // namespace zev
