/*
 * Decides what each press or key does at its stage of a run, and turns the marked values into
 * means and captions. The press functions take a Lectura, change the state passed to them and
 * return an Accion, without touching a MedidaCondicion. A true acumula marks the end of the run;
 * Acumula reads m.ultimo, so the marks must have been stored there before it is called. Momento
 * gives the index order for marks, sums, counts and captions alike.
 */
#include "MarcasVergencias.h"

#include "GeometriaVergencias.h"

#include "Numeros.h"

#include <cmath>

namespace zev::vergencias {
namespace {

double Automatica(const Lectura& l) { return MarcaAutomatica(l.separacion, l.dioptriasTwip, l.sentido); }
double Manual(const Lectura& l) { return MarcaManual(l.separacion, l.dioptriasTwip, l.sentidoBase); }

}  // namespace

// State 1 starts the motion, 2 marks the blur, 3 the break and 4 the recovery. Without blur
// measurement, state 2 marks the break as well and goes straight to 4. State 4 is not left here,
// so a new run needs its state set back to 1.
Accion PulsaCampo(EstadoAutomatico& e, const Lectura& l, bool mideBorroso) {
  // Every press stops the motion first; a press that goes on turns it on.
  Accion a;
  a.mueve = Accion::Mueve::Para;
  // Shared by states 2 and 3. It turns the stop set above back into a start, so the targets keep
  // separating until the programmed reversal.
  const auto rotura = [&] {
    a.marcas[Rotura] = Automatica(l);
    a.programaCambio = true;
    a.mueve = Accion::Mueve::Arranca;
    a.pitido = Pitido{700, 200};
    e.estado = 4;
  };
  switch (e.estado) {
    case 2:
      if (mideBorroso) {
        a.marcas[Borroso] = Automatica(l);
        a.mueve = Accion::Mueve::Arranca;
        a.pitido = Pitido{1000, 200};
        e.estado = 3;
      } else {
        a.marcas[Borroso] = 0;
        rotura();
      }
      break;
    case 3:
      rotura();
      break;
    case 4: {
      // Within the second after the break the approach has not started:
      // the targets are still apart, and the reversal never comes.
      const double signo = l.cambioPendiente ? 1 : -1;
      if (l.cambioPendiente) a.cancelaCambio = true;
      // After the reversal l.sentido is opposite to the run's, and signo turns the result back to
      // the sign of the base. A separation of 100 at 0.01 dioptres per twip with sentido -1 gives
      // -20, then times -1 and over 10, 2.0. While the reversal is pending, sentido has not
      // changed and signo is 1.
      a.marcas[Recobro] = RedondeaPar(20 * l.separacion * l.dioptriasTwip * l.sentido) * signo / 10;
      a.pitido = Pitido{1000, 200};
      a.acumula = true;
      break;
    }
    default:
      a.sentido = l.sentidoBase;
      a.mueve = Accion::Mueve::Arranca;
      ++e.estado;
      break;
  }
  return a;
}

// Here the reversal waits for a key instead of a timer: state 4 turns the direction, 5 marks the
// recovery and 6 stops and accumulates. A run takes six presses with blur and five without.
Accion PulsaEnter(EstadoAutomatico& e, const Lectura& l, bool mideBorroso) {
  Accion a;
  // Kept because the switch changes e.estado: the press that goes from 5 to 6 must leave the
  // motion on, and only one that finds 6 stops it.
  const int antes = e.estado;
  switch (e.estado) {
    case 2:
      if (mideBorroso) {
        a.marcas[Borroso] = Automatica(l);
        a.pitido = Pitido{1000, 40};
        e.estado = 3;
      } else {
        a.marcas[Borroso] = 0;
        a.marcas[Rotura] = Automatica(l);
        a.pitido = Pitido{500, 40};
        e.estado = 4;
      }
      break;
    case 3:
      a.marcas[Rotura] = Automatica(l);
      a.pitido = Pitido{500, 40};
      e.estado = 4;
      break;
    case 4:
      a.sentido = -l.sentidoBase;
      e.estado = 5;
      break;
    case 5: {
      // Same sign correction as in PulsaCampo, but decided by comparing directions, since no timed
      // reversal is involved here.
      const double signo = l.sentido == l.sentidoBase ? 1 : -1;
      a.marcas[Recobro] = RedondeaPar(20 * l.separacion * l.dioptriasTwip * l.sentido) * signo / 10;
      a.pitido = Pitido{1000, 40};
      e.estado = 6;
      break;
    }
    case 6:
      a.mueve = Accion::Mueve::Para;
      a.acumula = true;
      break;
    default:
      a.sentido = l.sentidoBase;
      ++e.estado;
      break;
  }
  // Through the marks of states 1 to 5 the motion goes on.
  if (antes != 6) a.mueve = Accion::Mueve::Arranca;
  return a;
}

// With blur, four calls mark blur, break and recovery and then accumulate. Without it, the first
// call writes a blur of 0, jumps the count to 2 and marks the break too, so three calls are
// enough. Calls after that only raise the count. The motion is left as it is throughout.
Accion AnotaManual(EstadoManual& e, const Lectura& l, bool mideBorroso) {
  Accion a;
  const int m = e.anotaciones;
  e.anotaciones = m + 1;
  if (m == 0) {
    if (mideBorroso) {
      a.marcas[Borroso] = Manual(l);
      a.pitido = Pitido{1000, 40};
    } else {
      a.marcas[Borroso] = 0;
      e.anotaciones = 2;
    }
  }
  if (e.anotaciones == 2 && m < 2) {
    a.marcas[Rotura] = Manual(l);
    a.pitido = Pitido{500, 40};
  } else if (e.anotaciones == 3) {
    a.marcas[Recobro] = Manual(l);
    a.pitido = Pitido{1000, 40};
  } else if (e.anotaciones == 4) {
    a.acumula = true;
  }
  return a;
}

// All three moments are added together, so an unmeasured blur enters as 0 and still raises its
// count.
void Acumula(MedidaCondicion& m) {
  for (int k = 0; k < 3; ++k) {
    m.suma[k] += m.ultimo[k];
    ++m.cuenta[k];
  }
}

// With no measures the mean is 0, which avoids dividing by zero. A sum of 10 over 3 gives 33.3,
// rounded to 33, so 3.3.
double Media(double suma, int cuenta) { return cuenta > 0 ? RedondeaPar(10 * suma / cuenta) / 10 : 0; }

std::array<QString, 3> TextosCondicion(const MedidaCondicion& m, const PalabrasBase& palabras, QChar signoDecimal) {
  std::array<QString, 3> t;
  for (int k = 0; k < 3; ++k) {
    const double media = Media(m.suma[k], m.cuenta[k]);
    t[k] = Formatea(std::abs(media), QStringLiteral("##0.0"), signoDecimal) + palabras.De(media);
  }
  // Tests the sum and not the count, so the dash replaces number and base word both when blur was
  // not measured and when its values add up to 0.
  if (m.suma[Borroso] == 0) t[Borroso] = QStringLiteral("-");
  return t;
}

// Each orientation takes six consecutive results, three per base: the second base's vertical
// recovery is at 6 + 5 = 11.
QStringList ComponeResumen(const EntradaResumen& e) {
  QStringList lineas;
  const auto orientacion = [&](int o) {
    const int b = 6 * o;
    lineas << e.titulos[o];
    if (e.mideBorroso)
      lineas << QStringLiteral("  ") + e.etiquetas[0] + QStringLiteral(" = ") + e.resultados[b] + QStringLiteral("    ") +
                    e.resultados[b + 3];
    lineas << QStringLiteral("   ") + e.etiquetas[1] + QStringLiteral(" = ") + e.resultados[b + 1] +
                  QStringLiteral("    ") + e.resultados[b + 4];
    lineas << QStringLiteral("  ") + e.etiquetas[2] + QStringLiteral(" = ") + e.resultados[b + 2] + QStringLiteral("    ") +
                  e.resultados[b + 5];
  };
  if (e.hayHorizontales) orientacion(0);
  if (e.hayVerticales) orientacion(1);
  return lineas;
}

}  // namespace zev::vergencias
