/*
 * Turns the bytes of a counting results file into DatosCuenta and back, accepting three layouts
 * that differ in how many colours they hold and where. LeeDatosCuenta settles the layout from the
 * tags, and ColoresDeFichero relies on it to fill a whole colour table. BytesCuenta writes the V26
 * layout alone, so older data goes through ActualizaDe first.
 */
#include "FormatoCuenta.h"

#include "FicheroResultados.h"
#include "FormatoEstandar.h"

#include "Numeros.h"
#include "Registro.h"

namespace zev {
namespace {

bool LeeColor(LectorRegistros& lector, int& c) {
  const auto n = lector.LeeNumero();
  if (!n) return false;
  const auto e = AEntero16(*n);
  if (!e) return false;
  c = *e;
  return true;
}

}  // namespace

// A whole number outside 0 to 2 counts as mode 0, so 3 or -1 gives 0; a value that is no number or
// does not convert gives nothing.
std::optional<int> ModoDeFichero(const DatosCuenta& d) {
  const auto n = d.p[26].numero();
  if (!n) return std::nullopt;
  const auto e = AEntero16(*n);
  if (!e) return std::nullopt;
  return *e < 0 || *e > 2 ? 0 : *e;
}

std::optional<DatosCuenta> LeeDatosCuenta(const QByteArray& bytes) {
  LectorRegistros lector(bytes);
  DatosCuenta d;
  auto cabecera = LeeCabeceraResultados(lector, 1000);
  if (!cabecera) return std::nullopt;
  d.id = cabecera->id;
  const QString tag = cabecera->nombre.left(4);
  d.nombre = tag == kEtiquetaCuenta || tag == kEtiquetaFormato ? cabecera->nombre.mid(4) : cabecera->nombre;
  d.resumen = std::move(cabecera->resumen);
  d.comun = cabecera->comun;
  if (!LeeValores(lector, d.p) || !LeeSerie(lector, d.serie)) return std::nullopt;
  const QString p10 = d.p[10].texto();
  // The tag before the name outranks P10, which decides only for a name without a tag; with
  // neither, the file is Antigua.
  if (tag == kEtiquetaCuenta) d.disposicion = DisposicionCuenta::V26;
  else if (tag == kEtiquetaFormato || p10 == kEtiquetaFormato) d.disposicion = DisposicionCuenta::V25;
  else if (p10 == kEtiquetaCuenta) d.disposicion = DisposicionCuenta::V26;
  else d.disposicion = DisposicionCuenta::Antigua;
  const int porModo = d.disposicion == DisposicionCuenta::V26 ? 12 : 9;
  if (d.disposicion == DisposicionCuenta::Antigua) {
    // The colours of the file's own mode stand in P10..P18.
    if (!ModoDeFichero(d)) return std::nullopt;
    for (int i = 0; i < 9; ++i) {
      const auto n = d.p[10 + i].numero();
      const auto e = n ? AEntero16(*n) : std::nullopt;
      if (!e) return std::nullopt;
      d.colores[*ModoDeFichero(d)][i] = *e;
    }
    return d;
  }
  for (auto& modo : d.colores)
    for (int i = 0; i < porModo; ++i)
      if (!LeeColor(lector, modo[i])) return std::nullopt;
  return d;
}

// What the file lacks stays as in enUso: an Antigua file replaces nine colours of its one mode.
TablaColores ColoresDeFichero(const DatosCuenta& d, const TablaColores& enUso) {
  TablaColores t = enUso;
  switch (d.disposicion) {
    case DisposicionCuenta::V26:
      return d.colores;
    case DisposicionCuenta::V25:
      for (int m = 0; m < 3; ++m) {
        for (int i = 0; i < 9; ++i) t[m][i] = d.colores[m][i];
        // V25 has no colours 9 to 11, so they repeat the file's 3 to 5.
        for (int i = 0; i < 3; ++i) t[m][9 + i] = d.colores[m][3 + i];
      }
      return t;
    case DisposicionCuenta::Antigua:
      if (const auto modo = ModoDeFichero(d))
        for (int i = 0; i < 9; ++i) t[*modo][i] = d.colores[*modo][i];
      return t;
  }
  return t;
}

QByteArray BytesCuenta(const DatosCuenta& d) {
  EscritorRegistros e;
  EscribeCuerpoResultados(e, d.id, kEtiquetaCuenta + d.nombre, d.resumen, d.comun, d.p, d.serie);
  for (const auto& modo : d.colores)
    for (int c : modo) e.Entero(c).FinLinea();
  return e.Bytes();
}

void FormatoCuenta::ActualizaDe(DatosCuenta& d, const QString&) const {
  // The colours come before the new layout mark, since ColoresDeFichero chooses by the old one.
  d.colores = ColoresDeFichero(d, m_colores());
  d.disposicion = DisposicionCuenta::V26;
  d.p[10] = Valor::Texto(kEtiquetaCuenta);
  for (int i = 11; i <= 18; ++i) d.p[i] = Valor::Texto(QString());
  // With 7 right, 3 wrong and a total time of 25, this gives 10 screens and a mean of 2.5; without
  // answers both stay as read.
  const int respuestas = d.serie.aciertos + d.serie.fallos;
  if (respuestas > 0) {
    d.serie.pantallas = static_cast<int16_t>(respuestas);
    d.serie.tiempoMedio = d.serie.tiempoTotal / respuestas;
  }
  d.resumen = m_resumen(d);
}

std::optional<SesionProgreso> FormatoCuenta::SesionDe(const DatosCuenta& d, const QString& nombre) const {
  return SesionDeSerie(nombre, d.serie);
}

}  // namespace zev
