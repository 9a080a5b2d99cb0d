#pragma once

// The pursuit: a figure (a rounded square or a circle outline) moves over
// the whole screen, changing its velocity every 1.1 s and jumping every
// 7.7 s, and the patient keeps a round pointer on it; a traffic light or
// sounds tell on target from off target, and the run gives the share of
// 120 ms samples on target. Built on the exercise shell: its preferences
// file PrefeSigue (or the older Sigue with Color12), seven data fields
// with one more stored limit pair, three colour roles, three toggles, its
// results layout, and the run on the shell's stepped animation, so that
// neither the figure's speed nor the count follows the machine's load.

#include "DibujoSigue.h"
#include "FicherosSigue.h"
#include "MovilSigue.h"
#include "PrefeSigue.h"

#include "AnimacionPasos.h"
#include "FormEjercicio.h"

#include <QColor>
#include <QTimer>

#include <memory>

namespace zev {

class LienzoEjercicio;

class FormSigue final : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Tipo, Forma };

  explicit FormSigue(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormSigue() override;

  // ---- start-up, preferences, preview (FormSigue.cpp) ----
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void CreaResultados() override;
  // PreparaCampo: the still figure in the square preview field.
  void DibujaMuestra() override;
  void ActualizaBotones() override;
  // LeeDatos: the seven fields into the run settings.
  void LeeDatos();

  // ---- the run (FormSigue_Corrida.cpp) ----
  void CmdInicio_Click() override;
  void Campo_MouseMove(double xTwips, double yTwips);
  void Campo_MouseDown(int boton);
  void Entra_KeyDown(int keyCode) override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void TerminaEjercicio();
  // MuestraResultados: the labels from the run's counts.
  void MuestraResultados();
  void CalculaResultados() override;
  void BorraResultados() override;

  // ---- results files (FormSigue_Ficheros.cpp) ----
  bool LeeResultados() override;

  // ---- read access, for tests ----
  struct Cuentas {
    int dentro = 0;
    int fuera = 0;
    double segundos = 0;  // the stored elapsed value
    double porcentaje = 0;
    QString tiempoTexto;
    QString porcentajeTexto;
    bool operator==(const Cuentas&) const = default;
  };
  const Cuentas& cuentas() const { return m_cuentas; }
  const sigue::MovilSigue* movil() const { return m_movil.get(); }
  const sigue::AjustesCorrida& ajustes() const { return m_ajustes; }
  const sigue::PrefeSigue& prefe() const;
  AnimacionPasos& animacion() { return m_animacion; }
  bool corriendo() const { return m_corriendo; }
  bool enPausa() const { return m_animacion.enPausa(); }
  bool retroSonido() const { return m_retroSonido; }
  double ritmo() const { return m_ritmo; }
  double intervaloSonidoMs() const { return sigue::IntervaloSonidoMs(m_ritmo); }
  double px() const { return m_px; }
  double py() const { return m_py; }
  // The lights on show: -1 none lit, 0 green, 1 red; whether they show.
  int luz() const { return m_luz; }
  bool lucesVisibles() const { return m_lucesVisibles; }
  // The sounds given, for tests: "Metro1", "Claj", "Cerca" or the beep's
  // frequency.
  const QStringList& sonidosDados() const { return m_sonidosDados; }
  int32_t anchoCampo() const { return m_W; }
  int32_t altoCampo() const { return m_H; }

 protected:
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  sigue::FormatoSigue* m_formatoResultados = nullptr;
  friend class Prefe;
  sigue::PrefeSigue RecogePrefe() const;
  void AplicaPrefe(const sigue::PrefeSigue& p);

  // the run
  void PasoCorrida();
  void PintaCampo(double desdePasoMs);
  void TomaTicks(double ahoraMs);
  void ArrancaRetro(double ahoraMs);
  void Pausa();
  double AhoraCorridaMs() const;
  void SuenaRetro(bool enBlanco);
  void SuenaSalto();
  void Suena(const QString& onda, int frecuencia);
  void Dibuja(double x, double y);
  void LuzPrevia();
  void TickSonidoPrevia();
  QColor ColorRol(int rol) const;

  // files
  sigue::ResultadoSigue ComponeCorrida() const;
  QStringList ComponeResumen(const sigue::ResultadoSigue& r) const;
  QString NombreModo(int modo) const;
  QString Texto(int linea) const;
  void FijaTextosSigue();

  std::unique_ptr<sigue::MovilSigue> m_movil;
  sigue::DibujoSigue m_dibujo;
  AnimacionPasos m_animacion;
  sigue::AjustesCorrida m_ajustes;
  sigue::CadenaTicks m_muestras;
  sigue::CadenaTicks m_ticksSonido;
  QTimer m_lucesPrevia;
  QTimer m_suenaPrevia;
  Cuentas m_cuentas;
  QStringList m_sonidosDados;
  double m_ritmo = 1;
  double m_borde = 10;
  double m_px = 0;
  double m_py = 0;
  // Where the pointer circle is drawn: on the pointer point, or in the
  // field's centre once the pointer left the field.
  double m_dibujoPx = 0;
  double m_dibujoPy = 0;
  int32_t m_W = 0;
  int32_t m_H = 0;
  int m_luz = -1;
  bool m_lucesVisibles = true;
  bool m_corriendo = false;
  bool m_retroSonido = false;
  bool m_pausaF1 = false;
  bool m_pausaF5 = false;
};

}  // namespace zev
