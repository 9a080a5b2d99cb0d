// The trials: the field set out at true size, each presentation with its
// ready notice and random onset, the flash of the character and the icon
// on the exposure layer, the click scored against the ring, the typed
// character, going on after a pause, the working time and the end of the
// run.

#include "FormVisPeri.h"

#include "FiguraVisPeri.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "TamanoReal.h"

#include "Azar.h"
#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Exposicion.h"
#include "Numeros.h"
#include "PaletaTema.h"
#include "Reloj.h"
#include "Sonido.h"
#include "Texto1252.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

namespace zev {
namespace {

// Passed as a function to NuevaPosicion and ValorDistinto, so that they can draw more than once;
// the other callers take a single number.
double Sorteo() { return Azar::Actual().Siguiente(); }

// Border widths of the marks, in twips (pixels of the design screen).
constexpr int kBordeMarcoTw = 75;
constexpr int kBordeAroTw = 60;
constexpr int kBordeCajaTw = 120;
// The arm is measured from the centre: each line of the cross is 2 * 300 = 600 twips long and 60
// thick.
constexpr double kBrazoCruzTw = 300;
constexpr double kGrosorCruzTw = 60;

// A label of the run in bold `letra` of `puntos`. Nothing before a run
// shows these labels: their letters are put on them when the first run
// sets out its field (kept in `letras` until then), so that the start-up
// makes no font ready that its first screen does not draw.
QLabel* Etiqueta(QWidget* padre, const char* nombre, const char* letra, double puntos,
                 std::vector<std::pair<QLabel*, QFont>>& letras) {
  auto* l = new QLabel(padre);
  l->setObjectName(QLatin1String(nombre));
  QFont f{QLatin1String(letra)};
  f.setBold(true);
  f.setPointSizeF(puntos);
  letras.emplace_back(l, f);
  // A click on a caption goes through to the field under it, so a notice never swallows the click
  // that answers or goes on.
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->hide();
  return l;
}

}  // namespace

int64_t FormVisPeri::AhoraNs() const { return Reloj::Actual().MonotonicoNs(); }

void FormVisPeri::CreaCampo() {
  m_campoPeri = new LienzoEjercicio(this);
  m_campoPeri->setObjectName(QStringLiteral("CampoVisPeri"));
  m_campoPeri->hide();
  connect(m_campoPeri, &LienzoEjercicio::MouseDown, this, &FormVisPeri::Campo_MouseDown);
  m_fases.FijaSuperficie(m_campoPeri);
  using T = FiguraVisPeri::Tipo;
  m_shCen = new FiguraVisPeri(QStringLiteral("ShCen"), T::Cuadrado, m_campoPeri);
  m_sale = new QLineEdit(m_campoPeri);
  m_sale->setObjectName(QStringLiteral("Sale"));
  m_sale->setFrame(false);
  m_sale->setAlignment(Qt::AlignCenter);
  // Read-only, so that a typed key does not enter itself: Sale_KeyPress translates the key and
  // sets the text to be shown.
  m_sale->setReadOnly(true);
  m_sale->setContextMenuPolicy(Qt::NoContextMenu);
  m_sale->installEventFilter(this);
  m_sale->hide();
  m_saca = new FiguraVisPeri(QStringLiteral("Saca"), T::Imagen, m_campoPeri);
  m_shA = new FiguraVisPeri(QStringLiteral("ShA"), T::Circulo, m_campoPeri);
  m_line1 = new FiguraVisPeri(QStringLiteral("Line1"), T::Linea, m_campoPeri);
  m_line2 = new FiguraVisPeri(QStringLiteral("Line2"), T::Linea, m_campoPeri);
  for (FiguraVisPeri* l : {m_line1, m_line2}) l->FijaBorde(QColor(255, 0, 0), 0);
  m_shP = new FiguraVisPeri(QStringLiteral("ShP"), T::Cuadrado, m_campoPeri);
  m_shP->FijaBorde(QColor(128, 128, 128), kBordeCajaTw);
  m_shP->FijaRelleno(QColor(192, 255, 255));
  m_lbP1 = Etiqueta(m_campoPeri, "LbP1", "Arial", 24, m_letrasCampo);
  m_lbP2 = Etiqueta(m_campoPeri, "LbP2", "Arial", 12, m_letrasCampo);
  m_lbP2->setText(QStringLiteral("puntos"));
  m_listo = Etiqueta(m_campoPeri, "Listo", "Arial", 24, m_letrasCampo);
  m_listo->setText(QStringLiteral("Preparado"));
  // The start-up gives every label bold Arial, these two as well.
  m_correcto = Etiqueta(m_campoPeri, "Correcto", "Arial", 24, m_letrasCampo);
  m_correcto->setText(QStringLiteral("Correcto"));
  m_incorrecto = Etiqueta(m_campoPeri, "Incorrecto", "Arial", 24, m_letrasCampo);
  m_incorrecto->setText(QStringLiteral("Incorrecto"));
  m_continua = Etiqueta(m_campoPeri, "Continua", "Arial", 16, m_letrasCampo);
  m_continua->setText(QStringLiteral("Pulse para continuar"));
  m_terminado = new QWidget(this);
  m_terminado->setObjectName(QStringLiteral("Terminado"));
  m_terminado->setAutoFillBackground(true);
  PintaFondo(m_terminado, QColor(255, 255, 192));
  m_label6 = Etiqueta(m_terminado, "Label6", "Arial", 18, m_letrasCampo);
  m_label6->setText(QStringLiteral("Ha terminado el tiempo de trabajo"));
  // Etiqueta leaves its label hidden, and a child hidden on its own account stays so when its
  // parent shows. Without this the panel would come up empty.
  m_label6->show();
  m_terminado->hide();
  m_listFondo = new QListWidget(this);
  m_listFondo->setObjectName(QStringLiteral("ListFondo"));
  m_listFondo->hide();
  connect(m_listFondo, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListFondo_Click(m_listFondo->row(item)); });
  m_sFotico = new EtiquetaClic(this);
  m_sFotico->setObjectName(QStringLiteral("SFotico"));
  // A click on the preview photo stops here and does not go on to the form as well.
  m_sFotico->setAttribute(Qt::WA_NoMousePropagation);
  m_sFotico->hide();
  connect(m_sFotico, &EtiquetaClic::Click, this, &FormVisPeri::SFotico_Click);
}

// Starts a run. The screen size is checked before any state of a run is touched, so a refusal
// leaves the form out of a run. After that the flags and the clock are set before PreparaCampo,
// because that call already goes through IniciaSerie into the first presentation, which tests
// m_enCurso and the time.
void FormVisPeri::CmdInicio_Click() {
  OcultaPaneles();
  const double W = RedondeaPar(ATwips(width()));
  const double H = RedondeaPar(ATwips(height()));
  // Stimulus sizes come from the screen size of Comunes only; without one
  // nothing is shown at a guessed size.
  const auto escala = EscalaPantalla(W, H, anchoPantalla(), altoPantalla(), enPulgadas());
  if (!escala) {
    AvisaError(textos().Propio("Falta el tamaño de la pantalla en las preferencias comunes",
                               "The screen size is missing from the common preferences"));
    return;
  }
  m_twipsPorMm = escala->twipsPorMmH;
  m_esperaSigue = false;
  Campo()->hide();
  m_sFotico->hide();
  m_enCurso = true;
  m_corriendo = true;
  // Captions and sound are read once here and the trials use these copies, so the whole run keeps
  // the choice it started with.
  m_leyendasCorrida = m_opciones.leyendas == 1;
  m_sonidoCorrida = m_opciones.sonido == 1;
  usaCampoPuntero(m_campoPeri);
  FijaPunteroVisible(m_opciones.puntero > 0);
  m_limiteS = visperi::LimiteTiempo(ValorDato(1), m_cuentas.tiempoS);
  m_inicioNs = AhoraNs();
  m_cronometrando = true;
  m_presentando = false;
  // IniciaSerie steps the photo before painting, so a run with photos opens on photo 1, not 0.
  m_fotoActual = 0;
  m_caracteresFoto = 1;
  m_fotos.AnticipaGrupo(m_opciones.grupoFotos);
  PreparaCampo();
}

// Sets the field out for the window's present size and the present data, then starts the first
// series. Positions and sizes are in twips; what the user gives in millimetres goes through
// m_twipsPorMm.
void FormVisPeri::PreparaCampo() {
  // Must come before the adjustSize calls below, which measure the captions in these fonts. The
  // list is then emptied, so later runs find nothing to do here.
  for (const auto& [etiqueta, letra] : m_letrasCampo) etiqueta->setFont(letra);
  m_letrasCampo.clear();
  m_campoPeri->hide();
  m_campoPeri->setGeometry(rect());
  m_campoPeri->raise();
  m_W = RedondeaPar(ATwips(width()));
  m_H = RedondeaPar(ATwips(height()));
  const bool conFotos = m_opciones.grupoFotos > 0;
  const QColor fondo = ColorRol(RolFondo);
  const QColor letra = ColorRol(RolLetra);
  m_ladoIcono = visperi::TwipsDeMm(ValorDato(3), m_twipsPorMm);
  m_saca->FijaImagen(m_fotos.Icono(m_opciones.icono));
  DimensionaTw(m_saca, m_ladoIcono, m_ladoIcono);
  m_radio = visperi::TwipsDeMm(ValorDato(4), m_twipsPorMm);
  // The ring drawn has the same radius that PuntosClic scores against, so what the user sees is
  // what counted.
  DimensionaTw(m_shA, 2.0 * m_radio, 2.0 * m_radio);
  m_shA->FijaBorde(ColorRol(RolAro), kBordeAroTw);
  CajaEntrada* entra = Entra();
  // Keys must reach the box while the field covers the window. Changing the parent hides a widget,
  // hence the show() further down.
  entra->setParent(m_campoPeri);
  PintaColores(entra, fondo, fondo);
  entra->setStyleSheet(QStringLiteral("border: none;"));
  // The character in bold Arial (the start-up gives every text box Arial)
  // of the letter size.
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  // Qt takes only point sizes above zero, so an empty or zero letter size becomes 1.
  f.setPointSizeF(std::max(1.0, ValorDato(2)));
  m_sale->setFont(f);
  PintaColores(m_sale, letra, conFotos ? QColor(255, 255, 255) : fondo);
  const QFontMetrics fm(f);
  const double altoSale = ATwips(fm.height());
  const double anchoSale = ATwips(fm.horizontalAdvance(u'W'));
  ColocaTw(m_sale, {(m_W - anchoSale) / 2, (m_H - altoSale) / 2, anchoSale, altoSale});
  m_sale->setText(QStringLiteral("A"));
  m_sale->hide();
  // The central square leaves 150 twips on each side of the larger measure: a character box 600
  // high and 450 wide gives a side of 900.
  const double lado = std::max(altoSale, anchoSale) + 300;
  ColocaTw(m_shCen, {(m_W - lado) / 2, (m_H - lado) / 2, lado, lado});
  m_shCen->FijaBorde(ColorRol(RolMarco), kBordeMarcoTw);
  m_shCen->FijaRelleno(conFotos ? QColor(255, 255, 255) : QColor());
  m_shCen->show();
  for (QLabel* l : {m_listo, m_correcto, m_continua, m_lbP1, m_lbP2}) PintaColores(l, letra, Qt::transparent);
  PintaColores(m_incorrecto, QColor(255, 0, 0), Qt::transparent);
  for (QLabel* l : {m_listo, m_correcto, m_incorrecto, m_continua}) {
    l->adjustSize();
    l->hide();
  }
  // Both verdicts start at the left edge of the ready notice and share one place below it;
  // Sale_KeyPress shows just one of them for an answer.
  const double izquierda = (m_W - ATwips(m_listo->width())) / 2;
  MueveTw(m_listo, izquierda, m_H / 12);
  MueveTw(m_correcto, izquierda, m_H / 12 + m_H / 20);
  MueveTw(m_incorrecto, izquierda, m_H / 12 + m_H / 20);
  MueveTw(m_continua, (m_W - ATwips(m_continua->width())) / 2, 5 * m_H / 6);
  // Placed just past the lower right corner: out of sight, yet shown, since a hidden widget cannot
  // take the keyboard focus.
  MueveTw(entra, m_W, m_H);
  entra->show();
  ColocaHerciosEnEsquina();
  IniciaSerie();
  m_esperaClic = true;
}

// Draws a fresh character, steps the background and begins a presentation. It serves the start of
// a run and the return from the F1 panel; the counts are not touched.
void FormVisPeri::IniciaSerie() {
  if (!m_enCurso) return;
  m_valor = visperi::ValorCaracter(m_opciones.letras == 1, Sorteo());
  // Shown first: a field laid out while hidden takes its size as it shows.
  m_campoPeri->show();
  if (m_opciones.grupoFotos > 0) AvanzaFoto();
  else PintaFondoCampo();
  NuevaPresentacion();
}

// Handed to Expone by Esperando_Timer to clear the flash. The marks go to the corner and the cross
// shrinks to no length, so nothing keeps the place of the target.
void FormVisPeri::RetiraMarcas() {
  for (QWidget* w : {static_cast<QWidget*>(m_sale), static_cast<QWidget*>(m_saca), static_cast<QWidget*>(m_shA)})
    w->hide();
  MueveTw(m_saca, 0, 0);
  MueveTw(m_shA, 0, 0);
  DimensionaTw(m_line1, kGrosorCruzTw, 0);
  DimensionaTw(m_line2, 0, kGrosorCruzTw);
}

// Ring and icon are centred on the target, the cross on the click, so the error can be seen. A
// click at (3000, 2000) puts the upright line at x 2970, y 1700, 60 by 600, and the level one at x
// 2700, y 1970, 600 by 60.
void FormVisPeri::ColocaMarcas() {
  MueveTw(m_saca, m_objetivo.x - m_ladoIcono / 2.0, m_objetivo.y - m_ladoIcono / 2.0);
  MueveTw(m_shA, m_objetivo.x - m_radio, m_objetivo.y - m_radio);
  ColocaTw(m_line1, {m_clic.x - kGrosorCruzTw / 2, m_clic.y - kBrazoCruzTw, kGrosorCruzTw, 2 * kBrazoCruzTw});
  ColocaTw(m_line2, {m_clic.x - kBrazoCruzTw, m_clic.y - kGrosorCruzTw / 2, 2 * kBrazoCruzTw, kGrosorCruzTw});
  for (QWidget* w : {static_cast<QWidget*>(m_shA), static_cast<QWidget*>(m_line1), static_cast<QWidget*>(m_line2),
                     static_cast<QWidget*>(m_saca)})
    MuestraEncima(w);
}

// One presentation up to its random wait: the time limit, the old marks cleared, the next
// character and target, the ready notice, and the onset programmed. The time is tested only
// between presentations, so a trial under way is not cut short. m_presentando stays set until
// Esperando_Timer has finished the flash, which keeps clicks out.
void FormVisPeri::NuevaPresentacion() {
  if (CompruebaTiempo()) return;
  m_presentando = true;
  const auto limpia = [this] {
    for (QWidget* w : {static_cast<QWidget*>(m_shA), static_cast<QWidget*>(m_line1), static_cast<QWidget*>(m_line2),
                       static_cast<QWidget*>(m_saca), static_cast<QWidget*>(m_shP), static_cast<QWidget*>(m_lbP1),
                       static_cast<QWidget*>(m_lbP2), static_cast<QWidget*>(m_correcto),
                       static_cast<QWidget*>(m_incorrecto), static_cast<QWidget*>(m_sale)})
      w->hide();
    DimensionaTw(m_line1, kGrosorCruzTw, 0);
    DimensionaTw(m_line2, 0, kGrosorCruzTw);
    for (QWidget* w : {static_cast<QWidget*>(m_lbP1), static_cast<QWidget*>(m_lbP2), static_cast<QWidget*>(m_shA),
                       static_cast<QWidget*>(m_shP)})
      MueveTw(w, m_W, m_H);
  };
  m_fases.Muestra(limpia, 0.5);
  // Sets the normal colours again, because a wrong answer leaves the character box in red.
  PintaColores(m_sale, ColorRol(RolLetra), m_opciones.grupoFotos > 0 ? QColor(255, 255, 255) : ColorRol(RolFondo));
  m_sale->setText(visperi::TextoCaracter(m_valor, m_opciones.letras == 1));
  // The expected answer is the Windows-1252 code of the text as set, the same kind of code that
  // m_teclas gives for a key; an empty text gives 0.
  m_codigo = m_sale->text().isEmpty() ? 0 : CodigoWindows1252(m_sale->text().at(0));
  // The last target goes in with the size of the field, and the result takes its place for the
  // flash and for the scoring.
  m_objetivo = visperi::NuevaPosicion(m_objetivo, m_W, m_H, Sorteo);
  m_fases.Muestra(
      [this] {
        if (m_leyendasCorrida) MuestraEncima(m_listo);
      },
      1.0);
  m_listo->hide();
  // The wait runs from 1000 upwards with the draw: 0 gives 1000 and 0.5 gives 1750. Its spread
  // keeps the user from timing the flash.
  m_fases.Programa(Fase::Inicio, static_cast<int>(RedondeaPar(Sorteo() * 1500 + 1000)));
  Entra()->setFocus();
}

// The character and the icon flashed together for the presentation time
// in whole frames. Input given during the flash is taken once it is over,
// while the presentation still counts as on: a click then is ignored.
void FormVisPeri::Esperando_Timer() {
  if (!m_enCurso) return;
  // Done before the exposure, because RetiraMarcas left the icon in the corner after the last
  // flash.
  MueveTw(m_saca, m_objetivo.x - m_ladoIcono / 2.0, m_objetivo.y - m_ladoIcono / 2.0);
  m_exposicion = m_fases.Expone(
      [this] {
        MuestraEncima(m_sale);
        MuestraEncima(m_saca);
      },
      ValorDato(5), [this] { RetiraMarcas(); });
  QCoreApplication::processEvents();
  // The events just handled may include an Escape, which ends the run; going on would give the
  // focus to a box of a finished run and open it to clicks.
  if (!m_enCurso) return;
  CajaEntrada* entra = Entra();
  entra->show();
  entra->setEnabled(true);
  entra->setFocus();
  m_esperaClic = true;
  m_presentando = false;
}

// A click means one of three things by the flags: go on after the pause, give the focus back to
// the character box while a letter is awaited, or point at the place where the icon was seen.
// During a presentation it is dropped.
void FormVisPeri::Campo_MouseDown(int, double x, double y) {
  if (!m_enCurso || m_presentando) return;
  if (m_esperaSigue) {
    Continua_Paso(false);
    return;
  }
  if (!m_esperaClic) {
    if (m_sale->isVisible()) m_sale->setFocus();
    return;
  }
  m_clic = {RedondeaPar(x), RedondeaPar(y)};
  m_esperaClic = false;
  // Set again while the marks are shown, so that a second click cannot score the same flash twice.
  m_presentando = true;
  // The distance uses the click as it came; only the cross is drawn at the rounded place.
  const double d = std::hypot(x - m_objetivo.x, y - m_objetivo.y);
  // No value means a miss, which is kept apart from the points: a hit asks for the letter, a miss
  // goes straight to a new presentation.
  const std::optional<int> puntos = visperi::PuntosClic(d, m_radio);
  m_puntosClic = puntos.value_or(0);
  m_fases.Presenta([&] {
    ColocaMarcas();
    if (!puntos || !m_leyendasCorrida) return;
    m_lbP1->setText(QString::number(*puntos));
    const visperi::PuntoTw caja = visperi::LugarCajaPuntos(m_objetivo, m_radio, m_H);
    ColocaTw(m_shP, {caja.x, caja.y, visperi::kLadoCajaPuntosTw, visperi::kLadoCajaPuntosTw});
    m_lbP2->adjustSize();
    MueveTw(m_lbP2, caja.x + 130, caja.y + 600);
    m_lbP1->adjustSize();
    MueveTw(m_lbP1, caja.x + 500 - ATwips(m_lbP1->width()) / 2, caja.y + 120);
    for (QWidget* w : {static_cast<QWidget*>(m_shP), static_cast<QWidget*>(m_lbP1), static_cast<QWidget*>(m_lbP2)})
      MuestraEncima(w);
  });
  if (m_sonidoCorrida) Exposicion::Pita(puntos ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
  if (!puntos) {
    // A miss counts as a failure at once and the character changes too, as no letter will be asked
    // for this one.
    m_valor = visperi::ValorDistinto(m_opciones.letras == 1, m_valor, Sorteo);
    ++m_cuentas.fallos;
  }
  m_fases.Muestra([this] { m_sale->hide(); }, 1.0);
  // The run may have ended while the marks were held on show.
  if (!m_enCurso) return;
  if (puntos) PideLetra();
  else NuevaPresentacion();
}

// Opens the trial to one typed character. m_esperaClic is still false here, so a click meanwhile
// only returns the focus to this box.
void FormVisPeri::PideLetra() {
  m_presentando = false;
  m_pideLetra = true;
  m_sale->clear();
  MuestraEncima(m_sale);
  m_sale->setFocus();
}

void FormVisPeri::Sale_KeyPress(int codigo) {
  if (!m_enCurso) return;
  if (codigo == 27) {
    TerminaCorrida();
    return;
  }
  // The range test guards the index into m_teclas. A negative entry marks a key that is no answer:
  // it is ignored and the box goes on waiting.
  if (!m_pideLetra || codigo < 0 || codigo > 255 || m_teclas[codigo] < 0) return;
  // Closed before anything is shown, so that another key pressed during the feedback is not taken
  // as a second answer.
  m_pideLetra = false;
  const int c = m_teclas[codigo];
  const bool bien = c == m_codigo;
  m_fases.Presenta([&] {
    m_sale->setText(c == 0 ? QStringLiteral(" ") : QString(CaracterWindows1252(c)));
    if (!bien) PintaColores(m_sale, QColor(255, 0, 0), m_sale->palette().color(QPalette::Base));
    if (m_leyendasCorrida) MuestraEncima(bien ? m_correcto : m_incorrecto);
  });
  if (bien) {
    ++m_cuentas.aciertos;
    // The points of the click are added only when the character is right as well; a good click
    // with a wrong letter adds a failure and no points.
    m_cuentas.puntos += m_puntosClic;
    if (m_sonidoCorrida) Exposicion::Pita(frecuenciaAcierto(), duracionPitidoMs());
  } else {
    ++m_cuentas.fallos;
    if (m_sonidoCorrida)
      for (int frecuencia : {frecuenciaFallo(), 10, frecuenciaFallo()}) Exposicion::Pita(frecuencia, duracionPitidoMs());
  }
  // Changes nothing on the screen: it only holds the verdict there for a second.
  if (m_leyendasCorrida) m_fases.Muestra([] {}, 1.0);
  if (!m_enCurso) return;
  if (m_pausa == 1) {
    // With the pause on, the trial rests here until a click on the field or Enter or Space reaches
    // Continua_Paso.
    m_esperaSigue = true;
    if (m_leyendasCorrida) MuestraEncima(m_continua);
    Entra()->setFocus();
    return;
  }
  SigueTrasRespuesta();
}

// The common way on after a typed answer, with or without the pause. The new character is drawn
// against the old one, so the old value must still be in m_valor.
void FormVisPeri::SigueTrasRespuesta() {
  PasoFoto();
  m_valor = visperi::ValorDistinto(m_opciones.letras == 1, m_valor, Sorteo);
  NuevaPresentacion();
}

// The background changes after every Dato(6) typed characters, right or
// wrong; misses by click do not count.
void FormVisPeri::PasoFoto() {
  const double porFoto = ValorDato(6);
  if (m_opciones.grupoFotos <= 0 || porFoto <= 0) return;
  // The count starts at 1 and stands for the character in hand. With 3 characters a photo it goes
  // 2, 3, 4 and the third answer brings the next photo.
  if (++m_caracteresFoto > porFoto) {
    m_caracteresFoto = 1;
    AvanzaFoto();
  }
}

void FormVisPeri::Continua_Paso(bool desdeTeclas) {
  // A key tests the time before the notice, photo and character change; after a click the test
  // comes in NuevaPresentacion.
  if (desdeTeclas && CompruebaTiempo()) return;
  m_esperaSigue = false;
  m_continua->hide();
  SigueTrasRespuesta();
}

void FormVisPeri::Entra_KeyDown(int keyCode) {
  if (!m_enCurso) {
    FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  switch (keyCode) {
    case Qt::Key_F1:
      FormEjercicio::Entra_KeyDown(keyCode);
      // With the panel open the phases stop. Closing it does not resume the broken presentation: a
      // new series starts, with a new character and the next photo.
      if (Funciones()->isVisible()) m_fases.Para();
      else IniciaSerie();
      return;
    case Qt::Key_F3:
    case Qt::Key_F5:
    case Qt::Key_F10:
    case Qt::Key_F11:
    case Qt::Key_F12: FormEjercicio::Entra_KeyDown(keyCode); return;
    case Qt::Key_Escape:
      Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
      TerminaCorrida();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (m_esperaSigue) Continua_Paso(true);
      return;
    default: return;
  }
}

bool FormVisPeri::CompruebaTiempo() {
  // Time from earlier runs counts too: 120 s before and 30 s in this run make 150 s, and a limit
  // of 150 is then reached. Without a limit the run is never ended from here.
  const double transcurrido = m_cuentas.tiempoS + (AhoraNs() - m_inicioNs) / 1e9;
  if (!m_limiteS || transcurrido < *m_limiteS) return false;
  m_terminado->adjustSize();
  m_label6->adjustSize();
  // Leaves 20 pixels round the message on every side, which is why the label must be measured
  // first.
  m_terminado->resize(m_label6->width() + 40, m_label6->height() + 40);
  m_label6->move(20, 20);
  m_terminado->move((width() - m_terminado->width()) / 2, (height() - m_terminado->height()) / 2);
  m_terminado->raise();
  m_fases.Muestra([this] { m_terminado->show(); }, 2.0);
  m_terminado->hide();
  TerminaCorrida();
  return true;
}

// Every end of a run drops the onset due and the flags of a trial, so
// nothing shows or takes the focus later.
void FormVisPeri::TerminaCorrida() {
  m_fases.Para();
  // The handlers test this flag when a hold returns, so clearing it also stops a trial still
  // waiting further up the call stack.
  m_enCurso = false;
  m_corriendo = false;
  m_presentando = false;
  m_esperaClic = false;
  m_esperaSigue = false;
  m_pideLetra = false;
  m_campoPeri->hide();
  m_campoPeri->unsetCursor();
  // The key box back on the window, out of sight, with the keys: the run
  // took it onto its field, and a key pressed after the end would else
  // reach the first data field and change the working distance.
  CajaEntrada* entra = Entra();
  entra->setParent(this);
  entra->move(width(), height());
  entra->show();
  entra->setFocus();
  Campo()->show();
  CalculaResultados();
  DibujaMuestra();
}

}  // namespace zev
