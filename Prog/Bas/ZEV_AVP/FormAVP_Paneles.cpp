// The acuity program's own panels: the letter-height table and the sample
// of the adjustment screen, the results panel, the too-large warning and
// the chart's button panel.

#include "FormAVP.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PanelCurvaAV.h"
#include "PaletaTema.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QEvent>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace zev {
namespace {

// The acuity palette: the shell's but for the header strip.
PaletaTema Paleta(bool oscuro) {
  PaletaTema t = PaletaEjercicio(oscuro);
  // The header colour is set after the shell's palette is taken and does not look at oscuro, so
  // the strip is the same in both themes while the other colours follow the flag.
  t.t0 = QColor(60, 60, 100);
  return t;
}

// Object-name prefixes of the height table's columns, in the order of the first index of m_celdas:
// logMAR, acuity, height in mm and pixels. The row number is appended, so LMT3 is the logMAR cell
// of row 3.
const char* const kColumnas[4] = {"LMT", "AVT", "CtT", "PXL"};

}  // namespace

// Builds the widgets hidden or empty; texts, colours and the remaining geometry come later from
// the Muestra, Dimensiona and Colorea methods. Campo() and FrmDatos() serve as parents here, so
// both have to exist before this runs.
void FormAVP::CreaPaneles() {
  m_frmAltura = new QWidget(this);
  m_frmAltura->setObjectName(QStringLiteral("FrmAltura"));
  m_frmAltura->setAttribute(Qt::WA_StyledBackground);
  m_lblAltura = new QLabel(m_frmAltura);
  m_lblAltura->setObjectName(QStringLiteral("LblAltura"));
  m_label2 = new QLabel(m_frmAltura);
  m_label2->setObjectName(QStringLiteral("Label2"));
  for (int c = 0; c < 4; ++c)
    for (int j = 0; j <= av::kFilasAlturaMaximas; ++j) {
      // Row 0 holds the column headers and rows 1 upwards the table's rows, which is why the loop
      // runs one past the row count. Cells are made once for the largest table and then only shown
      // or hidden.
      auto* e = new EtiquetaClic(m_frmAltura);
      e->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(kColumnas[c])).arg(j));
      e->setAlignment(Qt::AlignCenter);
      // The row number is captured by value, so each cell reports its own row whichever column is
      // clicked. Row 0 reaches SeleccionaFilaAltura too, where it only clears the highlight.
      connect(e, &EtiquetaClic::Click, this, [this, j] { SeleccionaFilaAltura(j); });
      m_celdas[c][j] = e;
    }
  m_frmAltura->hide();

  m_frmResulAV = new QWidget(this);
  m_frmResulAV->setObjectName(QStringLiteral("FrmResulAV"));
  m_frmResulAV->setAttribute(Qt::WA_StyledBackground);
  m_lblResultados = new QLabel(m_frmResulAV);
  m_lblAV = new QLabel(m_frmResulAV);
  m_lblConIni = new QLabel(m_frmResulAV);
  m_lblResultados->setObjectName(QStringLiteral("LblResultados"));
  m_lblAV->setObjectName(QStringLiteral("lblAV"));
  m_lblConIni->setObjectName(QStringLiteral("LblConIni"));
  const char* const nombres[3] = {"AVOD", "AVOS", "AVOU"};
  // Index 0 is the heading line and 1 to kCapacidadSerie the measurements. GrabaResultados takes
  // the texts of its report from these labels, so what MuestraResultados last wrote in them is
  // what goes into the saved lines.
  for (int i = 0; i <= av::kCapacidadSerie; ++i) {
    m_salida[i] = new QLabel(m_frmResulAV);
    m_salida[i]->setObjectName(QStringLiteral("Salida%1").arg(i));
    for (int o = 0; o < 3; ++o) {
      m_avOjo[o][i] = new QLabel(m_frmResulAV);
      m_avOjo[o][i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(nombres[o])).arg(i));
      m_avOjo[o][i]->setAlignment(Qt::AlignCenter);
    }
  }
  // This places the result labels and the three captions, so it has to come after all of them have
  // been created.
  DimensionaResultadosAV();
  m_frmResulAV->hide();

  m_avisoTam = new QWidget(this);
  m_avisoTam->setObjectName(QStringLiteral("AvisoTam"));
  m_avisoTam->setAttribute(Qt::WA_StyledBackground);
  m_avisoTam->setStyleSheet(QStringLiteral("#AvisoTam{background:white;border:2px solid black;} QLabel{color:black;}"));
  m_avisoTam->resize(APixeles(9000), APixeles(2400));
  for (int i = 0; i < 2; ++i) {
    m_lineaAviso[i] = new QLabel(m_avisoTam);
    m_lineaAviso[i]->setObjectName(QStringLiteral("LineaAviso%1").arg(i));
    m_lineaAviso[i]->setAlignment(Qt::AlignCenter);
    // The two lines start at 240 and 720 twips and are 420 high, which leaves them clear of the
    // button at 1500.
    m_lineaAviso[i]->setGeometry(0, APixeles(240 + 480 * i), m_avisoTam->width(), APixeles(420));
  }
  m_lineaAviso[0]->setText(QStringLiteral("No se puede presentar este tamaño de letra en esta pantalla."));
  m_lineaAviso[1]->setText(QStringLiteral("Por favor, reduzca la distancia de trabajo."));
  auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), m_avisoTam);
  aceptar->setObjectName(QStringLiteral("Command1"));
  aceptar->setGeometry((m_avisoTam->width() - APixeles(1500)) / 2, APixeles(1500), APixeles(1500), APixeles(500));
  connect(aceptar, &QPushButton::clicked, this, &FormAVP::Command1_Click);
  m_avisoTam->hide();

  m_formulario = new LienzoEjercicio(this);
  m_formulario->setObjectName(QStringLiteral("Formulario"));
  m_formulario->hide();

  auto* labelOjo = new EtiquetaClic(Campo());
  connect(labelOjo, &EtiquetaClic::Click, this, &FormAVP::LabelOjo_Click);
  m_labelOjo = labelOjo;
  m_labelOjo->setObjectName(QStringLiteral("LabelOjo"));
  m_labelOjo->setStyleSheet(QStringLiteral("color:blue;font-size:14pt;"));
  m_line1 = new QFrame(Campo());
  m_line1->setObjectName(QStringLiteral("Line1"));
  m_line1->hide();

  m_lblTipo = new EtiquetaClic(FrmDatos());
  m_lblTipo->setObjectName(QStringLiteral("LblTipo"));
  connect(m_lblTipo, &EtiquetaClic::Click, this, &FormAVP::LblTipo_Click);
  // CreaCurva connects the click of this label, so CreaPaneles has to run before it; LblTipo is
  // connected here.
  m_lblPotencia = new EtiquetaClic(FrmDatos());
  m_lblPotencia->setObjectName(QStringLiteral("LblPotencia"));
}

// Builds the button column from one table. The order of the entries is both the order from top to
// bottom and the order in m_botonesCarta, so moving an entry changes both.
void FormAVP::CreaBotones() {
  m_botones = new QWidget(this);
  m_botones->setObjectName(QStringLiteral("Botones"));
  m_botones->setAttribute(Qt::WA_StyledBackground);
  m_botones->setStyleSheet(QStringLiteral("#Botones{background:rgb(212,208,200);}"));
  // One button: its object name, its caption and what a click runs. The name is what tells
  // CmdMayor from CmdMenor further down, since both carry the caption "A".
  struct Def {
    const char* nombre;
    const char* texto;
    std::function<void()> accion;
  };
  const std::vector<Def> defs = {
      {"CmdN", "N", [this] { m_estado.hovt = false; CambiaOptotipo(av::Optotipo::Letras); }},
      {"CmdHOVT", "HOVT", [this] { CmdHOVT_Click(); }},
      {"CmdS", "E", [this] { CambiaOptotipo(av::Optotipo::E); }},
      {"CmdL", "C", [this] { CambiaOptotipo(av::Optotipo::C); }},
      {"CmdY", "Lea", [this] { CambiaOptotipo(av::Optotipo::Lea); }},
      {"CmdBV", "BV", [this] { CmdBV_Click(); }},
      {"CmdR", "R/V", [this] { CmdR_Click(); }},
      {"CmdReloj", "O", [this] { CmdReloj_Click(); }},
      {"CmdCruz", "+", [this] { CmdCruz_Click(); }},
      {"Cmd1L", "1", [this] { Cmd1L_Click(); }},
      {"CmdH", "H", [this] { CmdH_Click(); }},
      {"CmdV", "V", [this] { CmdV_Click(); }},
      {"CmdMasCon", "+C", [this] { CmdMasCon_Click(); }},
      {"CmdMenosCon", "-C", [this] { CmdMenosCon_Click(); }},
      {"CmdMasPot", "+P", [this] { CmdMasPot_Click(); }},
      {"CmdMenosPot", "-P", [this] { CmdMenosPot_Click(); }},
      {"CmdMayor", "A", [this] { CmdMayor_Click(); }},
      {"CmdMenor", "A", [this] { CmdMenor_Click(); }},
      {"CmdOD", "OD-OI-AO", [this] { CmdOD_Click(); }},
      {"CmdF", "Salir", [this] { CmdF_Click(); }},
  };
  const int alto = APixeles(420), ancho = APixeles(1400);
  int y = 0;
  for (const Def& d : defs) {
    auto* b = new QPushButton(QString::fromUtf8(d.texto), m_botones);
    b->setObjectName(QString::fromLatin1(d.nombre));
    // A click must not take the keyboard from the entry box, so the buttons never accept focus.
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(0, y, ancho, alto);
    // The two size buttons show a large and a small "A".
    if (b->objectName() == QLatin1String("CmdMayor") || b->objectName() == QLatin1String("CmdMenor")) {
      QFont f = b->font();
      // The sizes are relative to the button's own font: from 10 points, CmdMayor gets 16 and
      // CmdMenor 8.
      f.setPointSizeF(f.pointSizeF() * (b->objectName() == QLatin1String("CmdMayor") ? 1.6 : 0.8));
      b->setFont(f);
    }
    y += alto;
    // The action is copied because defs is local to this method: a reference held by the click
    // handler would dangle once CreaBotones returns.
    const auto accion = d.accion;
    connect(b, &QPushButton::clicked, this, [this, b, accion] {
      // Each button is off while its handler runs.
      b->setEnabled(false);
      accion();
      // The button is enabled again whatever the handler did, so a handler cannot leave its own
      // button disabled. The highlight is refreshed after that, when the new optotype is already
      // in place.
      b->setEnabled(true);
      ResaltaOptotipo();
      if (Entra()->isVisible()) Entra()->setFocus();
    });
    m_botonesCarta.push_back(b);
  }
  // After the loop y is the total height: 20 buttons of 420 twips make a column of about 8400
  // twips, subject to pixel rounding.
  m_botones->resize(ancho, y);
  m_botones->hide();
}

// Starts reading the optotype pictures on a worker thread, so the form does not wait for the disk.
// Optotipos() collects the result.
void FormAVP::CargaOptotipos() {
  const QString carpeta = carpetas().programa + QStringLiteral("Graficos/");
  // The folder is worked out before the thread starts and captured by value. The worker fills a
  // local object and touches no member or widget, which keeps it free of races with the form.
  m_optotiposFuturos = QtConcurrent::run([carpeta] {
    av::ImagenesOptotipo imagenes;
    const auto lee = [&carpeta](const QString& nombre) {
      QFile f(carpeta + nombre);
      // A picture that cannot be opened becomes an empty byte array and the loading goes on with
      // the next one.
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (int k = 1; k <= 12; ++k) {
      imagenes.Pon(av::Optotipo::E, k, lee(QStringLiteral("Snel%1.png").arg(k)));
      imagenes.Pon(av::Optotipo::C, k, lee(QStringLiteral("Land%1.png").arg(k)));
      imagenes.Pon(av::Optotipo::Lea, k, lee(QStringLiteral("Lea%1.png").arg(k)));
    }
    return imagenes;
  });
}

// Gives the pictures, waiting for the worker if it has not finished. The future is swapped for an
// empty one as its result is taken, so later calls return m_imagenes directly. The pointer refers
// to a member and must not outlive the form.
const av::ImagenesOptotipo* FormAVP::Optotipos() {
  if (m_optotiposFuturos.isValid()) m_imagenes = std::exchange(m_optotiposFuturos, {}).result();
  return &m_imagenes;
}

// The results panel stands left of the data panel, which begins at a
// quarter of the window: on a narrow screen its columns close up so that
// the two never overlap.
double FormAVP::EstrechamientoIzquierda(double anchoPlenoTw) const {
  // The free gap in twips: a quarter of the window, less the panel's left edge and a margin of
  // 120. Before the window has a width, the screen's width stands in for it.
  const double hueco =
      0.25 * ATwips(width() > 0 ? width() : APixeles(AnchoPantallaTwips())) - IzquierdaPanelesAV() - 120;
  // The factor is the gap over the full width: for a panel of 5100, a gap of 4080 gives 0.8, a gap
  // of 6000 stays at 1, and one of 2000 would give 0.39 but is held at 0.6.
  return std::clamp(hueco / anchoPlenoTw, 0.6, 1.0);
}

void FormAVP::DimensionaResultadosAV() {
  constexpr double kAnchoPleno = 5100;
  const double e = EstrechamientoIzquierda(kAnchoPleno);
  // The row height is converted to pixels once and then multiplied, so neighbouring rows meet
  // exactly instead of gathering rounding gaps.
  const int fila = APixeles(300);
  for (int i = 0; i <= av::kCapacidadSerie; ++i) {
    m_salida[i]->setGeometry(APixeles(120 * e), APixeles(1200) + i * fila, APixeles(1500 * e), fila);
    // The eye columns start at 1700, 2800 and 3900 twips and are 1000 wide, so the last ends at
    // 4900, inside the full width of 5100. Positions and widths shrink by the same factor, which
    // keeps that order.
    for (int o = 0; o < 3; ++o)
      m_avOjo[o][i]->setGeometry(APixeles((1700 + 1100 * o) * e), APixeles(1200) + i * fila, APixeles(1000 * e), fila);
  }
  m_lblResultados->setGeometry(APixeles(120 * e), APixeles(120), APixeles(4800 * e), APixeles(360));
  m_lblAV->setGeometry(APixeles(120 * e), APixeles(480), APixeles(4800 * e), APixeles(360));
  m_lblConIni->setGeometry(APixeles(120 * e), APixeles(840), APixeles(4800 * e), APixeles(300));
  // Only the width is fixed here; the height depends on the number of rows and is set by
  // MuestraResultados.
  m_frmResulAV->setFixedWidth(APixeles(kAnchoPleno * e));
}

void FormAVP::ColoreaPaneles() {
  const PaletaTema t = Paleta(temaOscuro());
  PintaCabeza(Cabeza(), t.t0);
  PintaFondo(m_frmResulAV, t.t1);
  for (QLabel* l : {m_lblResultados, m_lblAV, m_lblConIni}) PintaColores(l, t.t3, t.t1);
  for (int i = 0; i <= av::kCapacidadSerie; ++i) {
    const QColor fondo = i % 2 == 0 ? t.t1 : t.t2;
    PintaColores(m_salida[i], t.t3, fondo);
    for (int o = 0; o < 3; ++o) PintaColores(m_avOjo[o][i], t.t3, fondo);
  }
  PintaFondo(m_frmAltura, t.t1);
  for (QLabel* l : {m_lblAltura, m_label2}) PintaColores(l, t.t3, t.t1);
  for (EtiquetaClic* l : {m_lblTipo, m_lblPotencia}) PintaTexto(l, t.t3);
  // No row has the number -1, so this repaints the table in its plain stripes and drops the
  // highlight.
  ColoreaFilasAltura(-1);
  const QRect datos = FrmDatos()->geometry();
  // The two switches sit one above the other at 4/9 and 5/9 of the data panel: with a height of
  // 270 pixels they start at 120 and 150 and are 30 high. They follow its height only when this
  // method runs again.
  m_lblPotencia->setGeometry(APixeles(4440), datos.height() * 4 / 9, APixeles(3000), datos.height() / 9);
  m_lblTipo->setGeometry(APixeles(4440), datos.height() * 5 / 9, APixeles(3000), datos.height() / 9);
}

void FormAVP::ColoreaFilasAltura(int resaltada) {
  const PaletaTema t = Paleta(temaOscuro());
  for (int c = 0; c < 4; ++c)
    for (int j = 0; j <= av::kFilasAlturaMaximas; ++j) {
      // The header row is never marked, even when it is the one clicked. A marked row takes the
      // normal text colour as its background.
      const bool marcada = j == resaltada && j != 0;
      if (marcada) PintaColores(m_celdas[c][j], t.t2, t.t3);
      else PintaColores(m_celdas[c][j], t.t3, j % 2 == 0 ? t.t1 : t.t2);
    }
}

// The letter-height table (or its pixel form for the E adjustment) on the
// left of the sample box. It stands where the results panel does, left of
// the data panel: on a narrow screen its columns close up as the results
// panel's do, so that it does not cover the data panel.
void FormAVP::MuestraTablaAltura(bool pixeles) {
  m_alturaPixeles = pixeles;
  const QChar signo = SignosActuales().local;
  const int filaPx = APixeles(360), arriba = APixeles(840);
  const int columnas = pixeles ? 4 : 3;
  const double anchoPanel = pixeles ? 4880 : 4455;
  const double e = EstrechamientoIzquierda(anchoPanel);
  // The left margin of 120 is not scaled, yet the columns still fit: at the narrowest factor, 0.6,
  // three columns of 840 plus the margin take 2640 of the panel's 2673 twips.
  const int anchoCelda = APixeles((pixeles ? 1160 : 1400) * e);
  const QStringList cabeceras = {QStringLiteral("LogMAR"), QStringLiteral("A.V."),
                                 pixeles ? QStringLiteral("h (mm)") : QStringLiteral("h(mm)"), QStringLiteral("Px")};
  // Everything is hidden first because the form shown before may have had a fourth column or other
  // rows.
  for (int c = 0; c < 4; ++c)
    for (int j = 0; j <= av::kFilasAlturaMaximas; ++j) m_celdas[c][j]->hide();
  for (int c = 0; c < columnas; ++c) {
    m_celdas[c][0]->setText(cabeceras[c]);
    m_celdas[c][0]->setGeometry(APixeles(120) + c * anchoCelda, arriba, anchoCelda, filaPx);
    m_celdas[c][0]->show();
  }
  int y = arriba + filaPx;
  // primera and ultima count rows from 1, while filas counts from 0. A cell keeps its table row
  // number whatever its place on screen: if primera is 3, row 3 stands right under the header, and
  // a click on it still selects row 3.
  for (int j = m_altura.primera; j <= m_altura.ultima && j <= static_cast<int>(m_altura.filas.size()); ++j) {
    const av::FilaAltura& f = m_altura.filas[j - 1];
    // Inside this loop the array hides the method textos(), which is used again after the loop.
    // The pixel text is prepared in both forms but shown only with four columns.
    const QString textos[4] = {Formatea(f.logMar, QStringLiteral("#0.000"), signo),
                               Formatea(f.av, pixeles ? QStringLiteral("0.000") : QStringLiteral("#0.000"), signo),
                               Formatea(f.alturaMm, pixeles ? QStringLiteral("##0.000") : QStringLiteral("#0.000"), signo),
                               TextoNumero(f.pixeles, Precision::Simple)};
    for (int c = 0; c < columnas; ++c) {
      m_celdas[c][j]->setText(textos[c]);
      m_celdas[c][j]->setGeometry(APixeles(120) + c * anchoCelda, y, anchoCelda, filaPx);
      m_celdas[c][j]->show();
    }
    y += filaPx;
  }
  m_lblAltura->setGeometry(APixeles(120), APixeles(120), columnas * anchoCelda, APixeles(300));
  m_label2->setGeometry(APixeles(120), APixeles(480), columnas * anchoCelda, APixeles(300));
  m_label2->setText(textos().Idioma(95) + u' ' + TextoNumero(m_prefe.distanciaCm, Precision::Simple) + QStringLiteral(" cm"));
  // The panel is a little wider than its columns in the letter form.
  m_frmAltura->setGeometry(APixeles(IzquierdaPanelesAV()), FrmDatos()->y(), APixeles(anchoPanel * e),
                          y + APixeles(pixeles ? 260 : 400));
  ColoreaFilasAltura(-1);
}

void FormAVP::SeleccionaFilaAltura(int indice) {
  ColoreaFilasAltura(indice);
  if (indice > 0 && indice <= static_cast<int>(m_altura.filas.size())) {
    // The sample takes the row's own logMAR rather than one worked back from the rounded text of
    // the cell.
    m_logMarMuestra = m_altura.filas[indice - 1].logMar;
    FijaTextoDato(1, m_celdas[1][indice]->text());
  }
  DibujaMuestra();
}

// Switches between the adjustment screen and the results. In both directions the chart is put away
// first, and CalculaGeometria runs before AplicaTipoAjuste reads m_geo.
void FormAVP::CmdAjustes_Click() {
  OcultaPaneles();
  m_cartaActiva = false;
  Campo()->hide();
  m_botones->hide();
  CalculaGeometria();
  if (m_frmAltura->isVisible()) {
    m_frmAltura->hide();
    if (m_panelCurva->mostrada()) DibujaCurvaContraste();
    m_formulario->hide();
    MuestraResultados();
    m_frmResulAV->show();
    return;
  }
  m_panelCurva->OcultaCajas();
  m_frmResulAV->hide();
  // The table has to be visible before AplicaTipoAjuste is called, because DibujaMuestra draws
  // nothing while it is hidden.
  m_frmAltura->show();
  m_frmAltura->raise();
  AplicaTipoAjuste();
}

// Rebuilds the table for the optotype in use: 0 letters, 1 the E, 2 the C. The E takes the pixel
// table and the others share the letter-height one. The adjustment row, its text and the sample
// are then brought into line with the new table.
void FormAVP::AplicaTipoAjuste() {
  m_frmResulAV->hide();
  if (m_tipoAjuste == 1) {
    // Twips per millimetre divided by twips per pixel gives pixels per millimetre, the scale this
    // table is built with.
    m_altura = av::CreaTablaPixeles(m_prefe.distanciaCm, m_geo.twipsPorMmV / TwipsPorPixel(), m_geo.filasAltura, m_vision);
    MuestraTablaAltura(true);
  } else {
    m_altura = av::LlenaTablaAltura(m_prefe.distanciaCm, m_geo.filasAltura, m_vision);
    MuestraTablaAltura(false);
  }
  const int fila = std::clamp(m_prefe.filaAjuste, 1, static_cast<int>(m_altura.filas.size()));
  const double av = m_altura.filas[fila - 1].av;
  // LogMAR is the logarithm of the inverse of the decimal acuity: 1.0 gives 0, 0.5 gives about 0.3
  // and 0.1 gives 1.
  m_logMarMuestra = av::Log10(1 / av);
  FijaTextoDato(1, TextoNumero(av).trimmed());
  DibujaMuestra();
}

void FormAVP::LblTipo_Click() {
  m_tipoAjuste = (m_tipoAjuste + 1) % 3;
  m_lblTipo->setText(m_tipoAjuste == 0 ? textos().Idioma(135) : m_tipoAjuste == 1 ? QStringLiteral("Snellen")
                                                                                  : QStringLiteral("Landolt"));
  AplicaTipoAjuste();
}

// Takes a typed or dragged value from field k: 0 distance, 1 acuity, 2 contrast. Acuity and
// contrast are written back after being brought to a permitted value, so the field shows what is
// really in use.
void FormAVP::AjustaValorDato(int k) {
  if (k == 0) {
    m_prefe.distanciaCm = Rdecimal(TextoDato(0));
    CalculaGeometria();
  } else if (k == 1) {
    const double valor = Rdecimal(TextoDato(1));
    // The distance to beat starts at the value itself, so a value of 0 keeps the row in use. For
    // 0.42 among rows 0.5, 0.4 and 0.32, the gaps are 0.08, 0.02 and 0.1, and 0.4 is taken. On a
    // tie the earlier row stays.
    double mejor = valor;
    int fila = m_prefe.filaAjuste;
    for (int j = 1; j <= 12 && j <= static_cast<int>(m_altura.filas.size()); ++j) {
      const double d = std::abs(m_altura.filas[j - 1].av - valor);
      if (d < mejor) {
        mejor = d;
        fila = j;
      }
    }
    m_prefe.filaAjuste = fila;
    const double av = m_altura.filas[fila - 1].av;
    m_logMarMuestra = av::Log10(1 / av);
    FijaTextoDato(1, TextoNumero(av).trimmed());
  } else if (k == 2) {
    // The percent runs 1..10 in ones and then in tens: a rise to 11 is a
    // step past 10 and lands on 20.
    const int anterior = m_prefe.contrastePorCien;
    // The contrast is kept as a whole percent: 0.354 becomes 35, while 0 is raised to 1 and 2.5 is
    // cut to 100.
    int porCien = std::clamp(static_cast<int>(RedondeaPar(100 * Rdecimal(TextoDato(2)))), 1, 100);
    if (porCien == 11 && anterior < 11) porCien = 20;
    m_prefe.contrastePorCien = porCien;
    FijaTextoDato(2, TextoNumero(m_prefe.contrastePorCien / 100.0).trimmed());
  }
  DibujaMuestra();
}

// The sample optotype of the adjustment row, with its height as computed
// and as measured on the drawn pixels.
void FormAVP::DibujaMuestra() {
  // Callers need not check which screen is open: without the adjustment table on show, or while
  // the form is loading, the call does nothing.
  if (cargando() || !m_frmAltura->isVisible()) return;
  // The box stands where the theme put it, beside the data panel and under
  // the toolbar, in both forms of the table.
  m_formulario->show();
  m_formulario->Limpia(Qt::white);
  const av::Optotipo tipo = m_tipoAjuste == 1 ? av::Optotipo::E : m_tipoAjuste == 2 ? av::Optotipo::C : av::Optotipo::Letras;
  m_muestra = av::DibujaMuestra(m_formulario->Imagen(), TwipsPorPixel(), tipo, m_logMarMuestra, m_prefe.distanciaCm,
                                m_geo.twipsPorMmH, m_geo.twipsPorMmV, m_prefe.contrastePorCien / 100.0,
                                Mensaje(7), Mensaje(8), Mensaje(9), SignosActuales().local);
  // The sample is drawn straight into the canvas's image, so the canvas has to be repainted
  // afterwards for it to appear.
  m_formulario->repaint();
}

// Fills the results panel from the series in use and makes it the visible one, hiding the height
// table. It works from m_medidas, so it can be called again after a change of series or after
// reading a file.
void FormAVP::MuestraResultados() {
  OcultaDiapositivas();
  const QChar signo = SignosActuales().local;
  const bool potencia = tipoSerie() == av::TipoSerie::Potencia;
  m_salida[0]->setText(potencia ? textos().Idioma(112) : textos().Idioma(113));
  const auto& filas = m_medidas.series[static_cast<int>(tipoSerie())].filas;
  // Low vision shows three decimals and the other mode two, the same number of digits that
  // GrabaResultados passes on for the file.
  const QString patronAV = m_vision == av::Vision::Baja ? QStringLiteral("0.000") : QStringLiteral("0.00");
  for (int i = 1; i <= av::kCapacidadSerie; ++i) {
    // Rows beyond the series are hidden and keep their old text, so only visible rows can be
    // relied on.
    const bool hay = i <= static_cast<int>(filas.size());
    m_salida[i]->setVisible(hay);
    for (int o = 0; o < 3; ++o) m_avOjo[o][i]->setVisible(hay);
    if (!hay) continue;
    const av::FilaMedida& f = filas[i - 1];
    m_salida[i]->setText(Formatea(f.clave, potencia ? QStringLiteral("#0.00") : QStringLiteral("#0.000"), signo));
    for (int o = 0; o < 3; ++o) m_avOjo[o][i]->setText(Formatea(f.av[o], patronAV, signo));
  }
  m_lblConIni->setText(potencia ? QStringLiteral("C = ") + TextoNumero(m_prefe.contrastePorCien / 100.0) : QString());
  // The power series draws its curve in the view in use; the curve button
  // is live only while some power row holds an acuity.
  if (potencia) {
    DibujaCurvaContraste();
    m_cmdCurva->setEnabled(HayCurva());
  } else {
    m_cmdCurva->setEnabled(false);
    m_panelCurva->OcultaCajas();
  }
  // The rows end at 1500 twips plus 300 for each measurement, so 1660 leaves 160 below the last
  // one: five measurements give 3160. The width set by DimensionaResultadosAV is kept.
  m_frmResulAV->resize(m_frmResulAV->width(), APixeles(300.0 * filas.size() + 1660));
  m_frmResulAV->show();
  m_frmResulAV->raise();
  m_frmAltura->hide();
  // The next curve shown is the one of all eyes together.
  m_panelCurva->FijaVista(av::VistaCurva::Todos);
}

bool FormAVP::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Campo() && evento->type() == QEvent::MouseMove) {
    const auto* m = static_cast<QMouseEvent*>(evento);
    // The event gives pixels relative to Campo, and the handler is given twips. The move is not
    // consumed: it still goes on to the base class.
    Campo_MouseMove(ATwips(qRound(m->position().x())), ATwips(qRound(m->position().y())));
  }
  return FormEjercicio::eventFilter(objeto, evento);
}

}  // namespace zev
