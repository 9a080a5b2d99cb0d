#include "Comunes.h"

#include "FicheroDanado.h"

#include "LineasRegistro.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace zev {

float Comunes::AnchoPantalla(const SignosDecimales& s) const { return Rdecimal(linea1[0].texto(), s); }
float Comunes::AltoPantalla(const SignosDecimales& s) const { return Rdecimal(linea1[1].texto(), s); }
bool Comunes::EnPulgadas() const { return linea1[2].booleano().value_or(false); }

int16_t Comunes::Idioma() const {
  const auto n = linea1[3].numero();
  if (!n) return 0;
  return AEntero16(*n).value_or(0);
}

void Comunes::FijaIdioma(int16_t idioma) { linea1[3] = Valor::Numero(idioma); }

QString Comunes::Doctor() const { return linea1[4].texto(); }

namespace {

// A number stored bare or as a text in either decimal notation.
double ComoTipo(const Valor& v, TipoComun tipo, const SignosDecimales& s) {
  const double x = v.numero().value_or(Rdecimal(v.texto(), s));
  switch (tipo) {
    case TipoComun::Ninguno: return 0;
    case TipoComun::Real: return static_cast<float>(x);
    case TipoComun::Entero16: return AEntero16(x).value_or(0);
    case TipoComun::Entero32: return AEntero32(x).value_or(0);
  }
  return 0;
}

}  // namespace

ValoresComunes ConvierteComunes(const Comunes& c, const CamposComunes& campos, const SignosDecimales& s) {
  ValoresComunes v;
  v.anchoPantalla = c.AnchoPantalla(s);
  v.altoPantalla = c.AltoPantalla(s);
  v.pulgadas = c.EnPulgadas();
  v.idioma = c.Idioma();
  v.sufijo = c.Doctor();
  v.ritmo = ComoTipo(c.linea2[1], campos.ritmo, s);
  v.paso = ComoTipo(c.linea2[2], campos.paso, s);
  v.duracion = ComoTipo(c.linea2[3], campos.duracion, s);
  v.frecuenciaAcierto = ComoTipo(c.linea2[4], campos.frecuencias, s);
  v.frecuenciaFallo = ComoTipo(c.linea2[5], campos.frecuencias, s);
  return v;
}

Comunes ComunesIniciales() {
  Comunes c;
  c.linea1 = {Valor::Texto(QStringLiteral("102")), Valor::Texto(QStringLiteral("57")), Valor::Booleano(false),
              Valor::Numero(0), Valor::Texto(QString())};
  c.linea2 = {Valor::Numero(0), Valor::Numero(60), Valor::Numero(1),
              Valor::Numero(50), Valor::Numero(900), Valor::Numero(500)};
  c.linea3 = Valor::Texto(QString());
  return c;
}

std::optional<Comunes> LeeComunes(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  Comunes c;
  for (auto& v : c.linea1) {
    auto leido = lector->Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  for (auto& v : c.linea2) {
    auto leido = lector->Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  // Line 3 is no one's data; a file without it still holds the settings.
  c.linea3 = lector->Lee().value_or(Valor::Texto(QString()));
  return c;
}

Resultado GrabaComunes(const QString& ruta, const Comunes& comunes) {
  EscritorRegistros e;
  for (const auto& v : comunes.linea1) e.Campo(v);
  e.FinLinea();
  for (const auto& v : comunes.linea2) e.Campo(v);
  e.FinLinea();
  e.Campo(comunes.linea3).FinLinea();
  return e.Guarda(ruta);
}

namespace {

bool EsEntero(const Valor& v, double minimo, double maximo) {
  if (v.tipo() != TipoValor::Numero && v.tipo() != TipoValor::Texto) return false;
  const auto n = v.numero();
  return n && *n == std::floor(*n) && *n >= minimo && *n <= maximo;
}

bool EsMedida(const Valor& v) {
  if (v.tipo() != TipoValor::Numero && v.tipo() != TipoValor::Texto) return false;
  const auto n = Rdecimal(v.texto(), kDecimalMenu).numero;
  return n && std::isfinite(*n) && *n > 0 && *n < 100000;
}

bool EsReal(const Valor& v) {
  if (v.tipo() != TipoValor::Numero && v.tipo() != TipoValor::Texto) return false;
  const auto n = v.numero();
  return n && std::isfinite(*n);
}

// Whether field i of line 1 or 2 holds a value of its kind.
bool ValidoLinea1(size_t i, const Valor& v) {
  switch (i) {
    case 0:
    case 1: return EsMedida(v);
    case 2: return v.booleano().has_value();
    case 3: return EsEntero(v, 0, 99);
    default: return v.esTexto();
  }
}

bool ValidoLinea2(size_t i, const Valor& v) {
  return i == 0 || i == 3 ? EsReal(v) : EsEntero(v, -32768, 32767);
}

// Whether every field of the line held a value of its kind (and so was kept).
template <size_t N>
bool Validos(const std::vector<Valor>& campos, bool (*valido)(size_t, const Valor&)) {
  for (size_t i = 0; i < N; ++i)
    if (!valido(i, campos[i])) return false;
  return true;
}

// The fields of the given line of the file; nullopt when the line is
// missing or holds more fields than its layout, which leaves no field sure of
// its place.
std::optional<std::vector<Valor>> CamposDeLaLinea(const std::vector<LineaRegistro>& lineas, int numero, size_t maximo) {
  for (const LineaRegistro& l : lineas) {
    if (l.numero != numero) continue;
    LectorRegistros lector(l.bytes);
    std::vector<Valor> campos;
    while (auto v = lector.Lee()) {
      campos.push_back(*v);
      if (campos.size() > maximo) return std::nullopt;
    }
    return campos;
  }
  return std::nullopt;
}

template <size_t N>
void Conserva(std::array<Valor, N>& destino, const std::optional<std::vector<Valor>>& campos,
              bool (*valido)(size_t, const Valor&)) {
  if (!campos) return;
  for (size_t i = 0; i < N && i < campos->size(); ++i)
    if (valido(i, (*campos)[i])) destino[i] = (*campos)[i];
}

}  // namespace

LecturaComunes LeeComunesRecuperando(const QString& ruta) {
  // Each line is read on its own: a field too many or too few on one line
  // would otherwise shift the values of the next line into wrong places.
  if (!QFileInfo::exists(ruta)) return {EstadoComunes::Falta, ComunesIniciales()};
  const auto lineas = LeeLineasRegistro(ruta);
  const auto linea1 = lineas ? CamposDeLaLinea(*lineas, 1, 5) : std::nullopt;
  const auto linea2 = lineas ? CamposDeLaLinea(*lineas, 2, 6) : std::nullopt;
  const auto linea3 = lineas ? CamposDeLaLinea(*lineas, 3, 1) : std::nullopt;
  Comunes c = ComunesIniciales();
  Conserva(c.linea1, linea1, ValidoLinea1);
  Conserva(c.linea2, linea2, ValidoLinea2);
  if (linea3 && linea3->size() == 1) c.linea3 = linea3->front();
  const bool entero = linea1 && linea1->size() == 5 && linea2 && linea2->size() == 6 &&
                      Validos<5>(*linea1, ValidoLinea1) && Validos<6>(*linea2, ValidoLinea2) &&
                      (!linea3 || linea3->size() == 1) && lineas->size() <= 3;
  return {entero ? EstadoComunes::Bien : EstadoComunes::Danado, c};
}

std::optional<QString> ApartaFichero(const QString& ruta) { return CopiaDanado(ruta); }

namespace {

QString AvisoComunesDanado(int16_t idioma, const QString& copia) {
  const QString nombre = QFileInfo(copia).fileName();
  if (idioma == 1)
    return (copia.isEmpty() ? QStringLiteral("The common settings file Comunes is damaged and could not be kept "
                                             "aside; it has not been rewritten. ")
                            : QStringLiteral("The common settings file Comunes was damaged; it has been kept aside "
                                             "as %1. ")
                                  .arg(nombre)) +
           QStringLiteral("The values that could be read are kept and the others take their initial values. Check "
                          "the screen size in the preferences before measuring.");
  return (copia.isEmpty() ? QStringLiteral("El fichero de ajustes comunes Comunes está dañado y no se ha podido "
                                           "guardar aparte; no se ha reescrito. ")
                          : QStringLiteral("El fichero de ajustes comunes Comunes estaba dañado; se ha guardado aparte "
                                           "como %1. ")
                                .arg(nombre)) +
         QStringLiteral("Se conservan los valores que se han podido leer y los demás toman sus valores iniciales. "
                        "Compruebe el tamaño de la pantalla en las preferencias antes de medir.");
}

}  // namespace

CargaDeComunes CargaComunes(const QString& ruta) {
  LecturaComunes lectura = LeeComunesRecuperando(ruta);
  switch (lectura.estado) {
    case EstadoComunes::Bien: return {lectura.comunes, {}};
    case EstadoComunes::Falta: {
      // The program goes on with the initial values, but the user is told
      // that they were not stored, as every other failed write is told.
      const Resultado r = GrabaComunes(ruta, lectura.comunes);
      return {lectura.comunes, r ? QString() : TextoFallo(r, lectura.comunes.Idioma())};
    }
    case EstadoComunes::Danado: break;
  }
  const std::optional<QString> copia = ApartaFichero(ruta);
  QString aviso = AvisoComunesDanado(lectura.comunes.Idioma(), copia.value_or(QString()));
  if (copia)
    if (const Resultado r = GrabaComunes(ruta, lectura.comunes); !r)
      aviso += u'\n' + TextoFallo(r, lectura.comunes.Idioma());
  return {lectura.comunes, aviso};
}

}  // namespace zev
