#pragma once

// The form both the maze and the path are built on, in the puzzles'
// frame: its settings file (PrefeMaze or PrefePath), the data panel whose
// rows and columns are always odd and whose exits are capped by the grid,
// three colour modes of six roles (the last two kept beside the shell's
// table), the sound toggle and, in the maze, the entry-position toggle,
// and the texts composed from the tables (right-aligned summary captions,
// the counters' stems, the entry positions). Each program hands its table
// of what differs.

#include "DibujoLaberinto.h"
#include "FicheroLaberinto.h"
#include "GeneradorLaberinto.h"
#include "JuegoLaberinto.h"
#include "PrefeLaberinto.h"
#include "VarianteLaberinto.h"

#include "FormEjercicio.h"

#include <QPointF>

#include <array>
#include <memory>

namespace zev {

class LienzoEjercicio;
class TableroPixel;
namespace laberinto {
struct MesaLaberinto;
}

class FormLaberinto : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Entrada };

  FormLaberinto(laberinto::VarianteLaberinto variante, Entorno entorno, QWidget* padre);
  ~FormLaberinto() override;

  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void CreaResultados() override;
  // The erase: the counters zeroed with the panel.
  void BorraResultados() override;
  // The results panel filled from the counters.
  void MuestraResultados();
  // The run as the program's results file, in its own layout.
  bool GrabaResultados() override;
  bool LeeResultados() override;
  QByteArray BytesResultados() const;
  // The run on show as a results file.
  laberinto::DatosFicheroLaberinto DatosCorrida() const;
  // The data fields into the working settings: rows and columns made odd,
  // the exits capped, the three written back.
  void LeeDatos();

  // ---- the preview and the run ----
  // Starts a run: the field over the whole window, a board of the
  // settings' size with its exit boxes, the counters and the board buttons.
  void CmdInicio_Click() override;
  // The preview: a 7 x 5 board of one exit under the results panel, new
  // at every call in the maze; the path keeps the board it holds unless
  // `nuevo`. While the toggles, the theme or the layout are brought up to
  // date the board on show is kept.
  void DibujaMuestra() override { DibujaMuestra(false); }
  void DibujaMuestra(bool nuevo);
  // Esc ends the run; every typed character is dropped.
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  // The run's end: its time, then the preview again.
  void TerminaEjercicio();
  void CmdTermina_Click();
  void LbTermina_Click();
  // A new board, or the run's end once its working time is over.
  void CmdNuevo_Click();
  void CmdCamino_Click();
  // In the preview the right button draws a new preview, any other the
  // preview's way; in a run the hot corner ends it.
  void Tablero_MouseDown(int boton, double x, double y);
  // The way from the entry to the right exit, one cell per
  // 8 / (rows x columns of the settings) s on the blocking wait, the board
  // shown after each cell.
  void DibujaSolucion();

  using Contadores = laberinto::ContadoresLaberinto;

  // ---- the answer and the tracing ----
  // A click on the number of exit box `indice` (1..4).
  void LblS_Click(int indice);
  // The arrow keys trace one cell from the marker; the rest are the
  // shell's function keys.
  void Entra_KeyDown(int keyCode) override;
  // One tracing step towards the cell under the board point (x, y), in
  // board twips.
  void AvanzaMarcador(double x, double y);

  // ---- read access, for tests ----
  const laberinto::VarianteLaberinto& variante() const { return m_variante; }
  const laberinto::PrefeLaberinto& prefe() const;
  // The working settings as the data panel last gave them.
  struct Ajustes {
    double distancia = 0;
    double minutos = 0;
    double tamano = 0;
    double anchoCamino = 0;
    int filas = 0;
    int columnas = 0;
    int salidas = 0;
    bool operator==(const Ajustes&) const = default;
  };
  const Ajustes& ajustes() const { return m_ajustes; }
  int sonido() const;
  // The maze's entry position: 0 random, 1 upper, 2 centre, 3 lower.
  int entrada() const;
  // The colour of role r (0..5) in mode `modo`.
  QColor ColorRol(int modo, int r) const;
  // The counters' stems: rights, then wrongs.
  const QString& prefijoAciertos() const { return m_prefijoAciertos; }
  const QString& prefijoFallos() const { return m_prefijoFallos; }
  // The play state, for tests.
  bool enMuestra() const { return m_enMuestra; }
  const laberinto::Tablero& tablero() const { return m_tablero; }
  const laberinto::DibujoTablero& dibujo() const { return m_dibujo; }
  const laberinto::JuegoLaberinto& juego() const { return m_juego; }
  // The waves played, newest last (with sound on).
  const QStringList& ondasSonadas() const { return m_ondas; }
  // The cell under a board point, and a cell's centre, in board twips.
  QPoint CeldaEn(double x, double y) const;
  QPointF CentroCelda(int x, int y) const;
  const Contadores& contadores() const { return m_contadores; }
  const laberinto::MesaLaberinto& mesa() const { return *m_mesa; }
  TableroPixel* Tablero() const;
  LienzoEjercicio* CampoJuego() const;
  // The hot corner of the run, in board twips.
  QPointF esquina() const { return m_esquina; }
  // The colours of the mode in force, by role.
  laberinto::ColoresTablero coloresTablero() const;
  // The seconds a cell of the way takes: 8 / (rows x columns).
  double SegundosPorCelda() const;

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  friend class Prefe;
  void FijaTextosLaberinto();
  void FijaTipEntrada();
  void CreaJuego();
  void FijaTextosJuego();
  bool GeneraTablero(int columnas, int filas, int salidas);
  void DibujaTablero(bool conSalidas);
  void ColocaCampoMuestra();
  // The preview drawn again, on a new board or on the one it holds.
  void PintaMuestra(bool nuevo);
  void TextosContadores();
  void FinDeTiempo();
  void Suena(const char* onda);
  laberinto::Instante Momento() const;
  // What a tracing step did, on the board and in the counters' panel.
  void MuestraPaso(const laberinto::PasoTrazado& p);
  void MuestraPasoMaze(const laberinto::PasoTrazado& p);
  void MuestraPasoPath(const laberinto::PasoTrazado& p);
  void MuestraSalidaAlcanzada(const laberinto::PasoTrazado& p);
  void Destello(const QPointF& q);
  void HabilitaCamino(bool habilitado);
  double Ahora() const;

  laberinto::VarianteLaberinto m_variante;
  Ajustes m_ajustes;
  // Per colour mode the R, G, B of roles 5 and 6, beside the shell's table.
  std::array<std::array<int, 6>, 3> m_propios{};
  QString m_prefijoAciertos;
  QString m_prefijoFallos;

  std::unique_ptr<laberinto::MesaLaberinto> m_mesa;
  laberinto::TablaFormas m_formas{};
  laberinto::Tablero m_tablero;
  laberinto::DibujoTablero m_dibujo;
  laberinto::JuegoLaberinto m_juego;
  // The maze's marker point: the top-left corner of the marker square.
  QPointF m_puntoMarcador;
  // The path's last click made while tracing was off.
  QPointF m_inicioClic;
  QStringList m_ondas;
  Contadores m_contadores;
  bool m_enMuestra = true;
  bool m_dibujandoCamino = false;
  bool m_conservaMuestra = false;
  double m_inicioCorrida = 0;
  QPointF m_esquina;
};

}  // namespace zev
