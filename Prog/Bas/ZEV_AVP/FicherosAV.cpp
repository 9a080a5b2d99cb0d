/*
 * Carries an acuity run between disk, a struct of texts and the numeric table. Reading goes from
 * LeeResultadosAV through LeeFicheroAV to a FicheroAV, which InterpretaFicheroAV turns into a
 * LecturaAV, and PuntoDe takes the progress point from that. Writing goes the other way:
 * ComponeFicheroAV formats the table and GrabaResultadosAV stores the bytes of BytesFicheroAV.
 * Fields are found by position alone, so BytesFicheroAV and LeeFicheroAV must keep the same order.
 * The functions share no state and work on their arguments.
 */
#include "FicherosAV.h"

#include "GeometriaAV.h"

#include "NombreResultados.h"
#include "Numeros.h"
#include "Registro.h"
#include "SistemaFicheros.h"

#include <QFile>

#include <algorithm>

namespace zev::av {
namespace {

// More text lines than any run writes: a damaged count, not a file.
constexpr int kMaximoLineasTexto = 1000;

// A text longer than the width is returned whole, not cut, so it pushes the columns after it to
// the right.
QString Derecha(const QString& texto, int ancho) { return texto.rightJustified(ancho, u' '); }

// A field as a text: a number read from an older file becomes its locale
// text, so that it reads back through Rdecimal as the same value.
QString TextoCampo(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return TextoLocal(*v.numero());
  return v.texto();
}

// Appends to filas as it goes: when a field is missing, the rows already read stay there, and
// LeeFicheroAV then drops the whole file. A count of 0 is valid and adds nothing.
bool LeeFilas(LectorRegistros& lector, int n, std::vector<TextosFila>& filas) {
  if (n < 0) return false;
  for (int i = 0; i < n; ++i) {
    const auto campos = lector.LeeVarios(4);
    if (!campos) return false;
    filas.push_back({TextoCampo((*campos)[0]), TextoCampo((*campos)[1]), TextoCampo((*campos)[2]),
                     TextoCampo((*campos)[3])});
  }
  return true;
}

std::optional<ComunAV> LeeComun(LectorRegistros& lector) {
  const auto campos = lector.LeeVarios(4);
  const auto pulgadas = lector.LeeBooleano();
  if (!campos || !pulgadas) return std::nullopt;
  return ComunAV{TextoCampo((*campos)[0]), TextoCampo((*campos)[1]), TextoCampo((*campos)[2]),
                 TextoCampo((*campos)[3]), *pulgadas};
}

void EscribeFilas(EscritorRegistros& e, const std::vector<TextosFila>& filas) {
  e.Entero(static_cast<int64_t>(filas.size())).FinLinea();
  for (const TextosFila& f : filas) e.Texto(f[0]).Texto(f[1]).Texto(f[2]).Texto(f[3]).FinLinea();
}

// The key is last in a text row but first in FilaMedida, hence f[3] before f[0]. Rows beyond
// kCapacidadSerie are left out of the table only; the FicheroAV still holds them.
SerieMedidas SerieDe(const std::vector<TextosFila>& filas, const SignosDecimales& s) {
  SerieMedidas serie;
  const int n = std::min<int>(static_cast<int>(filas.size()), kCapacidadSerie);
  for (int i = 0; i < n; ++i) {
    const TextosFila& f = filas[i];
    serie.filas.push_back({Rdecimal(f[3], s), {Rdecimal(f[0], s), Rdecimal(f[1], s), Rdecimal(f[2], s)}});
  }
  return serie;
}

}  // namespace

ComunAV ComponeComunAV(double divisor, double alto, double distancia, double ancho, bool pulgadas,
                       const SignosDecimales& s) {
  return {TextoLocal(divisor, s), TextoLocal(alto, s), TextoLocal(distancia, s), TextoLocal(ancho, s), pulgadas};
}

bool FicheroAV::FormatoActual() const { return cabecera.left(4) == kFormatoAV; }

QByteArray BytesFicheroAV(const FicheroAV& f) {
  EscritorRegistros e;
  // The count is taken from the list itself, so it agrees with the lines that follow; the reader
  // relies on it to find the common line.
  e.Texto(f.id).Texto(f.cabecera).Entero(f.lineas.size()).FinLinea();
  for (const QString& l : f.lineas) e.Texto(l).FinLinea();
  e.Texto(f.comun.divisor).Texto(f.comun.alto).Texto(f.comun.distancia).Texto(f.comun.ancho);
  e.Booleano(f.comun.pulgadas).FinLinea();
  EscribeFilas(e, f.series[0]);
  EscribeFilas(e, f.series[1]);
  return e.Bytes();
}

std::optional<FicheroAV> LeeFicheroAV(const QByteArray& bytes) {
  LectorRegistros lector(bytes);
  FicheroAV f;
  const auto id = lector.Lee();
  const auto cabecera = lector.Lee();
  const auto t = lector.LeeEntero();
  if (!id || !cabecera || !t || *t < 0 || *t > kMaximoLineasTexto) return std::nullopt;
  f.id = id->texto();
  f.cabecera = cabecera->texto();
  for (int i = 0; i < *t; ++i) {
    const auto linea = lector.Lee();
    if (!linea) return std::nullopt;
    f.lineas << linea->texto();
  }
  const auto comun = LeeComun(lector);
  if (!comun) return std::nullopt;
  f.comun = *comun;
  if (!f.FormatoActual()) {
    // The title and the column header are not rows: T = 12 means 10 rows. With T of 0 or 1 the max
    // gives no rows instead of a negative count, which LeeFilas would refuse. The second series
    // stays empty.
    if (!LeeFilas(lector, std::max(0, *t - 2), f.series[0])) return std::nullopt;
    return f;
  }
  for (auto& serie : f.series) {
    const auto k = lector.LeeEntero();
    if (!k || !LeeFilas(lector, *k, serie)) return std::nullopt;
  }
  return f;
}

LecturaAV InterpretaFicheroAV(const FicheroAV& f, const SignosDecimales& s) {
  LecturaAV l;
  l.fichero = f;
  l.distanciaCm = Rdecimal(f.comun.distancia, s);
  l.tabla.series[0] = SerieDe(f.series[0], s);
  l.tabla.series[1] = SerieDe(f.series[1], s);
  // A current file without power rows keeps the defaults of LecturaAV: contrast series, vistaTodos
  // false.
  if (!f.FormatoActual()) {
    l.vistaTodos = true;
  } else if (!f.series[1].empty()) {
    l.serie = TipoSerie::Potencia;
    l.vistaTodos = true;
  }
  return l;
}

QStringList LineasResultados(const TextosPanel& t) {
  QStringList lineas;
  lineas << t.titulo + QStringLiteral("   ") + t.conIni;
  // Centres the caption on column 9 of an 18-wide field: 10 characters get 4 blanks before and,
  // from the padding below, 4 after. From 18 characters on there is no blank before, and a caption
  // over 18 moves the eye labels right.
  QString columna = QString(std::max<qsizetype>(0, 9 - t.columna.size() / 2), u' ') + t.columna;
  columna = columna.leftJustified(18, u' ');
  lineas << columna + t.ojos[0] + QStringLiteral("    ") + t.ojos[1] + QStringLiteral("    ") + t.ojos[2];
  // Here the key comes first, unlike in TextosFila, where it is last.
  for (const auto& f : t.filas) lineas << Derecha(f[0], 12) + Derecha(f[1], 10) + Derecha(f[2], 8) + Derecha(f[3], 8);
  return lineas;
}

FicheroAV ComponeFicheroAV(const QString& id, const QString& nombre, const QStringList& lineas, const ComunAV& comun,
                           const TablaMedidas& tabla, int cifras, const SignosDecimales& s) {
  // The prefix makes FormatoActual true for the new file, so it is read back with its two count
  // lines.
  FicheroAV f{id, kFormatoAV + nombre, lineas, comun, {}};
  const QString patron = cifras >= 3 ? QStringLiteral("0.000") : QStringLiteral("0.00");
  for (int k = 0; k < 2; ++k)
    for (const FilaMedida& fila : tabla.series[k].filas)
      f.series[k].push_back({Formatea(fila.av[0], patron, s.local), Formatea(fila.av[1], patron, s.local),
                             Formatea(fila.av[2], patron, s.local), Formatea(fila.clave, QStringLiteral("#0.00"), s.local)});
  return f;
}

std::optional<FicheroAV> LeeResultadosAV(const QString& carpeta, const QString& nombre) {
  // A refused name, a file that does not open and one that does not parse all give the same
  // nullopt.
  const auto ruta = RutaDentroDe(carpeta, nombre);
  if (!ruta) return std::nullopt;
  QFile fichero(*ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeeFicheroAV(fichero.readAll());
}

Resultado GrabaResultadosAV(const QString& carpeta, const QString& nombre, const FicheroAV& f) {
  const auto ruta = RutaDentroDe(carpeta, nombre);
  if (!ruta) return Resultado::Fallo(QStringLiteral("Nombre de fichero no válido: ") + nombre);
  // The name is checked before this, so a refused name creates no folder.
  if (Resultado creada = CreaCarpeta(carpeta); !creada) return creada;
  return GuardaBytes(*ruta, BytesFicheroAV(f));
}

QString FechaDeNombre(const QString& nombre, const QString& otra) {
  const auto n = NombreResultados::Lee(nombre);
  return n && n->fecha().size() == 10 ? n->fecha() : otra;
}

std::optional<SesionProgreso> PuntoDe(const LecturaAV& l, const QString& nombre) {
  const FilaMedida* elegida = nullptr;
  // There is no break, so a later row of contrast 1 replaces an earlier one. The pointer refers
  // into l and is used only within this call.
  for (const FilaMedida& f : l.tabla.series[0].filas)
    if (f.clave == 1) elegida = &f;
  if (!elegida && l.fichero.FormatoActual()) {
    const auto& potencia = l.tabla.series[1].filas;
    const auto cero = std::find_if(potencia.begin(), potencia.end(), [](const FilaMedida& f) { return f.clave == 0; });
    if (cero != potencia.end()) elegida = &*cero;
  }
  if (!elegida) return std::nullopt;
  return SesionProgreso{EtiquetaSesion(nombre), {elegida->av[0], elegida->av[1], elegida->av[2]}, true};
}

bool CabeceraPotencia(const FicheroAV& f) {
  // The column header is the second text line. A line without blanks, or ending in one, gives
  // false.
  if (f.lineas.size() < 2) return false;
  const QString& cabecera = f.lineas[1];
  const qsizetype blanco = cabecera.lastIndexOf(u' ');
  if (blanco < 0 || blanco + 1 >= cabecera.size()) return false;
  return cabecera[blanco + 1].toUpper() == u'P';
}

std::optional<ResumenSesion> ResumenAutoTest(ResumenSesion r, const std::array<double, 3>& av,
                                             const std::array<QString, 3>& etiquetasOjo, int idioma) {
  // One eye other than 0 is enough: {0.8, 0, 0} still gives three lines, with 0, 0.8 and 0 in the
  // order written below.
  if (std::all_of(av.begin(), av.end(), [](double v) { return v == 0; })) return std::nullopt;
  const QString palabra = idioma == 1 ? QStringLiteral("V.A.") : QStringLiteral("A.V.");
  // Only the lines are replaced; the other fields of the summary passed in are returned as they
  // came.
  r.lineas.clear();
  for (const int ojo : {2, 0, 1}) r.lineas.push_back({palabra + u'(' + etiquetasOjo[ojo] + u')', av[ojo]});
  return r;
}

}  // namespace zev::av
