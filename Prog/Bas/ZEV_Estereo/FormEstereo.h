#pragma once

// The random-dot stereo acuity test: through red/cyan glasses the patient
// sees one of four figures stand out in depth and names it on a keypad;
// the disparity shrinks level by level, from the distance and the screen's
// true width, until the patient fails. Built on the exercise shell: its
// preferences file PrefeStereo with the session presets, the pictures of
// the stimulus folder drawn at their natural size times the figure scale,
// the staircase of GeometriaEstereo and the results table of TablaEstereo.

#include "GeometriaEstereo.h"
#include "PrefeStereo.h"
#include "ResultadosEstereo.h"

#include "FormEjercicio.h"

#include <QImage>
#include <QStringList>

#include <array>
#include <optional>

class QLabel;

namespace zev {

class Aviso;
class EtiquetaClic;
class TablaEstereo;
class TecladoEstereo;

// The toolbar of eleven cells centred on the screen: the cell 0.09 of the
// screen's height, the button 0.8 of it, the row 1.2 header heights down.
MedidasBarra MedidasBarraEstereo(double anchoTwips, double altoTwips, int puestos);

class FormEstereo final : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Auto, Leyendas, Sonidos };
  static constexpr int kImagenes = 1 + estereo::kNiveles * estereo::kFiguras;

  explicit FormEstereo(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormEstereo() override;

  // ---- start-up, texts and theme (FormEstereo.cpp) ----
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void OcultaPaneles() override;
  void CreaResultados() override;
  // The stimulus pictures: each file found and its size read; a picture is
  // decoded when first shown. False, the missing one named, when one lacks.
  bool CargaImagenes();

  // ---- the measurement (FormEstereo_Prueba.cpp) ----
  void CalculaGeometria();
  void CalculaNiveles();
  void CmdInicio_Click() override;
  void MuestraAviso();
  void IniciaPrueba();
  void PresentaFigura();
  void TerminaPrueba();
  void BorraResultados() override;
  // ---- the results file (FormEstereo_Ficheros.cpp) ----
  bool GrabaResultados() override;
  bool LeeResultados() override;
  void CalculaResultados() override;
  // The run on show in the results file's layout.
  estereo::DatosEstereo Corrida() const;
  void CmdBorra_Click() override;
  void CmdAjustes_Click() override;
  // The calibration preview, drawn again while it is on show.
  void DibujaMuestra() override;
  void Figura_Click(int i);
  void Teclado_MouseDown(double xTw, double yTw);
  void Teclado0_MouseDown(double xTw, double yTw);
  void Entra_KeyDown(int keyCode) override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void CMayor_Click();
  void CMenor_Click();
  void COK_Click();
  void Label3_Click();
  void Campo_MouseDown(int boton, double xTw, double yTw);
  void Campo_MouseMove(double xTw, double yTw);

  // ---- read access, for tests ----
  int opcion(Opcion o) const;
  bool corriendo() const { return m_corriendo; }
  bool enMuestra() const { return m_muestra; }
  int nivel() const { return m_escalera.nivel(); }
  int figura() const { return m_figura; }
  const estereo::Geometria& geometria() const { return m_geo; }
  int segundosPorPixel() const { return m_u; }
  const std::array<int, estereo::kNiveles>& angulos() const { return m_angulos; }
  const estereo::Conteos& conteos() const { return m_conteos; }
  int minimo() const { return m_minimo; }
  // Where the last picture was drawn on the field, in device pixels.
  QRect rectoImagen() const { return m_rectoImagen; }
  TecladoEstereo* Teclado() const { return m_teclado; }
  QLabel* Teclado2() const { return m_teclado2; }
  QLabel* LBDis() const { return m_lbDis; }
  EtiquetaClic* CMayor() const { return m_cMayor; }
  EtiquetaClic* CMenor() const { return m_cMenor; }
  EtiquetaClic* COK() const { return m_cOK; }
  TablaEstereo* tabla() const { return m_tabla; }
  Aviso* aviso() const { return m_aviso; }
  QWidget* Portada() const { return m_portada; }
  // Picture k of the stimulus folder, decoded on first use.
  const QImage& Imagen(int k);
  // The pictures the stimulus folder lacks.
  const QStringList& imagenesQueFaltan() const { return m_faltan; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  class Prefe;
  void CreaCampo();
  void CreaPortada();
  void MuestraPortada(bool conTitulo);
  void FijaTextosEstereo();
  void AplicaPrefe();
  void ColocaCampo();
  void PintaImagen(const QImage& imagen);
  void Responde(int figura);
  void EvaluaRespuesta(bool acierto);
  void Termina_Prueba();
  void GrabaStandard();
  void UsaFormatoResultados();
  void MuestraConteos();
  void CambiaNivel(int paso);
  void MuestraBotonesNivel(bool visibles);
  void DevuelveFoco();
  QString Texto(int linea) const;
  double ValorDato(int k) const;

  // Settings.
  estereo::PrefeStereo m_prefe = estereo::PrefeDefecto();
  estereo::Geometria m_geo;
  int m_u = 0;
  std::array<int, estereo::kNiveles> m_angulos{};
  std::array<int, 4> m_angulosMuestra{};
  std::array<Limites, estereo::kDatos> m_limites = estereo::LimitesDefecto();

  // The pictures.
  std::array<QImage, kImagenes> m_imagenes{};
  std::array<QSize, kImagenes> m_tamanos{};
  QStringList m_faltan;

  // The test.
  estereo::Escalera m_escalera;
  estereo::Conteos m_conteos{};
  int m_figura = 5;
  int m_minimo = 0;
  bool m_muestra = false;
  bool m_revela = false;
  bool m_terminaAlPulsar = false;
  // The instruction screen's pictures, read when it first shows.
  bool m_imagenesAviso = false;
  QRect m_rectoImagen;
  std::array<QString, 3> m_etiquetas;
  QString m_textoMinimo;

  // Controls.
  QWidget* m_portada = nullptr;
  std::array<QWidget*, 40> m_segmentos{};
  QLabel* m_espere = nullptr;
  QLabel* m_tituloPortada = nullptr;
  TecladoEstereo* m_teclado = nullptr;
  QLabel* m_teclado2 = nullptr;
  QImage m_imagenTeclado0;
  QLabel* m_lbDis = nullptr;
  EtiquetaClic* m_cMayor = nullptr;
  EtiquetaClic* m_cMenor = nullptr;
  EtiquetaClic* m_cOK = nullptr;
  EtiquetaClic* m_label3 = nullptr;
  TablaEstereo* m_tabla = nullptr;
  Aviso* m_aviso = nullptr;
};

}  // namespace zev
