// The tables on the window: the built-in defaults, the default tables
// file, the norm editor of the calibration panel with the display mode,
// and the values grid of the result rows.

#include "FormCSF.h"

#include "LienzoEjercicio.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "PaletaTema.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zev {
namespace {

using csf::FilaNorma;

QString Fondo(const QColor& c) { return QStringLiteral("background:%1;").arg(c.name()); }

}  // namespace

void FormCSF::AplicaValoresDefecto() {
  csf::PrefeCSF p;
  p.id = IDPaciente();
  AplicaPrefe(p);
  // The built-in fields are 6 cycles per degree and 16 %, whatever the
  // default positions of the tables hold.
  FijaTextoDato(1, QStringLiteral("6"));
  FijaTextoDato(2, QStringLiteral("16"));
  m_mmPorTwip = p.mmPorTwip;
  m_orientacion = csf::Orientacion::Vertical;
}

// The tables of CSFdefecto replace those in force; a missing or damaged
// file is reported and the tables stay.
void FormCSF::LeeTablasDefecto() {
  const csf::LecturaTablasDefecto l = csf::LeeTablasDefecto(carpetas().pref + QStringLiteral("CSFdefecto"), m_prefe.tablas);
  if (!l.tablas) {
    AvisaError(textos().Propio("No se pueden leer las tablas por defecto (CSFdefecto): ",
                               "The default tables (CSFdefecto) cannot be read: ") +
               l.mensaje);
    return;
  }
  m_prefe.tablas = *l.tablas;
  m_prefe.indiceFrecuencia = std::clamp(m_prefe.tablas.posicionFrecuencia, 1, std::max(1, m_prefe.tablas.nF));
  m_prefe.indiceContraste = std::clamp(m_prefe.tablas.posicionContraste, 1, std::max(1, m_prefe.tablas.nC));
  FijaTextoDato(1, TextoLocal(m_prefe.frecuencia()));
  FijaTextoDato(2, TextoLocal(m_prefe.contraste()));
  MuestraTablas();
}

void FormCSF::AlternaTablas() {
  OcultaDiapositivas();
  ColocaEditor2();
  m_editorAbierto = !m_editorAbierto;
  if (!m_editorAbierto) {
    m_grafico->hide();
    m_frmEditor2->hide();
    m_figura->show();
    DimensionaFigura();
    return;
  }
  m_figura->hide();
  m_leyenda->hide();
  m_frmCuadro->hide();
  BorraTira();
  MuestraTablas();
  m_cmdDefecto->setEnabled(true);
}

void FormCSF::MuestraTablas() {
  m_frmEditor2->show();
  m_frmEditor2->raise();
  const bool contraste = modoContraste();
  m_lblSoC->setText(contraste ? Mensaje(21) : Mensaje(20));
  m_label10[1]->setText(contraste ? Idioma(113) : Idioma(187));
  m_lblEditor2->setText(contraste ? Mensaje(22) : Mensaje(23));
  m_optSoC[0]->setText(Idioma(187));
  m_optSoC[1]->setText(Idioma(113));
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  const QChar signo = SignosActuales().local;
  for (int i = 1; i <= csf::kPruebas; ++i) {
    QLineEdit* f = m_frEd[i - 1];
    f->setText(TextoLocal(m_prefe.tablas.frecuenciasPrueba[i]));
    f->setStyleSheet(Fondo(m_prefe.seleccion[i] ? QColor(192, 255, 255) : t.t4) + QStringLiteral("color:%1;").arg(
                                                                                          m_prefe.seleccion[i] ? "black" : t.t3.name()));
    for (int r = 0; r < csf::kFilasNorma; ++r) {
      const csf::Norma& n = m_prefe.tablas.normas[i][r];
      m_normas[r][i - 1]->setText(contraste ? Formatea(n.contraste, QStringLiteral("##0.00"), signo)
                                            : Formatea(n.sensibilidad, QStringLiteral("##0"), signo));
    }
  }
  // The graph beside the editor shows the norms as they now stand.
  DibujaGraficoCSF();
}

void FormCSF::FrmEditor2_Click() {
  m_grafico->hide();
  m_frmEditor2->hide();
  m_editorAbierto = false;
  m_figura->show();
  DimensionaFigura();
}

void FormCSF::FrEd_Click(int i) {
  if (i < 0 || i >= csf::kPruebas) return;
  m_prefe.seleccion[i + 1] = !m_prefe.seleccion[i + 1];
  MuestraTablas();
}

// Enter stores the frequency typed; 0 or less, or no number, is refused
// and the frequency in force comes back.
bool FormCSF::FrEd_KeyPress(int i, int keyAscii) {
  if (keyAscii != 13 || i < 0 || i >= csf::kPruebas) return false;
  const Decimal d = Rdecimal(m_frEd[i]->text(), kDecimalComun);
  if (d.numero && *d.numero > 0) {
    m_prefe.tablas.frecuenciasPrueba[i + 1] = static_cast<float>(*d.numero);
    m_biseccion.fila(i + 1).frecuencia = m_prefe.tablas.frecuenciasPrueba[i + 1];
  }
  MuestraTablas();
  return true;
}

bool FormCSF::Norma_KeyPress(FilaNorma fila, int i, int keyAscii) {
  if (keyAscii == 32) {
    m_normas[static_cast<int>(fila)][i]->clear();
    return true;
  }
  if (keyAscii != 13) return false;
  Norma_LostFocus(fila, i);
  return true;
}

// A norm typed in the mode on show, its other side derived; no number
// empties the box, 0 or less is refused, and the tables stay.
void FormCSF::Norma_LostFocus(FilaNorma fila, int i) {
  QLineEdit* caja = m_normas[static_cast<int>(fila)][i];
  const Decimal d = Rdecimal(caja->text(), kDecimalComun);
  if (!d.numero) {
    caja->clear();
    return;
  }
  const bool puesto = modoContraste() ? m_prefe.tablas.FijaContrasteNorma(i + 1, fila, *d.numero)
                                      : m_prefe.tablas.FijaSensibilidadNorma(i + 1, fila, *d.numero);
  if (!puesto) {
    MuestraTablas();
    return;
  }
  caja->setText(TextoLocal(*d.numero));
  MuestraTablas();
}

void FormCSF::OptSoC_Click(int k) {
  m_prefe.modo = k == 1 ? 1 : 0;
  m_optSoC[m_prefe.modo]->setChecked(true);
  if (!m_frmEditor2->isHidden()) MuestraTablas();
}

void FormCSF::CmdCambiaSoC_Click() {
  OptSoC_Click(modoContraste() ? 0 : 1);
  MuestraTablas();
}

// Five columns of result rows; the grid shows the first five, every row
// stays in the results.
void FormCSF::LlenaTablaValores() {
  const int filas = m_biseccion.filas();
  const int k = filas > 0 ? std::min(filas, 5) : 5;
  m_caCurva[0]->setText(QStringLiteral("Frec"));
  for (int i = 1; i <= 5; ++i) m_caCurva[i]->setText(i <= k ? TextoLocal(m_biseccion.fila(i).frecuencia) : QString());
  for (int e = 0; e < 3; ++e) m_caCurva[6 + e]->setText(Idioma(32 + e));
  for (int c = 0; c < 15; ++c) m_edCurva[c]->clear();
  if (filas <= 0) return;
  for (int i = 1; i <= k; ++i)
    for (int e = 0; e < 3; ++e) m_edCurva[i - 1 + 5 * e]->setText(TextoLocal(m_biseccion.fila(i).sensibilidad[e]));
}

void FormCSF::EdCurva_Click(int k) {
  if (k < 0 || k >= 15) return;
  m_celdaElegida = k;
  m_lblComprueba->setEnabled(true);
  for (int c = 0; c < 15; ++c)
    m_edCurva[c]->setStyleSheet(Fondo(c == k ? QColor(Qt::white) : QColor(192, 192, 255)) + QStringLiteral("color:black;"));
}

bool FormCSF::EdCurva_KeyPress(int k, int keyAscii) {
  if (k < 0 || k >= 15) return false;
  if (keyAscii == 32) {
    m_edCurva[k]->clear();
    return true;
  }
  if (keyAscii != 13) return false;
  if (m_edCurva[k]->text().trimmed().isEmpty()) m_edCurva[k]->setText(QStringLiteral("0"));
  const float v = Rdecimal(m_edCurva[k]->text());
  m_edCurva[k]->setText(TextoLocal(v));
  m_biseccion.fila(k % 5 + 1).sensibilidad[k / 5] = v;
  DibujaGraficoCSF();
  return true;
}

}  // namespace zev
