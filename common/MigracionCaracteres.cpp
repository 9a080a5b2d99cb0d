/*
 * Splits each old results file of two folders, CuentaCar and IgualCar, into one file for each half
 * of the exercise that has results. CreaResultadosCaracteres runs ParteCarpeta once for each
 * folder, with ParteCuenta or ParteIgualdad as the splitter. A splitter reads through one Lector
 * strictly in file order (header, results, colours) and writes only when everything has parsed. An
 * old file is deleted only after every file it gives stands in its new place. Problems gather in
 * one shared InformeMigracion, and the run ends by writing the Carac file.
 */
#include "MigracionCaracteres.h"

#include <algorithm>

#include "Fuentes.h"
#include "ListadoResultados.h"
#include "Registro.h"
#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace zev {
namespace {

const QString kEtiqueta = QStringLiteral("v2.5");
constexpr int kMaximoResumen = 11;
constexpr int kLineasResumenCuenta = 4;
constexpr int kPrimeraLineaMarca = 5;  // summary line 6, the first counting as 1

// The first part of every old file: record 1, the summary lines, the
// common line and the settings P0 to P27, as read.
struct Cabecera {
  Valor id;
  Valor nombre;
  QStringList resumen;
  // Once LeeCabecera has succeeded, comun holds exactly 6 values and p exactly 28, so the fixed
  // indexes used on them further down are in range.
  std::vector<Valor> comun;
  std::vector<Valor> p;
};

// Reading an old file: a failure says what is wrong; an empty message with
// no value means the file is not one of these results and is passed over.
struct Lector {
  LectorRegistros registros;
  // Set by the read that fails and reported by the splitter with the file's path in front, so the
  // messages here do not name the file.
  QString error;

  std::optional<std::vector<Valor>> Varios(int n, const char* que) {
    auto v = registros.LeeVarios(n);
    if (!v) error = QStringLiteral("el fichero termina antes de %1 (línea %2)").arg(QLatin1String(que)).arg(registros.Linea());
    return v;
  }
  std::optional<int16_t> Entero16(const Valor& v, const char* que) {
    // An empty field is refused here, whatever numero() would give for it, so a missing result
    // does not pass as a zero.
    const auto n = v.tipo() == TipoValor::Vacio ? std::nullopt : v.numero();
    const auto e = n ? AEntero16(*n) : std::nullopt;
    if (!e) error = QStringLiteral("%1 no es un número entero: “%2”").arg(QLatin1String(que), v.texto());
    return e;
  }
  std::optional<float> Real(const Valor& v, const char* que) {
    const auto n = v.tipo() == TipoValor::Vacio ? std::nullopt : v.numero();
    if (!n) error = QStringLiteral("%1 no es un número: “%2”").arg(QLatin1String(que), v.texto());
    return n ? std::optional<float>(static_cast<float>(*n)) : std::nullopt;
  }
};

// Leaves the reader at the first result line. A file with 9 summary lines has 3 + 9 + 6 + 28 = 46
// values read here.
std::optional<Cabecera> LeeCabecera(Lector& l) {
  const auto registro1 = l.Varios(3, "la cabecera");
  if (!registro1) return std::nullopt;
  Cabecera c{(*registro1)[0], (*registro1)[1], {}, {}, {}};
  const Valor& cuenta = (*registro1)[2];
  // A third field that is no number marks a file of another kind: the message is left empty, so
  // the file is passed over without a report and stays in its folder. A file too short for three
  // fields does get a message.
  if (cuenta.tipo() == TipoValor::Vacio || !cuenta.numero()) {
    l.error.clear();
    return std::nullopt;
  }
  const auto t = l.Entero16(cuenta, "el número de líneas de resumen");
  if (!t) return std::nullopt;
  // The count comes from the file, so it is bounded before it decides how many values are read.
  if (*t < 0 || *t > kMaximoResumen) {
    l.error = QStringLiteral("%1 líneas de resumen (a lo sumo %2)").arg(*t).arg(kMaximoResumen);
    return std::nullopt;
  }
  const auto resumen = l.Varios(*t, "las líneas de resumen");
  if (!resumen) return std::nullopt;
  for (const Valor& v : *resumen) c.resumen << v.texto();
  auto comun = l.Varios(6, "la línea común");
  // The settings are read only when the common line was, so the message kept is that of the first
  // failure.
  auto p = comun ? l.Varios(28, "los ajustes") : std::nullopt;
  if (!p) return std::nullopt;
  c.comun = std::move(*comun);
  c.p = std::move(*p);
  return c;
}

// In an untagged file P10 is the first of nine colour values; in a tagged one the label takes its
// place and the colours stand in three lines after the results.
bool Etiquetado(const Cabecera& c) { return c.p[10].texto() == kEtiqueta; }

// The three colour lines of a tagged file; otherwise the file's own mode
// takes P10 to P18 and the other modes the exercise's defaults.
std::optional<TablaColoresMigracion> LeeColores(Lector& l, const Cabecera& c, std::optional<int> modo,
                                               const TablaColoresMigracion& defecto) {
  TablaColoresMigracion tabla = defecto;
  if (Etiquetado(c)) {
    const auto valores = l.Varios(27, "los colores");
    if (!valores) return std::nullopt;
    for (int i = 0; i < 27; ++i) {
      const auto v = l.Entero16((*valores)[i], "un color");
      if (!v) return std::nullopt;
      // The 27 values run mode by mode, nine to each: value 13 goes to mode 1, place 4.
      tabla[i / 9][i % 9] = *v;
    }
    return tabla;
  }
  // The mode is used as a row of the table, so anything outside 0 to 2 must stop here. A tagged
  // file has returned already and needs no mode.
  if (!modo || *modo < 0 || *modo > 2) {
    l.error = QStringLiteral("modo de color no válido: “%1”").arg(c.p[26].texto());
    return std::nullopt;
  }
  for (int i = 0; i < 9; ++i) {
    const auto v = l.Entero16(c.p[10 + i], "un color");
    if (!v) return std::nullopt;
    // With mode 1, P10 to P18 fill row 1, while rows 0 and 2 keep the defaults.
    tabla[*modo][i] = *v;
  }
  return tabla;
}

// The count written is that of the lines passed in, not the one read from the old file. The two
// must agree, because a reader uses the count to find where the common line begins.
void EscribeCabecera(EscritorRegistros& e, const Cabecera& c, const QStringList& resumen) {
  e.Campo(c.id).Campo(c.nombre).Entero(resumen.size()).FinLinea();
  for (const QString& linea : resumen) e.Texto(linea).FinLinea();
  for (const Valor& v : c.comun) e.Campo(v);
  e.FinLinea();
}

void EscribeColores(EscritorRegistros& e, const TablaColoresMigracion& colores) {
  for (const ColoresModo& modo : colores) {
    for (int16_t v : modo) e.Entero(v);
    e.FinLinea();
  }
}

// Puts the bytes in their new place. A file already there counts as placed
// only when it holds the same bytes; it is never replaced.
bool ColocaFichero(const QString& ruta, const QByteArray& bytes, InformeMigracion& informe) {
  // A run that stopped between writing the new file and deleting the old one finds equal bytes
  // here. It counts them as placed, without adding to escritos, and can go on to the deletion.
  if (QFile::exists(ruta)) {
    QFile existente(ruta);
    if (existente.open(QIODevice::ReadOnly) && existente.readAll() == bytes) return true;
    informe.fallos << QStringLiteral("%1 ya existe con otro contenido; el fichero antiguo se conserva").arg(ruta);
    return false;
  }
  if (const Resultado r = GuardaBytes(ruta, bytes); !r) {
    informe.fallos << r.mensaje;
    return false;
  }
  ++informe.escritos;
  return true;
}

bool BorraFichero(const QString& ruta) {
  if (QFile::remove(ruta)) return true;
  // On Windows a read-only file cannot be removed, so write permission is added before the second
  // and last try.
  QFile::setPermissions(ruta, QFile::permissions(ruta) | QFile::WriteOwner | QFile::WriteUser);
  return QFile::remove(ruta);
}

// --- counting and marking ---------------------------------------------

struct LineaCuenta {
  std::array<int16_t, 6> valores{};  // screens, right, wrong, sum of errors, total and mean time
};

// The 28 settings keep their number and order over three lines of 10, 9 and 9 values, with the
// label in P10's place. An untagged file's P10 is not lost, as LeeColores has already put it in
// the colour table. One result line follows, where the old file had two.
QByteArray FicheroCuenta(const Cabecera& c, const QStringList& resumen, const LineaCuenta& linea,
                         const TablaColoresMigracion& colores) {
  EscritorRegistros e;
  EscribeCabecera(e, c, resumen);
  for (int i = 0; i < 10; ++i) e.Campo(c.p[i]);
  e.FinLinea();
  e.Texto(kEtiqueta);
  for (int i = 11; i < 19; ++i) e.Campo(c.p[i]);
  e.FinLinea();
  for (int i = 19; i < 28; ++i) e.Campo(c.p[i]);
  e.FinLinea();
  for (int16_t v : linea.valores) e.Entero(v);
  e.FinLinea();
  EscribeColores(e, colores);
  return e.Bytes();
}

// The marking half takes summary lines 6 to 9; lines the file does not
// have are written empty, never taken from anywhere else.
QStringList ResumenMarca(const QStringList& resumen) {
  // With four lines or fewer there is no second group, and the marking file gets the same lines as
  // the counting one. With seven lines, indexes 5 and 6 are copied and 7 and 8 come out empty;
  // index 4 goes to neither file.
  if (resumen.size() <= kLineasResumenCuenta) return resumen;
  QStringList lineas;
  for (int i = kPrimeraLineaMarca; i < kPrimeraLineaMarca + kLineasResumenCuenta; ++i) lineas << resumen.value(i);
  return lineas;
}

// Full paths of the two new folders: primero takes the first result line of each pair, segundo the
// second.
struct Destinos {
  QString primero;
  QString segundo;
};

// Splits one old counting/marking file; true when every file it gives stands
// in its new place.
bool ParteCuenta(const QString& ruta, const QString& nombre, const Destinos& destinos,
                 const AjustesMigracion& ajustes, InformeMigracion& informe) {
  auto registros = LectorRegistros::Abre(ruta);
  if (!registros) {
    informe.fallos << QStringLiteral("No se puede leer %1").arg(ruta);
    return false;
  }
  Lector l{std::move(*registros), {}};
  const auto fallo = [&] {
    if (!l.error.isEmpty()) informe.fallos << QStringLiteral("%1: %2").arg(ruta, l.error);
    return false;
  };
  const auto c = LeeCabecera(l);
  if (!c) return fallo();
  std::array<LineaCuenta, 2> lineas;
  // Both result lines are read even when one half was not done, since the colours of a tagged file
  // come after them.
  for (LineaCuenta& linea : lineas) {
    const auto valores = l.Varios(6, "los resultados");
    if (!valores) return fallo();
    for (int i = 0; i < 6; ++i) {
      const auto v = l.Entero16((*valores)[i], "un resultado");
      if (!v) return fallo();
      linea.valores[i] = *v;
    }
  }
  std::optional<int> modo;
  // P26 must be a whole number only when it is needed to place P10 to P18; a tagged file is not
  // refused for it.
  if (!Etiquetado(*c)) {
    const auto m = l.Entero16(c->p[26], "el modo de color");
    if (!m) return fallo();
    modo = *m;
  }
  const auto colores = LeeColores(l, *c, modo, ajustes.coloresCuenta);
  if (!colores) return fallo();

  // The &= does not cut short: the second half is still placed when the first fails, so one run
  // reports every conflict. A single failure is enough to keep the old file.
  bool colocado = true;
  if (lineas[0].valores[0] > 0)
    colocado &= ColocaFichero(destinos.primero + u'/' + nombre,
                              FicheroCuenta(*c, c->resumen.mid(0, kLineasResumenCuenta), lineas[0], *colores), informe);
  if (lineas[1].valores[0] > 0)
    colocado &= ColocaFichero(destinos.segundo + u'/' + nombre,
                              FicheroCuenta(*c, ResumenMarca(c->resumen), lineas[1], *colores), informe);
  // A file with neither result gives nothing and stays where it is.
  return colocado && (lineas[0].valores[0] > 0 || lineas[1].valores[0] > 0);
}

// --- different and equal groups --------------------------------------

// Character pos (from 1) of a setting as a one-digit number; 0 when the
// text is shorter and the character may be missing.
std::optional<int> Digito(const Valor& v, int pos, bool puedeFaltar) {
  const QString t = v.texto();
  if (t.size() < pos) return puedeFaltar ? std::optional<int>(0) : std::nullopt;
  const QChar c = t[pos - 1];
  // A character that is there but is no digit fails even where it may be missing: at position 2,
  // "2" gives 0 but "2a" gives nothing.
  if (c < u'0' || c > u'9') return std::nullopt;
  return c.unicode() - u'0';
}

bool EsNumero(const Valor& v) { return v.tipo() != TipoValor::Vacio && v.numero().has_value(); }

struct AjustesNuevos {
  std::array<Valor, 7> datos;    // new values 0 to 6
  std::array<int, 14> enteros{};  // new values 7 to 20
};

// Takes nothing from the reader's stream; the Lector serves only for its conversions and its error
// text. The caller can therefore run it between the results and the colours.
std::optional<AjustesNuevos> ConvierteAjustes(Lector& l, const Cabecera& c) {
  const std::vector<Valor>& p = c.p;
  AjustesNuevos a;
  const auto distancia = l.Real(c.comun[2], "la distancia de trabajo");
  if (!distancia) return std::nullopt;
  // The order is that of the new layout: the distance, then P0 and P4 to P8. ParteIgualdad picks
  // P4, P5 and P6 out again as datos[2], datos[3] and datos[4].
  a.datos = {Valor::Numero(*distancia, Precision::Simple), p[0], p[4], p[5], p[6], p[7], p[8]};
  const bool tresTipos = p[21].texto().size() > 1;
  // P11 counts only in a file with several character types, and only when it is a number;
  // otherwise the new value is 0.
  const auto p11 = tresTipos && EsNumero(p[11]) ? l.Entero16(p[11], "P11") : std::optional<int16_t>(0);
  const auto fuente = l.Entero16(p[19], "la fuente");
  const auto p24 = l.Entero16(p[24], "P24");
  if (!p11 || !fuente || !p24) return std::nullopt;
  // This second mode is optional: a missing character, one that is no digit or a digit above 2
  // becomes 0 in the list below and does not stop the file.
  const auto segundoModo = Digito(p[26], 2, true);
  const auto p27 = EsNumero(p[27]) && p[27].texto().size() > 1 ? Digito(p[27], 2, true) : std::optional<int>(0);
  // The position here decides the new setting's number, so entries cannot be moved. A font outside
  // 0 to 15 is replaced by 2, and that value later indexes the font list.
  const std::array<std::optional<int>, 14> valores = {
      *p11,
      (*fuente < 0 || *fuente > 15) ? 2 : *fuente,
      Digito(p[20], 1, false),
      Digito(p[20], 2, true),
      Digito(p[20], 3, true),
      Digito(p[22], 2, true),
      Digito(p[23], 1, false),
      *p24,
      Digito(p[25], 1, false),
      Digito(p[25], 2, true),
      Digito(p[21], 1, false),
      Digito(p[26], 1, false),
      segundoModo && *segundoModo <= 2 ? *segundoModo : 0,
      p27.value_or(0)};
  for (size_t i = 0; i < valores.size(); ++i) {
    if (!valores[i]) {
      // Position 5, the second character of P22, is reported as new setting 12.
      l.error = QStringLiteral("el ajuste nuevo %1 no sale de los ajustes antiguos").arg(i + 7);
      return std::nullopt;
    }
    a.enteros[i] = *valores[i];
  }
  return a;
}

using ResultadosMitad = ResultadosIgualdad;

std::optional<ResultadoIgualdad> LeeResultadoIgualdad(Lector& l) {
  const auto v = l.Varios(5, "los resultados");
  if (!v) return std::nullopt;
  // Each conversion runs only if the one before it succeeded, so the message stays that of the
  // first bad field and testing medio alone covers all five.
  const auto pantallas = l.Entero16((*v)[0], "un resultado");
  const auto aciertos = pantallas ? l.Entero16((*v)[1], "un resultado") : std::nullopt;
  const auto fallos = aciertos ? l.Entero16((*v)[2], "un resultado") : std::nullopt;
  const auto total = fallos ? l.Real((*v)[3], "un tiempo") : std::nullopt;
  const auto medio = total ? l.Real((*v)[4], "un tiempo") : std::nullopt;
  if (!medio) return std::nullopt;
  return ResultadoIgualdad{*pantallas, *aciertos, *fallos, *total, *medio};
}

// The pairs of result lines: one pair for the type in P21, or three pairs
// (letters, numbers, symbols) when P21 has more than one character.
std::optional<std::array<ResultadosMitad, 2>> LeeParejas(Lector& l, const Cabecera& c) {
  // Types the file does not hold stay at zero screens, which leaves them out of the summary.
  std::array<ResultadosMitad, 2> mitades{};
  std::vector<int> tipos = {0, 1, 2};
  if (c.p[21].texto().size() <= 1) {
    const auto tipo = Digito(c.p[21], 1, false);
    // The type is an index into each half's three results, so an empty P21 or a digit above 2 is
    // refused.
    if (!tipo || *tipo > 2) {
      l.error = QStringLiteral("tipo de carácter no válido: “%1”").arg(c.p[21].texto());
      return std::nullopt;
    }
    tipos = {*tipo};
  }
  // The type is the outer loop because the file keeps each type's two halves together: letters
  // first half, letters second half, then numbers, then symbols. Three types make 6 lines of 5
  // values.
  for (int tipo : tipos) {
    for (ResultadosMitad& mitad : mitades) {
      const auto r = LeeResultadoIgualdad(l);
      if (!r) return std::nullopt;
      mitad[tipo] = *r;
    }
  }
  return mitades;
}

// The new file in the layout the exercises write and read.
QByteArray BytesIgualdad(const Cabecera& c, const QStringList& resumen, const AjustesNuevos& a,
                         const ResultadosMitad& resultados, const TablaColoresMigracion& colores) {
  FicheroIgualdad f;
  f.id = c.id;
  f.nombre = c.nombre;
  f.resumen = resumen;
  std::copy(c.comun.begin(), c.comun.end(), f.comun.begin());
  std::copy(a.datos.begin(), a.datos.end(), f.ajustes.begin());
  // The integers follow the seven values copied above, filling settings 7 to 20.
  for (int i = 0; i < 14; ++i) f.ajustes[7 + i] = Valor::Bruto(QString::number(a.enteros[i]));
  f.resultados = resultados;
  f.colores = colores;
  return BytesFicheroIgualdad(f);
}

bool TieneResultados(const ResultadosMitad& r) {
  return r[0].pantallas != 0 || r[1].pantallas > 0 || r[2].pantallas > 0;
}

bool ParteIgualdad(const QString& ruta, const QString& nombre, const Destinos& destinos,
                   const std::vector<QString>& fuentes, const AjustesMigracion& ajustes,
                   InformeMigracion& informe) {
  auto registros = LectorRegistros::Abre(ruta);
  if (!registros) {
    informe.fallos << QStringLiteral("No se puede leer %1").arg(ruta);
    return false;
  }
  Lector l{std::move(*registros), {}};
  const auto fallo = [&] {
    if (!l.error.isEmpty()) informe.fallos << QStringLiteral("%1: %2").arg(ruta, l.error);
    return false;
  };
  const auto c = LeeCabecera(l);
  if (!c) return fallo();
  const auto mitades = LeeParejas(l, *c);
  const auto nuevos = mitades ? ConvierteAjustes(l, *c) : std::nullopt;
  if (!nuevos) return fallo();
  // Only the first digit of P26 is the file's own mode: "21" puts the colours in row 2, and the 1
  // becomes new setting 19.
  const auto colores = LeeColores(l, *c, Digito(c->p[26], 1, false), ajustes.coloresIgualdad);
  if (!colores) return fallo();

  bool colocado = true;
  // Without this flag a file with no results in either half would count as placed and be deleted.
  bool alguno = false;
  for (int mitad = 0; mitad < 2; ++mitad) {
    if (!TieneResultados((*mitades)[mitad])) continue;
    alguno = true;
    // The summary is composed afresh from the results and settings; the old file's summary lines
    // are not carried over.
    const QStringList resumen =
        ResumenIgualdad(mitad, fuentes[nuevos->enteros[1]], nuevos->datos[4].texto(), nuevos->datos[2].texto(),
                        nuevos->datos[3].texto(), (*mitades)[mitad], ajustes.textos);
    const QString& carpeta = mitad == 0 ? destinos.primero : destinos.segundo;
    colocado &= ColocaFichero(carpeta + u'/' + nombre,
                              BytesIgualdad(*c, resumen, *nuevos, (*mitades)[mitad], *colores), informe);
  }
  return colocado && alguno;
}

// --- the two folders ---------------------------------------------------

using Particion = std::function<bool(const QString& ruta, const QString& nombre, const Destinos&)>;

// Goes through one old folder: makes the new folders, splits each file,
// deletes the files that were split and the folder once it is empty.
// False when the old folder is not there.
bool ParteCarpeta(const QString& resultados, const QString& vieja, const QStringList& nuevas,
                  const Particion& parte, InformeMigracion& informe) {
  const auto real = BuscaNombre(resultados, vieja);
  const QString carpeta = resultados + u'/' + real.value_or(vieja);
  // False tells the caller only that there is no old folder; failures inside one that exists go to
  // the report.
  if (!real || !ExisteCarpeta(carpeta)) return false;
  Destinos destinos{RutaEn(resultados, nuevas[0]), RutaEn(resultados, nuevas[1])};
  for (const QString& d : {destinos.primero, destinos.segundo}) {
    if (const Resultado r = CreaCarpeta(d); !r) {
      informe.graves << r.mensaje;
      // Nothing is split when a new folder cannot be made, yet the answer is still true because
      // the old folder is there.
      return true;
    }
  }
  // The names are listed in full before the loop, so deleting files on the way does not disturb
  // it. Hidden files are tried too.
  for (const QString& nombre : QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
    const QString ruta = carpeta + u'/' + nombre;
    if (!parte(ruta, nombre, destinos)) continue;
    // If the deletion fails, both copies remain; a later run that produces the same bytes finds
    // them placed and tries the deletion again.
    if (BorraFichero(ruta))
      ++informe.trasladados;
    else
      informe.fallos << QStringLiteral("No se puede borrar %1, ya repartido").arg(ruta);
  }
  // Hidden and system entries and sub-folders count as content, so the folder stays while it holds
  // a file that could not be split.
  if (QDir(carpeta).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    QDir().rmdir(carpeta);
  return true;
}

}  // namespace

// One row for each mode, 0 to 2, with nine values in the order of P10 to P18.
TablaColoresMigracion ColoresDefectoCuenta() {
  return {{{0, 0, 100, 240, 240, 180, 255, 255, 0},
           {86, 86, 86, 180, 82, 82, 70, 140, 140},
           {180, 10, 40, 255, 255, 102, 102, 255, 51}}};
}

// Only the middle row equals the counting table's, so the two tables are not interchangeable.
TablaColoresMigracion ColoresDefectoIgualdad() {
  return {{{0, 0, 128, 240, 240, 180, 180, 180, 255},
           {86, 86, 86, 180, 82, 82, 70, 140, 140},
           {180, 10, 40, 255, 255, 102, 0, 204, 102}}};
}

// Gives the title, the settings line and one line for each type with screens, so 2 to 5 lines. A
// settings line reads "  Courier: 12 G: 4 C: 5".
QStringList ResumenIgualdad(int mitad, const QString& fuente, const QString& tamano, const QString& grupos,
                            const QString& caracteres, const std::array<ResultadoIgualdad, 3>& resultados,
                            const TextosMigracion& textos) {
  QStringList lineas;
  lineas << textos.tituloIgualCar[mitad == 0 ? 0 : 1];
  lineas << QStringLiteral("  ") + fuente + QStringLiteral(": ") + tamano + QStringLiteral(" G: ") + grupos +
                QStringLiteral(" C: ") + caracteres;
  for (int t = 0; t < 3; ++t) {
    const ResultadoIgualdad& r = resultados[t];
    if (r.pantallas <= 0) continue;
    lineas << textos.etiquetaFila[t] + textos.etiquetaDato[0] + QString::number(r.aciertos) + textos.etiquetaDato[1] +
                  QString::number(r.fallos) + textos.etiquetaDato[2] +
                  Formatea(r.tiempoMedio, QStringLiteral("##0.00"), textos.signoDecimal) + QStringLiteral(" s");
  }
  return lineas;
}

InformeMigracion CreaResultadosCaracteres(const AjustesMigracion& ajustes) {
  InformeMigracion informe;
  // The fonts are read before any folder is touched: without them the run stops with the old files
  // whole and Carac not written.
  const auto fuentes = LeeFuentes(ajustes.ficheroFuentes);
  if (!fuentes) {
    informe.graves << QStringLiteral("No se puede leer la lista de fuentes %1").arg(ajustes.ficheroFuentes);
    return informe;
  }
  informe.cuentaCar = ParteCarpeta(
      ajustes.resultados, QStringLiteral("CuentaCar"), {QStringLiteral("Cuenta"), QStringLiteral("Marca")},
      [&](const QString& ruta, const QString& nombre, const Destinos& d) {
        return ParteCuenta(ruta, nombre, d, ajustes, informe);
      },
      informe);
  informe.igualCar = ParteCarpeta(
      ajustes.resultados, QStringLiteral("IgualCar"), {QStringLiteral("Distintos"), QStringLiteral("Iguales")},
      [&](const QString& ruta, const QString& nombre, const Destinos& d) {
        return ParteIgualdad(ruta, nombre, d, *fuentes, ajustes, informe);
      },
      informe);
  // Files have moved between folders, so names listed earlier may no longer hold and must be read
  // again.
  if (ajustes.listado && (informe.cuentaCar || informe.igualCar)) ajustes.listado->OlvidaTodo();
  EscritorRegistros marca;
  // The two flags say which old folders were found, not that every file in them was split. They
  // are written even when both are false.
  marca.BooleanoTexto(informe.cuentaCar).BooleanoTexto(informe.igualCar).FinLinea();
  if (const Resultado r = marca.Guarda(RutaEn(ajustes.resultados, QStringLiteral("Carac")), Escritura::SiCambia); !r)
    informe.graves << r.mensaje;
  return informe;
}

TextosMigracion ComponeTextosMigracion(const QStringList& idioma, QChar signoDecimal) {
  // Line numbers count from 1, and a line beyond the end of the list gives an empty text.
  const auto linea = [&idioma](int k) { return idioma.value(k - 1); };
  TextosMigracion textos;
  const std::array<QString, 3> tipos{linea(135), linea(157), linea(408)};
  qsizetype ancho = 0;
  for (const QString& t : tipos) ancho = std::max(ancho, t.size());
  // Names of 6, 7 and 8 letters give a width of 10, and so 4, 3 and 2 blanks before them.
  ancho += 2;
  // Blanks before each name, so that the three labels end in one column.
  for (int i = 0; i < 3; ++i)
    textos.etiquetaFila[i] = QString(ancho - tipos[i].size(), u' ') + tipos[i] + QStringLiteral(": ");
  // Only the first letter of the two language lines is used, to keep the result rows short.
  textos.etiquetaDato = {u' ' + linea(237).left(1) + QStringLiteral(": "), u' ' + linea(158).left(1) + QStringLiteral(": "),
                         QStringLiteral(" Tm: ")};
  textos.signoDecimal = signoDecimal;
  return textos;
}

}  // namespace zev
