// The results files of the pursuit: the run on show as a file, the summary
// lines of a rewritten file, and a file read back onto the screen.

#include "FormSigue.h"

#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Decimales.h"
#include "Numeros.h"

#include <QLabel>

#include <algorithm>

namespace zev {

QString FormSigue::NombreModo(int modo) const {
  return Texto(std::array<int, 3>{165, 60, 166}[std::clamp(modo, 0, 2)]);
}

// Line 1 the title and the mode's name; line 2 the time and the
// percentage with their captions.
QStringList FormSigue::ComponeResumen(const sigue::ResultadoSigue& r) const {
  const QChar signo = SignosActuales().local;
  const QString tiempo = TextoMinutosSegundos(r.segundos, signo);
  const QString porcentaje = sigue::TextoPorcentaje(r.porcentaje, signo);
  return {tituloPrograma() + QStringLiteral(" (") + NombreModo(r.modoColor) + u')',
          QStringLiteral("  ") + LabelR(0)->text() + QStringLiteral(" = ") + tiempo + QStringLiteral(" min. ") +
              LabelR(1)->text() + QStringLiteral(" = ") + porcentaje};
}

sigue::ResultadoSigue FormSigue::ComponeCorrida() const {
  sigue::ResultadoSigue r;
  r.id = IDPaciente();
  r.nombre = ficheroResultados();
  r.resumen = {tituloPrograma() + QStringLiteral(" (") + NombreModo(modoColor()) + u')',
               QStringLiteral("  ") + LabelR(0)->text() + QStringLiteral(" = ") + Resul(0)->text() +
                   QStringLiteral(" min. ") + LabelR(1)->text() + QStringLiteral(" = ") + Resul(1)->text()};
  r.modoColor = std::clamp(modoColor(), 0, 2);
  r.segundos = m_cuentas.segundos;
  r.porcentaje = m_cuentas.porcentaje;
  r.minutos = m_ajustes.minutos;
  const PanelConmutadores* c = conmutadores();
  r.banderas = QString::number(c->valorOpcion(Sonido)) + QString::number(c->valorOpcion(Tipo)) +
               QString::number(c->valorOpcion(Forma));
  r.velocidad = m_ajustes.velocidad;
  r.figura = m_ajustes.figura;
  r.puntero = m_ajustes.puntero;
  r.duracionPitido = 180;
  r.ritmo = m_ritmo;
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) r.colores[modo][i] = tabla[modo][i];
  r.distancia = panelDatos()->LeeValores().at(0);
  return r;
}

// A file that does not read whole says so and changes nothing on screen.
// Otherwise its settings, toggles, colours and results are put on show.
bool FormSigue::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  const sigue::ResultadoSigue& r = sigue::FormatoSigue::DatosDe(*f);
  sigue::PrefeSigue p = RecogePrefe();
  p.modoColor = r.modoColor;
  p.minutos = r.minutosTrabajo();
  p.sonido = r.sonido();
  p.tipoSonido = r.tipoSonido();
  p.forma = r.forma();
  p.velocidad = r.velocidadUsada();
  p.figura = r.figura;
  p.puntero = r.puntero;
  p.ritmo = r.ritmo;
  p.distancia = r.distancia;
  p.colores = r.colores;
  AplicaPrefe(p);
  const QChar signo = SignosActuales().local;
  m_cuentas.segundos = r.segundos;
  m_cuentas.porcentaje = r.porcentaje;
  m_cuentas.tiempoTexto = TextoMinutosSegundos(r.segundos, signo);
  m_cuentas.porcentajeTexto = sigue::TextoPorcentaje(r.porcentaje, signo);
  CalculaResultados();
  ActualizaBotones();
  FijaSinGrabar(false);
  return true;
}

}  // namespace zev
