/*
 * Runs the screens of a flashed exercise as a cycle of signals and calls. Destella presents a
 * stimulus, ProgramaEntra leads to EntraVence, and MuestraVeredicto then either programs the next
 * screen or waits for Continua; both ways end in ListoVence. One stepper, m_fases, holds the
 * pending step and also supplies the exposure layer. OcultaSenales clears the signs and the wait
 * before a new screen.
 */
#include "CorridaDestello.h"

#include "Aviso.h"
#include "FormEjercicio.h"
#include "LienzoEjercicio.h"

#include "EtiquetaClic.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace zev {
namespace {

constexpr double kListoS = 1.0;
constexpr double kPausaS = 0.6;
constexpr int kEntraMs = 10;
constexpr int kVeredictoMs = 1000;

}  // namespace

CorridaDestello::CorridaDestello(FormEjercicio* form, const Forma& forma)
    : QObject(form), m_form(form), m_listoMs(forma.listoMs),
      m_fases(this, Paso::Ninguno, [this](Paso p) { Vence(p); }, form->Campo()) {
  LienzoEjercicio* campo = form->Campo();
  const bool alCampo = forma.clics == Clics::AlCampo;
  // Remembered so that OcultaSenales knows whether it may reopen the boxes by itself.
  m_cajasEditables = !alCampo;
  auto prepara = [alCampo](QLabel* l, const QString& nombre, int puntos) {
    l->setObjectName(nombre);
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSize(puntos);
    l->setFont(letra);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    // A click on a sign is then a click on the field.
    if (alCampo) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
  };
  m_listo = new QLabel(campo);
  prepara(m_listo, QStringLiteral("Listo"), 20);
  m_correcto = new EtiquetaClic(campo);
  prepara(m_correcto, QStringLiteral("Correcto"), 20);
  m_incorrecto = new EtiquetaClic(campo);
  prepara(m_incorrecto, QStringLiteral("Incorrecto"), 20);
  m_espera = new EtiquetaClic(campo);
  prepara(m_espera, QStringLiteral("Espera"), forma.puntosEspera);
  m_cuenta = new QLabel(campo);
  prepara(m_cuenta, QStringLiteral("Cuenta"), 12);
  // Only these three signs need the filter, and only when they take clicks; in the other mode they
  // are already transparent to the mouse.
  if (!alCampo)
    for (QLabel* l : {m_correcto, m_incorrecto, m_espera}) l->installEventFilter(this);
  for (int b = 0; b < forma.cajas; ++b) {
    auto* caja = new QLineEdit(campo);
    caja->setObjectName(forma.prefijoCajas + QString::number(b));
    caja->setFrame(false);
    caja->setAlignment(Qt::AlignCenter);
    caja->setMaxLength(1);
    if (alCampo) {
      // A box shows its caret only while it takes an answer.
      caja->setReadOnly(true);
      caja->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    caja->hide();
    caja->installEventFilter(form);
    m_cajas.push_back(caja);
  }
  m_aviso = new Aviso({1, 2, 3, 5, 6, 7, 9}, form);
  connect(m_aviso, &Aviso::Pulsado, this, [this] {
    m_aviso->hide();
    emit Empieza();
  });
}

// The step goes back to Ninguno before the signal is emitted, so a step that a connected slot
// programs is not overwritten when the slot returns. Veredicto emits nothing: it chains into
// Listo, whose own expiry reports the next screen.
void CorridaDestello::Vence(Paso paso) {
  switch (paso) {
    case Paso::Entra:
      m_fases.Entra(Paso::Ninguno);
      emit EntraVence();
      break;
    case Paso::Veredicto:
      // The ready delay follows the hold without a gap.
      m_fases.Sigue(Paso::Listo, m_listoMs);
      break;
    case Paso::Listo:
      m_fases.Entra(Paso::Ninguno);
      emit ListoVence();
      break;
    case Paso::Ninguno:
      break;
  }
}

void CorridaDestello::ProgramaEntra() { m_fases.Programa(Paso::Entra, kEntraMs); }

// Both tests are needed, because a verdict hold or a ready delay is pending too.
bool CorridaDestello::entraPendiente() const { return m_fases.pendiente() && m_fases.fase() == Paso::Entra; }

void CorridaDestello::ParaRelojes() { m_fases.Para(); }

// A press on a sign is the sign's: its Click follows on the release, and
// the field below does not see the press as one of its own.
bool CorridaDestello::eventFilter(QObject* objeto, QEvent* evento) {
  // Qt sends a double-click event in place of the second press of a quick pair, so both types are
  // consumed; every other event goes on to the sign.
  const QEvent::Type t = evento->type();
  if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) return true;
  return QObject::eventFilter(objeto, evento);
}

void CorridaDestello::MuestraAviso(const QColor& fondo, const QColor& texto) { m_aviso->Muestra(fondo, texto); }

// Either paint callback may be empty and is then skipped, but muestra and oculta are handed on
// unchecked. The ready sign is hidden before pintaPausa runs, so what that paints belongs to a
// field without it.
MedidaExposicion CorridaDestello::Destella(const std::function<void()>& pintaListo,
                                           const std::function<void()>& pintaPausa,
                                           const std::function<void()>& muestra, double segundos,
                                           const std::function<void()>& oculta) {
  const Exposicion& exposicion = m_fases.exposicion();
  exposicion.Muestra(
      [&] {
        if (pintaListo) pintaListo();
        MuestraEncima(m_listo);
      },
      kListoS);
  exposicion.Muestra(
      [&] {
        m_listo->hide();
        if (pintaPausa) pintaPausa();
      },
      kPausaS);
  m_ultima = exposicion.Expone(muestra, segundos, oculta);
  return m_ultima;
}

// Without a pause the hold and the ready delay add up: with listoMs at 100, ListoVence is due
// about 1100 ms after the step is programmed. With a pause nothing is programmed, so the run
// stands still until Continua, which adds only the ready delay.
bool CorridaDestello::MuestraVeredicto(bool bien, bool pausa) {
  QLabel* veredicto = bien ? m_correcto : m_incorrecto;
  // The answer is done: no box shows a caret during the verdict.
  for (QLineEdit* caja : m_cajas) caja->setReadOnly(true);
  // The verdict is on the screen before the beep holds the program.
  m_fases.Presenta([veredicto] { MuestraEncima(veredicto); });
  if (m_form->conmutador(Conmutador::Sonido) == 1)
    Exposicion::Pita(bien ? m_form->frecuenciaAcierto() : m_form->frecuenciaFallo(), m_form->duracionPitidoMs());
  if (!pausa) {
    m_fases.Programa(Paso::Veredicto, kVeredictoMs);
    return false;
  }
  m_espera->show();
  m_esperando = true;
  return true;
}

void CorridaDestello::Continua() {
  m_esperando = false;
  m_fases.Programa(Paso::Listo, m_listoMs);
}

// Boxes that the exercise opens itself stay read-only here. The count sign is not touched, so its
// visibility is left to the exercise.
void CorridaDestello::OcultaSenales() {
  m_esperando = false;
  if (m_cajasEditables)
    for (QLineEdit* caja : m_cajas) caja->setReadOnly(false);
  // The casts give the braced list a single element type, which the loop needs to deduce it.
  for (QLabel* l : {m_listo, static_cast<QLabel*>(m_correcto), static_cast<QLabel*>(m_incorrecto),
                    static_cast<QLabel*>(m_espera)})
    l->hide();
}

}  // namespace zev
