#pragma once

// The fusional vergence test: through red/green glasses the patient fuses
// a red and a green target that separate horizontally or vertically, at a
// set speed or in steps of the keyboard, and the operator marks the moments
// the patient reports blur, break (the target doubles) and recovery (it
// fuses again). The marks are read in prism dioptres from where the
// targets stand at that moment, true to the screen width of Comunes and
// the working distance, and averaged per condition (two orientations by
// two bases).

#include "FicherosVergencias.h"
#include "GraficoProgreso.h"
#include "GeometriaVergencias.h"
#include "MarcasVergencias.h"
#include "PrefeVergencias.h"

#include "FormEjercicio.h"
#include "PruebasAnaglifo.h"

#include <QPointF>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>

class QLabel;

namespace zev {

class Aviso;
class Parpadeo;

namespace vergencias {
class PanelResultadosVergencias;
}

class FormVergencias final : public FormEjercicio {
  Q_OBJECT
 public:
  // The option toggles of the side column, top down.
  enum Opcion { Automatico, Blanco, SonidoOpcion, Leyendas, Vertical, Filtro, Flash };
  // The switch rows of the data panel, top down.
  enum FilaSwitch { FilaBorroso, FilaBase, FilaOrientacion };

  explicit FormVergencias(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormVergencias() override;

  // After a toggle changed: the orientation and the preview follow.
  void ActualizaBotones() override;
  void FilaOpcion_Click(int fila);

  // The run (FormVergencias_Campo.cpp).
  void CmdInicio_Click() override;
  void CmdAjustes_Click() override;
  void CmdBorra_Click() override;
  void MuestraAviso();
  void DibujaMuestra() override;
  void DibujaFiguras();
  void Entra_KeyDown(int keyCode) override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void Campo_MouseMove(int botones, double xTwips);
  void Mueve_Timer();
  void Pasa_Timer();
  void Cambia_Timer();
  // A keyboard step of sign k (+1 or -1) from where the targets stand.
  void IniciaPaso(int k);

  // Marks, means and the session (FormVergencias_Marcas.cpp).
  void TerminaPrueba();
  void AcumulaMedida();
  void CalculaPromedios();
  void BorraOrientacion();
  void GrabaStandard();

  // Results files (FormVergencias_Ficheros.cpp).
  bool GrabaResultados() override;
  bool LeeResultados() override;
  void CalculaResultados() override;
  vergencias::ResultadoVergencias ComponeCorrida() const;
  void RecomponeFichero(vergencias::ResultadoVergencias& r) const;
  QStringList ResumenDe(const vergencias::ResultadoVergencias& r) const;
  vergencias::PalabrasBase PalabrasCondicion(int c, int filtro) const;

  // The progress chart (FormVergencias_Progreso.cpp).
  void CmdProgreso_Click() override;
  void LeeProgreso(int n) override;
  void OptCondicion_Click(int c);
  int condicionProgreso() const { return m_condicionProgreso; }
  const std::vector<SesionProgreso>& sesionesProgreso() const { return m_sesionesProgreso; }

  // For tests and the panels.
  int opcion(Opcion o) const;
  // The blur point is measured (MideBorroso).
  bool mideBorroso() const;
  void FijaMideBorroso(bool mide);
  bool corriendo() const { return m_corriendo; }
  bool automatico() const { return m_automatico; }
  int orientacion() const { return m_orientacion; }
  int baseMedida() const { return m_base; }
  void FijaOrientacion(int o) { m_orientacion = o == 1 ? 1 : 0; }
  void FijaBaseMedida(int b) { m_base = b == 1 ? 1 : 0; }
  int condicion() const { return m_condicion; }
  int estadoClic() const { return m_auto.estado; }
  int anotaciones() const { return m_manual.anotaciones; }
  const std::optional<double>& dioptriasTwip() const { return m_dioptriasTwip; }
  double medioTamano() const { return m_s; }
  double velocidadTwips() const { return m_mov.velocidad(); }
  double medioPaso() const { return m_medioPaso; }
  int32_t Separacion() const { return m_mov.Separacion(); }
  double sentido() const { return m_mov.sentido(); }
  double sentidoBase() const { return m_sentidoBase; }
  bool cambioPendiente() const { return m_mov.cambioPendiente(); }
  bool mueveActivo() const { return m_mueve.isActive(); }
  bool pasaActivo() const { return m_pasa.isActive(); }
  QPointF centro() const { return m_centro; }
  const FilaColores& coloresAditivos() const { return m_color1; }
  const vergencias::MedidasVergencia& medidas() const { return m_medidas; }
  const std::array<double, 4>& valoresSesion() const { return m_valoresSesion; }
  const vergencias::PalabrasBase& palabrasBase() const { return m_palabras; }
  bool hayHorizontales() const { return m_hayH; }
  bool hayVerticales() const { return m_hayV; }
  // The legend the last keyboard step printed on the field.
  const QString& leyendaPaso() const { return m_leyendaPaso; }
  QLabel* LbL(int k) const { return m_lbl[k]; }
  Aviso* aviso() const { return m_aviso; }
  Parpadeo& parpadeo() { return *m_parpadeo; }
  vergencias::PanelResultadosVergencias* panelResultados() const { return m_panel; }
  // The base word of an orientation and base as CmdBase shows it.
  QString PalabraBase(int orientacion, int base) const;

 private:
  class Prefe;

  // FormVergencias.cpp
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void BorraResultados() override;
  void CreaResultados() override;
  void MuestraOjo() override;
  void CreaControles();
  void FijaTextosVergencias();
  void LeeColor0();
  void AplicaFichero(const vergencias::FicheroVergencias& f);
  vergencias::FicheroVergencias RecogeFichero(const vergencias::FicheroVergencias& base) const;

  // FormVergencias_Campo.cpp
  void IniciaPrueba();
  bool PreparaMovimiento();
  void ArrancaMueve();
  void ParaMueve();
  void PintaCampo();
  void Pita(const vergencias::Pitido& p);
  void DevuelveFoco();
  void ColocaLeyendas(double W, double H);
  vergencias::Lectura LeeCampo() const;
  void Ejecuta(const vergencias::Accion& a);
  void TeclaFlash(int codigo);
  double ValorDato(int k) const;

  vergencias::FormatoVergencias* m_formato = nullptr;
  void AjustaProgreso();
  std::vector<SesionProgreso> m_sesionesProgreso;
  int m_condicionProgreso = 0;
  RangoProgreso m_rangoProgreso;

  // Settings.
  vergencias::FicheroVergencias m_fichero;
  FilaColores m_color0{};
  FilaColores m_color1{};
  bool m_faltaColor0 = false;
  Prefe* m_prefe = nullptr;
  int m_orientacion = 0;
  int m_base = 0;

  // The targets and their motion.
  std::optional<double> m_dioptriasTwip;
  double m_s = 0;
  double m_medioPaso = 0;
  double m_sentidoBase = 1;
  QPointF m_centro;
  vergencias::Movimiento m_mov;
  bool m_automatico = true;
  bool m_verdeOn = true;
  bool m_rojoOn = true;
  bool m_ocupado = false;
  bool m_recentra = true;
  bool m_marcaRaton = false;
  double m_pulsacionX = 0;
  int m_pasoK = 1;
  QString m_leyendaPaso;
  QTimer m_mueve;
  QTimer m_pasa;
  QTimer m_cambia;

  // The marks.
  vergencias::EstadoAutomatico m_auto;
  vergencias::EstadoManual m_manual;
  int m_condicion = 0;
  vergencias::MedidasVergencia m_medidas{};
  bool m_hayH = false;
  bool m_hayV = false;
  bool m_flashRojo = false;
  bool m_flashVerde = false;
  std::array<double, 4> m_valoresSesion{};
  vergencias::PalabrasBase m_palabras;

  Parpadeo* m_parpadeo = nullptr;
  Aviso* m_aviso = nullptr;
  std::array<QLabel*, 3> m_lbl{};
  vergencias::PanelResultadosVergencias* m_panel = nullptr;
  // The instruction lines of keyboard mode (0..5) and automatic mode (6..11).
  std::array<QString, 12> m_instrucciones;
};

}  // namespace zev
