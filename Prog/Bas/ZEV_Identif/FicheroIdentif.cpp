#include "FicheroIdentif.h"

#include "FicheroResultados.h"

#include "Decimales.h"
#include "Numeros.h"

#include <cmath>

namespace zev::identif {
namespace {

// n = 1 + 3 x the four types at most; a damaged count is refused long
// before the reader would run out of fields.
constexpr int kMaximoResumen = 1000;
// The older layout's lines of each type: division 0, then the quadrants
// top left, top right, bottom right, bottom left of the 2x2 grid.
constexpr std::array<int, 5> kDivisionesViejas = {0, 1, 3, 9, 7};

std::optional<int> EnteroEn(const Valor& v, int minimo, int maximo) {
  const auto n = v.numero();
  if (!n || !std::isfinite(*n) || *n != std::floor(*n) || *n < minimo || *n > maximo) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<int> LeeEnteroEn(LectorRegistros& l, int minimo, int maximo) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  return EnteroEn(*v, minimo, maximo);
}

std::optional<double> LeeReal(LectorRegistros& l) {
  const auto n = l.LeeNumero();
  if (!n || !std::isfinite(*n) || *n < 0) return std::nullopt;
  return *n;
}

// One division line: counts 0..32767, times finite and not negative.
bool LeeCelda(LectorRegistros& l, CeldaResultado& c) {
  const auto aciertos = LeeEnteroEn(l, 0, 32767);
  const auto fallos = LeeEnteroEn(l, 0, 32767);
  const auto sumaAciertos = LeeReal(l);
  const auto mediaAciertos = LeeReal(l);
  const auto sumaRespuestas = LeeReal(l);
  const auto mediaRespuestas = LeeReal(l);
  if (!aciertos || !fallos || !sumaAciertos || !mediaAciertos || !sumaRespuestas || !mediaRespuestas) return false;
  c = {*aciertos, *fallos, *sumaAciertos, *mediaAciertos, *sumaRespuestas, *mediaRespuestas};
  return true;
}

bool LeeColores9(LectorRegistros& l, std::array<int, 9>& colores) {
  for (int& v : colores) {
    const auto c = LeeComponenteColor(l);
    if (!c) return false;
    v = *c;
  }
  return true;
}

QChar Caracter(const QString& texto, int i) { return i < texto.size() ? texto[i] : QChar(); }

bool LeeActual(LectorRegistros& l, ResultadoIdentif& r) {
  const auto datos = l.LeeVarios(kDatos);
  if (!datos) return false;
  for (int k = 0; k < kDatos; ++k) {
    const Valor& v = (*datos)[k];
    const auto n = v.numero();
    if (!n || !std::isfinite(*n)) return false;
    r.datos[(k + 1) % kDatos] = v;  // Dato(1..4), then Dato(0)
  }
  if (!LeeValores(l, r.blanco) || !LeeColores9(l, r.coloresModo)) return false;
  const auto rejilla = LeeEnteroEn(l, 0, 1);
  const auto tipo = LeeEnteroEn(l, 0, 3);
  const auto forma = LeeEnteroEn(l, 0, 3);
  const auto vacio = l.Lee();
  const auto modo = l.Lee();
  const auto opciones = l.LeeTexto();
  const auto mascara = l.LeeTexto();
  if (!rejilla || !tipo || !forma || !vacio || !modo || !opciones || !mascara) return false;
  for (QChar c : *mascara)
    if (c != u'0' && c != u'1') return false;
  r.rejilla = *rejilla;
  r.tipo = *tipo;
  r.forma = *forma;
  r.vacio = *vacio;
  // A colour mode that is no number is mode 0.
  r.modoColor = modo->numero() ? EnteroEn(*modo, 0, 2).value_or(-1) : 0;
  if (r.modoColor < 0) return false;
  r.opciones = *opciones;
  r.mascara = *mascara;
  for (int g = 0; g < 2; ++g)
    for (int t = 0; t < 4; ++t) {
      const auto descripcion = l.LeeTexto();
      if (!descripcion) return false;
      r.conjuntos.descripcion[g][t] = *descripcion;
      for (CeldaResultado& c : r.conjuntos.de(g, t))
        if (!LeeCelda(l, c)) return false;
    }
  ColoresIdent colores{};
  for (auto& modoColores : colores)
    if (!LeeColores9(l, modoColores)) return false;
  r.colores = colores;
  return true;
}

// The older file's fields in the current layout's terms: points per
// division, maximum wait, divisions and distractors to their own data
// fields, the symbol index to field 9, the sound, eye and pointer digits
// joined as the current options text.
bool LeeViejo(LectorRegistros& l, ResultadoIdentif& r) {
  r.viejo = true;
  const auto datos = l.LeeVarios(5);
  if (!datos) return false;
  for (int k = 0; k < 4; ++k)
    if (!(*datos)[k].numero() || !std::isfinite(*(*datos)[k].numero())) return false;
  r.datos[2] = (*datos)[0];
  r.datos[1] = (*datos)[1];
  r.datos[3] = (*datos)[2];
  r.datos[4] = (*datos)[3];
  if (!LeeValores(l, r.blanco) || !LeeColores9(l, r.coloresModo)) return false;
  const auto linea = l.LeeVarios(4);
  if (!linea) return false;
  const auto tipo = EnteroEn((*linea)[1], 0, 3);
  if (!tipo) return false;
  r.tipo = *tipo;
  const QString campoForma = (*linea)[2].texto().trimmed();
  const QString opciones = (*linea)[3].texto();
  // The shape field's characters: symbol index, eye code, pointer option.
  const QChar simbolo = Caracter(campoForma, 0), ojo = Caracter(campoForma, 1), puntero = Caracter(campoForma, 2);
  const int indice = simbolo.isDigit() ? simbolo.digitValue() : 0;
  r.blanco[4] = Valor::Texto(QString::number(indice == 0 ? 1 : indice));
  r.forma = campoForma.size() == 1 && indice <= 3 ? indice : PrefeDefecto().forma;
  const QChar sonido = Caracter(opciones, 1);
  r.opciones = QString(sonido.isDigit() && sonido != u'0' ? u'1' : u'0') +
               (ojo >= u'0' && ojo <= u'2' ? ojo : QChar(u'0')) + (puntero == u'0' ? QChar(u'0') : QChar(u'1'));
  r.rejilla = 0;
  r.modoColor = 0;
  r.mascara = QStringLiteral("111111111");
  for (int t = 0; t < 4; ++t) {
    const auto descripcion = l.LeeTexto();
    if (!descripcion) return false;
    r.conjuntos.descripcion[0][t] = *descripcion;
    ConjuntoTipo& c = r.conjuntos.de(0, t);
    for (int i = 0; i < 10; ++i) {
      CeldaResultado celda;
      if (!LeeCelda(l, celda)) return false;
      if (i < 5) c[kDivisionesViejas[i]] = celda;
    }
  }
  return true;
}

}  // namespace

bool EsCabeceraVieja(const QString& nombre, const QStringList& resumen) {
  return !nombre.contains(u'%') && !resumen.isEmpty() && resumen.front().contains(QStringLiteral("oord"));
}

std::optional<PuntoProgreso> EvaluaProgreso(const Conjuntos& c, int rejilla, int tipo) {
  const ConjuntoTipo& t = c.de(rejilla, tipo);
  const std::array<int, 4> cuadrantes = {1, 3, 7, 9};
  std::vector<int> divisiones;
  if (rejilla == 1)
    for (int i = 1; i <= kDivisiones; ++i) divisiones.push_back(i);
  else
    divisiones.assign(cuadrantes.begin(), cuadrantes.end());
  int aciertos = 0, fallos = 0;
  double mayor = 0, menor = 100000, sumaAciertos = 0, sumaRespuestas = 0;
  bool conMedia = false;
  for (int i : divisiones) {
    const CeldaResultado& r = t[i];
    aciertos += r.aciertos;
    fallos += r.fallos;
    sumaAciertos += r.sumaAciertos;
    sumaRespuestas += r.sumaRespuestas;
    for (auto [n, suma] : {std::pair{r.aciertos, r.sumaAciertos}, std::pair{r.aciertos + r.fallos, r.sumaRespuestas}})
      if (n > 0) {
        const double media = suma / n;
        mayor = std::max(mayor, media);
        menor = std::min(menor, media);
        conMedia = true;
      }
  }
  const int respuestas = aciertos + fallos;
  if (!conMedia || respuestas == 0) return std::nullopt;
  PuntoProgreso p;
  p.porcentaje = RedondeaDecimales(static_cast<double>(aciertos) / respuestas * 100, 2);
  p.mediaRespuestas = RedondeaDecimales(sumaRespuestas / respuestas, 3);
  p.maxMin = RedondeaDecimales(mayor - menor, 3);
  p.mediaAciertos = aciertos > 0 ? RedondeaDecimales(sumaAciertos / aciertos, 3) : 0;
  return p;
}

// Everything the program takes from a file is checked here, so a file
// that reads is one the window and the chart can use as it stands.
std::optional<ResultadoIdentif> FormatoIdentif::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  auto cabecera = LeeCabeceraResultados(l, kMaximoResumen);
  if (!cabecera) return std::nullopt;
  ResultadoIdentif r;
  r.id = cabecera->id;
  r.nombre = cabecera->nombre;
  r.resumen = std::move(cabecera->resumen);
  r.comun = cabecera->comun;
  // The working distance is the common line's third value.
  r.datos[0] = Valor::Numero(Rdecimal(r.comun[2].texto(), kDecimalDoble).valor());
  const bool leido = EsCabeceraVieja(r.nombre, r.resumen) ? LeeViejo(l, r) : LeeActual(l, r);
  if (!leido) return std::nullopt;
  return r;
}

QByteArray FormatoIdentif::BytesDe(const ResultadoIdentif& r) const {
  EscritorRegistros e;
  EscribeCabeceraResultados(e, r.id, r.nombre, r.resumen, r.comun);
  for (int k : {1, 2, 3, 4, 0}) e.Campo(r.datos[k]);
  e.FinLinea();
  for (const Valor& v : r.blanco) e.Campo(v);
  e.FinLinea();
  for (int i = 0; i < 9; ++i) {
    e.Entero(r.coloresModo[i]);
    if (i % 3 == 2) e.FinLinea();
  }
  e.Entero(r.rejilla).Entero(r.tipo).Entero(r.forma).Campo(r.vacio).Entero(r.modoColor).Texto(r.opciones).Texto(
      r.mascara);
  e.FinLinea();
  for (int g = 0; g < 2; ++g)
    for (int t = 0; t < 4; ++t) {
      e.Texto(r.conjuntos.descripcion[g][t]).FinLinea();
      for (const CeldaResultado& c : r.conjuntos.de(g, t)) {
        e.Entero(c.aciertos).Entero(c.fallos).Numero(c.sumaAciertos).Numero(c.mediaAciertos);
        e.Numero(c.sumaRespuestas).Numero(c.mediaRespuestas).FinLinea();
      }
    }
  const ColoresIdent colores = r.colores.value_or(ColoresIdent{});
  for (const auto& modo : colores)
    for (int i = 0; i < 9; ++i) {
      e.Entero(modo[i]);
      if (i % 3 == 2) e.FinLinea();
    }
  return e.Bytes();
}

// An older file takes its own name with the current layout's mark, the
// colour table in force with its own three colour lines as mode 0, and a
// summary composed again from its values.
void FormatoIdentif::ActualizaDe(ResultadoIdentif& r, const QString& nombre) const {
  if (!r.viejo) return;
  r.nombre = nombre + u'%';
  ColoresIdent colores = m_colores ? m_colores() : PrefeDefecto().colores;
  colores[0] = r.coloresModo;
  r.colores = colores;
  r.viejo = false;
  if (m_informe) r.resumen = m_informe(r);
}

std::optional<SesionProgreso> FormatoIdentif::SesionDe(const ResultadoIdentif& r, const QString& nombre) const {
  const auto p = EvaluaProgreso(r.conjuntos, m_rejilla, m_tipo);
  if (!p) return std::nullopt;
  const double tiempo = m_sinFallos ? p->mediaAciertos : p->mediaRespuestas;
  const double otro = m_sinFallos ? p->mediaRespuestas : p->mediaAciertos;
  return SesionProgreso{EtiquetaSesion(nombre), {p->porcentaje, tiempo, p->maxMin, otro}};
}

}  // namespace zev::identif
