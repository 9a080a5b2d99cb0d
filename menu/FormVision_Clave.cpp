// The password panel in front of the patient manager and the preferences
// editor: four masked boxes and an on-screen keypad. The administrator
// password and the master code log in the administrator, a doctor's
// password that doctor. A wrong password never ends the menu.

#include "FormVision.h"

#include "DisposicionMenu.h"

#include "CasillaClave.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Sonido.h"
#include "Texto1252.h"
#include "Twips.h"

#include <QEventLoop>
#include <QLineEdit>

#include <algorithm>

namespace zev {
namespace {

constexpr double kLadoCasillaTw = 600;
constexpr double kSeparacionCasillasTw = 120;
constexpr double kLadoTeclaTw = 900;
constexpr int kBorrar = 10;
constexpr int kCerrar = 11;

// Keypad rows 7 8 9 / 4 5 6 / 1 2 3 / 0, then backspace and close.
constexpr std::array<std::pair<int, int>, 12> kPosicionTecla = {{{3, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1},
                                                                  {1, 2}, {0, 0}, {0, 1}, {0, 2}, {3, 0}, {3, 2}}};

}  // namespace

void FormVision::CreaClave() {
  m_frmClave = new PanelImagen(this);
  m_frmClave->setObjectName(QStringLiteral("FrmClave"));
  m_frmClave->hide();
  connect(m_frmClave, &PanelImagen::Click, this, &FormVision::FrmClave_Click);
  m_conClave = new QWidget(m_frmClave);
  m_conClave->setObjectName(QStringLiteral("ConClave"));
  for (int i = 0; i < 4; ++i) {
    m_clave[i] = new CasillaClave(i, m_conClave);
    m_clave[i]->setObjectName(QStringLiteral("Clave(%1)").arg(i));
    connect(m_clave[i], &CasillaClave::KeyPress, this, &FormVision::Clave_KeyPress);
    connect(m_clave[i], &CasillaClave::KeyDown, this, &FormVision::Clave_KeyDown);
  }
  for (int i = 0; i < static_cast<int>(m_lblClave.size()); ++i)
    m_lblClave[i] = CreaEtiqueta(m_frmClave, QStringLiteral("LblClave(%1)").arg(i));
  m_lblClave[0]->setText(QStringLiteral("Clave"));
  m_teclado = CreaMarco(m_frmClave, QStringLiteral("Teclado"));
  for (int i = 0; i < static_cast<int>(m_tecla.size()); ++i) {
    m_tecla[i] = CreaImagen(m_teclado, QStringLiteral("Tecla(%1)").arg(i));
    m_tecla[i]->setAlignment(Qt::AlignCenter);
    m_tecla[i]->setFrameShape(QFrame::Box);
    m_tecla[i]->setText(i < 10 ? QString::number(i) : QString::fromUtf8(i == kBorrar ? "←" : "×"));
    connect(m_tecla[i], &EtiquetaClic::Click, this, [this, i] { Tecla_Click(i); });
  }
  m_errorClave = CreaEtiqueta(m_frmClave, QStringLiteral("ErrorClave"));
  m_espereClave = CreaEtiqueta(m_frmClave, QStringLiteral("EspereClave"));
  m_picture2 = CreaMarco(m_frmClave, QStringLiteral("Picture2"));
  m_picture3 = CreaMarco(m_frmClave, QStringLiteral("Picture3"));
}

void FormVision::DisponeClave() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  m_frmClave->hide();
  ColocaTw(m_frmClave, {0, 0, W, H});
  PonFondito(m_frmClave);
  for (int i = 0; i < 12; ++i)
    ColocaTw(m_tecla[i], {kPosicionTecla[i].second * kLadoTeclaTw, kPosicionTecla[i].first * kLadoTeclaTw,
                          kLadoTeclaTw, kLadoTeclaTw});
  const double anchoTeclado = 3 * kLadoTeclaTw;
  const double altoTeclado = 4 * kLadoTeclaTw;
  ColocaTw(m_teclado, {W - anchoTeclado, Centrado(H, altoTeclado), anchoTeclado, altoTeclado});
  for (int i = 0; i < 4; ++i)
    ColocaTw(m_clave[i], {i * (kLadoCasillaTw + kSeparacionCasillasTw), 0, kLadoCasillaTw, kLadoCasillaTw});
  const double anchoCajas = 4 * kLadoCasillaTw + 3 * kSeparacionCasillasTw;
  const RectTw cajas{Centrado(W, anchoCajas), Centrado(H, kLadoCasillaTw), anchoCajas, kLadoCasillaTw};
  ColocaTw(m_conClave, cajas);
  AjustaATexto(m_lblClave[0]);
  MueveTw(m_lblClave[0], Centrado(W, GeometriaTw(m_lblClave[0]).ancho), cajas.arriba - 1.4 * cajas.alto);
}

void FormVision::MuestraModoClave() {
  for (QWidget* w : std::initializer_list<QWidget*>{m_teclado, m_conClave, m_errorClave, m_picture2, m_picture3,
                                                    m_espereClave})
    w->hide();
  for (QLabel* l : m_lblClave) l->hide();
  m_conClave->show();
  m_lblClave[0]->show();
}

void FormVision::AbreClave(bool destinoGestion) {
  for (CasillaClave* c : m_clave) c->Vacia();
  m_frmClave->show();
  m_frmClave->raise();
  m_mensaje->raise();
  m_casillaClave = 0;
  m_claveEscrita.clear();
  m_destinoGestion = destinoGestion;
  m_clave[0]->setFocus();
}

bool FormVision::CompruebaClave(const QString& texto) {
  bool exito = false;
  if (texto == m_doctores.claveAdmin || (!m_ajustes.codigoMaestro.isEmpty() && texto == m_ajustes.codigoMaestro)) {
    exito = true;
    m_indiceDoctor = 0;
    m_doctor.clear();
    m_tdoctor->setText(QStringLiteral("Admin."));
  } else {
    // When two doctors share a password, the later one is logged in.
    for (int i = 0; i < static_cast<int>(m_doctores.doctores.size()); ++i) {
      const Doctor& d = m_doctores.doctores[i];
      if (d.clave != texto) continue;
      exito = true;
      m_indiceDoctor = i + 1;
      m_doctor = d.codigo;
      m_tdoctor->setText(QStringLiteral("Dr. ") + d.nombre);
    }
  }
  m_tdoctor1->setText(m_tdoctor->text());
  GrabaComunes();
  return exito;
}

void FormVision::EsperaClave() {
  QEventLoop espera;
  QTimer::singleShot(m_entorno.esperaClaveMs, &espera, &QEventLoop::quit);
  espera.exec();
}

void FormVision::TomaCaracterClave(int keyAscii, OrigenClave origen) {
  if (m_comprobandoClave || m_casillaClave >= 4 || !EsCaracterClave(keyAscii)) return;
  m_claveEscrita += CaracterWindows1252(keyAscii);
  m_clave[m_casillaClave]->Llena();
  ++m_casillaClave;
  if (m_casillaClave < 4) {
    m_clave[m_casillaClave]->setFocus();
    return;
  }
  m_comprobandoClave = true;
  const bool exito = CompruebaClave(m_claveEscrita);
  if (exito) {
    m_frmClave->hide();
    m_menu[kPrincipal]->hide();
    if (m_destinoGestion)
      AbreGestion();
    else
      MuestraPreferencias();
  } else {
    Sonido::Actual().ReproduceOnda(m_sonidoError, ModoOnda::Asincrono);
    MuestraMensaje(QString(), Texto(QStringLiteral("Men"), 26), QString());
    m_mensajero->stop();
    EsperaClave();
    m_mensaje->hide();
    m_claveEscrita.clear();
    for (CasillaClave* c : m_clave) c->Vacia();
    m_casillaClave = 0;
    // The keyboard stays for another try; the on-screen keypad closes.
    if (origen == OrigenClave::Fisico)
      m_clave[0]->setFocus();
    else
      CierraClave();
  }
  m_comprobandoClave = false;
}

void FormVision::BorraCaracterClave() {
  if (m_casillaClave > 0) {
    --m_casillaClave;
    m_claveEscrita.chop(1);
  }
  m_clave[m_casillaClave]->Vacia();
  m_clave[m_casillaClave]->setFocus();
}

void FormVision::CierraClave() {
  m_frmClave->hide();
  MuestraPagina(kPrincipal);
}

void FormVision::Clave_KeyPress(int index, int keyAscii) { TomaCaracterClave(keyAscii, OrigenClave::Fisico); }

void FormVision::Clave_KeyDown(int index, int keyCode) {
  if (m_comprobandoClave) return;
  if (keyCode == 27) CierraClave();
  if (keyCode == 8) BorraCaracterClave();
}

void FormVision::Tecla_Click(int index) {
  if (index >= 0 && index <= 9) TomaCaracterClave('0' + index, OrigenClave::Pantalla);
  if (index == kBorrar) BorraCaracterClave();
  if (index == kCerrar) CierraClave();
}

void FormVision::FrmClave_Click() {
  m_teclado->setVisible(!m_teclado->isVisible());
  if (m_clave[0]->isVisible()) m_clave[0]->setFocus();
}

void FormVision::AbreGestion() {
  m_gestion->show();
  m_labelGestion->show();
  m_frmID->show();
  m_frmGestion->show();
  m_labelPrefe->hide();
  m_frmPrefe->hide();
  // Left 3960 as designed; just below the command bar, which it would
  // otherwise cover at its design top of 1550.
  MueveTw(m_tdoctor1, 3960, std::max(1550.0, GeometriaTw(m_frmID).arriba + GeometriaTw(m_botones1).Abajo() + 60));
  m_tdoctor1->show();
  // The first opening after the start leaves no patient chosen, whatever
  // the administrator handed over.
  if (m_primeraGestion) {
    m_idActual.clear();
    m_pacienteConocido = false;
    m_primeraGestion = false;
  }
  PreparaGestion();
  for (QWidget* w : {m_gestion, m_frmID, m_frmGestion}) w->raise();
  // The doctor's caption stands over the frame, below its command bar.
  m_tdoctor1->raise();
  repaint();
  m_dni2->setFocus();
}

}  // namespace zev
