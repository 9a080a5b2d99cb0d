#pragma once

// The visual memory exercise: items shown on a grid of cells for a while,
// then covered, and found again by their order (Escala), their place
// (Posición) or their pairs (Parejas). The form on the exercise shell: its
// description, its preferences file and the option toggles of test,
// content and level.

#include "CuadriculaMemoria.h"
#include "FicheroMemoria.h"
#include "PrefeMemoria.h"
#include "RespuestaMemoria.h"
#include "ResultadosMemoria.h"

#include "FasesCorrida.h"
#include "FormEjercicio.h"

#include <QColor>

#include <array>
#include <vector>

class QListWidget;
class QPainter;

namespace zev {

class EtiquetaClic;
class PanelPregunta;
namespace memoria {
class PanelResultadosMemoria;
class VistaContenido;
}

// The option toggles of the side column, in this order.
// The option toggles of the side column, in this order; the last shows the
// sample number.
enum OpcionMemoria { kOpcionTipo, kOpcionContenido, kOpcionNivel, kOpcionFigura };

class FormMemoria final : public FormEjercicio {
  Q_OBJECT
 public:
  explicit FormMemoria(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormMemoria() override;

  // ---- start-up, preferences, texts (FormMemoria.cpp) ----
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void CreaResultados() override;
  void ActualizaBotones() override;
  // The toggles of the side column: the next test, content, level.
  void CmdTipo_Click();
  void CmdContenido_Click();
  void CmdNivel_Click();

  // ---- the content list (FormMemoria_Contenido.cpp) ----
  void LabelDContenido_Click();
  void ListaTipos_Click(int indice);
  void OcultaPaneles() override;
  QListWidget* ListaTipos() const { return m_listaTipos; }

  // ---- the preview of a content's items (FormMemoria_Vista.cpp) ----
  void DibujaContenido();
  void CambiaFiguras();
  memoria::VistaContenido* Figura() const { return m_figura; }
  bool segundoJuego() const { return m_segundoJuego; }

  // ---- the run (FormMemoria_Corrida.cpp) ----
  // Answering a screen, waiting for the click or key that goes on (pause
  // on), or the 20 ms before the next screen.
  enum class Fase { Parado, Responde, Continua, Avanza };
  void CmdInicio_Click() override;
  void CmdOKBorra_Click();
  void CmdSumaB_Click();
  void CmdCancelB_Click();
  void PreparaCuadricula();
  void CreaPantalla(bool nueva);
  void AvanzaPantalla();
  void RelojEspera_Timer();
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void BuscaMemo_Click();
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void CalculaResultados() override;
  void BorraResultados() override;

  // ---- results files (FormMemoria_Ficheros.cpp) ----
  bool LeeResultados() override;

  // ---- the field (FormMemoria_Campo.cpp) ----
  void DibujaMuestra() override;
  void LblFig_Click();

  // ---- read access, for tests ----
  Fase fase() const { return m_fases.fase(); }
  bool corriendo() const { return m_corriendo; }
  const memoria::Cuadricula& cuadricula() const { return m_cuadricula; }
  const memoria::ItemsPantalla& itemsPantalla() const { return m_items; }
  const memoria::RespuestaMemoria& juez() const { return m_juez; }
  const memoria::TablaMemoria& tablaResultados() const { return m_tabla; }
  const memoria::ColoresRespuesta& coloresRespuesta() const { return m_colores; }
  int pantallaActual() const { return m_numero; }
  int muestra() const { return m_muestra; }
  PanelPregunta* FrmBorra() const { return m_frmBorra; }
  memoria::PanelResultadosMemoria* panelResultados() const { return m_panel; }
  EtiquetaClic* BotonSumaB() const { return m_cmdSumaB; }
  EtiquetaClic* BuscaMemo() const { return m_buscaMemo; }
  QColor ColorFondo() const;
  QColor ColorTexto() const;
  QColor ColorCaja() const;
  const memoria::PrefeMemoria& prefeMemoria() const;
  int contenido() const { return m_contenido; }
  int prueba() const { return m_prueba; }
  int nivel() const { return m_nivel; }
  // The names of a content, a test, the headings of the test and content rows.
  QString NombreContenido(int c) const;
  QString NombrePrueba(int t) const;

 private:
  class Prefe;
  void AplicaPrefe(const memoria::PrefeMemoria& p);
  memoria::PrefeMemoria Recoge() const;
  void SincronizaConmutadores();
  QStringList ComponeResumen(memoria::TablaMemoria& tabla, int contenido, int nivel,
                             std::array<memoria::FilaMemoria, 3>& filas) const;
  memoria::ResultadoMemoria ComponeCorrida();
  void AplicaFichero(const memoria::ResultadoMemoria& r);
  void AjustaContenidoAPrueba(int opcion);
  void CreaListaTipos();
  void CreaFigura();
  // The preview at the right of the screen, drawn for the content in force.
  void MuestraContenido();
  // Before the content falls back to numbers: whether the preview showed.
  void RecuerdaFigura();
  // The names of the items of a content (zodiac signs, faces, flags).
  QStringList NombresItems(int contenido) const;
  void MuestraListaTipos();

  // What a slot of the screen shows.
  struct VistaRanura {
    bool cubierta = true;  // its cover (shape, or for flags the cover label) over it
    bool item = false;     // its item shown
    QColor relleno;        // the colour of its shape
    int marca = 0;         // the number of a pick over it, 0 none
  };
  struct VistaObjetivo {
    bool visible = false;
    QColor color;
  };
  void CreaControlesCorrida();
  void EmpiezaCorrida();
  void TerminaCorrida(bool sinGrabar);
  void AplicaPasos(const memoria::Veredicto& v);
  void Juzga(int slot);
  void FinPantalla();
  QColor ColorTono(memoria::Tono t) const;
  memoria::EntradaMemoria& Entrada();
  int ItemsDePrueba() const;
  // The field painted from the views of its slots, targets and counters.
  void PintaPantalla();
  void PintaRanura(QPainter& p, int slot) const;
  void PintaItem(QPainter& p, int contenido, int item, int slot, const QRectF& donde, const QColor& fondo) const;
  void Presenta();
  double Segundos() const;

  Prefe* m_formatoPrefe = nullptr;
  memoria::FormatoMemoria* m_formato = nullptr;
  FasesCorrida<Fase> m_fases{this, Fase::Parado, [this](Fase f) {
                               if (f == Fase::Avanza) RelojEspera_Timer();
                             }};
  memoria::Cuadricula m_cuadricula;
  memoria::ItemsPantalla m_items;
  memoria::RespuestaMemoria m_juez;
  memoria::TablaMemoria m_tabla{};
  memoria::ColoresRespuesta m_colores;
  std::vector<VistaRanura> m_vistas;
  std::array<VistaObjetivo, 3> m_objetivos{};
  int m_contenidoCorrida = 0;
  int m_pruebaCorrida = 0;
  int m_nivelCorrida = 0;
  int m_N = 0;
  int m_P = 0;
  int m_numero = 0;
  bool m_pausa = false;
  bool m_presentando = false;
  double m_inicioRespuesta = 0;
  int m_muestra = 1;
  PanelPregunta* m_frmBorra = nullptr;
  QListWidget* m_listaTipos = nullptr;
  memoria::VistaContenido* m_figura = nullptr;
  // The preview's visibility, kept while the content is numbers or letters.
  bool m_figuraRecordada = false;
  bool m_segundoJuego = false;
  memoria::PanelResultadosMemoria* m_panel = nullptr;
  EtiquetaClic* m_cmdSumaB = nullptr;
  EtiquetaClic* m_buscaMemo = nullptr;
  int m_contenido = memoria::kBanderas;
  int m_prueba = memoria::kParejasPrueba;
  int m_nivel = 0;
  // Grupos<N>, from which the zodiac, flag and face names come.
};

}  // namespace zev
