// The measurement of the stereo acuity test: geometry and levels, the
// presentation of a figure, the answers, the staircase, the end of a test,
// the calibration preview and the clearing of the counts.

#include "FormEstereo.h"

#include "AvisoEstereo.h"
#include "EstereogramasEstereo.h"

#include "TablaEstereo.h"
#include "TecladoEstereo.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "CodigosTecla.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "PaletaTema.h"
#include "PanelDatos.h"
#include "TeclasFuncion.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include "Azar.h"
#include "SistemaFicheros.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace zev {
namespace {

using estereo::kFiguras;
using estereo::kNiveles;

constexpr double kLadoTecladoTw = estereo::kLadoTeclado * estereo::kTwipsPixel;

EtiquetaClic* BotonCampo(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* b = new EtiquetaClic(padre);
  b->setObjectName(nombre);
  b->setText(texto);
  b->setAlignment(Qt::AlignCenter);
  QFont letra(QStringLiteral("Arial"));
  letra.setBold(true);
  letra.setPointSize(16);
  b->setFont(letra);
  b->setStyleSheet(QStringLiteral("color: white; background: rgb(60,60,60); border: 1px solid white;"));
  DimensionaTw(b, 1200, 600);
  b->hide();
  return b;
}

}  // namespace

// Builds the widgets that lie on the field, hidden at first. Presses reach the form by three
// roads: the signals of the keypad and buttons, the event filter for m_teclado2, which is a plain
// QLabel with no click signal, and the field's own mouse signals.
void FormEstereo::CreaCampo() {
  LienzoEjercicio* campo = Campo();
  campo->setMouseTracking(true);
  m_teclado = new TecladoEstereo(kLadoTecladoTw, campo);
  m_teclado->hide();
  m_teclado2 = new QLabel(campo);
  m_teclado2->setObjectName(QStringLiteral("Teclado2"));
  DimensionaTw(m_teclado2, kLadoTecladoTw, kLadoTecladoTw);
  m_teclado2->hide();
  m_lbDis = new QLabel(campo);
  m_lbDis->setObjectName(QStringLiteral("LBDis"));
  QFont letra(QStringLiteral("Arial"));
  letra.setBold(true);
  letra.setPointSize(16);
  m_lbDis->setFont(letra);
  m_lbDis->setStyleSheet(QStringLiteral("color: white;"));
  m_lbDis->hide();
  m_cMayor = BotonCampo(campo, QStringLiteral("CMayor"), QStringLiteral(">"));
  m_cMenor = BotonCampo(campo, QStringLiteral("CMenor"), QStringLiteral("<"));
  m_cOK = BotonCampo(campo, QStringLiteral("COK"), QString());
  m_label3 = new EtiquetaClic(m_cOK);
  m_label3->setObjectName(QStringLiteral("Label3"));
  m_label3->setFont(letra);
  m_label3->setAlignment(Qt::AlignCenter);
  m_label3->setStyleSheet(QStringLiteral("color: white;"));
  // Fills the button it is a child of, so BotonCampo must have sized m_cOK before this; a press on
  // the button then lands on the label.
  m_label3->setGeometry(m_cOK->rect());
  connect(m_teclado, &TecladoEstereo::FiguraPulsada, this, &FormEstereo::Figura_Click);
  connect(m_teclado, &TecladoEstereo::TecladoPulsado, this, &FormEstereo::Teclado_MouseDown);
  m_teclado2->installEventFilter(this);
  // The buttons on the field keep their presses from the field below.
  for (QWidget* w : {static_cast<QWidget*>(m_cMayor), static_cast<QWidget*>(m_cMenor), static_cast<QWidget*>(m_cOK),
                     static_cast<QWidget*>(m_label3), static_cast<QWidget*>(m_lbDis)})
    w->installEventFilter(this);
  connect(m_cMayor, &EtiquetaClic::Click, this, &FormEstereo::CMayor_Click);
  connect(m_cMenor, &EtiquetaClic::Click, this, &FormEstereo::CMenor_Click);
  connect(m_cOK, &EtiquetaClic::Click, this, &FormEstereo::COK_Click);
  connect(m_label3, &EtiquetaClic::Click, this, &FormEstereo::Label3_Click);
  connect(campo, &LienzoEjercicio::MouseDown, this, &FormEstereo::Campo_MouseDown);
  connect(campo, &LienzoEjercicio::MouseArrastra, this,
          [this](int, double x, double y) { Campo_MouseMove(x, y); });
}

bool FormEstereo::eventFilter(QObject* objeto, QEvent* evento) {
  // Tested first because m_teclado2 is also a child of the field: the next branch would swallow
  // its press before it could count as an answer.
  if (objeto == m_teclado2 && evento->type() == QEvent::MouseButtonPress) {
    const auto* e = static_cast<QMouseEvent*>(evento);
    Teclado0_MouseDown(ATwips(qRound(e->position().x())), ATwips(qRound(e->position().y())));
    return true;
  }
  if (evento->type() == QEvent::MouseButtonPress && objeto != Campo() && objeto->parent() &&
      (objeto->parent() == Campo() || objeto->parent() == m_cOK)) {
    evento->accept();
    return true;
  }
  return FormEjercicio::eventFilter(objeto, evento);
}

// ---- geometry ----

void FormEstereo::CalculaGeometria() {
  const double S = enPulgadas() ? anchoPantalla() * 2.54 : anchoPantalla();
  m_geo = estereo::CalculaGeometria(static_cast<double>(AnchoPantallaTwips()), S, ValorDato(0), ValorDato(3));
  FijaTextoDato(4, TextoLocal(m_geo.escala));
  CalculaNiveles();
}

void FormEstereo::CalculaNiveles() {
  m_u = estereo::SegundosPorPixel(m_geo.escala, m_geo.twipsPorCm, ValorDato(0));
  m_angulos = estereo::AngulosNiveles(m_u);
  // Each level owns three cells in a row: 3 * i the angle, then the hits, then the misses. Level 2
  // thus has cells 6, 7 and 8.
  for (int i = 0; i < kNiveles; ++i) m_tabla->Resul(3 * i)->setText(QString::number(m_angulos[i]));
  m_angulosMuestra = estereo::AngulosMuestra(m_u);
  for (int k = 1; k <= 4; ++k) m_teclado->LBAjuste(k)->setText(QString::number(m_angulosMuestra[k - 1]));
}

// ---- the test ----

void FormEstereo::CmdInicio_Click() { MuestraAviso(); }

void FormEstereo::MuestraAviso() {
  OcultaPaneles();
  if (!m_imagenesAviso) {
    // The four figures under the lines and the glasses at the right edge;
    // a missing picture leaves its place empty.
    const QString graficos = carpetas().programa + QStringLiteral("Graficos");
    m_aviso->FijaImagenes(QPixmap(RutaEn(graficos, estereo::NombreAviso(0))), 5,
                          QPixmap(RutaEn(graficos, estereo::NombreAviso(1))));
    m_imagenesAviso = true;
  }
  m_aviso->Muestra(Qt::black, Qt::white);
}

void FormEstereo::IniciaPrueba() {
  OcultaPaneles();
  if (!m_faltan.isEmpty()) {
    AvisaError(textos().Propio("No se encuentra la imagen", "Picture not found") + u'\n' + m_faltan.join(u'\n'));
    return;
  }
  m_muestra = false;
  m_corriendo = true;
  // A distance that is no number takes the row's default.
  if (!Rdecimal(TextoDato(0), kDecimalVacio).numero) FijaTextoDato(0, QStringLiteral("500"));
  if (!Rdecimal(TextoDato(1), kDecimalVacio).numero) FijaTextoDato(1, QStringLiteral("3"));
  // A zero or negative distance would make the geometry come back unset, so the correction has to
  // precede CalculaGeometria. An entry of 10 becomes 25.
  if (ValorDato(0) < 25) FijaTextoDato(0, QStringLiteral("25"));
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
  CalculaGeometria();
  m_escalera.Inicia();
  // No figure has the number 5, so the first draw in PresentaFigura can be any of the four.
  m_figura = 5;
  const bool leyendas = opcion(Leyendas) == 1;
  MuestraBotonesNivel(leyendas);
  // Without legends the level buttons start hidden, and Campo_MouseMove brings them out while the
  // pointer is in the right strip; with legends they stay shown and the pointer changes nothing.
  m_revela = !leyendas;
  m_lbDis->show();
  m_teclado->MuestraFiguras(true);
  m_teclado2->show();
  m_teclado->hide();
  PresentaFigura();
}

void FormEstereo::MuestraBotonesNivel(bool visibles) {
  for (QWidget* w : {static_cast<QWidget*>(m_cMayor), static_cast<QWidget*>(m_cMenor), static_cast<QWidget*>(m_cOK)})
    w->setVisible(visibles);
}

// The field over the window; the keypads against its right edge, centred
// vertically, the level's angle and the level and end buttons under them.
void FormEstereo::ColocaCampo() {
  const double W = static_cast<double>(AnchoPantallaTwips());
  const double H = static_cast<double>(AltoPantallaTwips());
  ColocaTw(Campo(), {0, 0, W, H});
  Campo()->show();
  Campo()->raise();
  Campo()->Limpia(Qt::black);
  MueveTw(m_teclado, W - GeometriaTw(m_teclado).ancho, Centrado(H, GeometriaTw(m_teclado).alto));
  const RectTw t2 = GeometriaTw(m_teclado2);
  MueveTw(m_teclado2, W - t2.ancho, Centrado(H, t2.alto));
  // Read again because t2 still holds the place from before the move; what follows hangs from the
  // new one.
  const RectTw teclado2 = GeometriaTw(m_teclado2);
  const double altoBoton = GeometriaTw(m_cMayor).alto;
  // Sizes the label to its text before it is centred, which is why PresentaFigura sets the angle
  // before calling here.
  AjustaATexto(m_lbDis);
  const RectTw dis = GeometriaTw(m_lbDis);
  const double izquierda = teclado2.izquierda + Centrado(teclado2.ancho, dis.ancho);
  MueveTw(m_lbDis, izquierda, teclado2.Abajo() + 0.2 * altoBoton);
  // Offsets go by button heights: with buttons 600 twips high the label sits 120 below the keypad
  // and the buttons 600, 1260 and 1920 below it.
  const double arriba = teclado2.Abajo() + altoBoton;
  const double izquierdaBotones = teclado2.izquierda + Centrado(teclado2.ancho, GeometriaTw(m_cMenor).ancho);
  MueveTw(m_cMenor, izquierdaBotones, arriba);
  MueveTw(m_cMayor, izquierdaBotones, arriba + 1.1 * altoBoton);
  MueveTw(m_cOK, izquierdaBotones, arriba + 2.2 * altoBoton);
}

// The picture at its natural size times the figure scale, one picture
// pixel on scale x device-pixel-ratio device pixels, centred left of the
// keypad and clipped to the field; never stretched, as that would change
// every disparity.
void FormEstereo::PintaImagen(const QImage& imagen) {
  QImage& lienzo = Campo()->Imagen();
  const double W = static_cast<double>(AnchoPantallaTwips());
  const double H = static_cast<double>(AltoPantallaTwips());
  const double escala = m_geo.escala;
  const double wTw = imagen.width() * estereo::kTwipsPixel * escala;
  const double hTw = imagen.height() * estereo::kTwipsPixel * escala;
  const double arribaTw = RedondeaPar((H - hTw) / 2);
  // The keypad's width is taken off first, so the picture is centred in what remains: a field of
  // 28800, a keypad of 3000 and a picture of 12000 twips give a left edge of 6900.
  const double izquierdaTw = RedondeaPar((W - GeometriaTw(m_teclado2).ancho - wTw) / 2);
  const double dpr = lienzo.devicePixelRatio();
  // Logical pixels for one picture pixel at scale 1. An inch has 1440 twips; the 1440.0 keeps the
  // fraction that an integer division would drop.
  const double porPixel = APixeles(1440) / 1440.0 * estereo::kTwipsPixel;
  const QRectF destino(izquierdaTw / estereo::kTwipsPixel * porPixel, arribaTw / estereo::kTwipsPixel * porPixel,
                       imagen.width() * escala * porPixel, imagen.height() * escala * porPixel);
  QPainter p(&lienzo);
  // Smoothing would mix neighbouring picture pixels and blur the offsets that carry the disparity.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(destino, imagen);
  p.end();
  // The painter works in logical pixels, while m_rectoImagen is kept in device pixels, hence the
  // factor dpr: at a ratio of 2 a picture 400 wide is recorded as 800.
  m_rectoImagen = QRectF(destino.topLeft() * dpr, destino.size() * dpr).toRect();
  Campo()->update();
}

void FormEstereo::PresentaFigura() {
  const int nivel = m_escalera.nivel();
  m_lbDis->setText(QString::number(m_angulos[nivel]));
  // Draws until the figure differs from the last one, so none comes twice running and the same
  // answer given twice cannot be right both times. A draw of 0.6 gives Int(4 * 0.6 + 1) = 3.
  int figura = m_figura;
  while (figura == m_figura) figura = static_cast<int>(Int(kFiguras * Azar::Actual().Siguiente() + 1));
  m_figura = figura;
  // ColocaCampo blackens the field, so the picture must be painted after it.
  ColocaCampo();
  // Picture 0 is the calibration preview; the test pictures follow, kFiguras to a level. Level 2,
  // figure 3 is 4 * 2 + 3 = 11.
  PintaImagen(Imagen(kFiguras * nivel + figura));
  DevuelveFoco();
}

// Keeps the answer and level keys working without a visible text box: the entry is put just past
// the bottom right corner of the screen, yet stays shown, because Qt gives no keyboard focus to a
// hidden widget.
void FormEstereo::DevuelveFoco() {
  CajaEntrada* entra = Entra();
  entra->setStyleSheet(QStringLiteral("background: black;"));
  MueveTw(entra, static_cast<double>(AnchoPantallaTwips()), static_cast<double>(AltoPantallaTwips()));
  entra->show();
  entra->setFocus();
}

// Answers from the picture's colours, the keypad and the arrows meet here as a figure number
// counted from 1. Outside a running test they are dropped, so late presses leave the counts alone.
void FormEstereo::Responde(int figura) {
  if (!m_corriendo) return;
  const bool acierto = figura == m_figura;
  if (opcion(Sonidos) == 1) Exposicion::Pita(acierto ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
  EvaluaRespuesta(acierto);
}

// Hands the answer to the staircase, which adds it to m_conteos and may move the level, then shows
// the next figure or ends the test. In the manual mode the staircase never ends it, so the next
// figure follows at the same level.
void FormEstereo::EvaluaRespuesta(bool acierto) {
  const estereo::Escalera::Paso paso =
      m_escalera.Responde(acierto, opcion(Auto) == 1, ValorDato(1), ValorDato(2), m_conteos);
  FijaSinGrabar(true);
  if (paso == estereo::Escalera::Paso::Termina) return Termina_Prueba();
  PresentaFigura();
}

// The test's end: the table, and in an automatic run the session's end.
void FormEstereo::Termina_Prueba() {
  // Must come first: GrabaStandard decides by m_minimo, which CalculaResultados sets in here.
  TerminaPrueba();
  if (sesionEstandar()) GrabaStandard();
}

// Also called to close the preview after a press on a keypad; the table is then worked out again
// from unchanged counts and no session is ended.
void FormEstereo::TerminaPrueba() {
  Campo()->hide();
  m_corriendo = false;
  m_muestra = false;
  CalculaResultados();
}

void FormEstereo::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_conteos = {};
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  for (int i = 0; i < kNiveles; ++i) {
    m_tabla->Resul(3 * i + 1)->clear();
    m_tabla->Resul(3 * i + 2)->clear();
  }
  for (int i = 0; i < 30; ++i) PintaColores(m_tabla->Resul(i), t.t3, t.t1);
  m_minimo = 0;
  m_tabla->LblMinimo()->setText(m_textoMinimo);
  FijaCaptionPrograma(tituloPrograma());
  FijaSinGrabar(false);
}

void FormEstereo::CmdBorra_Click() {
  FijaFicheroResultados(QString());
  FijaCaptionPrograma(tituloPrograma());
  OcultaPaneles();
  BorraResultados();
  CalculaNiveles();
}

// ---- answers ----

void FormEstereo::Figura_Click(int i) {
  if (m_muestra) return TerminaPrueba();
  Responde(i + 1);
}

void FormEstereo::Teclado_MouseDown(double xTw, double yTw) {
  if (m_muestra) {
    Campo()->hide();
    m_muestra = false;
    return;
  }
  const RectTw t = GeometriaTw(m_teclado);
  Responde(estereo::FiguraDeCuadrante(xTw, yTw, t.ancho, t.alto));
}

// The colour of the pressed pixel of the keypad's picture, shown unscaled.
void FormEstereo::Teclado0_MouseDown(double xTw, double yTw) {
  if (m_muestra) return TerminaPrueba();
  const int x = static_cast<int>(Int(xTw / estereo::kTwipsPixel));
  const int y = static_cast<int>(Int(yTw / estereo::kTwipsPixel));
  // Rejects a press outside the picture, and any press when no picture was loaded, since QImage
  // counts no pixel of a null image as valid.
  if (!m_imagenTeclado0.valid(x, y)) return;
  const QRgb c = m_imagenTeclado0.pixel(x, y);
  if (const auto figura = estereo::FiguraDeColor(qRed(c), qGreen(c), qBlue(c))) Responde(*figura);
}

// The arrows answer by their codes: left 37 the square, right 39 the
// circle, up 38 the triangle, down 40 the X; F3 (114) the pointer.
void FormEstereo::Entra_KeyDown(int keyCode) {
  const int codigo = CodigoTecla(keyCode, false);
  // Comes before the preview test, so the pointer key does not close the preview; other keys do.
  if (codigo == 114) return FormEjercicio::Entra_KeyDown(keyCode);
  if (m_muestra) {
    Campo()->hide();
    m_muestra = false;
    return;
  }
  switch (codigo) {
    case 37: Responde(1); break;
    case 39: Responde(2); break;
    case 38: Responde(3); break;
    case 40: Responde(4); break;
    default: return;
  }
}

void FormEstereo::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (m_muestra) {
    Campo()->hide();
    m_muestra = false;
    return;
  }
  if (!m_corriendo) return;
  if (keyAscii == 27) {
    if (tragada) *tragada = true;
    return Termina_Prueba();
  }
  if (keyAscii == '8' || keyAscii == '+') CambiaNivel(1);
  else if (keyAscii == '2' || keyAscii == '-') CambiaNivel(-1);
}

// Moves the level by hand without touching the counts. FijaNivel holds it within range, so at
// either end the level stays and just a new figure appears.
void FormEstereo::CambiaNivel(int paso) {
  if (!m_corriendo) return;
  m_escalera.FijaNivel(m_escalera.nivel() + paso);
  PresentaFigura();
}

void FormEstereo::CMayor_Click() { CambiaNivel(1); }
void FormEstereo::CMenor_Click() { CambiaNivel(-1); }

void FormEstereo::COK_Click() {
  if (!m_corriendo) return;
  Termina_Prueba();
}

void FormEstereo::Label3_Click() {
  // The label covers the whole button, so in a standard session a click there ends nothing;
  // Escape, a right press and the field's top-left corner still do.
  if (sesionEstandar()) return;
  COK_Click();
}

// A right press, or a left press in the top-left corner, ends the test; a
// left press in the top-right or bottom-right corner raises or lowers the
// level; any other left press shows the next figure in the manual mode and
// puts the preview away.
void FormEstereo::Campo_MouseDown(int boton, double xTw, double yTw) {
  if (m_muestra) {
    Campo()->hide();
    m_muestra = false;
    return;
  }
  if (!m_corriendo) return;
  const double W = static_cast<double>(AnchoPantallaTwips());
  const double H = static_cast<double>(AltoPantallaTwips());
  // Corner size, 15 percent of each side. On a field of 28800 by 16200 twips the corners are 4320
  // by 2430: a left press at (1000, 1000) ends the test, one at (25000, 1000) raises the level.
  const double dx = RedondeaPar(0.15 * W);
  const double dy = RedondeaPar(0.15 * H);
  if (boton == 2 || (boton == 1 && xTw < dx && yTw < dy)) return Termina_Prueba();
  if (boton != 1) return;
  if (xTw > W - dx && yTw < dy) return CambiaNivel(1);
  if (xTw > W - dx && yTw > H - dy) return CambiaNivel(-1);
  // In the automatic mode a stray press is ignored, so no figure is passed over without an answer.
  if (opcion(Auto) == 0) PresentaFigura();
}

void FormEstereo::Campo_MouseMove(double xTw, double) {
  if (m_muestra || !m_revela || !m_corriendo) return;
  const double W = static_cast<double>(AnchoPantallaTwips());
  const bool dentro = xTw > W - RedondeaPar(0.15 * W);
  // Both follow the pointer: entering the right strip, at any height, shows them, and leaving it
  // hides them again.
  MuestraBotonesNivel(dentro);
  m_teclado->setVisible(dentro);
}

// ---- the calibration preview ----

void FormEstereo::CmdAjustes_Click() {
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  for (int i = 0; i < 30; ++i) PintaColores(m_tabla->Resul(i), t.t3, t.t1);
  OcultaPaneles();
  if (!m_faltan.isEmpty()) {
    AvisaError(textos().Propio("No se encuentra la imagen", "Picture not found") + u'\n' + m_faltan.join(u'\n'));
    return;
  }
  // Set before the call, because DibujaMuestra returns at once without it; from here on presses
  // close the preview instead of answering.
  m_muestra = true;
  DibujaMuestra();
}

void FormEstereo::DibujaMuestra() {
  if (!m_muestra) return;
  ColocaCampo();
  PintaImagen(Imagen(0));
  m_teclado->MuestraFiguras(false);
  m_teclado->show();
  m_teclado->raise();
  for (QWidget* w : {static_cast<QWidget*>(m_teclado2), static_cast<QWidget*>(m_lbDis),
                     static_cast<QWidget*>(m_cMayor), static_cast<QWidget*>(m_cMenor), static_cast<QWidget*>(m_cOK)})
    w->hide();
  DevuelveFoco();
}

}  // namespace zev
