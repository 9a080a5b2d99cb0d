/*
 * Converts metronome results between three forms: the file's fields, the record
 * ResultadoMetronomo, and the screen's boxes in PantallaMetronomo. LeeDatos and BytesDe go between
 * bytes and record, PantallaDe and ComponeResultado between record and screen, and ActualizaDe
 * chains the last two to rebuild a record. FilaDe, TextoFila and ComponeCabecera make the report's
 * fixed-width text. Two layouts are read, the older one having an extra leading field or fewer
 * colours, so the field order must agree in all these functions.
 */
#include "FicherosMetronomo.h"

#include "Decimales.h"
#include "Numeros.h"

#include <cmath>

namespace zev::metronomo {
namespace {

// A file holds the caption and at most one line per test; a count beyond
// this is no count.
constexpr int kMaximoTextos = 100;
// Every value a run can reach is far below this.
constexpr double kMaximo = 1e9;
constexpr int64_t kMaximoColor = 0xFFFFFF;

std::optional<double> NumeroDe(const Valor& v) {
  // An empty field counts as 0, while a text that is no number, or a number out of range, gives
  // nothing. The limit also keeps the later conversions to int within range.
  if (v.tipo() == TipoValor::Vacio) return 0.0;
  const auto n = v.numero();
  if (!n || !std::isfinite(*n) || std::fabs(*n) > kMaximo) return std::nullopt;
  return n;
}

// A whole-number value, rounded half to even; 0 for what is not a number.
int EnteroDe(const Valor& v) { return static_cast<int>(RedondeaPar(NumeroDe(v).value_or(0))); }

int EnteroDeTexto(const QString& t) {
  const double n = Rdecimal(t);
  return std::isfinite(n) && std::fabs(n) <= kMaximo ? static_cast<int>(RedondeaPar(n)) : 0;
}

// A box's caption as a number: 0 when it is none.
double ValorCaja(const QString& caption) {
  const Decimal d = Rdecimal(caption, kDecimalVacio);
  return d.numero && std::isfinite(*d.numero) && std::fabs(*d.numero) <= kMaximo ? *d.numero : 0;
}

bool EsCaja(const QString& caption) { return Rdecimal(caption, kDecimalVacio).numero.has_value(); }

QString TextoCaja(double n) { return TextoLocal(n); }

std::optional<int64_t> ColorDe(const std::optional<Valor>& v) {
  if (!v) return std::nullopt;
  const auto n = v->numero();
  // A colour must be a whole number from 0 to 0xFFFFFF; a fraction or a negative number is
  // refused, not rounded.
  if (!n || *n != std::floor(*n) || *n < 0 || *n > kMaximoColor) return std::nullopt;
  return static_cast<int64_t>(*n);
}

// The squares field of a current file: the training total and the best
// length as the tests-done string says, or "<total>-<best>".
struct Cuadros {
  int total = 0;
  int mejor = 0;
};
std::optional<Cuadros> LeeCuadros(const Valor& s, const QString& hechas) {
  // The third and fourth characters of the string stand for the training and the sequence game, as
  // CadenaHechas writes them; a shorter string counts as not done.
  const bool entrenamiento = hechas.size() > 2 && hechas[2] == u'1';
  const bool secuencia = hechas.size() > 3 && hechas[3] == u'1';
  Cuadros c;
  // A single number goes to the tests marked as done: 15 with "0010" is a total of 15 and a best
  // of 0. With both marked, both take it.
  if (const auto n = NumeroDe(s)) {
    const int v = static_cast<int>(RedondeaPar(*n));
    if (entrenamiento) c.total = v;
    if (secuencia) c.mejor = v;
    return c;
  }
  const QString t = s.texto();
  // Reached only when the field is no number as a whole: "15-6" splits into a total of 15 and a
  // best of 6. Both halves must be numbers, though an empty half may count as none or as 0
  // according to how Valor holds it.
  const qsizetype guion = t.indexOf(u'-');
  if (guion < 0) return std::nullopt;
  const auto antes = NumeroDe(Valor::Texto(t.left(guion).trimmed()));
  const auto despues = NumeroDe(Valor::Texto(t.mid(guion + 1).trimmed()));
  if (!antes || !despues) return std::nullopt;
  c.total = static_cast<int>(RedondeaPar(*antes));
  c.mejor = static_cast<int>(RedondeaPar(*despues));
  return c;
}

QString Derecha(int n, int ancho) { return QString::number(n).rightJustified(ancho, u' '); }

}  // namespace

QString CadenaHechas(const std::array<bool, 4>& hechas) {
  // One character per test in a fixed order: the first and last done give "1001".
  QString s = QStringLiteral("0000");
  for (int k = 0; k < 4; ++k)
    if (hechas[k]) s[k] = u'1';
  return s;
}

QString CampoCuadros(bool entrenamiento, bool secuencia, int total, int mejor) {
  // The inverse of LeeCuadros: it can split this field only with the done string saved beside it,
  // since a lone 15 may be a total or a best length.
  if (entrenamiento && secuencia) return QString::number(total) + u'-' + QString::number(mejor);
  if (entrenamiento) return QString::number(total);
  if (secuencia) return QString::number(mejor);
  return QStringLiteral("0");
}

QStringList LineasResumen(const TextosResumen& t, const PantallaMetronomo& p) {
  QStringList l{t.caption};
  const QString sangria = QStringLiteral("    ");
  // The box numbers do not follow the test order: tests 0 and 1 show boxes 12 and 11, the training
  // boxes 5 and 4, the sequence box 10.
  if (p.hechas[0]) l << sangria + t.etiquetas[0] + p.resul[12];
  if (p.hechas[1]) l << sangria + t.etiquetas[1] + p.resul[11];
  if (p.hechas[2])
    l << sangria + t.etiquetas[2] + t.cuadros + QStringLiteral(": ") + p.resul[5] + QStringLiteral("; ") + t.tiempo +
             QStringLiteral(": ") + p.resul[4];
  if (p.hechas[3]) l << sangria + t.etiquetas[3] + p.resul[10];
  return l;
}

ResultadoMetronomo ComponeResultado(const PantallaMetronomo& p, const QStringList& textos, const QString& id,
                                    const QString& nombre) {
  ResultadoMetronomo r;
  r.id = id;
  r.nombre = nombre;
  for (const QString& t : textos) r.textos.push_back(Valor::Texto(t));
  // A caption that is no number is stored as 0.
  const auto real = [&](int caja) { return Valor::Numero(ValorCaja(p.resul[caja]), Precision::Simple); };
  const int total = static_cast<int>(RedondeaPar(ValorCaja(p.resul[5])));
  const int mejor = static_cast<int>(RedondeaPar(ValorCaja(p.resul[10])));
  // Boxes 10 to 12 are saved only here, box 10 inside the squares field; the loop further down
  // saves boxes 0 to 9. PantallaDe reads the fields back by these same positions.
  r.ritmos = {real(11), Valor::Texto(CampoCuadros(p.hechas[2], p.hechas[3], total, mejor)), real(12),
              Valor::Texto(CadenaHechas(p.hechas))};
  for (int k = 0; k < 4; ++k) r.datos[k] = Valor::Texto(p.datos[k]);
  r.opciones = Valor::Texto(ComponeOpciones(p.opciones));
  r.colores1 = {Valor::Numero(static_cast<double>(p.colores[0])), Valor::Numero(static_cast<double>(p.colores[1]))};
  for (int k = 0; k < 10; ++k) r.resul[k] = real(k);
  for (int k = 2; k < 5; ++k) r.colores2.push_back(Valor::Numero(static_cast<double>(p.colores[k])));
  return r;
}

PantallaMetronomo PantallaDe(const ResultadoMetronomo& r) {
  PantallaMetronomo p;
  // For the old layout the rates are not read, and boxes 10 to 12 keep their initial text.
  if (!r.disposicionVieja()) {
    const Cuadros c = LeeCuadros(r.ritmos[1], r.ritmos[3].texto()).value_or(Cuadros{});
    p.resul[10] = QString::number(c.mejor);
    p.resul[11] = QString::number(EnteroDe(r.ritmos[0]));
    p.resul[12] = QString::number(EnteroDe(r.ritmos[2]));
  }
  for (int k = 0; k < 10; ++k)
    if (const auto n = r.resul[k].tipo() == TipoValor::Vacio ? std::nullopt : NumeroDe(r.resul[k]))
      p.resul[k] = TextoCaja(*n);
  for (int k = 0; k < 4; ++k) p.datos[k] = QString::number(EnteroDeTexto(r.datos[k].texto()));
  p.opciones = DivideOpciones(r.opciones.texto());
  p.colores[0] = ColorDe(r.colores1[0]).value_or(0);
  p.colores[1] = ColorDe(r.colores1[1]).value_or(0);
  for (int k = 2; k < 5; ++k) {
    // With fewer than three colours stored, the first serves for all of 2, 3 and 4; with none,
    // they become 0.
    const size_t i = r.colores2.size() >= 3 ? static_cast<size_t>(k - 2) : 0;
    p.colores[k] = i < r.colores2.size() ? ColorDe(r.colores2[i]).value_or(0) : 0;
  }
  const auto mayorQueCero = [&](int caja) { return EsCaja(p.resul[caja]) && ValorCaja(p.resul[caja]) > 0; };
  // Worked out from the boxes and not from the stored string, so this must come after they are
  // filled. A test whose result is 0 counts as not done.
  p.hechas = {mayorQueCero(12), mayorQueCero(11), mayorQueCero(5), mayorQueCero(10)};
  return p;
}

std::optional<FilaInforme> FilaDe(const ResultadoMetronomo& r, const QString& nombre) {
  // The date and time are cut from the name by position: with the parenthesis at 5, the date is
  // characters 6 to 15, one separator is skipped, and the time is 17 to 24. A name without a
  // parenthesis gives no row.
  const qsizetype parentesis = nombre.indexOf(u'(');
  if (parentesis < 0) return std::nullopt;
  FilaInforme f;
  f.fecha = nombre.mid(parentesis + 1, 10);
  f.hora = nombre.mid(parentesis + 12, 8);
  f.columnas[0] = EnteroDe(r.ritmos[0]);
  f.columnas[2] = EnteroDe(r.ritmos[2]);
  const QString hechas = r.ritmos[3].texto();
  const bool entrenamiento = hechas.size() > 2 && hechas[2] == u'1';
  const bool secuencia = hechas.size() > 3 && hechas[3] == u'1';
  const QString s = r.ritmos[1].texto();
  if (entrenamiento && secuencia) {
    const qsizetype guion = s.indexOf(u'-');
    // With a dash, "15-6" puts 15 in the corners column and 6 in the sequence column; without one,
    // the value goes to the sequence column alone.
    if (guion >= 0) {
      f.columnas[1] = EnteroDeTexto(s.left(guion));
      f.columnas[3] = EnteroDeTexto(s.mid(guion + 1));
    } else {
      f.columnas[3] = EnteroDe(r.ritmos[1]);
    }
  } else if (entrenamiento) {
    f.columnas[1] = EnteroDe(r.ritmos[1]);
  } else if (secuencia) {
    f.columnas[3] = EnteroDe(r.ritmos[1]);
  }
  return f;
}

QString TextoFila(const FilaInforme& f) {
  // Date, space and time take 19 characters when complete, so the columns end at 24, 33, 42 and
  // 50. A number wider than its column is not cut and pushes the rest along.
  return f.fecha + u' ' + f.hora + Derecha(f.columnas[0], 5) + Derecha(f.columnas[1], 9) + Derecha(f.columnas[2], 9) +
         Derecha(f.columnas[3], 8);
}

std::optional<QString> ComponeCabecera(const QString& dia, const QString& hora, const QString& pasos,
                                       const QString& esquinas, const QString& pulsos, const QString& secuencia) {
  QString c;
  const auto pon = [&c](qsizetype blancos, const QString& palabra) {
    // A negative count means the word is too long for its column, and the whole heading is then
    // given up.
    if (blancos < 0) return false;
    c += QString(blancos, u' ') + palabra;
    return true;
  };
  // The first three words end at columns 7, 16 and 24, the last of them over the first number of
  // TextoFila; the fourth is centred near column 30. The || stops at the first word that does not
  // fit.
  if (!pon(7 - dia.size(), dia) || !pon(9 - hora.size(), hora) || !pon(8 - pasos.size(), pasos) ||
      !pon(6 - esquinas.size() / 2, esquinas))
    return std::nullopt;
  // Fills up to where the pulses word starts; if the text is already longer, the word follows with
  // no gap.
  if (c.size() < 36) c += QString(36 - c.size(), u' ');
  c += pulsos;
  if (!pon(10 - secuencia.size(), secuencia)) return std::nullopt;
  return c;
}

// Everything the program takes from a file is checked here: a file that
// reads is one whose every field stands where the layout puts it.
std::optional<ResultadoMetronomo> FormatoMetronomo::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoMetronomo r;
  const auto id = l.LeeTexto();
  const auto nombre = l.LeeTexto();
  const auto t = l.LeeEntero();
  // The count is checked before the loop trusts it; at least the caption must be there.
  if (!id || !nombre || !t || *t < 1 || *t > kMaximoTextos) return std::nullopt;
  r.id = *id;
  r.nombre = *nombre;
  for (int i = 0; i < *t; ++i) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    r.textos.push_back(*v);
  }
  for (Valor& v : r.ritmos) {
    const auto leido = l.Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  if (!r.ritmos[0].numero()) {
    // The extra leading field of an older file: the rates start one on.
    r.previo = r.ritmos[0];
    // Fields A, 60, 15, 72 become 60, 15, 72 and a free last place, filled by one more read. The
    // new list is built whole before it is assigned, so the shift overwrites nothing still needed.
    r.ritmos = {r.ritmos[1], r.ritmos[2], r.ritmos[3], Valor()};
    const auto leido = l.Lee();
    if (!leido) return std::nullopt;
    r.ritmos[3] = *leido;
  }
  if (!r.disposicionVieja()) {
    // Checked with the same helpers PantallaDe uses, so its fallback values are not needed for
    // these fields in a current file.
    if (!NumeroDe(r.ritmos[0]) || !NumeroDe(r.ritmos[2]) || !LeeCuadros(r.ritmos[1], r.ritmos[3].texto()))
      return std::nullopt;
  }
  const auto lee = [&l](Valor& v) {
    const auto leido = l.Lee();
    if (leido) v = *leido;
    return leido.has_value();
  };
  for (Valor& v : r.datos)
    if (!lee(v)) return std::nullopt;
  if (!lee(r.opciones)) return std::nullopt;
  for (Valor& v : r.colores1)
    if (!lee(v) || !ColorDe(v)) return std::nullopt;
  for (Valor& v : r.resul) {
    if (!lee(v)) return std::nullopt;
    // A box may hold something other than a number; only a number out of range makes the file
    // fail.
    const auto n = v.numero();
    if (n && (!std::isfinite(*n) || std::fabs(*n) > kMaximo)) return std::nullopt;
  }
  // The old layout ends with one colour, the current one with three, and PantallaDe spreads the
  // single one.
  for (int k = 0; k < (r.disposicionVieja() ? 1 : 3); ++k) {
    Valor v;
    if (!lee(v) || !ColorDe(v)) return std::nullopt;
    r.colores2.push_back(v);
  }
  // Data left over means the fields did not stand where the layout puts them, so the file is
  // refused.
  if (!l.AlFinal()) return std::nullopt;
  return r;
}

QByteArray FormatoMetronomo::BytesDe(const ResultadoMetronomo& r) const {
  // The order must match LeeDatos field by field. The extra leading field goes back before the
  // rates and the final colours are written as many as are held, so an old record keeps its shape.
  EscritorRegistros e;
  e.Texto(r.id).Texto(r.nombre).Entero(static_cast<int64_t>(r.textos.size())).FinLinea();
  for (const Valor& t : r.textos) e.Campo(t).FinLinea();
  if (r.previo) e.Campo(*r.previo);
  for (const Valor& v : r.ritmos) e.Campo(v);
  e.FinLinea();
  for (const Valor& v : r.datos) e.Campo(v);
  e.FinLinea();
  e.Campo(r.opciones).FinLinea();
  for (const Valor& v : r.colores1) e.Campo(v);
  e.FinLinea();
  for (int k = 0; k < 5; ++k) e.Campo(r.resul[k]);
  e.FinLinea();
  for (int k = 5; k < 10; ++k) e.Campo(r.resul[k]);
  e.FinLinea();
  for (const Valor& v : r.colores2) e.Campo(v);
  e.FinLinea();
  return e.Bytes();
}

void FormatoMetronomo::ActualizaDe(ResultadoMetronomo& r, const QString& nombre) const {
  const PantallaMetronomo p = PantallaDe(r);
  QStringList textos;
  // The callback, when set, makes the texts anew from the screen; otherwise the record's own are
  // copied, and this must happen before r is replaced.
  if (m_textos) {
    textos = m_textos(p);
  } else {
    for (const Valor& t : r.textos) textos << t.texto();
  }
  // The id is kept and the name replaced. ComponeResultado does not set previo and stores three
  // final colours, so a record with the old extra field comes out without it.
  r = ComponeResultado(p, textos, r.id, nombre);
}

}  // namespace zev::metronomo
