#pragma once

// The geoboard: the patient finds the area of a polygon stretched over a
// peg board. Built on the exercise shell in the puzzles' frame: its
// preferences file PrefeGeoboard, eight data fields, a colour panel of
// twenty slots in one table whose two modes only choose the palette
// offered, the sound, side and help toggles, the figure library GeoBoard/F<n>
// and its texts, which never fail.

#include "DibujoGeoboard.h"
#include "FicheroGeoboard.h"
#include "FigurasGeoboard.h"
#include "GomasGeoboard.h"
#include "JuegoGeoboard.h"
#include "PrefeGeoboard.h"

#include "FormEjercicio.h"

#include "Disposicion.h"

#include <QElapsedTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTimer;

namespace zev {

class EtiquetaClic;
class PaginaInforme;

class TableroPixel;

namespace geoboard {
class PanelColorGeoboard;
struct MesaGeoboard;
}

class FormGeoboard final : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Lado, Ayuda };
  // The TexCmd lines of the toolbar's report button and of the toggles.
  static constexpr int kTipInforme = 5;
  static constexpr int kTipEditor = 1;

  explicit FormGeoboard(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormGeoboard() override;

  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  // The slides of the help folder; none there is told by the folder's name.
  void CargaAyuda() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void CreaResultados() override;
  // The fields into the working settings; a changed figure number loads
  // its figure.
  void LeeDatos();

  // ---- the colour panel ----
  void FrmColor_Titulo();
  void AsignaColor(int slot);
  void AplicaColores();

  // ---- play (FormGeoboard_Juego.cpp) ----
  void DibujaMuestra() override;
  void CmdInicio_Click() override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void CalculaResultados() override;
  void BorraResultados() override;
  bool GrabaResultados() override;
  bool LeeResultados() override;
  geoboard::FicheroGeoboard ComponeCorrida() const;
  void AplicaFichero(const geoboard::FicheroGeoboard& f);
  // The settings as the controls hold them, and settings into them.
  geoboard::PrefeGeoboard TomaAjustes() const;
  void PonAjustes(const geoboard::PrefeGeoboard& p);
  void CmdFigMenos_Click();
  void CmdFigMas_Click();
  void RArea_KeyPress(int keyAscii);
  void CmdComprueba_Click();
  void CompruebaArea();
  void CmdCalcula_Click();
  void CmdNuevo_Click();
  void CalculaPick();
  void Sumatorio_Click();
  void CmdFin_Click();
  void CmdLado_Click();
  void Campo_MouseDown(double x, double y);
  void MuestraResueltos();
  void DibujaTablero();
  // ---- the report ----
  void CmdInforme_Click();
  void CmdPrintReport_Click();
  void PreparaInforme();
  PaginaInforme* Informe() const { return m_informe; }
  // ---- the figure editor (FormGeoboard_Editor.cpp) ----
  void CmdAjustes_Click() override;
  void Command2_Click();
  void Command1_Click();
  void CmdActualiza_Click();
  void CmdAnade_Click();
  void Command3_Click();
  void CmdLado2_Click();
  void ActualizaRotulos();
  bool editando() const { return m_editando; }
  // ---- the bands ----
  void CmdLazo_Click();
  void CmdElimina_Click();
  void ColF_Click(int indice);
  void Tablero_MouseDown(double x, double y);
  void Tablero_MouseMove(double x, double y);
  void Tablero_MouseUp(double x, double y);
  void DibujaListado();
  void Listado_MouseDown(double x, double y);
  const geoboard::GomasGeoboard& gomas() const { return m_gomas; }
  // The total of the listed band areas.
  double totalListado() const { return m_totalListado; }
  // The clock in seconds (monotonic by default), for tests.
  void FijaReloj(std::function<double()> reloj) { m_ahora = std::move(reloj); }
  bool tableroVivo() const { return m_vivo; }
  const geoboard::JuegoGeoboard& juego() const { return m_juego; }
  const geoboard::ResultadosGeoboard& resultados() const { return m_resultados; }
  TableroPixel* Campo() const { return m_campo; }
  TableroPixel* Tablero() const { return m_tablero; }
  const geoboard::MesaGeoboard& mesa() const { return *m_mesa; }
  int64_t paso() const { return m_paso; }
  const geoboard::Poligono& modelo() const { return m_modelo; }
  bool previaRellena() const { return m_previaRellena; }

  // ---- read access, for tests ----
  const geoboard::PrefeGeoboard& prefe() const;
  // The working settings as the fields give them (id, colours and limits
  // as held).
  const geoboard::PrefeGeoboard& ajustes() const { return m_ajustes; }
  int lado() const;
  int sonido() const;
  int ayuda() const;
  int numeroFiguras() const { return m_figuras; }
  const std::optional<geoboard::Figura>& figura() const { return m_figura; }
  const geoboard::ColoresGeoplano& coloresGeoplano() const { return m_colores; }
  geoboard::PanelColorGeoboard* FrmColor() const { return m_frmColor; }
  EtiquetaClic* CmdInforme() const { return m_cmdInforme; }

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  friend class Prefe;
  void CreaBotones();
  void CreaPanelColor();
  void FijaTextosGeoboard();
  void CargaFigura();
  void PasaAFigura(int n);
  QString Texto(int linea) const;
  void CreaJuego();
  void FijaTextosJuego();
  void ColocaComandos();
  void MuestraFigura();
  void FinDeJuego(bool ocultaCampo);
  RectTw LugarVistaPrevia() const;
  void Suena(const QString& onda) const;
  double Ahora() const;
  geoboard::Trazo TrazoActual() const;
  QStringList CaptionsResumen() const;
  int DibujaConSonda(std::optional<QPointF> sonda);
  void PunteroTablero(bool mano);
  void AvisaLleno();
  void PreparaTablero();
  bool GuardaFigura(int numero);
  void CreaEditor();

  geoboard::PrefeGeoboard m_ajustes;
  geoboard::ColoresGeoplano m_colores{};
  int m_modo = 0;
  int m_figuras = 0;
  int m_figuraCargada = 0;
  bool m_figurasListas = false;
  std::optional<geoboard::Figura> m_figura;
  geoboard::PanelColorGeoboard* m_frmColor = nullptr;
  TableroPixel* m_campo = nullptr;
  TableroPixel* m_tablero = nullptr;
  std::unique_ptr<geoboard::MesaGeoboard> m_mesa;
  QTimer* m_mensajero = nullptr;
  geoboard::JuegoGeoboard m_juego;
  geoboard::ResultadosGeoboard m_resultados;
  geoboard::Poligono m_modelo;
  geoboard::GomasGeoboard m_gomas;
  double m_totalListado = 0;
  int64_t m_paso = 0;
  bool m_vivo = false;
  bool m_editando = false;
  bool m_derecha = true;
  bool m_previaRellena = false;
  QPoint m_esquina;
  QElapsedTimer m_monotono;
  std::function<double()> m_ahora;
  QLabel* m_marcoInforme = nullptr;
  EtiquetaClic* m_cmdInforme = nullptr;
  PaginaInforme* m_informe = nullptr;
};

}  // namespace zev
