#pragma once

// The parquetry: the patient copies a model of squares, rhombi and
// triangles, possibly turned or mirrored, in a work field beside it. Built
// on the exercise shell in the puzzles' frame: its preferences file
// PrefeParquetry, six data fields and two caption rows (the group step, the
// board-game toggle), seven colours with the shades that tell the pieces
// apart, the sound, silhouette and board-game toggles, the rotation panel,
// the small plan of the play screen, the preview, and the play screen with
// its layout commands.

#include "DisposicionParquetry.h"
#include "PrefeParquetry.h"
#include "TextosParquetry.h"
#include "TonosPiezas.h"

#include "FormEjercicio.h"

#include <QElapsedTimer>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace zev {

class EtiquetaClic;
class LienzoEjercicio;
class PanelGiro;

namespace parquetry {
class PanelColorParquetry;
}

class FormParquetry final : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Silueta, Mesa };
  // The option rows of the data panel.
  enum FilaOpcion { FilaGrupo, FilaJuego };
  // The TexCmd line of the report button, the program's own.
  static constexpr int kTipInforme = 5;
  // The commands of the play screen's strip.
  enum Comando {
    CmdSolucion, CmdNuevo, CmdAnterior, CmdCambiaGiro, CmdColor, CmdG, CmdM, CmdTermina, CmdLado,
    CmdHorizontal, CmdVertical, CmdHecho, CmdQuita, CmdSi, CmdNo, CmdCuadrado, CmdRombo, CmdTriangulo,
    kComandos
  };

  explicit FormParquetry(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormParquetry() override;

  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void CreaResultados() override;
  void DibujaMuestra() override;
  void CmdInicio_Click() override;
  void CmdAjustes_Click() override;
  void Entra_KeyDown(int keyCode) override;
  void ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  // The working settings from the data fields; the figure field bounded by
  // its group's count.
  void LeeDatos();
  // The colours into their swatches, and the shades made again.
  void AplicaColores();
  void TomaColores();
  // Swatch 0..6 takes the colour picked in the normal palette.
  void AsignaColor(int muestra);
  void FrmColor_MouseDown(double yTwips);
  void LblJ_Click(int i);
  // The data panel's group row: the next group, its first figure.
  void FilaGrupo_Click();
  void FilaJuego_Click();

  // The plan of the play screen and its clicks.
  void DibujaEsquema();
  void Panta_MouseDown(int boton, double xTwips, double yTwips);
  void LbMod_Click();
  // The play screen under the layout flags, and its layout commands.
  void DisponeJuego();
  void CmdLado_Click();
  void CmdVertical_Click();
  void CmdHorizontal_Click();
  void Muestra_Click();
  // The board put away and the preview drawn again (Esc, "Menu").
  void TerminaJuego();

  // ---- read access, for tests ----
  const parquetry::PrefeParquetry& prefe() const;
  struct Ajustes {
    double tiempoTrabajo = 0;
    double tiempoPresentacion = 0;
    double tamanoPiezas = 0;
    int numeroColores = 0;
    int grupo = 0;
    int figura = 0;
    bool operator==(const Ajustes&) const = default;
  };
  const Ajustes& ajustes() const { return m_ajustes; }
  const parquetry::Distribucion& distribucion() const { return m_distribucion; }
  const parquetry::ColoresParquetry& coloresPiezas() const { return m_colores; }
  const parquetry::TablaTonos& tonosPiezas() const { return m_tonos; }
  const parquetry::GruposParquetry& grupos() const { return m_grupos; }
  const std::vector<int>& figurasPorGrupo() const { return m_figuras; }
  int sonido() const;
  int modoSilueta() const;
  int juegoMesa() const;
  int opcionGiro() const;
  PanelGiro* FrmGiro() const { return m_giro; }
  parquetry::PanelColorParquetry* FrmColor() const { return m_frmColor; }
  LienzoEjercicio* Panta() const { return m_panta; }
  EtiquetaClic* LbMod() const { return m_lbMod; }
  LienzoEjercicio* Muestra() const { return m_muestra; }
  QWidget* Tablero() const { return m_tablero; }
  QWidget* Comandos() const { return m_comandos; }
  LienzoEjercicio* Dibujo() const { return m_dibujo; }
  LienzoEjercicio* CampoJuego() const { return m_campoJuego; }
  QPushButton* Boton(Comando c) const { return m_cmd[c]; }
  EtiquetaClic* CmdInforme() const { return m_cmdInforme; }
  // The middle of the work field, in twips of the field.
  QPointF centroCampo() const { return m_centro; }
  // The clocks of the play and of the figure, set only as a play starts.
  const QElapsedTimer& relojJuego() const { return m_relojJuego; }
  const QElapsedTimer& relojFigura() const { return m_relojFigura; }

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  friend class Prefe;
  void CreaPaneles();
  void CreaTablero();
  void CreaBotonInforme();
  void FijaTextosParquetry();
  void FijaCaptionsDatos();
  void ColocaPantaYMuestra();
  QString Texto(int linea) const;
  QColor ColorRGB(int rgb) const;

  Ajustes m_ajustes;
  parquetry::Distribucion m_distribucion;
  parquetry::ColoresParquetry m_colores;
  parquetry::TablaTonos m_tonos{};
  parquetry::GruposParquetry m_grupos;
  std::vector<int> m_figuras;
  parquetry::TextosOpciones m_textosOpciones;

  PanelGiro* m_giro = nullptr;
  parquetry::PanelColorParquetry* m_frmColor = nullptr;
  LienzoEjercicio* m_panta = nullptr;
  EtiquetaClic* m_lbMod = nullptr;
  LienzoEjercicio* m_muestra = nullptr;
  QWidget* m_tablero = nullptr;
  QWidget* m_comandos = nullptr;
  LienzoEjercicio* m_dibujo = nullptr;
  LienzoEjercicio* m_campoJuego = nullptr;
  QWidget* m_soporte = nullptr;
  QLabel* m_cartel = nullptr;
  QLabel* m_correcto = nullptr;
  std::array<QPushButton*, kComandos> m_cmd{};
  QLabel* m_marcoInforme = nullptr;
  EtiquetaClic* m_cmdInforme = nullptr;
  QPointF m_centro;
  QElapsedTimer m_relojJuego;
  QElapsedTimer m_relojFigura;
};

}  // namespace zev
