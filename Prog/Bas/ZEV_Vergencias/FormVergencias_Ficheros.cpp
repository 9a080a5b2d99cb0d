// The results files of the vergence test: the run on show as a file, the
// captions and summary lines composed from a file's own values, a file
// read back, and the snapshot's results shown again.

#include "FormVergencias.h"

#include "FicherosVergencias.h"
#include "PanelResultadosVergencias.h"

#include "Decimales.h"

#include <QLabel>

namespace zev {

using namespace vergencias;

// The words of condition c: with the red filter before the right eye the
// condition's own base labels the values above 0.
PalabrasBase FormVergencias::PalabrasCondicion(int c, int filtro) const {
  const int o = c / 2, b = c % 2;
  const QString propia = u' ' + PalabraBase(o, b);
  const QString opuesta = u' ' + PalabraBase(o, 1 - b);
  return filtro == 1 ? PalabrasBase{propia, opuesta} : PalabrasBase{opuesta, propia};
}

QStringList FormVergencias::ResumenDe(const ResultadoVergencias& r) const {
  EntradaResumen e;
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 3; ++k) e.resultados[3 * c + k] = r.condiciones[c].texto[k];
  e.hayHorizontales = r.hayHorizontales;
  e.hayVerticales = r.hayVerticales;
  const auto mide = EnteroDeValor(r.p[25]);
  e.mideBorroso = mide && *mide == 1;
  e.titulos = {m_panel->FrmResul(0)->text(), m_panel->FrmResul(1)->text()};
  e.etiquetas = {Mensaje(6), Mensaje(7), Mensaje(8)};
  return ComponeResumen(e);
}

// The captions of the conditions shown, by the file's own filter setting;
// the summary lines from them (a condition not shown has no caption on
// screen, so none in the summary).
void FormVergencias::RecomponeFichero(ResultadoVergencias& r) const {
  const auto filtro = EnteroDeValor(r.p[21]);
  const int mostradas = CondicionesMostradas(r);
  ResultadoVergencias vista = r;
  for (int c = 0; c < 4; ++c) {
    if (c < mostradas) {
      r.condiciones[c].texto = TextosCondicion(r.condiciones[c], PalabrasCondicion(c, filtro.value_or(1)),
                                               SignosActuales().local);
      vista.condiciones[c].texto = r.condiciones[c].texto;
    } else {
      vista.condiciones[c].texto = {};
    }
  }
  r.resumen = ResumenDe(vista);
}

ResultadoVergencias FormVergencias::ComponeCorrida() const {
  ResultadoVergencias r;
  r.id = IDPaciente();
  r.nombre = ficheroResultados();
  r.p = RecogeFichero(m_fichero).p;
  // The recorded screen width is the copy the preferences carry (P26).
  const double ancho = r.p[26].numero().value_or(117);
  r.comun = {Valor::Numero(14.33, Precision::Simple), Valor::Numero(duracionPitidoMs()), Valor::Numero(ValorDato(0)),
             Valor::Numero(ancho), Valor::Booleano(enPulgadas()), Valor::Numero(1)};
  r.hayHorizontales = m_hayH;
  r.hayVerticales = m_hayV;
  r.condiciones = m_medidas;
  for (MedidaCondicion& m : r.condiciones) m.ultimo = {};
  r.resumen = ResumenDe(r);
  return r;
}

bool FormVergencias::GrabaResultados() {
  const QStringList resumen = ResumenDe(ComponeCorrida());
  if (!FormEjercicio::GrabaResultados()) return false;
  FijaResumen(resumen);
  return true;
}

// A file that neither layout reads whole says so and changes nothing on
// screen. An older file shows its horizontal values as one run each.
bool FormVergencias::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  ResultadoVergencias r = FormatoVergencias::DatosDe(*f);
  const QStringList resumen = r.resumen;
  if (r.viejo) m_formato->AFormatoActual(*f, ficheroResultados());
  r = FormatoVergencias::DatosDe(*f);
  vergencias::FicheroVergencias prefe = m_fichero;
  prefe.p = r.p;
  // The colours and the recorded screen of the file are not applied.
  for (int slot = 10; slot < 19; ++slot) prefe.p[slot] = m_fichero.p[slot];
  prefe.p[26] = m_fichero.p[26];
  prefe.p[27] = m_fichero.p[27];
  AplicaFichero(prefe);
  const int mostradas = CondicionesMostradas(r);
  const int filtro = opcion(Filtro);
  for (int c = 0; c < 4; ++c) {
    m_medidas[c] = r.condiciones[c];
    if (c < mostradas) m_medidas[c].texto = TextosCondicion(m_medidas[c], PalabrasCondicion(c, filtro), SignosActuales().local);
    for (int k = 0; k < 3; ++k) Resul(3 * c + k)->setText(c < mostradas ? m_medidas[c].texto[k] : QString());
  }
  m_hayH = r.hayHorizontales;
  m_hayV = r.hayVerticales;
  FijaResumen(resumen);
  ActualizaBotones();
  FijaSinGrabar(false);
  return true;
}

// The snapshot's captions back in the results panel.
void FormVergencias::CalculaResultados() {
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 3; ++k) Resul(3 * c + k)->setText(m_medidas[c].texto[k]);
}

}  // namespace zev
