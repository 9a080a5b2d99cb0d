/*
 * Builds a keypad of thirteen clickable labels in one array, whose index is the number that
 * Tecla_Click emits. The constructor creates and connects the labels first, then places them by
 * index on a grid of three columns and five rows. The captions of OK and Exit and the colours come
 * later through FijaTextos and Colorea, and the panel stays hidden until its owner shows it.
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

PanelTeclado::PanelTeclado(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Teclado"));
  setAttribute(Qt::WA_StyledBackground);
  const double paso = kLadoTw + kHuecoTw;
  // The one gap added to the cells closes the far edges: 90 + 3 * 990 = 3060 twips wide and 5040
  // high.
  DimensionaTw(this, kHuecoTw + 3 * paso, kHuecoTw + 5 * paso);
  for (int k = 0; k < 13; ++k) {
    auto* t = new EtiquetaClic(this);
    t->setObjectName(QStringLiteral("Tecla%1").arg(k));
    t->setAlignment(Qt::AlignCenter);
    t->setCursor(Qt::PointingHandCursor);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSize(18);
    letra.setBold(true);
    t->setFont(letra);
    if (k <= 9) t->setText(QString::number(k));
    m_teclas[k] = t;
    connect(t, &EtiquetaClic::Click, this, [this, k] { emit Tecla_Click(k); });
  }
  ColocaTw(m_teclas[kTeclaSalir], {kHuecoTw, kHuecoTw, 3 * paso - kHuecoTw, kLadoTw});
  for (int d = 1; d <= 9; ++d) {
    // Row 0 is Exit, so the digits fill rows 3 to 1 upwards: 7 gives row 3 - 6 / 3 = 1 and column
    // 0.
    const int fila = 3 - (d - 1) / 3;
    const int columna = (d - 1) % 3;
    ColocaTw(m_teclas[d], {kHuecoTw + columna * paso, kHuecoTw + fila * paso, kLadoTw, kLadoTw});
  }
  ColocaTw(m_teclas[kTeclaBorra], {kHuecoTw, kHuecoTw + 4 * paso, kLadoTw, kLadoTw});
  ColocaTw(m_teclas[0], {kHuecoTw + paso, kHuecoTw + 4 * paso, kLadoTw, kLadoTw});
  ColocaTw(m_teclas[kTeclaOK], {kHuecoTw + 2 * paso, kHuecoTw + 4 * paso, kLadoTw, kLadoTw});
  m_teclas[kTeclaBorra]->FijaImagen(IconoBorraTecla());
  hide();
}

void PanelTeclado::FijaTextos(const QString& ok, const QString& salir) {
  m_teclas[kTeclaOK]->setText(ok);
  m_teclas[kTeclaSalir]->setText(salir);
}

void PanelTeclado::Colorea(const QColor& fondo, const QColor& texto) {
  // The #Teclado selector keeps this background off the child keys.
  setStyleSheet(QStringLiteral("#Teclado{background:rgb(%1,%2,%3);}").arg(fondo.red()).arg(fondo.green()).arg(fondo.blue()));
  for (EtiquetaClic* t : m_teclas)
    t->setStyleSheet(QStringLiteral("color:rgb(%1,%2,%3);background:rgb(71,78,112);border:2px solid rgb(%1,%2,%3);")
                         .arg(texto.red())
                         .arg(texto.green())
                         .arg(texto.blue()));
}

}  // namespace zev
