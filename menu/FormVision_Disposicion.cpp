// The menu's frames and panels, its interface colours, the layout of the
// main page and the command tips.

#include "FormVision.h"

#include "DisposicionMenu.h"

#include "Disposicion.h"
#include "PanelCalendario.h"
#include "PanelImagen.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QListWidget>

namespace zev {
namespace {

// The caption font of the main page grows until its first caption fills a
// seventh of the screen, up to this size.
constexpr int kMaximoTamanoLetrero = 72;

}  // namespace

void FormVision::CreaPaneles() {
  m_gestion = CreaMarco(this, QStringLiteral("Gestion"));
  m_labelGestion = CreaEtiqueta(m_gestion, QStringLiteral("LabelGestion"));
  // A click on it closes the preferences, so it is a clickable label.
  m_labelPrefe = new EtiquetaClic(m_gestion);
  m_labelPrefe->setObjectName(QStringLiteral("LabelPrefe"));
  m_frmID = CreaMarco(this, QStringLiteral("FrmID"));
  m_frmGestion = CreaMarco(this, QStringLiteral("FrmGestion"));
  m_frmPrefe = CreaMarco(this, QStringLiteral("FrmPrefe"));
  m_frame8 = CreaMarco(m_frmPrefe, QStringLiteral("Frame8"));
  m_frame8->show();
  m_lblIdioma = CreaImagen(m_frame8, QStringLiteral("LblIdioma"));
  connect(m_lblIdioma, &EtiquetaClic::Click, this, &FormVision::LblIdioma_Click);
  m_listIdioma = new QListWidget(m_frame8);
  m_listIdioma->setObjectName(QStringLiteral("ListIdioma"));
  m_listIdioma->hide();
  connect(m_listIdioma, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListIdioma_Click(m_listIdioma->row(item)); });
  m_botones1 = CreaMarco(m_frmID, QStringLiteral("Botones1"));
  m_dni2 = new QLineEdit(m_frmID);
  m_dni2->setObjectName(QStringLiteral("DNI2"));
  m_tdoctor1 = CreaEtiqueta(this, QStringLiteral("Tdoctor1"));
  m_tdoctor1->hide();
  for (int i = 0; i < static_cast<int>(m_lbM.size()); ++i) {
    m_lbM[i] = CreaEtiqueta(i == 8 || i == 9 ? m_frmGestion : m_frmID, QStringLiteral("LbM(%1)").arg(i));
    if (i < 14) m_lbM[i]->setAlignment(Qt::AlignCenter);
    m_lbM[i]->hide();
  }
  m_nuevoPaciente = new PanelImagen(this);
  m_nuevoPaciente->setObjectName(QStringLiteral("NuevoPaciente"));
  m_nuevoPaciente->hide();
  m_frmNuevo = CreaMarco(m_nuevoPaciente, QStringLiteral("FrmNuevo"));
  m_frmNuevo->show();
  m_dni1 = new QLineEdit(m_frmNuevo);
  m_dni1->setObjectName(QStringLiteral("DNI1"));
  m_agenda = new PanelCalendario(this);
  m_fotoOculta = new EtiquetaClic(this);
  m_fotoOculta->setObjectName(QStringLiteral("FotoOculta"));
  m_fotoOculta->hide();
  connect(static_cast<EtiquetaClic*>(m_fotoOculta), &EtiquetaClic::Click, m_fotoOculta, &QWidget::hide);
}

void FormVision::AplicaTema() {
  const auto pinta = [](QWidget* w, const QColor* fondo, const QColor* texto) {
    if (!w) return;
    QPalette p = w->palette();
    if (fondo) {
      p.setColor(QPalette::Window, *fondo);
      p.setColor(QPalette::Base, *fondo);
      w->setAutoFillBackground(true);
    }
    if (texto) {
      p.setColor(QPalette::WindowText, *texto);
      p.setColor(QPalette::Text, *texto);
    }
    w->setPalette(p);
  };
  const QColor& texto = m_paletaTema[1];
  const QColor& panel = m_paletaTema[2];
  const QColor& caja = m_paletaTema[3];
  for (QWidget* w : {m_frmID, m_frmGestion, m_frmPrefe, m_frame8, static_cast<QWidget*>(m_nuevoPaciente)})
    pinta(w, &panel, nullptr);
  pinta(m_frmNuevo, &panel, &texto);
  for (QWidget* w : std::initializer_list<QWidget*>{m_dni2, m_dni1, m_listIdioma, m_lblIdioma, m_botones1, m_g.botones3,
                                                    m_g.nombre1, m_g.listaID, m_g.listaPruebas, m_g.listaSesiones})
    pinta(w, &caja, &texto);
  for (QWidget* w : std::initializer_list<QWidget*>{m_g.lbl0, m_g.lbl[1], m_g.lbl[2], m_g.lbl3, m_g.label12,
                                                    m_g.label3[0], m_g.label3[1]})
    pinta(w, &panel, &texto);
  // An option draws its round mark on the box colour; only its caption
  // takes the text colour.
  for (QRadioButton* o : m_g.optOrden) pinta(o, nullptr, &texto);
  // The header strip and the ID notices have no colour of their own in the
  // theme; on the panels' colour the light title and the yellow notices can
  // be read.
  pinta(m_gestion, &panel, nullptr);
  for (QLabel* aviso : {m_g.noVale, m_g.yaEsta})
    if (aviso) pinta(aviso->parentWidget(), &panel, nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{m_avisoPortada, m_tdoctor, m_tdoctor1, m_dni0, m_tfecha0,
                                                    m_lbPortada[0], m_espereClave, m_labelGestion, m_labelPrefe})
    pinta(w, nullptr, &texto);
  for (QLabel* l : m_titulo) pinta(l, nullptr, &texto);
  for (QLabel* l : m_ident) pinta(l, nullptr, &texto);
  for (QLabel* l : m_espere) pinta(l, nullptr, &texto);
  for (QLabel* l : m_lblClave) pinta(l, nullptr, &texto);
  for (QLabel* l : m_lbPortada) pinta(l, nullptr, &texto);
  for (QLabel* l : m_lbM) pinta(l, &caja, &texto);
  for (const auto& pagina : m_letrero)
    for (EtiquetaClic* l : pagina) pinta(l, nullptr, &texto);
  pinta(m_mensaje, &caja, nullptr);
  pinta(m_mensajito, &caja, nullptr);
  for (EtiquetaClic* l : m_lineas) pinta(l, nullptr, &texto);
  AplicaTemaPrefe();
  m_factorFila = 6.25;
}

void FormVision::DisponePaneles() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  m_nuevoPaciente->hide();
  // On a screen larger than the design one the patient manager and the
  // preferences editor grow with it, as the pages around them do; their
  // text keeps its size.
  m_fxGestion = std::max(1.0, ProporcionAncho(W));
  m_fyGestion = std::max(1.0, ProporcionAlto(H));
  ColocaTw(m_frmID, {40, 860, (6765 + 480) * m_fxGestion, H - 860 - 120});
  ColocaTw(m_gestion, {80, 240, W - 160, 500});
  AjustaATexto(m_labelGestion);
  AjustaATexto(m_labelPrefe);
  const RectTw id = GeometriaTw(m_frmID);
  ColocaTw(m_frmPrefe, {id.Derecha() + 120, 120, W - id.Derecha() - 240, 11055});
  ColocaTw(m_frame8, EnProporcion({120, 120, 3000, 2000}));
  ColocaTw(m_lblIdioma, EnProporcion({120, 120, 2400, 400}));
  ColocaTw(m_listIdioma, EnProporcion({120, 320, 2400, 1400}));
  ColocaTw(m_frmGestion, {id.Derecha() + 120, id.arriba - 120, W - id.Derecha() - 240, H - id.arriba - 120});
  ColocaTw(m_botones1, {Centrado(id.ancho, 6765 * m_fxGestion), 240 * m_fyGestion, 6765 * m_fxGestion,
                        600 * m_fyGestion});
  ColocaTw(m_dni2, {240 * m_fxGestion, 1000 * m_fyGestion, 2400 * m_fxGestion, 480 * m_fyGestion});
  const RectTw mensaje = GeometriaTw(m_mensaje);
  MueveTw(m_mensaje, Centrado(W, mensaje.ancho), H / 3);
  DisponeClave();
  ColocaTw(m_nuevoPaciente, {0, 0, W, H});
  PonFondito(m_nuevoPaciente);
  ColocaTw(m_frmNuevo, {Centrado(W, 7200), Centrado(H, 3600), 7200, 3600});
  DisponeNuevoPaciente();
  DisponePreferencias();
}

void FormVision::DisponeMenuPrincipal() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  for (int n = 1; n <= 4; ++n) m_espere[n]->hide();
  DisponeClave();
  MuestraModoClave();
  m_agenda->hide();
  m_nuevoPaciente->hide();
  ColocaTw(m_menu[kPrincipal], {0, 0, W, H});
  m_menu[kPrincipal]->FijaImagen(m_imgMenu[kPrincipal]);

  const DisposicionPrincipal d = DisponePrincipal(W, H);
  RectTw escudo = d.escudo;
  escudo.alto = m_escudo.isNull() ? 0 : RedondeaPar(escudo.ancho * m_escudo.height() / m_escudo.width());
  ColocaTw(m_escudo0, escudo);
  m_escudo0->setPixmap(m_escudo);
  m_escudo0->show();
  for (int i = 0; i < 6; ++i) {
    ColocaTw(m_icmd[kPrincipal][i], d.comandos[i]);
    m_icmd[kPrincipal][i]->show();
  }
  m_icmd[kPrincipal][4]->FijaImagenProporcionada(CargaImagen(m_carpetas.Graficos() + QStringLiteral("Ayuda.png")));
  DisponeLetrerosPrincipal();
  MuestraID();
}

void FormVision::DisponeLetrerosPrincipal() {
  // The captions follow their texts: laid out at start and again when the
  // language changes.
  const double W = ATwips(width());
  const double H = ATwips(height());
  const DisposicionPrincipal d = DisponePrincipal(W, H);
  // F: the first size at which the first caption reaches W / 7.
  QFont letra = font();
  int F = 18;
  for (; F < kMaximoTamanoLetrero; ++F) {
    letra.setPointSize(F);
    if (ATwips(QFontMetrics(letra).horizontalAdvance(m_letrero[kPrincipal][0]->text())) >= W / 7) break;
  }
  m_tamanoLetrero = F;
  letra.setPointSize(F);
  const double A = d.A;
  for (int i = 0; i < 4; ++i) {
    EtiquetaClic* l = m_letrero[kPrincipal][i];
    l->setFont(letra);
    AjustaATexto(l);
    // Each caption stands centred in its button both ways: its point size
    // does not grow with the button, so a place measured from the button's
    // top would leave it in the glossy band.
    const RectTw c = d.comandos[i];
    const RectTw letrero = GeometriaTw(l);
    MueveTw(l, c.izquierda + Centrado(c.ancho, letrero.ancho), c.arriba + Centrado(c.alto, letrero.alto));
    l->show();
    l->raise();
  }
  for (int i = 4; i < 6; ++i) m_letrero[kPrincipal][i]->hide();
  m_tfecha0->setFont(letra);
  AjustaATexto(m_tfecha0);
  const RectTw fecha = d.comandos[5];
  MueveTw(m_tfecha0, fecha.izquierda + Centrado(fecha.ancho, GeometriaTw(m_tfecha0).ancho),
          fecha.arriba + Centrado(fecha.alto, GeometriaTw(m_tfecha0).alto));
  m_tfecha0->raise();
  QFont letraID = font();
  letraID.setPointSizeF(std::max(1.0, A / 50));
  m_dni0->setFont(letraID);
  // The doctor caption has no size of its own; it takes the size of the ID
  // above it, so that it grows with the screen as the ID does.
  m_tdoctor->setFont(letraID);
  for (QLabel* l : m_ident) {
    QFont f = l->font();
    f.setPointSize(F + 2);
    l->setFont(f);
  }
}

void FormVision::MuestraID() {
  const double W = ATwips(width());
  const double A = RedondeaPar(ATwips(height()) / 12);
  m_dni0->setText(QStringLiteral("ID: ") + m_idActual);
  AjustaATexto(m_dni0);
  const RectTw dni = GeometriaTw(m_dni0);
  MueveTw(m_dni0, RedondeaPar(W / 5.8 - dni.ancho / 2), RedondeaPar(2.3 * A - dni.alto / 2));
  AjustaATexto(m_tdoctor);
  MueveTw(m_tdoctor, RedondeaPar(W / 5.8 - GeometriaTw(m_tdoctor).ancho / 2), RedondeaPar(3 * A));
  for (QLabel* l : m_ident) {
    l->setText(QStringLiteral("ID: ") + m_idActual);
    AjustaATexto(l);
  }
}

void FormVision::OcultaRotulos() {
  for (int i = 0; i < static_cast<int>(m_lbM.size()); ++i)
    if (i != 8 && i != 9) m_lbM[i]->hide();
  if (m_doctorBajoRotulo) {
    m_doctorBajoRotulo = false;
    m_tdoctor1->show();
  }
}

}  // namespace zev
