/*
 * Builds a panel of stacked bands, a title band and one per role, and keeps the current mode, from
 * which texts, swatches, visible rows and height follow. A click on the title label or a press on
 * the title band changes m_modo, runs AplicaColores, which ends in AjustaAlModo, and only then
 * emits ModoCambiado, so listeners find the new colours in place. Clicks on the role rows change
 * no state here and go out as signals. Roles count from 0 but bands from 1, so role r sits in band
 * r + 1.
 */
#include "ModosColor.h"

#include "PaletaTema.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QEvent>
#include <QFont>
#include <QLabel>

#include <algorithm>

namespace zev {
namespace {

// Reads three neighbouring entries as red, green and blue, so `desde` may be 9 at most in a row of
// 12. Values outside 0 to 255 are held at the nearest end, which keeps the colour valid.
QColor ColorDe(const std::array<int, 12>& fila, int desde) {
  return QColor(qBound(0, fila[desde], 255), qBound(0, fila[desde + 1], 255), qBound(0, fila[desde + 2], 255));
}

void Pinta(QWidget* w, const QColor& fondo, const QColor& texto = Qt::black) { PintaColores(w, texto, fondo); }

}  // namespace

ModosColor::ModosColor(DescripcionModosColor descripcion, QWidget* form)
    : QObject(form), m_descripcion(std::move(descripcion)) {
  const int bandas = roles() + 1;
  m_captions.resize(roles());
  m_frmColor = new PanelPulsable(QStringLiteral("FrmColor"), form);
  const double ancho = m_descripcion.anchoTwips;
  const double banda = m_descripcion.altoBandaTwips;
  DimensionaTw(m_frmColor, ancho, banda * bandas);
  m_shC.resize(bandas);
  // Entry 0 of both label lists stays null, because the title band has m_lblColor instead; loops
  // over them must start at 1.
  m_lblCol.resize(bandas, nullptr);
  m_colFig.resize(bandas, nullptr);
  for (int j = 0; j < bandas; ++j) {
    m_shC[j] = new QWidget(m_frmColor);
    m_shC[j]->setObjectName(QStringLiteral("ShC%1").arg(j));
    // The stripes let presses through to the frame, whose handler finds the band from the height
    // of the press.
    m_shC[j]->setAttribute(Qt::WA_TransparentForMouseEvents);
    ColocaTw(m_shC[j], j == 0 ? RectTw{6, 6, ancho - 30, banda - 30} : RectTw{6, banda * j, ancho - 30, banda - 30});
  }
  m_lblColor = new EtiquetaClic(m_frmColor);
  m_lblColor->setObjectName(QStringLiteral("LblColor"));
  m_lblColor->setAlignment(Qt::AlignCenter);
  ColocaTw(m_lblColor, {120, 120, ancho - 240, banda - 240});
  connect(m_lblColor, &EtiquetaClic::Click, this, &ModosColor::LblColor_Click);
  m_lblColor->installEventFilter(this);
  for (int j = 1; j < bandas; ++j) {
    auto* colFig = new EtiquetaClic(m_frmColor);
    m_colFig[j] = colFig;
    m_colFig[j]->setObjectName(QStringLiteral("ColFig%1").arg(j));
    ColocaTw(m_colFig[j], {240, banda * j + 120, 600, banda - 300});
    auto* lblCol = new EtiquetaClic(m_frmColor);
    m_lblCol[j] = lblCol;
    m_lblCol[j]->setObjectName(QStringLiteral("LblCol%1").arg(j));
    ColocaTw(m_lblCol[j], {960, banda * j + 120, ancho - 1080, banda - 300});
    colFig->installEventFilter(this);
    lblCol->installEventFilter(this);
    connect(colFig, &EtiquetaClic::Click, this, [this, j] { emit ColFig_Click(j); });
    connect(lblCol, &EtiquetaClic::Click, this, [this, j] { emit LblCol_Click(j); });
  }
  connect(m_frmColor, &PanelPulsable::MouseDown, this, [this](double, double y) { FrmColor_MouseDown(y); });
  // Runs last because it moves widgets that the loops above have to create first.
  ColocaFilasPropias();
}

// The program's own rows, where it gives them, over the shell's.
void ModosColor::ColocaFilasPropias() {
  const FilasColor& f = m_descripcion.filas;
  // A negative band left means the program gives no rows of its own, and the places set in the
  // constructor stand.
  if (f.izquierdaBanda < 0) return;
  const double ancho = m_descripcion.anchoTwips;
  const double banda = m_descripcion.altoBandaTwips;
  ColocaTw(m_shC[0], {6, 6, ancho - 30, banda});
  for (int j = 1; j <= roles(); ++j) {
    ColocaTw(m_shC[j], {f.izquierdaBanda, banda * j, f.anchoBanda, banda});
    ColocaTw(m_colFig[j], {f.izquierdaMuestra, banda * j, f.ladoMuestra, f.ladoMuestra});
    m_lblCol[j]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption runs from its own left to the band's right edge: a band at 60, 3000 wide, with
    // the caption at 900 leaves it 2160.
    ColocaTw(m_lblCol[j], {f.izquierdaCaption, banda * j, f.izquierdaBanda + f.anchoBanda - f.izquierdaCaption, banda});
  }
}

void ModosColor::FijaTextos(const std::array<QString, 3>& nombresModo, const std::vector<QString>& captions) {
  m_nombresModo = nombresModo;
  m_captions = captions;
  // Pads with empty texts or cuts the list, so that indexing it by role stays within bounds
  // whatever the caller passed.
  m_captions.resize(roles());
}

// The swap is in force while m_cambio is false; when it is true, or when only captions swap, the
// role keeps its described column.
int ModosColor::ColumnaEnUso(int r) const {
  const int columna = m_descripcion.roles[r].columna;
  if (m_cambio || m_descripcion.cambioSoloCaptions) return columna;
  return ColumnaPermutada(columna);
}

// Follows the same switch as ColumnaEnUso but under other conditions, so a caption can swap while
// its colour stays, or the reverse.
int ModosColor::ColumnaCaption(int r) const {
  const int columna = m_descripcion.roles[r].columna;
  if (m_cambio || !(m_descripcion.captionSigueColor || m_descripcion.cambioSoloCaptions)) return columna;
  return ColumnaPermutada(columna);
}

// With the pair {3, 6}, column 3 becomes 6 and 6 becomes 3, while a column in no pair returns
// unchanged. The first pair that matches decides; swaps are not chained.
int ModosColor::ColumnaPermutada(int columna) const {
  for (const auto& par : m_descripcion.cambioColumnas) {
    if (columna == par[0]) return par[1];
    if (columna == par[1]) return par[0];
  }
  return columna;
}

int ModosColor::ColumnaAsignada(int r) const {
  if (r < 0 || r >= roles()) return -1;
  return m_descripcion.asignaSigueColor ? ColumnaEnUso(r) : m_descripcion.roles[r].columna;
}

QColor ModosColor::ColorRol(int r) const {
  if (r < 0 || r >= roles()) return {};
  if (rolPropio(r)) {
    // For a role with its own colour, the per-role function goes before the shared one; with
    // neither, the result is an invalid QColor.
    const int modo = qBound(0, m_modo, 2);
    if (m_propio.colorDeRol) return m_propio.colorDeRol(r, modo);
    return m_propio.color ? m_propio.color(modo) : QColor();
  }
  const int columna = ColumnaEnUso(r);
  // Column 9 is the last that still has three entries to read, 9 to 11. Any other column gives an
  // invalid colour instead of reading outside the row.
  return columna >= 0 && columna <= 9 ? ColorDe(m_tabla[qBound(0, m_modo, 2)], columna) : QColor();
}

void ModosColor::AplicaColores() {
  const int modo = qBound(0, m_modo, 2);
  const auto& fila = m_tabla[modo];
  m_lblColor->setText(m_nombresModo[modo]);
  m_colores.fondo = ColorDe(fila, 0);
  m_colores.marco = ColorDe(fila, 9);
  // Text and highlight, columns 3 and 6, go through the same swap as the roles, so m_colores
  // agrees with the swatches on show.
  const bool cambiados = !m_cambio && !m_descripcion.cambioSoloCaptions;
  m_colores.texto = ColorDe(fila, cambiados ? ColumnaPermutada(3) : 3);
  m_colores.resalte = ColorDe(fila, cambiados ? ColumnaPermutada(6) : 6);
  // A swapped role shows the caption of the role whose colour it took,
  // where the exercise says so.
  for (int r = 0; r < roles(); ++r) {
    // The caption is looked up by column: with 3 and 6 swapped, the role of column 3 shows the
    // text of the role described with 6. If several roles share the column the last one's text
    // stays, and if none has it the label keeps its old text.
    const int columna = ColumnaCaption(r);
    if (rolPropio(r)) m_lblCol[r + 1]->setText(m_captions[r]);
    else
      for (int q = 0; q < roles(); ++q)
        if (m_descripcion.roles[q].columna == columna) m_lblCol[r + 1]->setText(m_captions[q]);
    Pinta(m_colFig[r + 1], ColorRol(r));
  }
  AjustaAlModo();
}

bool ModosColor::rolVisible(int r) const {
  if (r < 0 || r >= roles()) return false;
  const std::vector<int>& modos = m_descripcion.roles[r].modos;
  // An empty list of modes means the role shows in every mode.
  return modos.empty() || std::find(modos.begin(), modos.end(), qBound(0, m_modo, 2)) != modos.end();
}

void ModosColor::AjustaAlModo() {
  for (int r = 0; r < roles(); ++r)
    for (QWidget* w : {static_cast<QWidget*>(m_lblCol[r + 1]), static_cast<QWidget*>(m_colFig[r + 1]), m_shC[r + 1]})
      w->setVisible(rolVisible(r));
  // A positive height given for the mode replaces the sum of all bands. Hidden rows leave their
  // space open, since nothing moves the remaining ones up.
  const double alto = m_descripcion.altoPorModoTwips[qBound(0, m_modo, 2)];
  DimensionaTw(m_frmColor, m_descripcion.anchoTwips, alto > 0 ? alto : m_descripcion.altoBandaTwips * (roles() + 1));
}

void ModosColor::AsignaPropio(int r, const QColor& color, bool syntonic) {
  // The per-role setter takes precedence over the shared one; with neither set, the call has no
  // effect.
  if (m_propio.fijaDeRol) m_propio.fijaDeRol(r, color, syntonic);
  else if (m_propio.fija) m_propio.fija(color, syntonic);
}

void ModosColor::AplicaTema(const QColor& titulo, const QColor& raya1, const QColor& raya2, const QColor& texto) {
  m_frmColor->FijaColor(raya2);
  Pinta(m_shC[0], titulo);
  PintaTexto(m_lblColor, QColor(233, 237, 244));
  for (int j = 1; j <= roles(); ++j) {
    // Odd bands take the first stripe colour and even ones the second, which is also the colour of
    // the frame.
    Pinta(m_shC[j], j % 2 == 1 ? raya1 : raya2);
    PintaTexto(m_lblCol[j], texto);
  }
  // The program's own size of the title and captions, over the base font.
  if (const double puntos = m_descripcion.filas.puntos; puntos > 0)
    for (int j = 0; j <= roles(); ++j) {
      QWidget* w = j == 0 ? static_cast<QWidget*>(m_lblColor) : m_lblCol[j];
      // Starting from the widget's current font changes the size alone and keeps family and
      // weight.
      QFont letra = w->font();
      letra.setPointSizeF(puntos);
      w->setFont(letra);
    }
}

bool ModosColor::eventFilter(QObject* objeto, QEvent* evento) {
  // Returning true ends the press at the label: it does not travel on to the frame, where it would
  // count as a press on the band as well.
  if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick) return true;
  return QObject::eventFilter(objeto, evento);
}

// The next of the described modes; a mode not listed goes to the first.
void ModosColor::LblColor_Click() {
  const std::vector<int>& modos = m_descripcion.modos;
  const auto it = std::find(modos.begin(), modos.end(), m_modo);
  if (modos.empty()) return;
  // With modes {0, 2}, 0 goes to 2 and 2 back to 0, while an unlisted 1 goes to 0.
  m_modo = it == modos.end() || it + 1 == modos.end() ? modos.front() : *(it + 1);
  AplicaColores();
  emit ModoCambiado();
}

// Unless the title is set to step through the modes, it toggles 0 and 1, and from any other mode
// goes to the described one, held within 0 to 2.
void ModosColor::TituloPulsado() {
  if (m_descripcion.titulo == DescripcionModosColor::Titulo::SiguienteModo) {
    LblColor_Click();
    return;
  }
  // The palette of the mode is shown in every mode, phototherapy included.
  if (m_modo == 0 || m_modo == 1) m_modo = 1 - m_modo;
  else m_modo = qBound(0, m_descripcion.tituloEnFototerapia, 2);
  AplicaColores();
  emit ModoCambiado();
}

// The band under the pointer, bands of the described height: a panel cut
// short in a mode does not stretch its bands, and a band hidden in the mode
// takes no press.
void ModosColor::FrmColor_MouseDown(double yTwips) {
  const double banda = m_descripcion.altoBandaTwips;
  // A band height of 0 would divide by zero, and a small negative y would be truncated to 0 and
  // taken for the title.
  if (banda <= 0 || yTwips < 0) return;
  // With bands of 600, a press at 1500 gives 2.5, cut to band 2, which is role 1.
  const int k = static_cast<int>(yTwips / banda);
  if (k == 0) TituloPulsado();
  else if (k <= roles() && rolVisible(k - 1)) emit BandaPulsada(k);
}

}  // namespace zev
