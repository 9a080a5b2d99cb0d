/*
 * Turns the bytes of a results file into a ResultadoMemoria and back. LeeDatos takes the header,
 * ten texts, the colours and the table in sequence, so its reads must keep the order in which
 * BytesDe writes. The lengths of two of the texts tell the layout, which decides how many colours
 * and entries follow. Some values out of range fall back to a default, others reject the whole
 * file with an empty result. BytesDe knows only the current layout, and ActualizaDe marks an older
 * record as brought up to it.
 */
#include "FicheroMemoria.h"

#include "FicheroResultados.h"

#include "Numeros.h"

#include <cmath>

namespace zev::memoria {
namespace {

// The colours older files stand in for: mode 0 where it was all zeros,
// modes 1 and 2 where the file had none.
constexpr std::array<int, 9> kModo0 = {0, 0, 100, 240, 240, 180, 180, 180, 255};
constexpr std::array<int, 9> kModo1 = {86, 86, 86, 180, 82, 82, 70, 140, 140};
constexpr std::array<int, 9> kModo2 = {180, 10, 40, 0, 0, 204, 255, 204, 0};

// Empty both past the end of the text and on a character that is no digit, so callers choose
// between a default and a refusal.
std::optional<int> Digito(const QString& texto, int k) {
  if (k >= texto.size() || !texto[k].isDigit()) return std::nullopt;
  return texto[k].digitValue();
}

// The level: a number, or the words a boolean was once written as.
int LeeNivel(const QString& texto) {
  const QString t = texto.trimmed();
  bool numero = false;
  const double v = t.toDouble(&numero);
  if (numero) return v == 1 ? 1 : 0;
  return t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
                 t.compare(QStringLiteral("Verdadero"), Qt::CaseInsensitive) == 0
             ? 1
             : 0;
}

// Reads all six fields before judging them, and leaves e untouched unless every one is valid. With
// conPantallas false the screens field is still read and checked, which keeps the reader in step,
// but 0 is stored.
bool LeeEntrada(LectorRegistros& l, EntradaMemoria& e, bool conPantallas) {
  const auto nivel = l.LeeEntero(), aciertos = l.LeeEntero(), fallos = l.LeeEntero();
  const auto tiempo = l.LeeNumero(), pantallas = l.LeeNumero();
  const auto repite = l.LeeEntero();
  if (!nivel || !aciertos || !fallos || !tiempo || !pantallas || !repite) return false;
  if (*nivel < 0 || *nivel > 2 || *aciertos < 0 || *fallos < 0 || *repite < 0 || !std::isfinite(*tiempo) ||
      *tiempo < 0)
    return false;
  const auto p = AEntero32(*pantallas);
  if (!p || *p < 0) return false;
  e.nivelMostrado = *nivel;
  e.aciertos = *aciertos;
  e.fallos = *fallos;
  e.tiempo = *tiempo;
  e.pantallas = conPantallas ? *p : 0;
  e.repeticiones = *repite;
  // Not in the file: an entry has results once it holds at least one hit or failure.
  e.conResultados = e.aciertos + e.fallos > 0;
  return true;
}

}  // namespace

std::optional<ResultadoMemoria> FormatoMemoria::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoMemoria r;
  auto cabecera = LeeCabeceraResultados(l, 1000);
  if (!cabecera) return std::nullopt;
  r.id = cabecera->id;
  r.nombre = cabecera->nombre;
  r.resumen = std::move(cabecera->resumen);
  r.comun = cabecera->comun;
  r.datos[0] = r.comun[2].texto();
  std::array<QString, 10> a;
  for (QString& v : a) {
    const auto leido = l.LeeTexto();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  // The current writer's last text, such as "10N0M", has five characters.
  const qsizetype largo = a[9].size();
  r.capa = largo >= 5   ? CapaMemoria::Actual
           : largo == 4 ? CapaMemoria::SinPantallas
           : largo == 3 ? CapaMemoria::SoloModo0
                        : CapaMemoria::UnContenido;
  for (int k = 0; k < 5; ++k) r.datos[1 + k] = a[k];
  r.nivel = LeeNivel(a[7]);
  // The current order packs test and colour mode here, as in "12"; a single character is the mode
  // alone.
  r.lineasViejas = a[8].size() == 1;
  std::optional<int> contenido, prueba, modo, pausa;
  if (r.lineasViejas) {
    // In the older order the test has a text of its own, a[6], and content and sound stand one
    // place earlier, in a[5]. This must follow the general copy above, because it replaces the
    // text that copy gave field 5.
    r.datos[6] = a[4];
    r.datos[5] = a[3];
    contenido = Digito(a[5], 0);
    r.sonido = a[5].size() > 1 ? Digito(a[5], 1).value_or(0) : 0;
    bool ok = false;
    prueba = a[6].trimmed().toInt(&ok);
    if (!ok) prueba.reset();
    modo = Digito(a[8], 0);
    // The file counts colour modes from 1, so "2" becomes mode 1. A "0" becomes -1, which the
    // range check below turns into mode 0.
    if (modo) *modo -= 1;
  } else {
    r.datos[6] = a[5];
    contenido = Digito(a[6], 0);
    r.sonido = Digito(a[6], 1).value_or(0);
    prueba = Digito(a[8], 0);
    modo = Digito(a[8], 1);
    if (modo) *modo -= 1;
  }
  pausa = Digito(a[9], 0);
  r.ojo = a[9].size() > 1 ? Digito(a[9], 1).value_or(0) : 0;
  // Content and test have no default, so a bad one refuses the file; content also indexes the
  // table below. Digito never gives a negative, hence only an upper limit for content.
  if (!contenido || *contenido > 7 || !prueba || *prueba < 0 || *prueba > 2 || !modo || !pausa) return std::nullopt;
  r.contenido = *contenido;
  r.prueba = *prueba;
  r.modoColor = *modo >= 0 && *modo <= 2 ? *modo : 0;
  r.pausa = *pausa == 1 ? 1 : 0;
  r.sonido = r.sonido == 1 ? 1 : 0;
  r.ojo = r.ojo >= 0 && r.ojo <= 2 ? r.ojo : 0;
  const bool tresModos = largo >= 4;
  for (int m = 0; m < (tresModos ? 3 : 1); ++m)
    for (int i = 0; i < 9; ++i) {
      const auto c = l.LeeEntero();
      if (!c || *c < 0 || *c > 255) return std::nullopt;
      r.colores[m][i] = *c;
    }
  if (r.colores[0] == std::array<int, 9>{}) r.colores[0] = kModo0;
  // A file of mode 0 alone takes the defaults of the others, so that a
  // file rewritten in the current layout holds its own colours and not
  // those of the run on show.
  if (!tresModos) {
    r.colores[1] = kModo1;
    r.colores[2] = kModo2;
  }
  const bool conPantallas = r.capa == CapaMemoria::Actual;
  // Only the row of the file's own content is stored in this layout; the other rows keep their
  // initial values.
  if (r.capa == CapaMemoria::UnContenido) {
    for (EntradaMemoria& e : r.tabla[r.contenido])
      if (!LeeEntrada(l, e, conPantallas)) return std::nullopt;
  } else {
    for (auto& fila : r.tabla)
      for (EntradaMemoria& e : fila)
        if (!LeeEntrada(l, e, conPantallas)) return std::nullopt;
  }
  return r;
}

// Writes the current layout whatever r.capa says. Content 3 with sound 1 gives "31", and test 2
// with colour mode 0 gives "21". Field 0 is not written among the texts, since LeeDatos takes it
// from the common line.
QByteArray FormatoMemoria::BytesDe(const ResultadoMemoria& r) const {
  EscritorRegistros e;
  EscribeCabeceraResultados(e, r.id, r.nombre, r.resumen, r.comun);
  for (int k = 1; k <= 5; ++k) e.Texto(r.datos[k]);
  e.FinLinea();
  e.Texto(r.datos[6]).Texto(QStringLiteral("%1%2").arg(r.contenido).arg(r.sonido)).Texto(QString::number(r.nivel));
  e.Texto(QStringLiteral("%1%2").arg(r.prueba).arg(r.modoColor + 1));
  e.Texto(QStringLiteral("%1%2N0M").arg(r.pausa).arg(r.ojo)).FinLinea();
  for (const auto& modo : r.colores)
    for (int i = 0; i < 9; i += 3) e.Entero(modo[i]).Entero(modo[i + 1]).Entero(modo[i + 2]).FinLinea();
  for (const auto& fila : r.tabla)
    for (const EntradaMemoria& x : fila) {
      e.Entero(x.nivelMostrado).Entero(x.aciertos).Entero(x.fallos).Numero(x.tiempo);
      e.Entero(x.pantallas).Entero(x.repeticiones).FinLinea();
    }
  return e.Bytes();
}

// The file keeps its ID, its common line and its values; what the older
// layout lacked stands as the reader put it in force.
void FormatoMemoria::ActualizaDe(ResultadoMemoria& r, const QString& nombre) const {
  r.nombre = nombre;
  r.capa = CapaMemoria::Actual;
  r.lineasViejas = false;
  // Comes last, as the function gets the whole record by reference and may change it. With no
  // function set, the old summary lines stay.
  if (m_resumen) r.resumen = m_resumen(r);
}

}  // namespace zev::memoria
