// The results of the maze and the path: the panel filled from the
// counters, the erase, the run as the program's results file.

#include "FormLaberinto.h"

#include "FicheroLaberinto.h"
#include "PanelResultadosLaberinto.h"

#include "Decimales.h"

#include "Numeros.h"

#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include <algorithm>

#include <QDir>
#include <QLabel>

namespace zev {

using namespace laberinto;

// Empties a results set in both places it lives: the base class handles its own part, and
// m_contadores goes back to its defaults. The counters are the source for everything here:
// MuestraResultados turns them into panel text, DatosCorrida combines that text with the raw
// numbers, and LeeResultados refills them from a file.
void FormLaberinto::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_contadores = {};
}

// Rewrites every row from m_contadores and m_ajustes, so both must be up to date before the call.
// DatosCorrida later reads these texts back, which makes the row order part of what gets saved.
// With no boards presented the path's panel stays cleared, while the maze's shows zeros.
void FormLaberinto::MuestraResultados() {
  auto* panel = qobject_cast<PanelResultadosLaberinto*>(FrmResultados());
  if (!panel) return;
  const Contadores& c = m_contadores;
  const bool maze = m_variante.programa == Programa::Maze;
  panel->Borra();
  if (!maze && c.presentados == 0) return;
  const QChar signo = SignosActuales().local;
  const auto media = [&](double suma, int n) {
    // With no successes the average is 0.0 rather than a division by zero.
    return Formatea(n > 0 ? suma / n : 0.0, QStringLiteral("##0.0"), signo);
  };
  // The maze lists the solved first, the path the traced.
  const std::array<QString, 2> cuentas = {QString::number(c.resueltos), QString::number(c.trazados)};
  // Times are averaged over successes, not over boards presented: 45 s over 10 solved boards gives
  // 4.5, whatever the number of errors.
  const std::array<QString, 2> medias = {media(c.tiempoSolucion, c.resueltos), media(c.tiempoTrazado, c.trazados)};
  const std::array<QString, 2> errores = {QString::number(c.erroresSolucion), QString::number(c.erroresTrazado)};
  // a picks what goes in the upper row of each pair: solved (0) for the maze, traced (1) for the
  // path; b is the other one. DatosCorrida has to undo this swap.
  const int a = maze ? 0 : 1, b = 1 - a;
  panel->Valor(0)->setText(TextoMinutosSegundos(c.minutos * 60, signo));
  panel->Valor(1)->setText(QString::number(c.presentados));
  panel->Valor(2)->setText(cuentas[a]);
  panel->Valor(3)->setText(cuentas[b]);
  panel->Valor(4)->setText(medias[a]);
  panel->Valor(5)->setText(medias[b]);
  panel->Valor(6)->setText(errores[a]);
  panel->Valor(7)->setText(errores[b]);
  // The order differs as well as the letter: 21 columns by 15 rows reads "21X15" in the maze and
  // "15x21" in the path.
  panel->Valor(8)->setText(maze ? QStringLiteral("%1X%2").arg(m_ajustes.columnas).arg(m_ajustes.filas)
                                : QStringLiteral("%1x%2").arg(m_ajustes.filas).arg(m_ajustes.columnas));
  // Shortest sum against moves made: 40 moves with a sumaCortos of 30 give "40/30 (75%)". With no
  // moves the row stays cleared, which also avoids dividing by zero.
  if (!maze && c.sumaMovimientos > 0)
    panel->Valor(9)->setText(QStringLiteral("%1/%2 (%3%)")
                                 .arg(c.sumaMovimientos)
                                 .arg(c.sumaCortos)
                                 .arg(Formatea(c.sumaCortos * 100.0 / c.sumaMovimientos, QStringLiteral("##0"), signo)));
}

QByteArray FormLaberinto::BytesResultados() const { return BytesFicheroLaberinto(DatosCorrida()); }

// The summary lines are copied from the panel's texts, so MuestraResultados must have run on the
// present counters first; without a panel those values are empty strings. The numeric fields come
// straight from the counters and settings.
DatosFicheroLaberinto FormLaberinto::DatosCorrida() const {
  const bool maze = m_variante.programa == Programa::Maze;
  auto* panel = qobject_cast<PanelResultadosLaberinto*>(FrmResultados());
  const auto valor = [&](int i) { return panel ? panel->Valor(i)->text() : QString(); };
  const TextosEjercicio& t = textos();
  const QString titulo = tituloPrograma();
  // Text numbers for colour modes 0, 1 and 2; the index is bounded below so that a mode outside
  // that range cannot read past the array.
  const std::array<int, 3> lineasModo = {165, 60, 166};
  const QString medio = t.Idioma(153), segundos = t.Idioma(316), errores = t.Idioma(158);
  DatosFicheroLaberinto d;
  d.programa = m_variante.programa;
  d.id = IDPaciente();
  d.nombre = ficheroResultados();
  // The summary from the panel's texts: the solved row, then the traced.
  d.resumen[0] = titulo + QStringLiteral(". ") + t.Idioma(lineasModo[qBound(0, modoColor(), 2)]);
  d.resumen[1] = Mensaje(17) + valor(0) + u' ' + Mensaje(20) + titulo + QStringLiteral(": ") + valor(1);
  if (maze) {
    d.resumen[2] = Mensaje(18) + valor(2) + QStringLiteral(". ") + medio + QStringLiteral(": ") + valor(4) + u' ' +
                   segundos + QStringLiteral("  ") + errores + QStringLiteral(": ") + valor(6);
    d.resumen[3] = Mensaje(19) + valor(3) + QStringLiteral(". ") + medio + QStringLiteral(": ") + valor(5) + u' ' +
                   segundos + QStringLiteral("  ") + errores + QStringLiteral(": ") + valor(7);
  } else {
    // In the path the solved figures sit in the lower row of each pair (3, 5, 7), so the indices
    // are the reverse of the maze's.
    d.resumen[2] = Mensaje(18) + valor(3) + QStringLiteral(". ") + medio + QStringLiteral(": ") + valor(5) +
                   QStringLiteral("  ") + errores + QStringLiteral(": ") + valor(7);
    d.resumen[3] = Mensaje(19) + valor(2) + QStringLiteral(". ") + medio + QStringLiteral(": ") + valor(4) +
                   QStringLiteral("  ") + errores + QStringLiteral(": ") + valor(6) + QStringLiteral("  ") +
                   t.Idioma(450) + QStringLiteral(": ") + valor(9);
  }
  d.modoColor = modoColor();
  // The working time set for a run, in minutes; the time really spent goes into transcurrido.
  d.minutos = m_ajustes.minutos;
  d.columnas = m_ajustes.columnas;
  d.filas = m_ajustes.filas;
  d.salidas = m_ajustes.salidas;
  d.reservadoReal = prefe().reservadoReal;
  d.distancia = m_ajustes.distancia;
  d.tamano = m_ajustes.tamano;
  d.anchoCamino = m_ajustes.anchoCamino;
  d.ojo = codigoOjo();
  d.sonido = sonido();
  d.entrada = entrada();
  const Contadores& c = m_contadores;
  d.transcurrido = c.minutos;
  d.relojPresentacion = c.relojPresentacion;
  d.resueltos = c.resueltos;
  d.erroresSolucion = c.erroresSolucion;
  d.tiempoSolucion = c.tiempoSolucion;
  d.presentados = c.presentados;
  d.relojTrazado = c.relojTrazado;
  d.trazados = c.trazados;
  d.erroresTrazado = c.erroresTrazado;
  d.tiempoTrazado = c.tiempoTrazado;
  d.sumaCortos = c.sumaCortos;
  d.sumaMovimientos = c.sumaMovimientos;
  // Each mode is a flat row of 18 numbers, three per role: role 4 fills 12 to 14. LeeResultados
  // splits the row at 12, between the shell's table and m_propios.
  for (int modo = 0; modo < 3; ++modo)
    for (int r = 0; r < 6; ++r) {
      const QColor color = ColorRol(modo, r);
      d.colores[modo][3 * r] = color.red();
      d.colores[modo][3 * r + 1] = color.green();
      d.colores[modo][3 * r + 2] = color.blue();
    }
  return d;
}

// The folder made where it is missing; the write atomic, a failure told
// and the run kept unsaved.
bool FormLaberinto::GrabaResultados() {
  QDir().mkpath(CarpetaResultadosEjercicio());
  return GrabaBytesResultados(BytesResultados());
}

// The file is read whole into a temporary and applied only then; a file
// that does not read says "Error en lectura" with its name and changes
// nothing. The maze shows the file's settings in its results only (the
// data panel keeps the user's values); the path shows them in the data
// panel while the file is viewed.
bool FormLaberinto::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(QStringLiteral("Error en lectura\n") + ficheroResultados());
    return false;
  }
  const DatosFicheroLaberinto& d = FormatoLaberinto::DatosDe(*f);
  const bool maze = m_variante.programa == Programa::Maze;
  FijaModoColor(d.modoColor);
  if (ModosColor* modos = modosColor()) {
    TablaColores tabla = modos->tabla();
    for (int modo = 0; modo < 3; ++modo) {
      // Roles 0 to 3 take three numbers each, hence the first 12.
      for (int i = 0; i < 12; ++i) tabla[modo][i] = d.colores[modo][i];
      // The path's file keeps roles 1 to 4: its 5 and 6 stay as they are.
      if (maze || d.seisRoles)
        for (int i = 0; i < 6; ++i) m_propios[modo][i] = d.colores[modo][12 + i];
    }
    modos->tabla() = tabla;
  }
  PanelConmutadores* c = conmutadores();
  if (maze) {
    c->FijaValorOpcion(Sonido, d.sonido == 1 ? 1 : 0);
    // Clamped to the four entry positions, whatever number the file holds.
    if (m_variante.conEntrada) c->FijaValorOpcion(Entrada, std::clamp(d.entrada, 0, 3));
    // These stand only until LeeDatos next runs, as it does when a run starts, and takes the
    // panel's values again.
    m_ajustes.minutos = d.minutos;
    m_ajustes.columnas = d.columnas;
    m_ajustes.filas = d.filas;
    m_ajustes.salidas = d.salidas;
  } else {
    PanelDatos* datos = panelDatos();
    // Starting from the present values keeps any row the file does not set.
    std::vector<double> v = datos->LeeValores();
    const int k = FilaFilas(m_variante);
    // The last index written is k + 2, so the list needs k + 3 values: with k = 4, at least seven.
    if (static_cast<int>(v.size()) >= k + 3) {
      v[0] = d.distancia;
      v[1] = RedondeaPar(d.minutos);
      v[2] = RedondeaPar(d.tamano);
      v[3] = RedondeaPar(d.anchoCamino);
      v[k] = d.filas;
      v[k + 1] = d.columnas;
      v[k + 2] = d.salidas;
      for (size_t j = 0; j < v.size(); ++j) {
        const Limites& l = datos->limites(static_cast<int>(j));
        // std::clamp needs its lower bound no greater than the upper. With a minimo of 5 and a
        // maximo of 3 both bounds become 3, and so does the value.
        v[j] = std::clamp(v[j], std::min(l.minimo, l.maximo), l.maximo);
      }
      datos->EscribeValores(v);
    }
    // Brings the panel's values into m_ajustes, with odd rows and columns and capped exits;
    // MuestraResultados below prints the board size from there.
    LeeDatos();
  }
  FijaOjo(d.ojo);
  MuestraOjo();
  Contadores& n = m_contadores;
  n = {};
  // Runs add to these totals, so counting goes on from the loaded figures until they are erased.
  n.minutos = d.transcurrido;
  n.relojPresentacion = d.relojPresentacion;
  n.resueltos = d.resueltos;
  n.erroresSolucion = d.erroresSolucion;
  n.tiempoSolucion = d.tiempoSolucion;
  n.presentados = d.presentados;
  n.relojTrazado = d.relojTrazado;
  n.trazados = d.trazados;
  n.erroresTrazado = d.erroresTrazado;
  n.tiempoTrazado = d.tiempoTrazado;
  n.sumaCortos = d.sumaCortos;
  n.sumaMovimientos = d.sumaMovimientos;
  MuestraResultados();
  AplicaColores();
  ActualizaBotones();
  // The set on show now matches a file on disk, so it does not count as unsaved; starting a run
  // sets the mark again.
  FijaSinGrabar(false);
  return true;
}

}  // namespace zev
