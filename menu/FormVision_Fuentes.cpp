// The fonts of the preferences editor: the check of the 16 font names
// against the system's fonts, the chooser of the current slot and the list
// of the system's fonts from which a slot is replaced.

#include "FormVision.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Fuentes.h"
#include "FuentesSistema.h"
#include "Procedimientos.h"
#include "Texto1252.h"
#include "Twips.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

namespace zev {
namespace {

// Manages the preferences editor's fonts around two pieces of shared state: m_fuentes, the names
// by slot, and m_prefe.fuente, the current slot. CreaFuentesPrefe builds the widgets and must run
// before DisponeFuentesPrefe places them. CompruebaFuentes then replaces absent fonts and fills
// the captions. A radio button changes the slot, while a click in the system list changes the name
// the slot holds; both redraw the samples at once. Of these methods only CompruebaFuentes writes
// the font file, so a name picked from the list stays in memory here.
const QColor kFondoLetra(90, 71, 112);
const QColor kTextoLetra(233, 237, 244);

QFont FuenteDe(const QString& nombre, int puntos, bool negrita) {
  QFont f(nombre);
  f.setPointSize(puntos);
  f.setBold(negrita);
  f.setItalic(false);
  return f;
}

}  // namespace

// The list and the chooser are children of the window, not of frame5, so they can extend beyond
// that frame. They are hidden explicitly and wait for a click.
void FormVision::CreaFuentesPrefe() {
  m_p.lbl4 = CreaImagen(m_p.frame5, QStringLiteral("Lbl(4)"));
  connect(m_p.lbl4, &EtiquetaClic::Click, this, &FormVision::MuestraListaFonts);
  m_p.tipoLetra = CreaImagen(m_p.frame5, QStringLiteral("TipoLetra"));
  m_p.tipoLetra->setText(QStringLiteral("Arial"));
  connect(m_p.tipoLetra, &EtiquetaClic::Click, this, &FormVision::TipoLetra_Click);
  m_p.listaFonts = new QListWidget(this);
  m_p.listaFonts->setObjectName(QStringLiteral("ListaFonts"));
  m_p.listaFonts->hide();
  // The row serves as an index into fuentesSistema, so the widget and that vector must keep the
  // same order.
  connect(m_p.listaFonts, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListaFonts_Click(m_p.listaFonts->row(item)); });
  m_p.frmLetra = new QGroupBox(this);
  m_p.frmLetra->setObjectName(QStringLiteral("FrmLetra"));
  m_p.frmLetra->hide();
  for (int i = 0; i < kNumeroFuentes; ++i) {
    m_p.optLetraLoca[i] = new QRadioButton(m_p.frmLetra);
    m_p.optLetraLoca[i]->setObjectName(QStringLiteral("OptLetraLoca(%1)").arg(i));
    // Qt emits clicked for a user's click but not for setChecked, so the handler can check its own
    // button without being called again.
    connect(m_p.optLetraLoca[i], &QRadioButton::clicked, this, [this, i] { OptLetraLoca_Click(i); });
  }
  m_p.cmdOKL = CreaImagen(m_p.frmLetra, QStringLiteral("CmdOKL"));
  m_p.cmdOKL->setText(QStringLiteral("OK"));
  m_p.cmdOKL->setFrameShape(QFrame::Box);
  m_p.cmdOKL->setAlignment(Qt::AlignCenter);
  connect(m_p.cmdOKL, &EtiquetaClic::Click, this, &FormVision::CmdOKL_Click);
}

void FormVision::DisponeFuentesPrefe() {
  // Design twips in the editor's proportion (1 up to 1920 x 1080).
  ColocaTw(m_p.frmLetra, EnProporcion({0, 0, 4200, 16 * 330 + 1000}));
  for (int i = 0; i < kNumeroFuentes; ++i)
    ColocaTw(m_p.optLetraLoca[i], EnProporcion({120, 300.0 + i * 330, 3960, 330}));
  // With 16 rows the last one ends at 300 + 16 * 330 = 5580. OK runs from 5700 to 6100, inside the
  // frame's 6280. The literal 16 must follow kNumeroFuentes.
  ColocaTw(m_p.cmdOKL, EnProporcion({1500, 300 + 16 * 330 + 120, 1200, 400}));
  for (QWidget* w : std::initializer_list<QWidget*>{m_p.frmLetra, m_p.cmdOKL}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kFondoLetra);
    p.setColor(QPalette::WindowText, kTextoLetra);
    w->setPalette(p);
    // A plain widget paints its palette's Window colour only with this flag set.
    w->setAutoFillBackground(true);
  }
  for (QRadioButton* o : m_p.optLetraLoca) {
    QPalette p = o->palette();
    p.setColor(QPalette::Window, kFondoLetra);
    p.setColor(QPalette::WindowText, kTextoLetra);
    o->setPalette(p);
  }
  // The list's parent is the window, so the preferences frame's origin is added to frame5's
  // bottom. At scale 1, an origin of 1000 and a bottom of 6000 give a top of 7000 - 650 - 3600 =
  // 2750. A negative result becomes 0.
  const RectTw prefe = GeometriaTw(m_frmPrefe);
  const RectTw f5 = GeometriaTw(m_p.frame5);
  const double alto = EnY(3600);
  ColocaTw(m_p.listaFonts,
           {prefe.izquierda, std::max(0.0, prefe.arriba + f5.Abajo() - EnY(330 + 320) - alto), EnX(3600), alto});
}

void FormVision::CompruebaFuentes(GrabaCambiadas graba) {
  const QStringList familias = FuentesDelSistema();
  const bool cambiada =
      SustituyeFuentesAusentes(m_fuentes, [&familias](const QString& f) { return FuentePresente(f, familias); });
  // The captions are refreshed before the decision to write, so they match the table in memory
  // even when writing is not asked for or fails.
  MuestraOpcionesLetra();
  if (!cambiada || graba == GrabaCambiadas::No) return;
  const Resultado r = GrabaFuentes(m_carpetas.pref + QStringLiteral("Fuentes"), m_fuentes);
  if (!r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
}

void FormVision::MuestraOpcionesLetra() {
  // The table keeps the names as written, also where the system draws them
  // with a metric-compatible stand-in, so that the file moves between
  // systems unchanged.
  for (int i = 0; i < kNumeroFuentes && i < static_cast<int>(m_fuentes.size()); ++i) {
    m_p.optLetraLoca[i]->setText(m_fuentes[i]);
    m_p.optLetraLoca[i]->setFont(FuenteDe(m_fuentes[i], 12, true));
  }
  MuestraLetraActual();
}

void FormVision::MuestraLetraActual() {
  // An out-of-range slot is shown as slot 0 without changing the preference. A slot beyond a short
  // table is shown as Arial.
  const int slot = m_prefe.fuente >= 0 && m_prefe.fuente < kNumeroFuentes ? m_prefe.fuente : 0;
  const QString nombre = slot < static_cast<int>(m_fuentes.size()) ? m_fuentes[slot] : QStringLiteral("Arial");
  m_p.tipoLetra->setText(nombre);
  m_p.tipoLetra->setFont(FuenteDe(nombre, 14, false));
}

void FormVision::TipoLetra_Click() {
  m_p.frmLetra->setVisible(!m_p.frmLetra->isVisible());
  if (!m_p.frmLetra->isVisible()) return;
  const RectTw prefe = GeometriaTw(m_frmPrefe);
  MueveTw(m_p.frmLetra, prefe.izquierda + EnX(120), prefe.arriba + GeometriaTw(m_p.frmNormal).arriba + EnY(160));
  m_p.frmLetra->raise();
  // The preference itself is corrected here, because it indexes the button array next.
  if (m_prefe.fuente < 0 || m_prefe.fuente >= kNumeroFuentes) m_prefe.fuente = 0;
  m_p.optLetraLoca[m_prefe.fuente]->setChecked(true);
}

void FormVision::OptLetraLoca_Click(int index) {
  if (index < 0 || index >= kNumeroFuentes) return;
  m_prefe.fuente = static_cast<int16_t>(index);
  m_p.optLetraLoca[index]->setChecked(true);
  MuestraLetraActual();
  DibujaMuestraColores();
}

void FormVision::CmdOKL_Click() {
  // There is nothing to commit: each choice took effect when it was clicked.
  m_p.frmLetra->hide();
  m_p.listaFonts->hide();
  DibujaMuestraColores();
}

void FormVision::MuestraListaFonts() {
  m_p.listaFonts->setVisible(!m_p.listaFonts->isVisible());
  if (m_p.listaFonts->isVisible()) {
    m_p.listaFonts->clear();
    // The fonts are read again at each opening, so the list follows the system's current set.
    const QStringList familias = FuentesDelSistema();
    m_p.fuentesSistema.assign(familias.begin(), familias.end());
    // The sort receives size - 1, which would be -1 for an empty list.
    if (!m_p.fuentesSistema.empty())
      OrdenaNombres(m_p.fuentesSistema, static_cast<int>(m_p.fuentesSistema.size()) - 1);
    for (const QString& f : m_p.fuentesSistema) m_p.listaFonts->addItem(f);
    m_p.listaFonts->raise();
  }
  if (m_prefe.fuente < 0 || m_prefe.fuente >= kNumeroFuentes) m_prefe.fuente = 0;
}

void FormVision::ListaFonts_Click(int fila) {
  if (fila < 0 || fila >= static_cast<int>(m_p.fuentesSistema.size())) return;
  const QString nombre = m_p.fuentesSistema[fila];
  // A name the font list cannot store is refused with its message.
  if (nombre.contains(u'"') || !EsTextoWindows1252(nombre) || m_fuentes.size() != kNumeroFuentes) {
    m_entorno.avisaError(this, Texto(QStringLiteral("Men"), 15) + u'\r' + Texto(QStringLiteral("Men"), 16));
    return;
  }
  // MuestraListaFonts brought the slot into range when it opened the list, and the size test above
  // ensures that the table has an entry for it.
  const int slot = m_prefe.fuente;
  m_fuentes[slot] = nombre;
  m_p.optLetraLoca[slot]->setText(nombre);
  m_p.optLetraLoca[slot]->setFont(FuenteDe(nombre, 12, true));
  MuestraLetraActual();
  DibujaMuestraColores();
}

}  // namespace zev
