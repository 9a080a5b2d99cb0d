/*
 * Describes the result boxes as a table of rows for the base panel to build, adds one title label
 * of its own, and writes figures into the boxes by index. Each of the Muestra methods writes only
 * its own boxes, so they can be called in any order. The title label stands outside the base's
 * table, which is why the overrides here each deal with it.
 */
#include "PanelResultadosMetronomo.h"

#include "TextosEjercicio.h"

#include "Disposicion.h"
#include "PaletaTema.h"

#include "Decimales.h"

#include <QLabel>

namespace zev::metronomo {
namespace {

constexpr double kAltoFilaTwips = 480;

// A row pairs a caption's index with its box's index, or gives a list of boxes, one per column.
// Boxes 6 to 9 stand above 0 to 3, and 5 above 4, so a corner's count and mean share a column.
DescripcionPanelResultados Tabla() {
  DescripcionPanelResultados d;
  FilaResultados cuadros{3, -1};
  cuadros.columnas = {6, 7, 8, 9, 5};
  FilaResultados tiempos{4, -1};
  tiempos.columnas = {0, 1, 2, 3, 4};
  // An empty row between the rates and the table holds the table's title.
  d.filas = {{0, 10}, {1, 11}, {2, 12}, {-1, -1}, cuadros, tiempos};
  d.anchoCaptionTwips = 2700;
  // Narrow enough to stand beside the data panel on a 1024-pixel screen.
  d.anchoColumnaTwips = 720;
  // The sum repeats the caption and column widths set above and must change with them: it gives
  // 6600.
  d.anchoTwips = 120 + 2700 + 60 + 5 * 720 + 120;
  // The 6 counts the rows listed above, the empty one included; a row added there must raise it.
  d.altoTwips = 720 + 6 * kAltoFilaTwips + 120;
  return d;
}

// A line of the tables, or the program's own text where the table has none.
QString Texto(const TextosEjercicio& t, int linea, const char* espanol, const char* ingles) {
  const QString s = t.Idioma(linea);
  return s.isEmpty() ? t.Propio(espanol, ingles) : s;
}

}  // namespace

PanelResultadosMetronomo::PanelResultadosMetronomo(QWidget* padre) : PanelResultadosEjercicio(Tabla(), padre) {
  for (int k = 0; k < 10; ++k) Resul(k)->setAlignment(Qt::AlignCenter);
  m_label7 = new QLabel(this);
  m_label7->setObjectName(QStringLiteral("Label7"));
  // Three rows precede the empty one, so the title starts at 720 + 3 × 480 = 2160 and its 450 fit
  // within that row.
  ColocaTw(m_label7, {120, 720 + 3 * kAltoFilaTwips, Tabla().anchoTwips - 240, 450});
}

std::vector<QLabel*> PanelResultadosMetronomo::etiquetas() const {
  auto todas = PanelResultadosEjercicio::etiquetas();
  todas.push_back(m_label7);
  return todas;
}

void PanelResultadosMetronomo::Colorea(const QColor& fondo, const QColor& texto) {
  PanelResultadosEjercicio::Colorea(fondo, texto);
  PintaTexto(m_label7, texto);
}

void PanelResultadosMetronomo::FijaTextos(const TextosEjercicio& t) {
  const QString frecuencia = Texto(t, 191, "Frecuencia", "Frequency");
  LabelR(0)->setText(Texto(t, 529, "Cuadros en secuencia", "Squares in sequence"));
  LabelR(1)->setText(frecuencia + u' ' + Texto(t, 524, "4 esquinas", "4 corners"));
  LabelR(2)->setText(frecuencia + u' ' + Texto(t, 523, "5 pasos", "5 steps"));
  LabelR(3)->setText(Texto(t, 530, "Cuadros", "Squares"));
  LabelR(4)->setText(Texto(t, 153, "Tiempo", "Time") + QStringLiteral(" (s)"));
  const QString resultados = Texto(t, 94, "Resultados", "Results");
  LabelR(5)->setText(resultados);
  m_label7->setText(resultados + QStringLiteral(" (") + Texto(t, 525, "tocar esquinas", "touch corners") +
                    u')');
}

// Corner 2, for example, writes its count to box 8 and its mean to box 2. Writing an empty string
// for an absent mean clears what an earlier summary left there, while a count of zero shows as 0.
void PanelResultadosMetronomo::MuestraEntrenamiento(const ResumenEsquinas& r) {
  for (int i = 0; i < 4; ++i) {
    Resul(i + 6)->setText(QString::number(r.n[i]));
    Resul(i)->setText(r.media[i] ? TextoLocal(*r.media[i]) : QString());
  }
  Resul(5)->setText(QString::number(r.total));
  Resul(4)->setText(r.mediaTotal ? TextoLocal(*r.mediaTotal) : QString());
}

void PanelResultadosMetronomo::MuestraMejorSecuencia(int longitud) { Resul(10)->setText(QString::number(longitud)); }

void PanelResultadosMetronomo::MuestraRitmoEsquinas(int ritmo) { Resul(11)->setText(QString::number(ritmo)); }

void PanelResultadosMetronomo::MuestraRitmoPasos(int ritmo) { Resul(12)->setText(QString::number(ritmo)); }

}  // namespace zev::metronomo
