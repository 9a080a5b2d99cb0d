// The sensitivity graph on the window's box and on the print page, its
// options panel, the clipboard and the print of the graph.

#include "FormCSF.h"

#include "PaginaGraficoCSF.h"

#include "ImprimeVentana.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PaletaTema.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

namespace zev {
namespace {

constexpr double kFila = 5435.0 / 9;

EtiquetaClic* BotonOpciones(QWidget* padre, const QString& nombre) {
  auto* b = new EtiquetaClic(padre);
  b->setObjectName(nombre);
  b->setAlignment(Qt::AlignCenter);
  b->setCursor(Qt::PointingHandCursor);
  b->setAttribute(Qt::WA_NoMousePropagation);
  return b;
}

// The first five result rows in ascending order of frequency, as the graph
// joins them; the rows on show keep their order, which the values grid's
// columns follow.
void OrdenaFrecuencias(std::vector<csf::FilaResultado>& filas) {
  const int n = std::min(5, static_cast<int>(filas.size()));
  for (int i = n - 1; i >= 1; --i)
    for (int j = 0; j < i; ++j)
      if (filas[j].frecuencia > filas[j + 1].frecuencia) std::swap(filas[j], filas[j + 1]);
}

}  // namespace

void FormCSF::CreaGrafico() {
  m_grafico = new LienzoEjercicio(this, LienzoEjercicio::Resolucion::Logica);
  m_grafico->setObjectName(QStringLiteral("Grafico"));
  m_grafico->hide();
  connect(m_grafico, &LienzoEjercicio::MouseDown, this, [this](int boton) {
    if (boton == 1) Grafico_Click();
  });
  m_frmOpciones = new PanelPulsable(QStringLiteral("FrmOpciones"), this);
  m_frmOpciones->hide();
  DimensionaTw(m_frmOpciones, 6420, 8 * kFila);
  m_lblOpciones = new QLabel(m_frmOpciones);
  m_lblOpciones->setObjectName(QStringLiteral("LblOpciones"));
  ColocaTw(m_lblOpciones, {120, 60, 6180, kFila - 120});
  for (int k = 0; k < 4; ++k) {
    m_optGojo[k] = new QRadioButton(m_frmOpciones);
    m_optGojo[k]->setObjectName(QStringLiteral("OptGojo%1").arg(k));
    ColocaTw(m_optGojo[k], {240 + 3000.0 * (k % 2), (1 + k / 2) * kFila + 60, 2900, kFila - 120});
    connect(m_optGojo[k], &QRadioButton::clicked, this, [this, k] { OptGojo_Click(k); });
  }
  m_optGojo[3]->setChecked(true);
  const std::array<QString, 4> nombres = {QStringLiteral("ChkNumeros"), QStringLiteral("ChkColor"), QStringLiteral("ChkID"),
                                          QStringLiteral("ChkLogo")};
  for (int k = 0; k < 4; ++k) {
    m_chkGrafico[k] = new QCheckBox(m_frmOpciones);
    m_chkGrafico[k]->setObjectName(nombres[k]);
    ColocaTw(m_chkGrafico[k], {240 + 3000.0 * (k % 2), (3 + k / 2) * kFila + 60, 2900, kFila - 120});
    connect(m_chkGrafico[k], &QCheckBox::clicked, this, [this, k] { ChkGrafico_Click(k); });
  }
  m_lblClipboard = BotonOpciones(m_frmOpciones, QStringLiteral("LblClipboard"));
  ColocaTw(m_lblClipboard, {600, 5 * kFila + 60, 5220, kFila - 120});
  connect(m_lblClipboard, &EtiquetaClic::Click, this, &FormCSF::CmdClipboard_Click);
  m_lblImprimeGrafico = BotonOpciones(m_frmOpciones, QStringLiteral("LblImprimeGrafico"));
  ColocaTw(m_lblImprimeGrafico, {600, 6 * kFila + 120, 5220, kFila - 120});
  connect(m_lblImprimeGrafico, &EtiquetaClic::Click, this, &FormCSF::ImprimeGrafico);
  connect(m_lblComprueba, &EtiquetaClic::Click, this, &FormCSF::CmdComprueba_Click);
  m_formDibujo = new PaginaGraficoCSF();
  m_formDibujo->move(0, 0);
}

// The box under the toolbar, 0.707 as wide as it is high; at the right
// edge while the norm editor is open, else centred.
void FormCSF::ColocaGrafico() {
  const RectTw ventana = GeometriaTw(this);
  // The gaps grow with a screen larger than the design's, so the box keeps
  // its fractions of the screen.
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips());
  const double arriba = GeometriaTw(FrmDatos()).arriba;
  const double alto = std::max(600.0, ventana.alto - arriba - 240 * g.y);
  const double ancho = RedondeaPar(0.707 * alto);
  const double izquierda =
      m_frmEditor2->isHidden() ? Centrado(ventana.ancho, ancho) : AnchoPantallaTwips() - ancho - 120 * g.x;
  MueveTw(m_frmOpciones, GeometriaTw(FrmDatos()).izquierda, arriba);
  RectTw grafico{izquierda, arriba, ancho, alto};
  // The panel on the left (the options, or the data panel after a run) and
  // the values at the right edge; where the screen leaves the box no room
  // between them (1024 x 768 to 1366 x 768), the values stand under the
  // left panel and the box, narrower where it must, right of that column.
  if (m_frmEditor2->isHidden()) {
    const RectTw izquierdo = GeometriaTw(m_frmOpciones->isHidden() ? static_cast<QWidget*>(FrmDatos()) : m_frmOpciones);
    RectTw valores = GeometriaTw(m_frmValores);
    const double hueco = 120 * g.x;
    if (grafico.izquierda < izquierdo.Derecha() + hueco || grafico.Derecha() > valores.izquierda - hueco) {
      valores.izquierda = izquierdo.izquierda;
      valores.arriba = izquierdo.Abajo() + 120 * g.y;
      MueveTw(m_frmValores, valores.izquierda, valores.arriba);
      grafico.izquierda = std::max(izquierdo.Derecha(), valores.Derecha()) + 2 * hueco;
      grafico.ancho = std::min(grafico.ancho, AnchoPantallaTwips() - hueco - grafico.izquierda);
      grafico.alto = RedondeaPar(grafico.ancho / 0.707);
    }
  }
  // Beside the open norm editor the box keeps to the room right of it,
  // narrower where the screen leaves less than its design width; where
  // even that is too narrow it keeps its place and is not shown.
  m_graficoSinSitio = false;
  if (!m_frmEditor2->isHidden()) {
    const double hueco = 120 * g.x;
    const double desde = GeometriaTw(m_frmEditor2).Derecha() + hueco;
    const double ancho = AnchoPantallaTwips() - hueco - desde;
    if (grafico.izquierda < desde && ancho < kAnchoGraficoMinimoTwips) {
      m_graficoSinSitio = true;
    } else if (grafico.izquierda < desde) {
      grafico.ancho = RedondeaPar(ancho);
      grafico.izquierda = desde;
      grafico.alto = RedondeaPar(grafico.ancho / 0.707);
    }
  }
  ColocaTw(m_grafico, grafico);
}

csf::DatosGraficoCSF FormCSF::DatosGrafico(bool pagina) const {
  csf::DatosGraficoCSF d;
  for (int j = 1; j <= m_biseccion.filas(); ++j) d.filas.push_back(m_biseccion.fila(j));
  OrdenaFrecuencias(d.filas);
  const csf::TablasCSF& t = m_prefe.tablas;
  for (int i = 1; i <= csf::kPruebas; ++i) {
    d.frecuenciasPrueba[i] = t.frecuenciasPrueba[i];
    d.superior[i] = t.norma(i, csf::FilaNorma::Superior).sensibilidad;
    d.inferior[i] = t.norma(i, csf::FilaNorma::Inferior).sensibilidad;
  }
  d.fecha = m_fechaResultados;
  if (m_chkGrafico[2]->isChecked()) d.id = IDPaciente();
  d.ojos = m_ojosGrafico;
  d.numeros = m_chkGrafico[0]->isChecked();
  d.color = m_chkGrafico[1]->isChecked();
  d.pagina = pagina;
  d.textos = {Idioma(197), Idioma(189), Idioma(190), Idioma(113) + QStringLiteral(" %"), Idioma(187), Idioma(191),
              {Idioma(32), Idioma(33), Idioma(34)}};
  return d;
}

void FormCSF::DibujaGraficoCSF() {
  if (cargando()) return;
  if (m_biseccion.filas() == 0) m_biseccion.CalculaSensibilidades();
  ColocaGrafico();
  OcultaDiapositivas();
  // A screen that leaves the open editor no room for a readable graph
  // beside it shows the editor alone.
  if (m_graficoSinSitio) {
    m_grafico->hide();
    return;
  }
  m_grafico->show();
  m_grafico->raise();
  // Where the patch beside the data panel lies under the box, the box
  // covers it, as it does at the centre of a larger screen: out of sight,
  // but for the calibration, where the patch is measured.
  if (FrmCalibra()->isHidden() && m_figura->geometry().intersects(m_grafico->geometry())) m_figura->hide();
  m_grafico->Limpia(Qt::white);
  csf::DibujaGraficoCSF(m_grafico->Imagen(), DatosGrafico(false));
  m_grafico->update();
  m_lblComprueba->setEnabled(false);
}

void FormCSF::CmdGrafico_Click() {
  OcultaPaneles();
  // The graph beside the open editor is the editor's, not the graph view.
  if (!m_frmEditor2->isHidden()) m_grafico->hide();
  m_frmEditor2->hide();
  m_editorAbierto = false;
  if (!m_grafico->isHidden()) {
    m_grafico->hide();
    FrmDatos()->show();
    m_figura->show();
    m_frmOpciones->hide();
    m_frmValores->hide();
    return;
  }
  FrmDatos()->hide();
  FrmCalibra()->hide();
  m_frmCuadro->hide();
  if (FrmBusca()) FrmBusca()->hide();
  m_leyenda->hide();
  OcultaDiapositivas();
  m_figura->hide();
  m_frmOpciones->show();
  m_frmOpciones->raise();
  DibujaGraficoCSF();
  for (QLineEdit* c : m_edCurva) c->setStyleSheet(QStringLiteral("background:rgb(192,192,255);color:black;"));
  m_frmValores->show();
  m_frmValores->raise();
  LlenaTablaValores();
}

// Backspace during a run: the run's own rows, rebuilt from the score table
// only when there are none.
void FormCSF::AlternaGrafico() {
  if (!m_grafico->isHidden()) {
    m_grafico->hide();
    m_frmOpciones->hide();
    return;
  }
  DibujaGraficoCSF();
  m_frmOpciones->show();
  m_frmOpciones->raise();
}

void FormCSF::OptGojo_Click(int k) {
  m_ojosGrafico = std::clamp(k, 0, 3);
  if (!m_grafico->isHidden()) DibujaGraficoCSF();
}

void FormCSF::ChkGrafico_Click(int k) {
  m_prefe.graficas[k] = m_chkGrafico[k]->isChecked() ? 1 : 0;
  if (!m_grafico->isHidden()) DibujaGraficoCSF();
}

void FormCSF::CmdClipboard_Click() {
  m_frmValores->hide();
  const QImage captura = m_grafico->grab().toImage();
  QImage dentro = captura.copy(2, 2, std::max(1, captura.width() - 4), std::max(1, captura.height() - 4));
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setImage(dentro);
}

// The graph on a landscape page with its proportions kept.
void FormCSF::ImprimeGrafico() {
  if (FrmImprime()) FrmImprime()->hide();
  if (TexCmd(5)) TexCmd(5)->hide();
  m_grafico->repaint();
  const QImage captura = m_grafico->grab().toImage();
  const Resultado r = ImprimeVentana(captura.copy(2, 2, std::max(1, captura.width() - 4), std::max(1, captura.height() - 4)),
                                     Orientacion::Apaisada, QStringLiteral("contrast graph"));
  if (!r) {
    AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
    return;
  }
  MuestraMensaje({}, Mensaje(2), {});
}

// The print page, built afresh at every click on the graph.
void FormCSF::Grafico_Click() {
  m_formDibujo->hide();
  const int alto = GeometriaPantalla().height();
  m_formDibujo->Dimensiona(alto, ProporcionPaginaImpresora());
  m_formDibujo->FijaTextos(Idioma(150) + u' ' + Idioma(194), textos().Propio("página enviada a la impresora", "page sent to printer"));
  LienzoEjercicio* pagina = m_formDibujo->Lienzo();
  pagina->Limpia(Qt::white);
  csf::DibujaGraficoCSF(pagina->Imagen(), DatosGrafico(true));
  pagina->update();
  const QString ruta = RutaEn(carpetas().programa, QStringLiteral("Logo.bmp"));
  const QString logo = ExisteFichero(ruta) ? ruta : QString();
  m_formDibujo->ColocaLogo(m_chkGrafico[3]->isChecked(), logo, pagina->width() / 750.0);
  m_formDibujo->CmdPrint()->show();
  m_formDibujo->show();
  m_formDibujo->raise();
}

}  // namespace zev
