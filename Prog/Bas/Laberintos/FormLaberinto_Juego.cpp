// The preview and the run of the maze and the path: the board generated
// and drawn with its exit boxes, the way drawn at its pace, the start of a
// run, a new board, and the ways a run ends (the end button, Esc, the hot
// corner, the working time).

#include "FormLaberinto.h"

#include "MesaLaberinto.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "PaletaTema.h"
#include "PanelResultadosEjercicio.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"
#include "SistemaFicheros.h"

#include "Azar.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Sonido.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace zev {

using namespace laberinto;

namespace {

double R(double x) { return RedondeaPar(x); }

}  // namespace

TableroPixel* FormLaberinto::Tablero() const { return m_mesa->Tablero; }
LienzoEjercicio* FormLaberinto::CampoJuego() const { return m_mesa->Campo; }

double FormLaberinto::Ahora() const { return static_cast<double>(Reloj::Actual().MonotonicoNs()) / 1e9; }

ColoresTablero FormLaberinto::coloresTablero() const {
  const int m = modoColor();
  ColoresTablero c;
  c.fondo = ColorRol(m, 0);
  c.paredes = ColorRol(m, 1);
  c.camino = ColorRol(m, 2);
  if (m_variante.programa == Programa::Maze) {
    c.punto = ColorRol(m, 3);
    c.botones = ColorRol(m, 4);
    c.texto = ColorRol(m, 5);
    c.meta = c.botones;
  } else {
    c.punto = c.camino;
    c.botones = ColorRol(m, 3);
    c.texto = ColorRol(m, 4);
    c.meta = ColorRol(m, 5);
  }
  return c;
}

double FormLaberinto::SegundosPorCelda() const {
  const int celdas = std::max(1, m_ajustes.filas * m_ajustes.columnas);
  return 8.0 / celdas;
}

void FormLaberinto::CreaJuego() {
  m_formas = CargaTablasCamino();
  m_mesa = std::make_unique<MesaLaberinto>(this);
  MesaLaberinto& m = *m_mesa;
  usaCampoPuntero(m.Campo);
  connect(m.Tablero, &TableroPixel::Pulsa, this, [this](int b, int, double x, double y) { Tablero_MouseDown(b, x, y); });
  connect(m.Cmd[MesaLaberinto::Camino], &EtiquetaClic::Click, this, &FormLaberinto::CmdCamino_Click);
  connect(m.Lb[MesaLaberinto::Camino], &EtiquetaClic::Click, this, &FormLaberinto::CmdCamino_Click);
  connect(m.Cmd[MesaLaberinto::Nuevo], &EtiquetaClic::Click, this, &FormLaberinto::CmdNuevo_Click);
  connect(m.Lb[MesaLaberinto::Nuevo], &EtiquetaClic::Click, this, &FormLaberinto::CmdNuevo_Click);
  connect(m.Cmd[MesaLaberinto::Termina], &EtiquetaClic::Click, this, &FormLaberinto::CmdTermina_Click);
  connect(m.Lb[MesaLaberinto::Termina], &EtiquetaClic::Click, this, &FormLaberinto::LbTermina_Click);
  for (int i = 1; i <= 4; ++i) connect(m.LblS[i], &EtiquetaClic::Click, this, [this, i] { LblS_Click(i); });
}

void FormLaberinto::FijaTextosJuego() {
  const TextosEjercicio& t = textos();
  MesaLaberinto& m = *m_mesa;
  m.Label5[0]->setText(t.Idioma(364));
  m.Label5[2]->setText(t.Idioma(433));
  m.Lb[MesaLaberinto::Termina]->setText(t.Idioma(75));
  m.Lb[MesaLaberinto::Nuevo]->setText(t.Idioma(435));
  m.Lb[MesaLaberinto::Camino]->setText(t.Idioma(436));
}

void FormLaberinto::TextosContadores() {
  const Contadores& c = m_contadores;
  m_mesa->Label5[1]->setText(m_prefijoAciertos + QString::number(c.resueltos) + m_prefijoFallos +
                             QString::number(c.erroresSolucion));
  m_mesa->Label5[3]->setText(m_prefijoAciertos + QString::number(c.trazados) + m_prefijoFallos +
                             QString::number(c.erroresTrazado));
}

laberinto::Instante FormLaberinto::Momento() const {
  return {Ahora(), Reloj::Actual().Ahora().time().msecsSinceStartOfDay() / 1000.0};
}

void FormLaberinto::Suena(const char* onda) {
  if (sonido() != 1) return;
  m_ondas << QLatin1String(onda);
  const QString carpeta = carpetas().Sonidos();
  const QString nombre = QLatin1String(onda);
  const auto hallado = BuscaNombre(carpeta, nombre);
  Sonido::Actual().ReproduceOnda(carpeta + hallado.value_or(nombre), ModoOnda::Asincrono);
}

// A board of the settings' kind, the random source seeded from the clock.
// A board that fails every attempt is never shown: its error is told.
bool FormLaberinto::GeneraTablero(int columnas, int filas, int salidas) {
  Azar::Actual().SiembraReloj();
  const Azar01 azar = [] { return Azar::Actual().Siguiente(); };
  const Generacion g = m_variante.programa == Programa::Maze
                           ? GeneraLaberinto(columnas, filas, salidas, entrada(), azar)
                           : GeneraCamino(columnas, filas, salidas, azar);
  if (!g.valida()) {
    MuestraMensaje(g.error, QString(), QString());
    return false;
  }
  m_tablero = g.tablero;
  return true;
}

// The board in force drawn at the board picture's size, with its exit
// boxes for a run, and the board's state made new.
void FormLaberinto::DibujaTablero(bool conSalidas) {
  MesaLaberinto& m = *m_mesa;
  AplicaColores();
  const ColoresTablero c = coloresTablero();
  const bool maze = m_variante.programa == Programa::Maze;
  TableroPixel& t = *m.Tablero;
  if (maze) {
    m_dibujo = laberinto::DibujaLaberinto(t, m_tablero, AnchoLineaLaberinto(m_ajustes.columnas, m_ajustes.filas), c);
  } else {
    m_dibujo = laberinto::DibujaCamino(
        t, m_tablero, AnchoCamino(m_ajustes.columnas, m_ajustes.filas, m_ajustes.anchoCamino), c);
  }
  const double L = m_dibujo.g.lado, x0 = m_dibujo.g.x0, y0 = m_dibujo.g.y0;
  if (conSalidas) {
    MesaLaberinto::Salidas s;
    s.salidas = m_tablero.salidas;
    s.salidaCorrecta = m_tablero.salidaCorrecta;
    s.cajas = CajasDe(maze ? TipoTablero::Laberinto : TipoTablero::Camino, m_tablero.columnas);
    s.izquierdaTw = R(x0 + (m_tablero.columnas + 1) * L);
    for (int j = 1; j <= s.salidas && j < static_cast<int>(m_tablero.filaSalida.size()); ++j)
      s.centroTw[j] = R(y0 + (m_tablero.filaSalida[j] - 0.5) * L);
    s.fondo = c.fondo;
    s.texto = c.texto;
    s.borde = c.paredes;
    s.relleno = maze ? c.botones : c.meta;
    m.MuestraSalidas(s);
  } else {
    m.OcultaSalidas();
  }
  t.Refresca();
  // The board's state: the answer open, tracing off, the marker waiting
  // left of the entry.
  const laberinto::Instante ahora = Momento();
  m_juego.NuevoTablero(maze ? TipoTablero::Laberinto : TipoTablero::Camino, &m_tablero, ahora);
  if (conSalidas) {
    m_contadores.relojPresentacion = ahora.medianoche;
    m_contadores.relojTrazado = 0;
  }
  if (maze) m_puntoMarcador = {R(x0 - 0.4 * L), R(y0 + (m_tablero.filaEntrada - 1) * L + 0.4 * L)};
  else m_puntoMarcador = {R(x0 - R(0.4 * L)), R(y0 + R(0.4 * L))};
  m_inicioClic = {};
  const int lado = std::max(1, APixeles(0.2 * L));
  m.Tio->resize(lado, lado);
  // In a run the keys go to the hidden key box; the preview leaves the
  // focus where the settings screen has it.
  if (CajaEntrada* entra = Entra(); conSalidas && entra && entra->isVisible()) entra->setFocus();
}

void FormLaberinto::CmdInicio_Click() {
  if (!m_mesa || !m_enMuestra || cargando()) return;
  const bool maze = m_variante.programa == Programa::Maze;
  OcultaPaneles();
  if (!maze) LeeDatos();
  OcultaDiapositivas();
  AplicaColores();
  if (maze) LeeDatos();
  // A board that cannot be made starts no run.
  if (!GeneraTablero(m_ajustes.columnas, m_ajustes.filas, m_ajustes.salidas)) return;
  m_enMuestra = false;
  FijaSinGrabar(true);
  MesaLaberinto& m = *m_mesa;
  const ColoresTablero c = coloresTablero();
  m.Campo->setGeometry(0, 0, width(), height());
  m.Campo->show();
  m.Campo->raise();
  const double W = R(ATwips(width())), H = R(ATwips(height()));
  // The board inset by the board size: 100 fills the screen.
  const double margen = (100 - m_ajustes.tamano) / 100;
  const double izquierda = R(W * margen), arriba = R(H * margen);
  ColocaTwips(m.Tablero, izquierda, arriba, std::max(15.0, W - 2 * izquierda), std::max(15.0, H - 2 * arriba));
  if (CajaEntrada* entra = Entra()) {
    PintaColores(entra, c.fondo, c.fondo);
    entra->setStyleSheet(QStringLiteral("border: none;"));
    entra->move(width(), height());
    entra->show();
  }
  // The metronome's rate at the board's bottom right, in the path colour.
  if (QLabel* hercios = Hercios()) {
    PintaColores(hercios, c.camino, c.fondo);
    const QRect b = m.Tablero->geometry();
    hercios->move(b.right() + 1 - static_cast<int>(1.2 * hercios->width()),
                  b.bottom() + 1 - static_cast<int>(1.2 * hercios->height()));
    hercios->raise();
  }
  m.Colorea(c.fondo, c.paredes, c.botones, c.texto);
  m.Control->move(m.Control->width() / 6, 0);
  m.Comandos->move(m.Control->x(), 0);
  m.Control->show();
  m.Comandos->show();
  m.Control->raise();
  m.Comandos->raise();
  m.Tio->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 1px solid %1; }").arg(c.punto.name()));
  m.Tio->hide();
  TextosContadores();
  m_esquina = {R(0.1 * W), R(0.1 * H)};
  const int arribaControl = static_cast<int>((height() - 1.2 * m.Control->height() - m.Comandos->height()) / 2);
  m.Control->move(m.Control->x(), arribaControl);
  m.Comandos->move(m.Control->x(), arribaControl + static_cast<int>(1.2 * m.Control->height()));
  DibujaTablero(true);
  HabilitaCamino(false);
  const int chispa = std::max(1, APixeles(0.5 * m_dibujo.g.lado));
  m.Chispa->resize(chispa, chispa);
  m.Chispa->hide();
  m_inicioCorrida = Ahora();
  m_contadores.presentados += 1;
  Suena("Claj.wav");
  if (CajaEntrada* entra = Entra()) {
    entra->raise();
    entra->setFocus();
  }
}

void FormLaberinto::ColocaCampoMuestra() {
  MesaLaberinto& m = *m_mesa;
  double izquierda = 240, arriba = 240, ancho = 6000, derecha = 6000;
  if (PanelResultadosEjercicio* r = FrmResultados()) {
    const QRect g = r->geometry();
    izquierda = ATwips(g.x());
    arriba = ATwips(g.y() + g.height()) + 120;
    ancho = ATwips(g.width());
    derecha = ATwips(g.x() + g.width()) + 120;
  }
  const double anchoForm = std::max(1.0, ATwips(width())), altoForm = std::max(1.0, ATwips(height()));
  double alto = ancho * altoForm / anchoForm;
  // Where the panels leave too little room below the results panel (its
  // place under the data panel on a small screen), the field stands beside
  // it, level with its top; either way in the screen's proportions and
  // inside the window.
  if (arriba + alto > altoForm - 120 && arriba + 0.5 * alto > altoForm - 120) {
    arriba -= 120 + ATwips(FrmResultados() ? FrmResultados()->height() : 0);
    izquierda = derecha;
    ancho = std::min(ancho, anchoForm - 120 - izquierda);
    alto = ancho * altoForm / anchoForm;
  }
  if (arriba + alto > altoForm - 120) {
    alto = std::max(600.0, altoForm - 120 - arriba);
    ancho = alto * anchoForm / altoForm;
  }
  ColocaTwips(m.Campo, izquierda, arriba, std::max(600.0, ancho), alto);
  m.Tablero->setGeometry(0, 0, m.Campo->width(), m.Campo->height());
}

void FormLaberinto::DibujaMuestra(bool nuevo) {
  PintaMuestra(nuevo || (m_variante.programa == Programa::Maze && !m_conservaMuestra));
}

void FormLaberinto::PintaMuestra(bool nuevo) {
  if (!m_mesa || cargando() || !m_enMuestra || m_dibujandoCamino) return;
  MesaLaberinto& m = *m_mesa;
  AplicaColores();
  const ColoresTablero c = coloresTablero();
  ColocaCampoMuestra();
  m.Campo->show();
  m.Campo->Limpia(c.fondo);
  if (CajaEntrada* entra = Entra()) {
    // In the field's last pixels, in its colour and without a frame: it
    // takes the keys unseen.
    PintaColores(entra, c.fondo, c.fondo);
    entra->setStyleSheet(QStringLiteral("border: none;"));
    if (m_variante.programa == Programa::Maze) entra->move(m.Campo->geometry().bottomRight() - QPoint(entra->width() - 1, entra->height() - 1));
    else entra->move(width(), height());
  }
  m.Comandos->hide();
  m.Control->hide();
  m.Chispa->hide();
  m.Tio->hide();
  const bool maze = m_variante.programa == Programa::Maze;
  if (nuevo || m_tablero.columnas != 7 || m_tablero.filas != 5) {
    if (!GeneraTablero(7, 5, 1)) {
      m.Tablero->Borra(c.fondo);
      m.Tablero->Refresca();
      return;
    }
  }
  DibujaTablero(false);
  if (!maze) m_tablero.salidaCorrecta = 1;
}

void FormLaberinto::DibujaSolucion() {
  if (!m_mesa || m_dibujandoCamino || m_tablero.columnas < 1) return;
  m_dibujandoCamino = true;
  TableroPixel& t = *m_mesa->Tablero;
  const ColoresTablero c = coloresTablero();
  const bool maze = m_variante.programa == Programa::Maze;
  const int columnas = m_tablero.columnas;
  FlechaEntrada(t, m_dibujo, maze ? m_tablero.filaEntrada : 1, c.camino);
  const auto tramos = RecorridoSolucion(m_tablero, columnas);
  SolucionLaberinto banda(m_dibujo, m_tablero.filaEntrada, c.camino);
  const int64_t periodoNs = static_cast<int64_t>(RedondeaPar(SegundosPorCelda() * 1e9));
  // Each cell shows the part of the board it changed.
  QRect zona;
  DibujaAlPaso(
      static_cast<int>(tramos.size()), periodoNs,
      [&](int k) {
        zona = ZonaTramo(t, m_dibujo, tramos[k]);
        if (maze) banda.Tramo(t, tramos[k]);
        else TramoCamino(t, m_dibujo, m_tablero, m_formas, tramos[k], c.camino);
      },
      [&] { t.repaint(zona); });
  if (maze) {
    banda.Fin(t);
  } else if (m_tablero.salidaCorrecta >= 1 && m_tablero.salidaCorrecta < static_cast<int>(m_tablero.filaSalida.size())) {
    FlechaSalida(t, m_dibujo, columnas, m_tablero.filaSalida[m_tablero.salidaCorrecta], c.camino);
  }
  t.Refresca();
  m_dibujandoCamino = false;
}

void FormLaberinto::TerminaEjercicio() {
  if (!m_mesa || m_enMuestra) return;
  if (m_variante.programa == Programa::Path) OcultaDiapositivas();
  m_enMuestra = true;
  // The working time of a results set adds up over its runs, as its
  // counters do.
  m_contadores.minutos += (Ahora() - m_inicioCorrida) / 60;
  m_mesa->OcultaSalidas();
  MuestraResultados();
  DibujaMuestra(true);
}

void FormLaberinto::CmdTermina_Click() {
  if (!m_mesa || m_enMuestra) return;
  m_mesa->Campo->hide();
  TerminaEjercicio();
}

void FormLaberinto::LbTermina_Click() { CmdTermina_Click(); }

// The working time ends a run when a new board is asked for: the results
// without a preview, the field hidden until the next one is drawn.
void FormLaberinto::FinDeTiempo() {
  m_enMuestra = true;
  m_mesa->OcultaSalidas();
  m_mesa->Campo->hide();
  m_contadores.minutos += (Ahora() - m_inicioCorrida) / 60;
  MuestraResultados();
}

void FormLaberinto::CmdNuevo_Click() {
  if (!m_mesa || m_enMuestra) return;
  m_contadores.presentados += 1;
  m_mesa->Tio->hide();
  if (m_ajustes.minutos > 0 && (Ahora() - m_inicioCorrida) / 60 >= m_ajustes.minutos) {
    FinDeTiempo();
    return;
  }
  if (!GeneraTablero(m_ajustes.columnas, m_ajustes.filas, m_ajustes.salidas)) {
    TerminaEjercicio();
    return;
  }
  m_mesa->Campo->show();
  DibujaTablero(true);
  HabilitaCamino(false);
}

// The way on a run's board, once the answer is given or an exit reached.
void FormLaberinto::CmdCamino_Click() {
  if (!m_mesa || m_enMuestra || !m_mesa->Cmd[MesaLaberinto::Camino]->isEnabled()) return;
  m_mesa->Tio->hide();
  DibujaSolucion();
}

void FormLaberinto::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (tragada) *tragada = true;
  if (keyAscii == 27) TerminaEjercicio();
}

}  // namespace zev
