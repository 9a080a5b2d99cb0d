/*
 * Turns the anaglyph tests' files into values and back, and carries those values through start-up
 * and saving. The free functions parse and compose records without touching the form;
 * PreferenciasAnaglifo joins them to the form and to the test's own steps. Loading has two stages:
 * Lee or PonDefecto fills the values, ID and limits held, and Aplica then puts them into the form
 * and its data panel. Bytes goes the other way, gathering first and composing after.
 */
#include "PruebasAnaglifo.h"

#include "FicheroResultados.h"
#include "FormEjercicio.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "Decimales.h"
#include "FicherosColor.h"
#include "Numeros.h"

#include <QFile>
#include <QPixmap>

#include <algorithm>

namespace zev {
namespace {

// An absent value and a text that is no number both end as nullopt, so one test in the caller
// covers a short file and a wrong entry.
std::optional<double> NumeroDe(const std::optional<Valor>& v) {
  if (!v) return std::nullopt;
  if (const auto n = v->numero()) return *n;
  return Rdecimal(v->texto(), kDecimalVacio).numero;
}

}  // namespace

// The number is tried first, then a text read as a number, and the boolean last. A number that
// AEntero16 does not take gives nullopt, not a clipped value.
std::optional<int> EnteroDeValor(const Valor& v) {
  std::optional<double> n = v.numero();
  if (!n && v.tipo() == TipoValor::Texto) n = Rdecimal(v.texto(), kDecimalVacio).numero;
  if (!n) {
    const auto b = v.booleano();
    if (!b) return std::nullopt;
    return *b ? -1 : 0;
  }
  const auto e = AEntero16(*n);
  if (!e) return std::nullopt;
  return *e;
}

bool LeeValoresAnaglifo(LectorRegistros& l, ValoresPrefe& p, const FormaPrefeAnaglifo& forma) {
  if (!LeeValores(l, p)) return false;
  for (int i : forma.ranurasEnteras)
    if (!EnteroDeValor(p[i])) return false;
  return true;
}

std::optional<LecturaPrefeAnaglifo> LeePrefeAnaglifo(const QByteArray& bytes, std::span<Limites> limites,
                                                     const FormaPrefeAnaglifo& forma) {
  LectorRegistros l(bytes);
  LecturaPrefeAnaglifo f;
  const auto id = l.LeeTexto();
  if (!id) return std::nullopt;
  f.id = *id;
  if (!LeeValoresAnaglifo(l, f.p, forma)) return std::nullopt;
  if (l.AlFinal()) return f;
  // The pairs go to a scratch vector first, so a file that breaks off in the middle of them leaves
  // the caller's limits as they were.
  std::vector<Limites> leidos(limites.size());
  for (Limites& lim : leidos) {
    const auto primero = NumeroDe(l.Lee());
    const auto segundo = NumeroDe(l.Lee());
    // The limits are written in single precision: one no single holds
    // would be written back as infinity, which no reader takes.
    if (!primero || !segundo || !ASimple(*primero) || !ASimple(*segundo)) return std::nullopt;
    // Limites takes the maximum first. The line "90, 10" under MaximoMinimo and the line "10, 90"
    // under MinimoMaximo both give maximum 90 and minimum 10.
    lim = forma.orden == OrdenLimites::MaximoMinimo ? Limites{*primero, *segundo} : Limites{*segundo, *primero};
  }
  std::copy(leidos.begin(), leidos.end(), limites.begin());
  f.conLimites = true;
  return f;
}

QByteArray BytesPrefeAnaglifo(const QString& id, const ValoresPrefe& p, std::span<const Limites> limites,
                              OrdenLimites orden) {
  EscritorRegistros e;
  e.Texto(id).FinLinea();
  EscribeValoresPrefe(e, p);
  for (const Limites& l : limites) {
    const bool maximoPrimero = orden == OrdenLimites::MaximoMinimo;
    e.Numero(maximoPrimero ? l.maximo : l.minimo, Precision::Simple)
        .Numero(maximoPrimero ? l.minimo : l.maximo, Precision::Simple)
        .FinLinea();
  }
  return e.Bytes();
}

bool LeeCabeceraResultado(LectorRegistros& l, CabeceraResultadoAnaglifo& c, const FormaPrefeAnaglifo& forma) {
  auto cabecera = LeeCabeceraResultados(l, 100);
  if (!cabecera) return false;
  c.id = cabecera->id;
  c.nombre = cabecera->nombre;
  c.resumen = std::move(cabecera->resumen);
  c.comun = cabecera->comun;
  // The head's fields are already in c if the values fail here, so c is complete only when the
  // result is true.
  return LeeValoresAnaglifo(l, c.p, forma);
}

void EscribeCabeceraResultado(EscritorRegistros& e, const CabeceraResultadoAnaglifo& c) {
  EscribeCabeceraResultados(e, c.id, c.nombre, c.resumen, c.comun);
  EscribeValoresPrefe(e, c.p);
}

FilaColores FilaDeValores(const ValoresPrefe& p) {
  FilaColores fila{};
  // Slot 10 + i feeds entry i: slots 10 to 12 are the first colour's R, G and B, and slot 18 is
  // the last colour's B.
  for (int i = 0; i < 9; ++i) fila[i] = EnteroDeValor(p[10 + i]).value_or(0);
  return fila;
}

bool LeeFilasColor0(const QString& ruta, std::array<FilaColores*, 2> filas, int filaPrueba, const FilaColores& defecto) {
  const auto colores = LeeColor0(ruta, 6);
  if (!colores) {
    *filas[filaPrueba == 1 ? 1 : 0] = defecto;
    return false;
  }
  for (int f = 0; f < 2; ++f)
    for (int j = 0; j < 3; ++j) {
      // Row f takes three consecutive colours of the six: f = 1, j = 2 reads colour 5 into slots
      // 6, 7 and 8 of the second row.
      const ColorPaleta& c = (*colores)[3 * f + j];
      (*filas[f])[3 * j] = c.rojo;
      (*filas[f])[3 * j + 1] = c.verde;
      (*filas[f])[3 * j + 2] = c.azul;
    }
  return true;
}

// i is the slot of the red value, so it must be 0, 3 or 6 to meet a whole colour. QColor takes
// out-of-range components as an invalid colour, hence the clamp.
QColor ColorDeFila(const FilaColores& fila, int i) {
  return QColor(std::clamp(fila[i], 0, 255), std::clamp(fila[i + 1], 0, 255), std::clamp(fila[i + 2], 0, 255));
}

QString TextoPantallaNoValida(int lengua) {
  return lengua == 0 ? QString::fromUtf8("El tamaño de pantalla de Comunes no es válido")
                     : QStringLiteral("The screen size in Comunes is not valid");
}

QString TextoFaltaColor0(int lengua) {
  return lengua == 0 ? QString::fromUtf8("No se puede leer Color0: se usan los colores por defecto.")
                     : QStringLiteral("Color0 cannot be read: the default colours are used.");
}

// The folder is joined as it stands, so carpetaPrograma must end in a separator.
QCursor PunteroDeGraficos(const QString& carpetaPrograma, const QString& nombre) {
  const QPixmap puntero(carpetaPrograma + QStringLiteral("Graficos/") + nombre);
  if (puntero.isNull()) return QCursor(Qt::CrossCursor);
  return QCursor(puntero, puntero.width() / 2, puntero.height() / 2);
}

// The values are held by reference: Lee and PonDefecto write straight into the test's own, which
// must outlive this object.
PreferenciasAnaglifo::PreferenciasAnaglifo(FormEjercicio& form, ValoresPrefe& valores, FormaPrefeAnaglifo forma,
                                           ValoresPrefe defecto, std::optional<QString> idSinFichero, Pasos pasos)
    : m_form(form),
      m_valores(valores),
      m_forma(std::move(forma)),
      m_defectoValores(std::move(defecto)),
      m_idSinFichero(std::move(idSinFichero)),
      m_pasos(std::move(pasos)) {}

void PreferenciasAnaglifo::AntesDeLeer(const QString&) {
  if (m_pasos.antesDeLeer) m_pasos.antesDeLeer();
}

// Nothing held changes until the whole file has been parsed; a damaged one returns false with the
// earlier values intact. The limits are cleared before the new ones are taken, so a file without
// limits does not keep those of an earlier read.
bool PreferenciasAnaglifo::Lee(const QByteArray& bytes) {
  std::vector<Limites> limites(static_cast<size_t>(m_form.panelDatos()->campos()));
  const auto f = LeePrefeAnaglifo(bytes, limites, m_forma);
  if (!f) return false;
  m_idLeido = f->id;
  m_limitesLeidos.reset();
  if (f->conLimites) m_limitesLeidos = std::move(limites);
  m_valores = f->p;
  return true;
}

void PreferenciasAnaglifo::PonDefecto() {
  // An empty m_idLeido is also how Aplica knows that no file was read.
  m_idLeido.reset();
  m_limitesLeidos.reset();
  m_valores = m_defectoValores;
}

bool PreferenciasAnaglifo::Aplica() {
  PanelDatos* panel = m_form.panelDatos();
  // The panel's own limits come back first, so they stand when the file brought none.
  panel->RestableceLimites();
  if (!m_idLeido) {
    // Without a file this ID replaces whatever the form has; an ID from a file, below, only fills
    // an empty one.
    if (m_idSinFichero) m_form.FijaIDPaciente(*m_idSinFichero);
  } else if (m_form.IDPaciente().isEmpty()) {
    m_form.FijaIDPaciente(*m_idLeido);
  }
  // Lee sized the vector by the panel's field count, so that count must not change between Lee and
  // here.
  if (m_limitesLeidos)
    for (int k = 0; k < panel->campos(); ++k) panel->FijaLimites(k, (*m_limitesLeidos)[k]);
  if (m_pasos.aplica) m_pasos.aplica();
  return true;
}

QByteArray PreferenciasAnaglifo::Bytes() {
  // Must come before the composing below: it brings m_valores up to date with the settings in
  // force.
  if (m_pasos.recoge) m_pasos.recoge();
  PanelDatos* panel = m_form.panelDatos();
  std::vector<Limites> limites;
  for (int k = 0; k < panel->campos(); ++k) limites.push_back(panel->limites(k));
  m_form.FrmPrefe()->hide();
  return BytesPrefeAnaglifo(m_form.IDPaciente(), m_valores, limites, m_forma.orden);
}

void PreferenciasAnaglifo::TrasLeer() {
  if (m_pasos.trasLeer) m_pasos.trasLeer();
}


}  // namespace zev
