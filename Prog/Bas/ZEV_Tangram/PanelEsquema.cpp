#include "PanelEsquema.h"

#include "BibliotecaTangram.h"

#include "Disposicion.h"
#include "PaletaTema.h"
#include "Twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace zev::tangram {
namespace {

// A cell's text fills about 0.6 of its height.
QFont LetraCelda(double altoTw) {
  QFont letra(QStringLiteral("Arial"));
  letra.setPixelSize(std::max(8, static_cast<int>(std::lround(0.6 * APixeles(altoTw)))));
  return letra;
}

QLabel* Celda(QWidget* padre, const QString& nombre, Qt::Alignment alineado, const QFont& letra) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setAlignment(alineado);
  l->setFont(letra);
  l->setFrameShape(QFrame::Box);
  l->setAutoFillBackground(true);
  PintaColores(l, QColor(0, 0, 0), QColor(255, 255, 255));
  return l;
}

}  // namespace

PanelEsquema::PanelEsquema(QWidget* ventana) : QWidget(ventana) {
  setObjectName(QStringLiteral("Informe"));
  setAutoFillBackground(true);
  PintaColores(this, QColor(0, 0, 0), QColor(240, 240, 240));
  hide();
}

void PanelEsquema::Crea(const std::array<int, 16>& cuenta, const QStringList& nombres, double anchoTw,
                        double altoTw) {
  for (QLabel* l : m_grupos) delete l;
  for (QLabel* l : m_figuras) delete l;
  for (QLabel* l : m_tiempos) delete l;
  m_grupos = {};
  m_figuras.clear();
  m_tiempos.clear();
  // Sixteen columns from 240 twips in, 2 apart, across the window; the
  // rows of a group of 35 figures reach down to the window's bottom.
  const double anchoGrupo = std::floor((anchoTw - 480) / 16) - 2;
  // The group names take two lines where one is too narrow for them.
  const double altoGrupo = std::round(0.05 * altoTw);
  const double altoFigura = std::floor((0.88 * altoTw - altoGrupo) / 35);
  const double anchoFigura = std::round(0.4 * anchoGrupo);
  const EsquemaTangram e = ColocaEsquema(cuenta, altoTw, anchoGrupo, altoGrupo, altoFigura);
  const QFont letraGrupo = LetraCelda(altoGrupo / 2);
  m_letraGrupoPx = letraGrupo.pixelSize();
  const QFont letraFigura = LetraCelda(altoFigura);
  for (int g = 0; g < 16; ++g) {
    m_grupos[g] = Celda(this, QStringLiteral("LGru%1").arg(g + 1), Qt::AlignCenter, letraGrupo);
    m_grupos[g]->setWordWrap(true);
    ColocaTw(m_grupos[g], {e.izquierdaGrupo[g], e.arribaGrupos, anchoGrupo, altoGrupo});
  }
  const int n = std::min(static_cast<int>(e.figuras.size()), kMaxCeldasEsquema);
  for (int i = 0; i < n; ++i) {
    const CeldaEsquema& c = e.figuras[i];
    QLabel* fig = Celda(this, QStringLiteral("LFig%1").arg(i + 1), Qt::AlignCenter, letraFigura);
    fig->setText(QString::number(c.figura));
    ColocaTw(fig, {c.izquierda, c.arriba, anchoFigura, altoFigura});
    QLabel* si = Celda(this, QStringLiteral("LSi%1").arg(i + 1), Qt::AlignCenter, letraFigura);
    ColocaTw(si, {c.izquierda + anchoFigura, c.arriba, anchoGrupo - anchoFigura, altoFigura});
    m_figuras.push_back(fig);
    m_tiempos.push_back(si);
  }
  Nombra(nombres);
  ColocaTw(this, {0, 0, anchoTw, altoTw});
}

// Each name in the letters that let its longest word fit its column.
void PanelEsquema::Nombra(const QStringList& nombres) {
  for (int g = 0; g < 16; ++g) {
    QLabel* l = m_grupos[g];
    if (!l) continue;
    const QString nombre = nombres.value(g);
    l->setText(nombre);
    QFont letra = l->font();
    letra.setPixelSize(m_letraGrupoPx);
    const int ancho = l->width() - 4;
    const auto cabe = [&](const QFont& f) {
      const QFontMetrics m(f);
      for (const QString& palabra : nombre.split(u' ', Qt::SkipEmptyParts))
        if (m.horizontalAdvance(palabra) > ancho) return false;
      return true;
    };
    while (letra.pixelSize() > 6 && !cabe(letra)) letra.setPixelSize(letra.pixelSize() - 1);
    l->setFont(letra);
  }
}

}  // namespace zev::tangram
