#pragma once

// The peripheral vision exercise: a character in a frame at the centre of
// a full-screen field and, at the same moment, a target icon somewhere in
// the periphery, both flashed for the presentation time; the patient
// clicks where the icon was (points by the distance, inside the ring) and
// then types the character. Built on the exercise shell: its preferences
// file PrefeVisPeri, the icons and photo sets of the Fotos folder loaded
// behind a splash, the trials on the run stepper with the flash on the
// exposure layer.

#include "EnsayoVisPeri.h"
#include "FotosVisPeri.h"
#include "PrefeVisPeri.h"
#include "ResultadosVisPeri.h"

#include "FasesCorrida.h"
#include "FormEjercicio.h"

#include <QFont>
#include <QTimer>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace zev {

class EtiquetaClic;
class FiguraVisPeri;
class LienzoEjercicio;

class FormVisPeri final : public FormEjercicio {
  Q_OBJECT
 public:
  // The option toggles, top down.
  enum Opcion { Pausa, Sonido, Leyendas, Letras, Puntero, Fotos, Icono };
  enum class Fase { Parada, Inicio };
  // The colour roles of a mode.
  enum Rol { RolFondo, RolAro, RolMarco, RolLetra };
  static constexpr int kSegmentos = 33;

  explicit FormVisPeri(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormVisPeri() override;

  // ---- start-up and settings (FormVisPeri.cpp) ----
  void RelojInicio_Timer() override;
  void LeePreferencias() override;
  bool CargaIdioma() override;
  void CreaResultados() override;
  void ActualizaBotones() override;
  void AplicaTema() override;
  void OcultaPaneles() override;
  void Form_Click() override;
  void CalculaResultados() override;
  void BorraResultados() override;

  // ---- results files (FormVisPeri_Ficheros.cpp) ----
  bool LeeResultados() override;
  visperi::ResultadoVisPeri ComponeCorrida() const;

  // ---- pictures, splash and the preview (FormVisPeri_Fotos.cpp) ----
  void MuestraPortada();
  bool CargaFotos();
  void AvanzaFoto();
  void CmdIcono_Click();
  void CmdLetras_Click();
  void CmdFotos_Click();
  void ListFondo_Click(int fila);
  void DespliegaFondos();
  void RelojLista_Timer();
  void SFotico_Click();
  // The data panel's photo-background row: its caption steps to the next
  // set and brings up the list; its band only steps the set.
  void FilaFondo_Click();
  void BandaFondo_MouseDown();
  void DibujaMuestra() override;

  // ---- the trials (FormVisPeri_Corrida.cpp) ----
  void CmdInicio_Click() override;
  void PreparaCampo();
  void IniciaSerie();
  void NuevaPresentacion();
  void Esperando_Timer();
  void ColocaMarcas();
  void RetiraMarcas();
  void Campo_MouseDown(int boton, double xTw, double yTw);
  void PideLetra();
  void Sale_KeyPress(int codigo);
  void Entra_KeyDown(int keyCode) override;
  bool CompruebaTiempo();

  // ---- read access, for tests ----
  const visperi::OpcionesVisPeri& opciones() const { return m_opciones; }
  const visperi::Cuentas& cuentas() const { return m_cuentas; }
  const visperi::FotosVisPeri& fotos() const { return m_fotos; }
  FasesCorrida<Fase>& fases() { return m_fases; }
  bool enCurso() const { return m_enCurso; }
  bool presentando() const { return m_presentando; }
  bool esperaClic() const { return m_esperaClic; }
  bool esperaSigue() const { return m_esperaSigue; }
  visperi::PuntoTw objetivo() const { return m_objetivo; }
  int codigoCaracter() const { return m_codigo; }
  int radioTw() const { return m_radio; }
  int ladoIconoTw() const { return m_ladoIcono; }
  int fotoActual() const { return m_fotoActual; }
  int puntosClic() const { return m_puntosClic; }
  const MedidaExposicion& ultimaExposicion() const { return m_exposicion; }
  LienzoEjercicio* CampoPeri() const { return m_campoPeri; }
  QLineEdit* Sale() const { return m_sale; }
  FiguraVisPeri* Saca() const { return m_saca; }
  FiguraVisPeri* ShA() const { return m_shA; }
  FiguraVisPeri* ShCen() const { return m_shCen; }
  QLabel* Listo() const { return m_listo; }
  QLabel* Correcto() const { return m_correcto; }
  QLabel* Incorrecto() const { return m_incorrecto; }
  QLabel* Continua() const { return m_continua; }
  QLabel* LbP1() const { return m_lbP1; }
  QWidget* Portada() const { return m_portada; }
  QWidget* Segmento(int i) const { return m_segmentos.at(i); }
  QListWidget* ListFondo() const { return m_listFondo; }
  EtiquetaClic* SFotico() const { return m_sFotico; }
  QLabel* Sale2() const { return m_sale2; }
  FiguraVisPeri* ShC2() const { return m_shC2; }
  FiguraVisPeri* ShC0() const { return m_shC0; }
  FiguraVisPeri* Saca2() const { return m_saca2; }
  bool vistaFoto() const { return m_vistaFoto; }

 private:
  class Prefe;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void CreaCampo();
  void CreaPortada();
  void ColocaLetrerosPortada();
  void CreaMuestra();
  void ColocaMuestra();
  void ColocaSFotico();
  void AplicaPrefe(const visperi::PrefeVisPeri& p);
  visperi::PrefeVisPeri Recoge() const;
  QString Texto(int linea) const;
  double ValorDato(int k) const;
  QColor ColorRol(int rol) const;
  void SincronizaConmutadores();
  void AplicaFichero(const visperi::ResultadoVisPeri& r);
  visperi::OpcionesResultado OpcionesEnUso() const;
  void FijaIconoConmutador();
  void PasoFoto();
  void SigueTrasRespuesta();
  void Continua_Paso(bool desdeTeclas);
  void TerminaCorrida();
  void PintaFondoCampo();
  int64_t AhoraNs() const;

  visperi::PrefeVisPeri m_prefe = visperi::PrefeDefecto();
  visperi::OpcionesVisPeri m_opciones;
  int m_pausa = 0;
  visperi::FotosVisPeri m_fotos;
  std::array<QString, visperi::kGruposFotos + 1> m_nombresGrupos;
  visperi::TablaTeclas m_teclas = visperi::PreparaTeclas();
  visperi::Cuentas m_cuentas;
  // Run state.
  bool m_enCurso = false;
  bool m_presentando = false;
  bool m_esperaClic = false;
  bool m_esperaSigue = false;
  bool m_cronometrando = false;
  bool m_pideLetra = false;
  bool m_sonidoCorrida = false;
  bool m_leyendasCorrida = false;
  visperi::PuntoTw m_objetivo;
  visperi::PuntoTw m_clic;
  int m_valor = 1;
  int m_codigo = 0;
  int m_puntosClic = 0;
  int m_radio = 0;
  int m_ladoIcono = 0;
  int m_caracteresFoto = 1;
  int m_fotoActual = 0;
  bool m_vistaFoto = false;
  int64_t m_inicioNs = 0;
  std::optional<double> m_limiteS;
  double m_twipsPorMm = 0;
  double m_W = 0;
  double m_H = 0;
  double m_pasoLista = 0;
  double m_metaLista = 0;
  MedidaExposicion m_exposicion;
  // The run's labels and their letters, put on them as the first run
  // sets out its field.
  std::vector<std::pair<QLabel*, QFont>> m_letrasCampo;
  FasesCorrida<Fase> m_fases;
  QTimer m_relojLista;

  LienzoEjercicio* m_campoPeri = nullptr;
  QLineEdit* m_sale = nullptr;
  FiguraVisPeri* m_shCen = nullptr;
  FiguraVisPeri* m_saca = nullptr;
  FiguraVisPeri* m_shA = nullptr;
  FiguraVisPeri* m_line1 = nullptr;
  FiguraVisPeri* m_line2 = nullptr;
  FiguraVisPeri* m_shP = nullptr;
  QLabel* m_lbP1 = nullptr;
  QLabel* m_lbP2 = nullptr;
  QLabel* m_listo = nullptr;
  QLabel* m_correcto = nullptr;
  QLabel* m_incorrecto = nullptr;
  QLabel* m_continua = nullptr;
  QWidget* m_terminado = nullptr;
  QLabel* m_label6 = nullptr;
  QWidget* m_portada = nullptr;
  QLabel* m_label17 = nullptr;
  QLabel* m_espere = nullptr;
  QWidget* m_titulo = nullptr;
  // Whether the splash's captions are placed for the splash on show.
  bool m_letrerosPortada = false;
  std::array<QWidget*, kSegmentos> m_segmentos{};
  QListWidget* m_listFondo = nullptr;
  EtiquetaClic* m_sFotico = nullptr;
  // The preview's character, its frame, the ring and the icon.
  QLabel* m_sale2 = nullptr;
  FiguraVisPeri* m_shC2 = nullptr;
  FiguraVisPeri* m_shC0 = nullptr;
  FiguraVisPeri* m_saca2 = nullptr;
};

}  // namespace zev
