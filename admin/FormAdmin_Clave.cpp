// The change of the administrator password: the new password typed in one
// row of masked boxes and confirmed in a second.

#include "FormAdmin.h"

#include "DisposicionAdmin.h"

#include "CasillaClave.h"
#include "Codificador.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "RegistroCambios.h"
#include "Sonido.h"
#include "Texto1252.h"
#include "Twips.h"

#include <QCoreApplication>

namespace zev {
namespace {

// Takes the new password in row E and its confirmation in row R, and stores it once both texts
// agree. The two rows share one position, m_casillaClave, which counts the filled boxes of the row
// being typed and goes back to 0 when typing passes to row R. TeclaFila, BorraEnFila and VaciaFila
// do the work for both rows; the key handlers give them the row and its text, m_claveNueva or
// m_claveEscrita.
constexpr double kLadoCasillaTw = 600;
constexpr double kSeparacionCasillasTw = 120;
// Four boxes and the three gaps between them: 2400 + 360 = 2760 twips.
constexpr double kAnchoFilaTw = 4 * kLadoCasillaTw + 3 * kSeparacionCasillasTw;

}  // namespace

void FormAdmin::CreaMenuClave() {
  m_cuadroClaveE = new QWidget(m_menu[4]);
  m_cuadroClaveE->setObjectName(QStringLiteral("CuadroClaveE"));
  m_cuadroClaveR = new QWidget(m_menu[4]);
  m_cuadroClaveR->setObjectName(QStringLiteral("CuadroClaveR"));
  for (int i = 0; i < 4; ++i) {
    m_claveE[i] = new CasillaClave(i, m_cuadroClaveE);
    m_claveE[i]->setObjectName(QStringLiteral("ClaveE(%1)").arg(i));
    connect(m_claveE[i], &CasillaClave::KeyPress, this, &FormAdmin::ClaveE_KeyPress);
    connect(m_claveE[i], &CasillaClave::KeyDown, this, &FormAdmin::ClaveE_KeyDown);
    m_claveR[i] = new CasillaClave(i, m_cuadroClaveR);
    m_claveR[i]->setObjectName(QStringLiteral("ClaveR(%1)").arg(i));
    connect(m_claveR[i], &CasillaClave::KeyPress, this, &FormAdmin::ClaveR_KeyPress);
    connect(m_claveR[i], &CasillaClave::KeyDown, this, &FormAdmin::ClaveR_KeyDown);
  }
}

void FormAdmin::DisponeMenuClave() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  PonFondo(m_menu[4], 5);
  const double t = RedondeaPar(H / 10);
  for (int i : {4, 6}) {
    AjustaATexto(m_lbPortada[i]);
    MueveTw(m_lbPortada[i], Centrado(W, GeometriaTw(m_lbPortada[i]).ancho), i == 4 ? ArribaTitulo(H, t) : 2 * t);
  }
  for (int i = 0; i < 4; ++i) {
    const RectTw casilla{i * (kLadoCasillaTw + kSeparacionCasillasTw), 0, kLadoCasillaTw, kLadoCasillaTw};
    ColocaTw(m_claveE[i], casilla);
    ColocaTw(m_claveR[i], casilla);
  }
  const RectTw filaE{Centrado(W, kAnchoFilaTw), 4 * t, kAnchoFilaTw, kLadoCasillaTw};
  const RectTw filaR{filaE.izquierda, 5 * t, kAnchoFilaTw, kLadoCasillaTw};
  ColocaTw(m_cuadroClaveE, filaE);
  ColocaTw(m_cuadroClaveR, filaR);
  for (int i : {1, 2}) {
    AjustaATexto(m_lblClave[i]);
    const RectTw fila = i == 1 ? filaE : filaR;
    // The caption ends 120 twips left of its row, whatever its width.
    MueveTw(m_lblClave[i], fila.izquierda - GeometriaTw(m_lblClave[i]).ancho - 120, fila.arriba);
  }
  for (int i : {3, 4}) {
    AjustaATexto(m_lblClave[i]);
    // Captions 3 and 4 stand at 6t and 7t, below the rows at 4t and 5t.
    MueveTw(m_lblClave[i], (W - GeometriaTw(m_lblClave[i]).ancho) / 2, (i + 3) * t);
  }
  ColocaTw(m_imgAyuda[4], {28 * W / 30, H / 40, W / 20, W / 20});
  ColocaTw(m_cmdVuelta[4], {W / 40, 36 * H / 40, W / 6, H / 13});
}

void FormAdmin::AbreCambioClave() {
  // Set before DisponeMenuClave, which sizes and centres this label by its text.
  m_lbPortada[6]->setText(m_lbPortada[0]->text());
  // Position and both texts start afresh, so keys of an abandoned attempt do not count in this
  // one.
  m_casillaClave = 0;
  m_claveEscrita.clear();
  m_claveNueva.clear();
  m_menu[0]->hide();
  MuestraPantalla(4);
  DisponeMenuClave();
  LimpiaClaves(m_claveE);
  LimpiaClaves(m_claveR);
  m_claveE[0]->setFocus();
}

// A key that is not a password character, or one typed when four boxes are full, changes nothing
// and returns false.
bool FormAdmin::TeclaFila(const std::array<CasillaClave*, 4>& fila, QString& texto, int keyAscii) {
  // True when the row is complete with this key.
  if (!EsCaracterClave(keyAscii) || m_casillaClave > 3) return false;
  texto += CaracterWindows1252(keyAscii);
  fila[m_casillaClave]->Llena();
  ++m_casillaClave;
  if (m_casillaClave <= 3) {
    fila[m_casillaClave]->setFocus();
    return false;
  }
  return true;
}

void FormAdmin::BorraEnFila(const std::array<CasillaClave*, 4>& fila, QString& texto) {
  // After two keys the position is 2: it drops to 1, the second character goes and box 1 is
  // emptied. At 0 it stays at 0 and the text is not cut.
  --m_casillaClave;
  if (m_casillaClave < 0)
    m_casillaClave = 0;
  else
    texto.chop(1);
  fila[m_casillaClave]->Vacia();
  fila[m_casillaClave]->setFocus();
}

void FormAdmin::VaciaFila(const std::array<CasillaClave*, 4>& fila, QString& texto) {
  texto.clear();
  LimpiaClaves(fila);
  m_casillaClave = 0;
  fila[0]->setFocus();
}

void FormAdmin::ClaveE_KeyPress(int, int keyAscii) {
  if (!TeclaFila(m_claveE, m_claveNueva, keyAscii)) return;
  // Pending events, repaints among them, run before the focus moves on.
  QCoreApplication::processEvents();
  // The shared position now serves the second row; m_claveNueva is kept for the comparison.
  m_casillaClave = 0;
  m_claveEscrita.clear();
  m_claveR[0]->setFocus();
}

void FormAdmin::ClaveE_KeyDown(int, int keyCode) {
  if (keyCode == 27) {
    // Emptying the first row also drops what was typed as confirmation.
    m_claveEscrita.clear();
    VaciaFila(m_claveE, m_claveNueva);
  } else if (keyCode == 8) {
    BorraEnFila(m_claveE, m_claveNueva);
  }
}

void FormAdmin::ClaveR_KeyDown(int, int keyCode) {
  m_lblClave[4]->hide();
  if (keyCode == 27)
    VaciaFila(m_claveR, m_claveEscrita);
  else if (keyCode == 8)
    BorraEnFila(m_claveR, m_claveEscrita);
}

void FormAdmin::ClaveR_KeyPress(int, int keyAscii) {
  m_lblClave[4]->hide();
  // The confirmation row is only typed once the new password is complete.
  if (m_claveNueva.size() < 4) return;
  if (!TeclaFila(m_claveR, m_claveEscrita, keyAscii)) return;
  if (m_claveNueva != m_claveEscrita) {
    Sonido::Actual().ReproduceOnda(m_sonidoError, ModoOnda::Asincrono);
    m_lblClave[4]->show();
    // Only the confirmation is emptied: m_claveNueva stays, so the second row can be typed again
    // at once.
    VaciaFila(m_claveR, m_claveEscrita);
    return;
  }
  const QString clave = m_claveNueva;
  if (!AplicaDoctores([&](FicheroDoctores& f) {
        f.claveAdmin = clave;
        return true;
      })) {
    // Nothing changed: the old password still opens the administrator.
    m_lblClave[4]->show();
    VaciaFila(m_claveR, m_claveEscrita);
    return;
  }
  // With m_claveNueva empty, the length check above refuses further keys in the second row until a
  // new password is typed in the first.
  m_claveEscrita.clear();
  m_claveNueva.clear();
  m_lblClave[3]->show();
  // The log records that the password changed, never the password itself.
  AnotaCambio(0, 0, MascaraClave(), MascaraClave(), QString());
  m_mensajero->start();
}

}  // namespace zev
