// The peripheral vision exercise's results files: the run on show as a
// file, and a file read back into the fields, options, colours and counts.

#include "FormVisPeri.h"

#include "ResultadosVisPeri.h"

#include "ModosColor.h"

#include "Decimales.h"

#include <QLabel>

#include <algorithm>

namespace zev {

using visperi::ResultadoVisPeri;

namespace {

// Red goes in the lowest byte: (4, 25, 44) gives 4 + 6400 + 2883584 = 2889988. AplicaFichero takes
// the bytes apart in the same order.
int ColorEntero(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

visperi::OpcionesResultado FormVisPeri::OpcionesEnUso() const {
  return {m_opciones.grupoFotos, codigoOjo(), m_opciones.leyendas, m_opciones.sonido, m_opciones.puntero,
          m_opciones.letras};
}

// Builds the file's contents from the state on show and changes none of it.
ResultadoVisPeri FormVisPeri::ComponeCorrida() const {
  ResultadoVisPeri r;
  r.id = IDPaciente();
  r.nombre = ficheroResultados();
  std::array<QString, 4> captions;
  for (int k = 0; k < 4; ++k) captions[k] = LabelR(k)->text();
  r.resumen = visperi::ResumenResultados(tituloPrograma(), captions, m_cuentas);
  // Data 1 to 4 come first and the distance last, so datos[k - 1] holds data k when the file is
  // read back.
  r.datos = {TextoDato(1), TextoDato(2), TextoDato(3), TextoDato(4), TextoDato(0)};
  const visperi::OpcionesResultado o = OpcionesEnUso();
  r.opcionA = visperi::OpcionAResultado(o);
  r.opcionB = visperi::OpcionBResultado(o);
  r.aciertos = m_cuentas.aciertos;
  r.fallos = m_cuentas.fallos;
  r.puntos = m_cuentas.puntos;
  r.tiempoS = visperi::TiempoGrabado(m_cuentas.tiempoS);
  r.distancia = TextoLocal(ValorDato(0));
  r.modoColor = std::clamp(modoColor(), 0, 1);
  const TablaColores& tabla = tablaColores();
  // Each mode is a flat row of three numbers a role: role 2 has its red, green and blue at 6, 7
  // and 8.
  for (int modo = 0; modo < visperi::kModos; ++modo)
    for (int rol = 0; rol < visperi::kRoles; ++rol)
      r.colores[modo][rol] = ColorEntero(tabla[modo][3 * rol], tabla[modo][3 * rol + 1], tabla[modo][3 * rol + 2]);
  return r;
}

// A file that does not read is named and changes nothing on show.
bool FormVisPeri::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  AplicaFichero(visperi::FormatoVisPeri::DatosDe(*f));
  return true;
}

// The presentation time, the characters a photo, the pause and the icon
// stay as they are: the file does not hold them.
void FormVisPeri::AplicaFichero(const ResultadoVisPeri& r) {
  // The earlier state is kept and put back at the end, so a call made while loading is already on
  // does not switch it off.
  const bool antes = cargando();
  FijaCargando(true);
  // A file without colours selects mode 0 and leaves the colour table and the distance as they
  // were.
  int modo = 0;
  if (r.conColores) {
    TablaColores tabla = tablaColores();
    for (int m = 0; m < visperi::kModos; ++m)
      for (int rol = 0; rol < visperi::kRoles; ++rol) {
        const int c = r.colores[m][rol];
        tabla[m][3 * rol] = c & 0xFF;
        tabla[m][3 * rol + 1] = (c >> 8) & 0xFF;
        tabla[m][3 * rol + 2] = (c >> 16) & 0xFF;
      }
    FijaTablaColores(tabla);
    modo = r.modoColor;
    FijaTextoDato(0, TextoLocal(Rdecimal(r.distancia, kDecimalDoble).valor()));
  }
  FijaModoColor(modo);
  // Taken from the field, so it must follow the text set above; it also covers a file that brought
  // no distance.
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
  for (int k = 1; k <= 4; ++k) FijaTextoDato(k, TextoLocal(Rdecimal(r.datos[k - 1], kDecimalDoble).valor()));
  // A letter size of zero or less could not be shown, so 20 takes its place.
  if (ValorDato(2) <= 0) FijaTextoDato(2, QStringLiteral("20"));
  const visperi::OpcionesResultado o = visperi::LeeOpcionesResultado(r.opcionA, r.opcionB, OpcionesEnUso());
  m_opciones.grupoFotos = o.grupoFotos;
  m_opciones.leyendas = o.leyendas;
  m_opciones.sonido = o.sonido;
  m_opciones.puntero = o.puntero;
  m_opciones.letras = o.letras;
  m_opciones.modoColor = modo;
  FijaOjo(o.ojo);
  MuestraOjo();
  m_cuentas = {r.aciertos, r.fallos, r.puntos, r.tiempoS};
  // The switches follow the options and counts just set, still under the loading flag.
  SincronizaConmutadores();
  FijaCargando(antes);
  AplicaColores();
  ActualizaBotones();
  CalculaResultados();
  // Comes last, so that no step above can leave the values just read marked as unsaved.
  FijaSinGrabar(false);
}

}  // namespace zev
