#pragma once

// The furniture of a flashed run, set up once for every tachistoscope: the
// answer boxes and the ready, verdict, wait and count signs on the field,
// the instruction notice that starts the run, the steps of a screen on the
// run stepper (the answer step, the verdict hold, the ready delay, each on
// the monotonic clock) and the presentation of a screen on the exposure
// layer: the ready sign, the pause and the exposure, each in whole frames.
// The exercise lays the pieces out, fills and checks the boxes and
// connects its handlers.

#include "Exposicion.h"
#include "FasesCorrida.h"

#include "EtiquetaClic.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

namespace zev {

class Aviso;
class FormEjercicio;

class CorridaDestello final : public QObject {
  Q_OBJECT
 public:
  // How clicks reach the run.
  enum class Clics {
    // The verdict and wait signs report Click and take the press, which
    // never reaches the field under them; the boxes take clicks.
    EnSenales,
    // Signs and boxes let clicks through to the field, and the boxes are
    // read-only until the exercise opens them for an answer.
    AlCampo,
  };
  struct Forma {
    // The boxes' object names are the prefix and the index.
    QString prefijoCajas;
    int cajas = 0;
    Clics clics = Clics::EnSenales;
    // From the end of the verdict hold (or the click that ends the wait)
    // to the next screen.
    int listoMs = 100;
    int puntosEspera = 20;
  };

  // The boxes' key and mouse events go through the form's event filter;
  // the pieces stand on the form's field.
  CorridaDestello(FormEjercicio* form, const Forma& forma);

  QLineEdit* Caja(int b) const { return m_cajas[b]; }
  const std::vector<QLineEdit*>& cajas() const { return m_cajas; }
  QLabel* Listo() const { return m_listo; }
  EtiquetaClic* Correcto() const { return m_correcto; }
  EtiquetaClic* Incorrecto() const { return m_incorrecto; }
  EtiquetaClic* Espera() const { return m_espera; }
  QLabel* Cuenta() const { return m_cuenta; }
  Aviso* aviso() const { return m_aviso; }

  // The answer step, 10 ms after an accepted key: EntraVence follows.
  void ProgramaEntra();
  bool entraPendiente() const;
  // No step of the screen is due.
  void ParaRelojes();
  bool relojesParados() const { return !m_fases.pendiente(); }

  // Shows the notice in the field's colours; a click on it hides it and
  // reports Empieza.
  void MuestraAviso(const QColor& fondo, const QColor& texto);

  // The ready sign (with what pintaListo adds) for one second, the pause
  // (pintaPausa runs as it begins) for 0.6 s, then the stimulus
  // shown, held for `segundos` and hidden. The measurement is kept.
  MedidaExposicion Destella(const std::function<void()>& pintaListo, const std::function<void()>& pintaPausa,
                            const std::function<void()>& muestra, double segundos,
                            const std::function<void()>& oculta);
  int64_t ultimaExposicionNs() const { return m_ultima.EncendidaNs(); }
  int ultimosFotogramas() const { return m_ultima.fotogramas; }

  // The verdict of a checked screen on the field, then its beep when the
  // sound is on (the program held for its length); then the hold to the
  // next screen, or with the pause on the wait sign, which stays until the
  // exercise calls Continua. True when it waits.
  bool MuestraVeredicto(bool bien, bool pausa);
  bool esperando() const { return m_esperando; }
  // The wait ends: the next screen after the ready delay.
  void Continua();
  // A new screen: no sign on the field, no wait.
  void OcultaSenales();

 signals:
  void Empieza();
  // The answer step is due.
  void EntraVence();
  // The next screen is to come.
  void ListoVence();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The steps of a screen: the answer step, the verdict hold (then the
  // ready delay), the ready delay after a wait.
  enum class Paso { Ninguno, Entra, Veredicto, Listo };
  void Vence(Paso paso);

  FormEjercicio* m_form;
  std::vector<QLineEdit*> m_cajas;
  QLabel* m_listo = nullptr;
  EtiquetaClic* m_correcto = nullptr;
  EtiquetaClic* m_incorrecto = nullptr;
  EtiquetaClic* m_espera = nullptr;
  QLabel* m_cuenta = nullptr;
  Aviso* m_aviso = nullptr;
  int m_listoMs = 100;
  FasesCorrida<Paso> m_fases;
  bool m_esperando = false;
  // Boxes that take typed answers are editable but while a verdict shows;
  // the boxes of a field that takes the clicks stay read-only, their
  // program making them editable for an answer.
  bool m_cajasEditables = true;
  MedidaExposicion m_ultima;
};

}  // namespace zev
