// The colours of the preferences editor: the colour modes, the role
// colours with their swatches, the normal and syntonic palettes, giving a
// picked colour to a role, and the colour preview in the field Campo.

#include "FormVision.h"

#include "MuestraColores.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zev {
namespace {

constexpr double kAltoPanelTw = 11055;
constexpr double kAltoAnaglifoTw = 7820;
constexpr double kLadoMuestraTw = 330;
const QColor kVerApagado(233, 237, 244);
const QColor kVerEncendido(192, 192, 255);

QGroupBox* CreaGrupo(QWidget* padre, const QString& nombre) {
  auto* g = new QGroupBox(padre);
  g->setObjectName(nombre);
  return g;
}

}  // namespace

void FormVision::CreaColores() {
  for (int i = 0; i < 3; ++i) {
    m_p.optColor[i] = new QRadioButton(m_p.frame4);
    m_p.optColor[i]->setObjectName(QStringLiteral("OptColor(%1)").arg(i));
    connect(m_p.optColor[i], &QRadioButton::clicked, this, [this, i] { OptColor_Click(i); });
  }
  m_p.optColor[0]->setText(QStringLiteral("Normal"));
  auto* grupoAna = new QWidget(m_p.frame4);
  grupoAna->setObjectName(QStringLiteral("GrupoAna"));
  m_p.grupoAna = grupoAna;
  for (int i = 0; i < 2; ++i) {
    m_p.optAna[i] = new QRadioButton(grupoAna);
    m_p.optAna[i]->setObjectName(QStringLiteral("OptAna(%1)").arg(i));
    connect(m_p.optAna[i], &QRadioButton::clicked, this, [this, i] { OptAna_Click(i); });
  }
  m_p.frmAnaglifo = CreaGrupo(m_frmPrefe, QStringLiteral("FrmAnaglifo"));
  m_p.frmAnaSuma = CreaGrupo(m_frmPrefe, QStringLiteral("FrmAnaSuma"));
  m_p.frmNormal = CreaGrupo(m_frmPrefe, QStringLiteral("FrmNormal"));
  m_p.frmSynto = CreaGrupo(m_frmPrefe, QStringLiteral("FrmSynto"));
  // Role frames: Frame6 3, 1, 5 subtractive and 0, 2, 4 additive.
  constexpr std::array<int, 6> kFrame6 = {3, 1, 5, 0, 2, 4};
  for (int r = 0; r < 6; ++r) {
    QGroupBox* padre = r < 3 ? m_p.frmAnaglifo : m_p.frmAnaSuma;
    const int f = kFrame6[r];
    m_p.frame6[f] = CreaGrupo(padre, QStringLiteral("Frame6(%1)").arg(f));
    auto*& muestra = r < 3 ? m_p.pf[r + 1] : m_p.pfa[r - 2];
    muestra = CreaEtiqueta(m_p.frame6[f], r < 3 ? QStringLiteral("PF(%1)").arg(r + 1)
                                                : QStringLiteral("PFA(%1)").arg(r - 2));
    m_p.lblJuntos[r] = CreaImagen(m_p.frame6[f], QStringLiteral("LblJuntos(%1)").arg(r));
    m_p.lblJuntos[r]->setText(r % 3 == 0 ? QStringLiteral("R+G+B") : QStringLiteral("G+B"));
    connect(m_p.lblJuntos[r], &EtiquetaClic::Click, this, [this, r] { LblJuntos_Click(r); });
    CreaComponentes(m_p.frame6[f], 4 + 3 * r);
  }
  for (int a = 1; a <= 3; ++a) {
    m_p.frmColNor[a] = CreaGrupo(m_p.frmNormal, QStringLiteral("FrmColNor(%1)").arg(a));
    m_p.pfn[a] = CreaImagen(m_p.frmColNor[a], QStringLiteral("PFN(%1)").arg(a));
    connect(m_p.pfn[a], &EtiquetaClic::Click, this, [this, a] { PFN_Click(a); });
    AlEvento(m_p.frmColNor[a], [this, a](QEvent* e) {
      if (e->type() == QEvent::MouseButtonRelease) FrmColNor_Click(a);
      return false;
    });
    CreaComponentes(m_p.frmColNor[a], 19 + 3 * a);
    m_p.frmSyn[a] = CreaGrupo(m_p.frmSynto, QStringLiteral("FrmSyn(%1)").arg(a));
    m_p.pfs[a] = CreaImagen(m_p.frmSyn[a], QStringLiteral("PFS(%1)").arg(a));
    connect(m_p.pfs[a], &EtiquetaClic::Click, this, [this, a] { PFS_Click(a); });
    AlEvento(m_p.frmSyn[a], [this, a](QEvent* e) {
      if (e->type() == QEvent::MouseButtonRelease) FrmSyn_Click(a);
      return false;
    });
    CreaComponentes(m_p.frmSyn[a], 28 + 3 * a);
  }
  CreaPaletas();
  m_p.campo = CreaEtiqueta(this, QStringLiteral("Campo"));
  m_p.campo->hide();
  AlEvento(m_p.campo, [this](QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) Campo_MouseDown(static_cast<QMouseEvent*>(e)->position().y());
    return false;
  });
  m_p.syntonic = CreaImagen(this, QStringLiteral("Syntonic"));
  m_p.syntonic->hide();
  connect(m_p.syntonic, &EtiquetaClic::Click, this, &FormVision::Syntonic_Click);
}

void FormVision::CreaComponentes(QWidget* padre, int primera) {
  static const std::array<QString, 3> kRGB{QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
  for (int c = 0; c < 3; ++c) {
    const int k = primera + c;
    m_p.prefe[k]->setParent(padre);
    m_p.lblP[k] = CreaImagen(padre, QStringLiteral("LblP(%1)").arg(k));
    m_p.lblP[k]->setText(kRGB[c]);
    m_p.lblP[k]->setAlignment(Qt::AlignCenter);
    connect(m_p.lblP[k], &EtiquetaClic::Click, this, [this, k] { LblP_Click(k); });
  }
}

void FormVision::CreaPaletas() {
  m_p.frmColorNormal = CreaGrupo(m_frmPrefe, QStringLiteral("FrmColorNormal"));
  AlEvento(m_p.frmColorNormal, [this](QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) FrmColorNormal_DblClick();
    return false;
  });
  for (int k = 0; k < 48; ++k) {
    m_p.colNor[k] = CreaImagen(m_p.frmColorNormal, QStringLiteral("ColNor(%1)").arg(k));
    m_p.colNor[k]->setFrameShape(QFrame::Box);
    connect(m_p.colNor[k], &EtiquetaClic::Click, this, [this, k] { ColNor_Click(k); });
  }
  m_p.label4Paleta = CreaImagen(m_p.frmColorNormal, QStringLiteral("Label4(5)"));
  connect(m_p.label4Paleta, &EtiquetaClic::Click, this, [this] { Label4_Click(5); });
  m_p.frmSyntonic = CreaGrupo(m_frmPrefe, QStringLiteral("FrmSyntonic"));
  m_p.frmSyn[0] = CreaGrupo(m_p.frmSyntonic, QStringLiteral("FrmSyn(0)"));
  m_p.frmSyn[0]->setTitle(QStringLiteral("Colores de Syntonic"));
  for (int k = 0; k < 32; ++k) {
    m_p.colSyn[k] = CreaImagen(m_p.frmSyn[0], QStringLiteral("ColSyn(%1)").arg(k));
    m_p.colSyn[k]->setFrameShape(QFrame::Box);
    connect(m_p.colSyn[k], &EtiquetaClic::Click, this, [this, k] { ColSyn_Click(k); });
  }
  for (int k = 0; k < 23; ++k) {
    EtiquetaClic* l = CreaImagen(m_p.frmSyn[0], QStringLiteral("LbSyn(%1)").arg(k));
    connect(l, &EtiquetaClic::Click, this, [this, k] { LbSyn_Click(k); });
    m_p.lbSyn.push_back(l);
  }
  for (auto* marcador : {&m_p.shN, &m_p.shS}) {
    *marcador = new QFrame(marcador == &m_p.shN ? static_cast<QWidget*>(m_p.frmColorNormal) : m_p.frmSyn[0]);
    (*marcador)->setFrameShape(QFrame::Box);
    (*marcador)->setLineWidth(3);
    (*marcador)->setAttribute(Qt::WA_TransparentForMouseEvents);
    (*marcador)->hide();
  }
  m_p.shN->setObjectName(QStringLiteral("ShN"));
  m_p.shS->setObjectName(QStringLiteral("ShS"));
  const auto boton = [this](QWidget* padre, const char* nombre, void (FormVision::*manejador)()) {
    auto* b = new QPushButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    connect(b, &QPushButton::clicked, this, manejador);
    return b;
  };
  m_p.cmdVerNor = boton(m_p.frmColorNormal, "CmdVerNor", &FormVision::CmdVerNor_Click);
  m_p.cmdOKNorm = boton(m_p.frmColorNormal, "CmdOKNorm", &FormVision::CmdOKNorm_Click);
  m_p.cmdVerSyn = boton(m_p.frmSyntonic, "CmdVerSyn", &FormVision::CmdVerSyn_Click);
  m_p.cmdOKSyn = boton(m_p.frmSyntonic, "CmdOKSyn", &FormVision::CmdOKSyn_Click);
}

void FormVision::DisponeColores() {
  // One option a line, the anaglyph's two sub-options indented under it,
  // so that no caption runs into its neighbour's; design twips in the
  // editor's proportion (1 up to 1920 x 1080).
  const double anchoOpcion = 3000 - 240;
  ColocaTw(m_p.optColor[0], EnProporcion({120, 240, anchoOpcion, 330}));
  ColocaTw(m_p.optColor[1], EnProporcion({120, 570, anchoOpcion, 330}));
  ColocaTw(m_p.grupoAna, EnProporcion({480, 900, anchoOpcion - 360, 660}));
  ColocaTw(m_p.optAna[0], EnProporcion({0, 0, anchoOpcion - 360, 330}));
  ColocaTw(m_p.optAna[1], EnProporcion({0, 330, anchoOpcion - 360, 330}));
  ColocaTw(m_p.optColor[2], EnProporcion({120, 1560, anchoOpcion, 330}));
  const RectTw f5 = GeometriaTw(m_p.frame5);
  const double anchoRol = 2000;
  const RectTw grupo{EnX(120), f5.Abajo() + EnY(120), EnX(3 * anchoRol + 240), EnY(1500)};
  for (QGroupBox* g : {m_p.frmNormal, m_p.frmAnaglifo, m_p.frmAnaSuma, m_p.frmSynto}) ColocaTw(g, grupo);
  const auto disponeRol = [&](QWidget* rol, int i, QWidget* muestra, int primera) {
    ColocaTw(rol, EnProporcion({120 + i * anchoRol, 300, anchoRol - 120, 1140}));
    ColocaTw(muestra, EnProporcion({120, 300, 500, 500}));
    // Three boxes side by side in the role's frame, each wide enough for a
    // value of three digits in their font.
    for (int c = 0; c < 3; ++c) {
      ColocaTw(m_p.lblP[primera + c], EnProporcion({680.0 + c * 400, 280, 400, 300}));
      QLineEdit* caja = m_p.prefe[primera + c];
      QFont letra = caja->font();
      letra.setPointSize(10);
      caja->setFont(letra);
      caja->setTextMargins(0, 0, 0, 0);
      ColocaTw(caja, EnProporcion({680.0 + c * 400, 600, 400, 300}));
    }
  };
  constexpr std::array<int, 6> kFrame6 = {3, 1, 5, 0, 2, 4};
  for (int r = 0; r < 6; ++r) {
    disponeRol(m_p.frame6[kFrame6[r]], r % 3, r < 3 ? static_cast<QWidget*>(m_p.pf[r + 1]) : m_p.pfa[r - 2],
               4 + 3 * r);
    // Under the swatch and the boxes, which would cover its last letter,
    // and wide enough for "R+G+B" whole.
    ColocaTw(m_p.lblJuntos[r], EnProporcion({120, 900, 900, 240}));
  }
  for (int a = 1; a <= 3; ++a) {
    disponeRol(m_p.frmColNor[a], a - 1, m_p.pfn[a], 19 + 3 * a);
    disponeRol(m_p.frmSyn[a], a - 1, m_p.pfs[a], 28 + 3 * a);
  }
  const double anchoPaleta = 8 * (kLadoMuestraTw + 60) + 240;
  const double altoNormal = 6 * (kLadoMuestraTw + 60) + 1200;
  ColocaTw(m_p.frmColorNormal, EnProporcion({120, kAltoPanelTw - altoNormal - 120, anchoPaleta, altoNormal}));
  for (int k = 0; k < 48; ++k)
    ColocaTw(m_p.colNor[k], EnProporcion({120 + (k % 8) * (kLadoMuestraTw + 60), 300 + (k / 8) * (kLadoMuestraTw + 60),
                                          kLadoMuestraTw, kLadoMuestraTw}));
  ColocaTw(m_p.label4Paleta, EnProporcion({120, altoNormal - 860, anchoPaleta - 240, 300}));
  ColocaTw(m_p.cmdVerNor, EnProporcion({120, altoNormal - 480, 1200, 360}));
  ColocaTw(m_p.cmdOKNorm, EnProporcion({1440, altoNormal - 480, 1200, 360}));
  ColocaTw(m_p.frmSyntonic, GeometriaTw(m_p.frmColorNormal));
  ColocaTw(m_p.frmSyn[0], EnProporcion({60, 240, anchoPaleta - 120, altoNormal - 780}));
  for (int k = 0; k < 32; ++k)
    ColocaTw(m_p.colSyn[k], EnProporcion({60 + (k % 8) * (kLadoMuestraTw + 60), 2280 + (k / 8) * (kLadoMuestraTw + 60),
                                          kLadoMuestraTw, kLadoMuestraTw}));
  // The labels stand in their three rows; the view sets their tops.
  constexpr std::array<std::array<int, 8>, 3> kFilas{
      {{11, 0, 12, 13, 1, 2, 7, -1}, {15, 14, 10, 17, 16, 3, 6, -1}, {5, 18, 20, 19, 9, 4, 21, 8}}};
  for (const auto& fila : kFilas)
    for (int j = 0; j < 8; ++j)
      if (fila[j] >= 0) ColocaTw(m_p.lbSyn[fila[j]], EnProporcion({60.0 + j * 390, 360, 380, 300}));
  ColocaTw(m_p.lbSyn[22], EnProporcion({60 + 7 * 390, 1080, 380, 300}));
  ColocaTw(m_p.cmdVerSyn, EnProporcion({120, altoNormal - 480, 1200, 360}));
  ColocaTw(m_p.cmdOKSyn, EnProporcion({1440, altoNormal - 480, 1200, 360}));
  MuestraCodigos(m_p.lbSyn);
  AjustaAnchoPaleta();
}

void FormVision::AjustaAnchoPaleta() {
  // The palettes are as wide as their eight swatches, or as the normal
  // palette's instruction line where that is longer, within the panel, so
  // that the line is never cut; laid out again when the language changes.
  const double anchoMuestras = EnX(8 * (kLadoMuestraTw + 60) + 240);
  const QLabel* linea = m_p.label4Paleta;
  const double anchoLinea =
      ATwips(linea->fontMetrics().horizontalAdvance(linea->text()) + 2 * linea->margin() + 2) + EnX(240);
  const double ancho = std::min(std::max(anchoMuestras, anchoLinea), GeometriaTw(m_frmPrefe).ancho - EnX(240));
  for (QWidget* paleta : {m_p.frmColorNormal, m_p.frmSyntonic}) DimensionaTw(paleta, ancho, GeometriaTw(paleta).alto);
  const RectTw l = GeometriaTw(m_p.label4Paleta);
  ColocaTw(m_p.label4Paleta, {l.izquierda, l.arriba, ancho - EnX(240), l.alto});
}

void FormVision::MuestraModoColor() {
  for (QWidget* w : std::initializer_list<QWidget*>{m_p.frmNormal, m_p.frmAnaglifo, m_p.frmAnaSuma, m_p.frmSynto,
                                                    m_p.frmColorNormal, m_p.frmSyntonic})
    w->hide();
  double alto = kAltoPanelTw;
  if (m_p.modoSyntonic) {
    m_p.frmSynto->show();
    m_p.frmSyntonic->show();
  } else if (m_p.anaglifo) {
    alto = kAltoAnaglifoTw;
    (m_p.aditivo ? m_p.frmAnaSuma : m_p.frmAnaglifo)->show();
  } else {
    m_p.frmNormal->show();
    m_p.frmColorNormal->show();
  }
  if (m_p.compacto) alto = 7780;
  DimensionaTw(m_frmPrefe, GeometriaTw(m_frmPrefe).ancho, EnY(alto));
}

void FormVision::OptColor_Click(int index) {
  if (m_p.ocupado || index < 0 || index > 2) return;
  OcultaDeslizador();
  m_p.frmSonidos->hide();
  for (QPushButton* b : {m_p.cmdVerNor, m_p.cmdVerSyn}) {
    b->setEnabled(false);
    PintaFondo(b, kVerApagado);
  }
  m_p.shN->hide();
  m_p.shS->hide();
  m_p.anaglifo = index == 1;
  m_p.modoSyntonic = index == 2;
  m_p.aditivo = m_p.optAna[0]->isChecked();
  m_p.optColor[index]->setChecked(true);
  MuestraModoColor();
  DibujaMuestraColores();
}

void FormVision::OptAna_Click(int index) {
  if (index < 0 || index > 1) return;
  m_p.optAna[index]->setChecked(true);
  if (!m_p.anaglifo) return;
  m_p.aditivo = index == 0;
  MuestraModoColor();
  OcultaDeslizador();
  DibujaMuestraColores();
}

void FormVision::PintaPaletas() {
  const int K = static_cast<int>(m_paletaNormal.size()) - 1;
  for (int k = 0; k < 48; ++k) {
    QColor color;
    if (k <= K) {
      const ColorPaleta& c = m_paletaNormal[k];
      color = QColor(c.rojo, c.verde, c.azul);
    } else if (k <= K + 3) {
      // The three subtractive anaglyph colours follow the palette.
      const int primera = 4 + 3 * (k - K - 1);
      color = QColor(m_prefe.cajas[primera - 4], m_prefe.cajas[primera - 3], m_prefe.cajas[primera - 2]);
    }
    m_p.colNor[k]->setVisible(color.isValid());
    if (color.isValid()) PintaFondo(m_p.colNor[k], color);
  }
  for (int k = 0; k < 32; ++k) {
    const bool hay = k < static_cast<int>(m_paletaSyntonic.size());
    m_p.colSyn[k]->setVisible(hay);
    if (!hay) continue;
    const ColorPaleta& c = m_paletaSyntonic[k];
    PintaFondo(m_p.colSyn[k], QColor(c.rojo, c.verde, c.azul));
  }
}

std::optional<QColor> FormVision::ColorNormal(int k) const {
  const int K = static_cast<int>(m_paletaNormal.size()) - 1;
  if (k < 0 || k > K + 3) return std::nullopt;
  if (k <= K) return QColor(m_paletaNormal[k].rojo, m_paletaNormal[k].verde, m_paletaNormal[k].azul);
  const int primera = 4 + 3 * (k - K - 1) - 4;
  return QColor(m_prefe.cajas[primera], m_prefe.cajas[primera + 1], m_prefe.cajas[primera + 2]);
}

void FormVision::ColNor_Click(int index) {
  if (!ColorNormal(index)) return;
  m_p.elegidoNormal = index;
  const RectTw c = GeometriaTw(m_p.colNor[index]);
  ColocaTw(m_p.shN, c);
  m_p.shN->show();
  m_p.shN->raise();
  m_p.cmdVerNor->setEnabled(true);
  PintaFondo(m_p.cmdVerNor, kVerEncendido);
}

void FormVision::AsignaColorNormal(int a) {
  if (a < 1 || a > 3 || !m_p.elegidoNormal) return;
  const QColor color = *ColorNormal(*m_p.elegidoNormal);
  const int primera = 3 * a + 19;
  m_prefe.cajas[primera - 4] = static_cast<int16_t>(color.red());
  m_prefe.cajas[primera - 3] = static_cast<int16_t>(color.green());
  m_prefe.cajas[primera - 2] = static_cast<int16_t>(color.blue());
  m_p.elegidoNormal.reset();
  m_p.shN->hide();
  MuestraCajas();
  DibujaMuestraColores();
  AplicaPantalla();
}

void FormVision::FrmColNor_Click(int index) { AsignaColorNormal(index); }

void FormVision::PFN_Click(int index) { AsignaColorNormal(index); }

void FormVision::ColSyn_Click(int index) {
  if (index < 0 || index >= static_cast<int>(m_paletaSyntonic.size())) return;
  ColocaTw(m_p.shS, GeometriaTw(m_p.colSyn[index]));
  m_p.shS->show();
  m_p.shS->raise();
  m_p.cmdVerSyn->setEnabled(true);
  PintaFondo(m_p.cmdVerSyn, kVerEncendido);
  m_p.elegidoSyntonic = index;
  DibujaMuestraColores();
}

void FormVision::AsignaColorSyntonic(int p) {
  // The palette's own frame (index 0) is no role.
  if (p < 1 || p > 3) return;
  if (!m_p.elegidoSyntonic) {
    m_p.rolSyntonic = p;
    m_p.shS->hide();
    return;
  }
  const ColorPaleta& c = m_paletaSyntonic[*m_p.elegidoSyntonic];
  const int primera = 3 * p + 28;
  m_prefe.cajas[primera - 4] = c.rojo;
  m_prefe.cajas[primera - 3] = c.verde;
  m_prefe.cajas[primera - 2] = c.azul;
  m_p.elegidoSyntonic.reset();
  m_p.shS->hide();
  MuestraCajas();
  AplicaPantalla();
  DibujaMuestraColores();
}

void FormVision::FrmSyn_Click(int index) { AsignaColorSyntonic(index); }

void FormVision::PFS_Click(int index) { AsignaColorSyntonic(index); }

void FormVision::CmdVerNor_Click() {
  if (!m_p.elegidoNormal) return;
  MuestraVistaColor(m_p.syntonic, this, *ColorNormal(*m_p.elegidoNormal));
}

void FormVision::CmdVerSyn_Click() {
  if (!m_p.elegidoSyntonic) return;
  const ColorPaleta& c = m_paletaSyntonic[*m_p.elegidoSyntonic];
  MuestraVistaColor(m_p.syntonic, this, QColor(c.rojo, c.verde, c.azul));
}

void FormVision::Syntonic_Click() { m_p.syntonic->hide(); }

void FormVision::CmdOKNorm_Click() {
  m_p.frmColorNormal->hide();
  DimensionaTw(m_frmPrefe, GeometriaTw(m_frmPrefe).ancho, EnY(kAltoAnaglifoTw));
}

void FormVision::CmdOKSyn_Click() {
  m_p.frmSyntonic->hide();
  DimensionaTw(m_frmPrefe, GeometriaTw(m_frmPrefe).ancho, EnY(kAltoAnaglifoTw));
}

void FormVision::FrmColorNormal_DblClick() {
  m_p.compacto = !m_p.compacto;
  const double arriba = m_p.compacto ? GeometriaTw(m_p.frame5).arriba + EnY(120) : EnY(kAltoAnaglifoTw);
  for (QWidget* w : {static_cast<QWidget*>(m_p.frmSyntonic), static_cast<QWidget*>(m_p.frmColorNormal)})
    MueveTw(w, GeometriaTw(w).izquierda, arriba);
  DimensionaTw(m_frmPrefe, GeometriaTw(m_frmPrefe).ancho, EnY(m_p.compacto ? kAltoAnaglifoTw : kAltoPanelTw));
}

void FormVision::Frame5_DblClick() { FrmColorNormal_DblClick(); }

void FormVision::LbSyn_Click(int) {
  if (VistaActual(m_p.lbSyn) == VistaSyntonic::LetrasGriegas)
    MuestraCodigos(m_p.lbSyn);
  else
    MuestraLetrasGriegas(m_p.lbSyn);
}

void FormVision::ComponeNombresColores() {
  const auto caption = [](QWidget* w) {
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return QString();
  };
  m_p.nombresModo = {caption(m_p.optAna[1]), caption(m_p.optAna[0]), caption(m_p.optColor[0]),
                     caption(m_p.optColor[2])};
  m_p.nombresJunto = {caption(m_p.frame6[3]) + QStringLiteral(" - R+G+B"),
                      caption(m_p.frame6[1]) + QStringLiteral(" - G+B"),
                      caption(m_p.frame6[5]) + QStringLiteral(" - G+B")};
  const std::array<std::array<QWidget*, 3>, 2> roles{
      {{m_p.frame6[3], m_p.frame6[1], m_p.frame6[5]}, {m_p.frmSyn[1], m_p.frmSyn[2], m_p.frmSyn[3]}}};
  static const std::array<QString, 3> kRGB{QStringLiteral(" - R"), QStringLiteral(" - G"), QStringLiteral(" - B")};
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        m_p.nombresComponente[4 + 9 * g + 3 * r + c] =
            m_p.nombresModo[g] + QStringLiteral(" - ") + caption(roles[g / 2][r]) + kRGB[c];
}

void FormVision::DibujaMuestraColores() {
  if (m_p.ocupado) return;
  const RectTw id = GeometriaTw(m_frmID);
  const double arriba = id.arriba + EnY(1520);
  ColocaTw(m_p.campo, {id.izquierda + EnX(40), arriba, id.ancho - EnX(80), id.arriba + id.alto - arriba - EnY(120)});
  int primera = 22;
  if (m_p.modoSyntonic) primera = 31;
  if (m_p.anaglifo) primera = m_p.aditivo ? 13 : 4;
  const CajasColor& c = m_prefe.cajas;
  const auto color = [&](int k) { return QColor(c[k - 4], c[k - 3], c[k - 2]); };
  CalculaMedidas();
  DatosMuestra d;
  d.fondo = color(primera);
  d.primero = color(primera + 3);
  d.segundo = color(primera + 6);
  d.mezcla = m_p.anaglifo && m_p.aditivo ? Mezcla::Suma : Mezcla::Copia;
  d.anaglifo = m_p.anaglifo;
  d.fuente = m_p.tipoLetra->font();
  d.fuente.setPointSize(m_prefe.letra);
  d.fuente.setBold(false);
  d.pixelesPorMmX = m_p.pixelesPorMmX;
  d.pixelesPorMmY = m_p.pixelesPorMmY;
  d.espaciadoPixeles = m_p.espaciadoPixeles;
  m_p.campo->setPixmap(QPixmap::fromImage(DibujaMuestra(m_p.campo->size(), d)));
}

}  // namespace zev
