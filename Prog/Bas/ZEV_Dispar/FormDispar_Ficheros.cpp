// The results files of the fixation disparity test: the run on show as a
// file, its summary lines, reading a file back, and the snapshot's
// results shown again.

#include "FormDispar.h"

#include "BuscaResultados.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "Prismas.h"

#include "Decimales.h"
#include "Numeros.h"
#include "SistemaFicheros.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zev {
namespace {

QString AlineaDerecha(const QString& texto, int columnas) {
  return texto.size() >= columnas ? texto : QString(columnas - texto.size(), u' ') + texto;
}

QString Blancos(qsizetype n) { return n > 0 ? QString(n, u' ') : QString(); }

}  // namespace

// A mean in the units shown: its absolute value to 2 decimals, or in
// minutes of arc to 1 decimal followed by an apostrophe.
QString FormDispar::TextoMedia(double media) const {
  const QChar signo = SignosActuales().local;
  if (m_minutos)
    return TextoNumero(RedondeaDecimales(PasaAMinutos(static_cast<float>(std::abs(media))), 1)).trimmed().replace(u'.', signo) + u'\'';
  return TextoNumero(RedondeaDecimales(std::abs(media), 2)).trimmed().replace(u'.', signo);
}

// The caption; a line for each axis with readings (its name right-aligned
// in 12 columns, the mean, the base, the number of readings); the
// horizontal curve's title, heading and points.
QStringList FormDispar::ComponeResumen(const dispar::ResultadoDispar& r) const {
  const TextosEjercicio& t = textos();
  QStringList lineas{tituloPrograma()};
  const auto eje = [&](const QString& nombre, double media, int total, double base, bool horizontal) {
    if (total <= 0) return;
    lineas << AlineaDerecha(nombre, 12) + QStringLiteral(" = ") + TextoMedia(media) + u' ' +
                  dispar::TextoBase(media, base, horizontal) + QStringLiteral("  ") + QString::number(total) + u' ' +
                  t.Idioma(305);
  };
  eje(Mensaje(8), r.mediaH, r.totalH, r.baseH, true);
  eje(Mensaje(9), r.mediaV, r.totalV, r.baseV, false);
  if (!r.puntosH.empty()) {
    const QString prisma = t.Idioma(292) + QStringLiteral(" (") + t.Idioma(293) + u')';
    const QString u = t.Idioma(80) + QStringLiteral(" (") + t.Idioma(293) + u')';
    lineas << t.Idioma(290) + u' ' + t.Idioma(277);
    lineas << QStringLiteral("    ") + prisma + Blancos(15 - u.size() / 2) + u;
    const QChar signo = SignosActuales().local;
    for (const dispar::PuntoCurva& p : r.puntosH) {
      const QString a = Formatea(p.prisma, QStringLiteral("###0.00"), signo);
      const QString b = Formatea(p.disparidad, QStringLiteral("###0.00"), signo);
      lineas << Blancos(prisma.size() / 2 - a.size() + 4) + a + Blancos(29 - b.size()) + b;
    }
  }
  return lineas;
}

dispar::ResultadoDispar FormDispar::ComponeCorrida() const {
  dispar::ResultadoDispar r;
  r.id = IDPaciente();
  m_formato->FijaCarpeta(CarpetaResultadosEjercicio());
  r.ruta = m_formato->RutaDe(ficheroResultados());
  r.comun = {Valor::Numero(14.33, Precision::Simple), Valor::Numero(duracionPitidoMs()),
             Valor::Numero(m_distanciaCm, Precision::Simple), Valor::Numero(anchoPantalla(), Precision::Simple),
             Valor::Booleano(enPulgadas()), Valor::Numero(1)};
  r.p = RecogeFichero(m_fichero).p;
  r.sumaH = m_sumaH;
  r.sumaV = m_sumaV;
  r.totalH = m_totalH;
  r.totalV = m_totalV;
  r.mediaH = m_mediaH;
  r.mediaV = m_mediaV;
  r.baseH = m_baseH;
  r.baseV = m_baseV;
  r.puntosH = m_puntosH;
  r.puntosV = m_puntosV;
  r.resumen = ComponeResumen(r);
  return r;
}

bool FormDispar::GrabaResultados() {
  const dispar::ResultadoDispar r = ComponeCorrida();
  if (!FormEjercicio::GrabaResultados()) return false;
  FijaResumen(r.resumen);
  return true;
}

// A file that does not read whole says so and changes nothing on screen.
bool FormDispar::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  const dispar::ResultadoDispar& r = dispar::FormatoDispar::DatosDe(*f);
  m_ocupado = true;
  AplicaValores(r.p);
  m_ocupado = false;
  m_sumaH = r.sumaH;
  m_sumaV = r.sumaV;
  m_totalH = r.totalH;
  m_totalV = r.totalV;
  m_cuentaH = m_cuentaV = 0;
  m_puntosH = r.puntosH;
  m_puntosV = r.puntosV;
  ActualizaVisualiza();
  FijaResumen(r.resumen);
  ActualizaBotones();
  MuestraResultados();
  FijaSinGrabar(false);
  return true;
}

// The snapshot's values back on screen.
void FormDispar::CalculaResultados() {
  if (!arrancado()) return;
  m_cuentaH = m_cuentaV = 0;
  ActualizaVisualiza();
  MuestraResultados();
}

}  // namespace zev
