// The cover: the administrator password in four masked boxes, the language
// label, help and the end commands.

#include "FormAdmin.h"

#include "DisposicionAdmin.h"

#include "CasillaClave.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Sonido.h"
#include "Texto1252.h"
#include "Twips.h"

#include <QEventLoop>
#include <QListWidget>

namespace zev {
namespace {

// Sizes in twips: four boxes of 600 with three gaps of 120 make a row 2760 wide, the width that
// DisponePortada centres.
constexpr double kLadoCasillaTw = 600;
constexpr double kSeparacionCasillasTw = 120;

// Product titles of the four families on the cover.
const std::array<const char*, 4> kTitulosFamilias = {"ZEV Vision", "ZEV Sport", "ZEV Neuro", "ZEV Test"};

}  // namespace

// Creates the cover's widgets and connects their signals without placing anything: positions and
// sizes come from DisponePortada, which measures the labels once they have text. The screens in
// m_menu must exist already, because they are the parents of the titles, labels and help icons
// that stand outside the cover.
void FormAdmin::CreaPortada() {
  // The screen each title stands on; -1 is the cover.
  constexpr std::array<int, 10> kPantallaTitulo{0, 1, 2, 3, 4, -1, 4, 5, 6, 7};
  for (int i = 0; i < static_cast<int>(m_lbPortada.size()); ++i) {
    QWidget* padre = kPantallaTitulo[i] < 0 ? static_cast<QWidget*>(m_portada) : m_menu[kPantallaTitulo[i]];
    m_lbPortada[i] = CreaEtiqueta(padre, QStringLiteral("LbPortada(%1)").arg(i));
    QFont f = font();
    f.setPointSize(24);
    m_lbPortada[i]->setFont(f);
  }
  for (int i = 0; i < static_cast<int>(m_lblClave.size()); ++i) {
    // Labels 0 and 5 stand on the cover, 1 to 4 on m_menu[4]. Only number 5 is made clickable
    // here, and its click takes the same way out as the picture beneath it.
    QWidget* padre = (i == 0 || i == 5) ? static_cast<QWidget*>(m_portada) : m_menu[4];
    if (i == 5) {
      auto* fin = new EtiquetaClic(padre);
      fin->setObjectName(QStringLiteral("LblClave(5)"));
      connect(fin, &EtiquetaClic::Click, this, [this] { LblClave_Click(5); });
      m_lblClave[i] = fin;
    } else {
      m_lblClave[i] = CreaEtiqueta(padre, QStringLiteral("LblClave(%1)").arg(i));
    }
  }
  m_lblClave[3]->hide();
  m_lblClave[4]->hide();

  m_conClave = new QWidget(m_portada);
  m_conClave->setObjectName(QStringLiteral("ConClave"));
  for (int i = 0; i < 4; ++i) {
    m_clave[i] = new CasillaClave(i, m_conClave);
    m_clave[i]->setObjectName(QStringLiteral("Clave(%1)").arg(i));
    connect(m_clave[i], &CasillaClave::KeyPress, this, &FormAdmin::Clave_KeyPress);
    connect(m_clave[i], &CasillaClave::KeyDown, this, &FormAdmin::Clave_KeyDown);
  }

  // Icon k stands on its screen: the cover, the main menu, patients,
  // doctors, the password change, the change list, the new patient, the
  // export list and the backups.
  const std::array<QWidget*, 9> padresAyuda{m_portada, m_menu[0], m_menu[2], m_menu[3], m_menu[4],
                                            m_menu[5], m_menu[1], m_menu[6], m_menu[7]};
  for (int i = 0; i < static_cast<int>(m_imgAyuda.size()); ++i)
    m_imgAyuda[i] = CreaImagen(padresAyuda[i], QStringLiteral("ImgAyuda(%1)").arg(i), QPixmap());

  m_imgFin = CreaImagen(m_portada, QStringLiteral("ImgFin"), QPixmap());
  connect(m_imgFin, &EtiquetaClic::Click, this, &FormAdmin::ImgFin_Click);
  // The picture was created after this label, and Qt stacks later siblings on top, so without the
  // raise the picture would cover the text.
  m_lblClave[5]->raise();

  for (int i = 0; i < 2; ++i) {
    m_lengua[i] = CreaImagen(i == 0 ? static_cast<QWidget*>(m_portada) : m_menu[0], QStringLiteral("Lengua(%1)").arg(i),
                             QPixmap());
    // The index is captured by value because the click comes long after the loop variable has
    // gone.
    connect(m_lengua[i], &EtiquetaClic::Click, this, [this, i] { Lengua_Click(i); });
  }
  m_listIdioma = new QListWidget(m_portada);
  m_listIdioma->setObjectName(QStringLiteral("ListIdioma"));
  m_listIdioma->hide();
  connect(m_listIdioma, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListIdioma_Click(m_listIdioma->row(item)); });

  for (int i = 0; i < 4; ++i) {
    m_label1[i] = CreaEtiqueta(m_portada, QStringLiteral("Label1(%1)").arg(i));
    m_label1[i]->setText(QString::fromLatin1(kTitulosFamilias[i]));
  }
  m_logo = CreaEtiqueta(m_portada, QStringLiteral("Logo"));
  m_logo->setScaledContents(true);
}

// Lays out the cover for the window's present size and gives the menu screens that size too. The
// order matters: a label is fitted to its text before its width is used for centring, and the
// boxes and the end label are placed from rectangles worked out just before them.
void FormAdmin::DisponePortada() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  ColocaTw(m_portada, {0, 0, W, H});
  PonFondo(m_portada, 0);
  for (int k = 0; k < static_cast<int>(m_menu.size()); ++k) ColocaTw(m_menu[k], {0, 0, W, H});

  AjustaATexto(m_lbPortada[5]);
  MueveTw(m_lbPortada[5], Centrado(W, GeometriaTw(m_lbPortada[5]).ancho), ArribaTitulo(H, H / 10));
  AjustaATexto(m_lblClave[0]);
  // The label's top is at three tenths of the height and the boxes start one and a half label
  // heights below that top. With H = 9000 and a label 400 high, the label is at 2700 and the boxes
  // at 3300, which leaves a gap of 200.
  const RectTw etiqueta{Centrado(W, GeometriaTw(m_lblClave[0]).ancho), 3 * H / 10, GeometriaTw(m_lblClave[0]).ancho,
                        GeometriaTw(m_lblClave[0]).alto};
  ColocaTw(m_lblClave[0], etiqueta);
  // Positions are relative to m_conClave, not to the cover: the boxes start at 0, 720, 1440 and
  // 2160.
  for (int i = 0; i < 4; ++i)
    ColocaTw(m_clave[i], {i * (kLadoCasillaTw + kSeparacionCasillasTw), 0, kLadoCasillaTw, kLadoCasillaTw});
  const double anchoCajas = 4 * kLadoCasillaTw + 3 * kSeparacionCasillasTw;
  const RectTw cajas{Centrado(W, anchoCajas), etiqueta.arriba + 1.5 * etiqueta.alto, anchoCajas, kLadoCasillaTw};
  ColocaTw(m_conClave, cajas);

  ColocaTw(m_imgAyuda[0], {26 * W / 30, H / 40, W / 15, W / 20});
  const RectTw fin{26.4 * W / 30, 5 * H / 40, W / 14, H / 13};
  ColocaTw(m_imgFin, fin);
  PonImagenesRedondasPortada();
  AjustaATexto(m_lblClave[5]);
  const RectTw etiquetaFin = GeometriaTw(m_lblClave[5]);
  MueveTw(m_lblClave[5], fin.izquierda + Centrado(fin.ancho, etiquetaFin.ancho),
          fin.arriba + Centrado(fin.alto, etiquetaFin.alto));
  AjustaATexto(m_lengua[0]);
  const RectTw lengua = GeometriaTw(m_lengua[0]);
  // Each width is halved to a whole number before the subtraction, so widths of 1001 and 400 give
  // 500 - 200 = 300, not 300.5.
  const auto mitad = [](double x) { return static_cast<double>(static_cast<int64_t>(RedondeaPar(x)) / 2); };
  MueveTw(m_lengua[0], fin.izquierda + mitad(fin.ancho) - mitad(lengua.ancho),
          static_cast<double>(DivEntera(AnchoDeAlto(H), 7).value_or(0)));
  DimensionaTw(m_listIdioma, 2400, 900);
  // The label has just moved, so its geometry is read again; the rectangle held in lengua still
  // has the old position.
  const RectTw nuevaLengua = GeometriaTw(m_lengua[0]);
  MueveTw(m_listIdioma, nuevaLengua.izquierda - Centrado(2400, nuevaLengua.ancho), nuevaLengua.arriba);

  // The four titles go down in steps of a twentieth of the height: with H = 12000 their tops are
  // 1200, 1800, 2400 and 3000. A division that yields no value puts its title at 0.
  const std::array<double, 4> arribas{static_cast<double>(DivEntera(H, 10).value_or(0)),
                                      static_cast<double>(DivEntera(3 * H, 20).value_or(0)),
                                      static_cast<double>(DivEntera(H, 5).value_or(0)),
                                      static_cast<double>(DivEntera(5 * H, 20).value_or(0))};
  for (int i = 0; i < 4; ++i) {
    AjustaATexto(m_label1[i]);
    MueveTw(m_label1[i], static_cast<double>(DivEntera(W, 20).value_or(0)), arribas[i]);
  }
  const QSize natural = m_imagenLogo.isNull() ? QSize(0, 0) : m_imagenLogo.size();
  ColocaTw(m_logo, DisponeLogo(W, H, cajas.Abajo(), ATwips(natural.width()), ATwips(natural.height())));
  m_logo->setVisible(!m_imagenLogo.isNull());
  LimpiaClaves(m_clave);
}

// Empties only the boxes on screen. The typed text and the position are kept apart, in
// m_claveEscrita and m_casillaClave.
void FormAdmin::LimpiaClaves(const std::array<CasillaClave*, 4>& fila) {
  for (CasillaClave* c : fila) c->Vacia();
}

// Gathers the password one character at a time. m_casillaClave is the next box to fill and decides
// where a character goes, not the index of the box that sent the key. The fourth character starts
// the comparison.
void FormAdmin::Clave_KeyPress(int index, int keyAscii) {
  if (m_esperandoClave || !EsCaracterClave(keyAscii)) return;
  // With all four boxes filled the position is 4, one past the end of m_clave.
  if (m_casillaClave > 3) return;
  m_claveEscrita += CaracterWindows1252(keyAscii);
  m_clave[m_casillaClave]->Llena();
  ++m_casillaClave;
  if (m_casillaClave <= 3) {
    m_clave[m_casillaClave]->setFocus();
    return;
  }
  // A master code from the settings is accepted as well as the administrator's password; an empty
  // one is left out of the comparison.
  const bool maestro = !m_ajustes.codigoMaestro.isEmpty() && m_claveEscrita == m_ajustes.codigoMaestro;
  if (m_claveEscrita == m_doctores.claveAdmin || maestro) {
    m_claveEscrita.clear();
    m_portada->hide();
    MuestraPantalla(0);
    return;
  }
  // A wrong password: the message and the failure sound for one second;
  // keys typed meanwhile are not taken, so they never count as failures.
  m_lineas[0]->hide();
  m_lineas[2]->hide();
  m_lineas[1]->setText(Textos(26));
  m_lineas[1]->show();
  m_mensaje->show();
  m_mensaje->raise();
  Sonido::Actual().ReproduceOnda(m_sonidoError, ModoOnda::Asincrono);
  m_esperandoClave = true;
  // The local event loop holds this method here while the window goes on painting and taking
  // events. Key events can therefore enter this handler again during the wait, which is why
  // m_esperandoClave is set before the loop and cleared after it.
  QEventLoop espera;
  QTimer::singleShot(m_entorno.esperaClaveMs, &espera, &QEventLoop::quit);
  espera.exec();
  m_esperandoClave = false;
  ++m_fallosClave;
  // Counting from 0, the first two failures go on to the reset below and the third ends the
  // program.
  if (m_fallosClave > 2) {
    Termina();
    return;
  }
  m_mensaje->hide();
  // Text, boxes, position and focus go back together; if one were left behind, the next key would
  // land in a box that doesn't match the text held.
  m_claveEscrita.clear();
  LimpiaClaves(m_clave);
  m_casillaClave = 0;
  m_clave[0]->setFocus();
}

// Key code 8 takes back the last character: from position 2 it steps to 1, drops the second
// character and empties box 1. At position 0 there is no character to drop, so the position is put
// back to 0.
void FormAdmin::Clave_KeyDown(int index, int keyCode) {
  if (m_esperandoClave || keyCode != 8) return;
  --m_casillaClave;
  if (m_casillaClave < 0)
    m_casillaClave = 0;
  else
    m_claveEscrita.chop(1);
  m_clave[m_casillaClave]->Vacia();
  m_clave[m_casillaClave]->setFocus();
}

// Focus on the first box does not restart the entry, since typing goes on at m_casillaClave.
void FormAdmin::Portada_Click() { m_clave[0]->setFocus(); }

void FormAdmin::ImgFin_Click() { Termina(); }

void FormAdmin::LblClave_Click(int index) {
  if (index == 5) Termina();
}

// The cover's zones for "?" and "Fin" are not square on every screen: their
// round pictures keep their aspect ratio, centred in the zone that takes the
// click, and are fitted again whenever the cover is laid out.
void FormAdmin::PonImagenesRedondasPortada() {
  m_imgAyuda[0]->FijaImagenProporcionada(m_imagenAyuda);
  m_imgFin->FijaImagenProporcionada(m_imagenFin);
}

}  // namespace zev
