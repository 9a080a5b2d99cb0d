// The results files of the tic-tac exercise: the run on show as a file and
// a file read back onto the screen.

#include "FormTicTac.h"

#include "FormatoTicTac.h"

#include "ModosColor.h"
#include "PanelGiro.h"

#include "Numeros.h"
#include "SistemaFicheros.h"

#include <QFile>

#include <QLabel>

namespace zev {

tictac::FicheroTicTac FormTicTac::ComponeCorrida() const {
  std::array<QString, tictac::kDatos> datos;
  for (int k = 0; k < tictac::kDatos; ++k) datos[k] = TextoDato(k);
  tictac::OpcionesTicTac o = m_opciones;
  o.giro = m_giro->opcion();
  o.modoColor = modoColor();
  o.ojo = codigoOjo();
  o.pausa = conmutador(Conmutador::Pausa);
  o.ayuda = conmutador(Conmutador::Ayuda);
  tictac::ColoresTicTac colores{};
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) colores[modo][i] = tabla[modo][i];
  tictac::ResultadosTicTac r = m_resultados;
  r.Cierra();
  return tictac::ComponeFichero(IDPaciente(), ficheroResultados(), resumen(), datos, o, colores, r);
}

// A file that does not read whole says so and changes nothing on screen.
// Otherwise its data fields, options, eye, colours and result set are put
// in force and the results panel computed again; the pointer shows.
bool FormTicTac::LeeResultados() {
  const auto leido = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!leido) {
    // Its trial lines, or what comes before them, would not read.
    bool enPruebas = false;
    if (const auto ruta = RutaDentroDe(CarpetaResultadosEjercicio(), ficheroResultados())) {
      QFile fichero(*ruta);
      if (fichero.open(QIODevice::ReadOnly)) tictac::LeeFicheroTicTac(fichero.readAll(), &enPruebas);
    }
    AvisaError((enPruebas ? QStringLiteral("Error en fichero") : QStringLiteral("Error de tectura")) + u'\n' +
               ficheroResultados());
    return false;
  }
  const tictac::FicheroTicTac& f = tictac::FormatoTicTac::DatosDe(*leido);
  FijaCargando(true);
  tictac::PrefeTicTac p = Recoge();
  tictac::OpcionesTicTac o = tictac::OpcionesDe(p);
  o.giro = m_giro->opcion();
  std::array<QString, tictac::kDatos> datos = f.datos;
  f.AplicaOpciones(o, datos, permisoEstandar());
  o.puntero = 1;
  p.datos = datos;
  if (f.actual) p.colores = f.colores;
  else p.colores[std::clamp(o.modoColor, 0, 2)] = f.colores[0];
  tictac::EscribeOpciones(p, o);
  AplicaPrefe(p);
  m_opciones.modo = o.modo;
  MuestraOjo();
  m_resultados = f.Resultados();
  // A file of the current layout carries each trial's errors: the total
  // is their sum.
  if (f.actual && !f.pruebas.empty()) m_resultados.RecuentaErrores();
  FijaCargando(false);
  AplicaColores();
  CalculaResultados();
  ActualizaBotones();
  FijaSinGrabar(false);
  return true;
}

}  // namespace zev
