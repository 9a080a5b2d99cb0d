// The visual memory exercise's results files: the run on show as a file,
// its summary lines, and a file read back into the fields, options,
// colours and results table.

#include "FormMemoria.h"

#include "PanelResultadosMemoria.h"

#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Decimales.h"
#include "Registro.h"

#include <QLabel>

#include <algorithm>

namespace zev {

using namespace memoria;

// The rows of the three tests for a content, with the level of the
// answers set on every test that has some, and the summary lines.
QStringList FormMemoria::ComponeResumen(TablaMemoria& tabla, int contenido, int nivel,
                                        std::array<FilaMemoria, 3>& filas) const {
  const TextosEjercicio& t = textos();
  const QString letra = t.Idioma(47).left(1);
  for (int p = 0; p < 3; ++p) {
    EntradaMemoria& e = tabla[std::clamp(contenido, 0, kContenidos - 1)][p];
    e.conResultados = e.aciertos + e.fallos >= 1;
    if (e.conResultados) e.nivelMostrado = nivel == 1 ? 2 : 1;
    filas[p] = memoria::FilaResultados(e, letra);
  }
  return LineasResumen({tituloPrograma(), {NombrePrueba(0), NombrePrueba(1), NombrePrueba(2)}, t.Idioma(237),
                        t.Idioma(158), t.Idioma(121) + u' ' + t.Idioma(184)},
                       filas);
}

ResultadoMemoria FormMemoria::ComponeCorrida() {
  ResultadoMemoria r;
  r.id = IDPaciente().isEmpty() ? QStringLiteral("0") : IDPaciente();
  r.nombre = ficheroResultados();
  std::array<FilaMemoria, 3> filas;
  r.tabla = m_tabla;
  r.resumen = ComponeResumen(r.tabla, m_contenido, m_nivel, filas);
  r.comun = {Valor::Texto(TextoLocal(14.33)),
             Valor::Numero(static_cast<int32_t>(duracionPitidoMs())),
             Valor::Texto(TextoLocal(Rdecimal(TextoDato(kDistancia), kDecimalDoble).valor())),
             Valor::Texto(TextoLocal(anchoPantalla())),
             Valor::Booleano(enPulgadas()),
             Valor::Texto(QStringLiteral("7"))};
  for (int k = 0; k < kDatos; ++k) r.datos[k] = TextoDato(k);
  r.contenido = m_contenido;
  r.sonido = conmutador(Conmutador::Sonido) == 1 ? 1 : 0;
  r.nivel = m_nivel;
  r.prueba = m_prueba;
  r.modoColor = std::clamp(modoColor(), 0, 2);
  r.pausa = conmutador(Conmutador::Pausa) == 1 ? 1 : 0;
  r.ojo = std::clamp(codigoOjo(), 0, 2);
  if (modosColor())
    for (int m = 0; m < 3; ++m)
      for (int i = 0; i < 9; ++i) r.colores[m][i] = modosColor()->tabla()[m][i];
  return r;
}

// A file that does not read asks message 10; Yes deletes it when it is one
// of the listed files, and the list is made again. Nothing on show changes.
bool FormMemoria::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    if (Pregunta(Mensaje(10))) {
      BorraFicheroListado(ficheroResultados());
      BuscaFicheros();
    }
    return false;
  }
  AplicaFichero(FormatoMemoria::DatosDe(*f));
  return true;
}

void FormMemoria::AplicaFichero(const ResultadoMemoria& r) {
  const bool antes = cargando();
  FijaCargando(true);
  for (int k = 0; k < kDatos; ++k) FijaTextoDato(k, r.datos[k]);
  FijaDistanciaTrabajo(Rdecimal(r.datos[kDistancia]));
  FijaOjo(r.ojo);
  if (modosColor()) {
    TablaColores& t = modosColor()->tabla();
    for (int m = 0; m < 3; ++m)
      for (int i = 0; i < 9; ++i) t[m][i] = r.colores[m][i];
  }
  FijaModoColor(r.modoColor);
  FijaCambioColores(true);
  conmutadores()->FijaValor(Conmutador::Pausa, r.pausa);
  conmutadores()->FijaValor(Conmutador::Sonido, r.sonido);
  m_contenido = r.contenido;
  m_prueba = r.prueba;
  m_nivel = r.nivel;
  SincronizaConmutadores();
  m_tabla = r.tabla;
  FijaCargando(antes);
  AplicaColores();
  ActualizaBotones();
  CalculaResultados();
  FijaSinGrabar(false);
}

}  // namespace zev
