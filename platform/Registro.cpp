#include "Registro.h"

#include "Texto1252.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zev {
namespace {

const QString kVerdadero = QStringLiteral("#TRUE#");
const QString kFalso = QStringLiteral("#FALSE#");

std::optional<bool> BooleanoDe(const QString& texto) {
  if (texto.compare(kVerdadero, Qt::CaseInsensitive) == 0) return true;
  if (texto.compare(kFalso, Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

// Blanks before a field: every white space but the line ends, the same a bare
// field is trimmed of, so a quoted field after a form feed is still quoted.
bool EsBlanco(QChar c) { return c.isSpace() && c != u'\r' && c != u'\n'; }

// A quoted text ends at the next quote, so a quote inside it would split the
// field and move every field after it: the text is written without its
// quotes.
QString Entrecomillado(QString texto) { return u'"' + texto.remove(u'"') + u'"'; }

bool SincronizaDescriptor(int fd) {
#ifdef Q_OS_WIN
  return _commit(fd) == 0;
#else
  return ::fsync(fd) == 0;
#endif
}

}  // namespace

Valor Valor::Texto(QString texto) {
  Valor v;
  v.m_tipo = TipoValor::Texto;
  v.m_texto = std::move(texto);
  return v;
}

Valor Valor::Numero(double numero, Precision p) {
  Valor v;
  v.m_tipo = TipoValor::Numero;
  v.m_texto = TextoNumeroEscrito(numero, p);
  return v;
}

Valor Valor::Booleano(bool valor) {
  Valor v;
  v.m_tipo = TipoValor::Booleano;
  v.m_texto = valor ? kVerdadero : kFalso;
  return v;
}

Valor Valor::Bruto(const QString& token) {
  Valor v;
  if (token.isEmpty()) return v;
  // The token is kept as it stood, so that it is written back the same.
  v.m_texto = token;
  if (BooleanoDe(token)) {
    v.m_tipo = TipoValor::Booleano;
  } else if (EsNumerico(token, u'.')) {
    v.m_tipo = TipoValor::Numero;
  } else {
    v.m_tipo = TipoValor::Texto;
    v.m_desnudo = true;
  }
  return v;
}

QString Valor::texto() const { return m_texto; }

std::optional<double> Valor::numero() const {
  switch (m_tipo) {
    case TipoValor::Vacio: return 0.0;
    case TipoValor::Booleano: return *BooleanoDe(m_texto) ? -1.0 : 0.0;
    case TipoValor::Numero:
    case TipoValor::Texto: return LeeNumero(m_texto, u'.');
  }
  return std::nullopt;
}

std::optional<bool> Valor::booleano() const {
  if (m_tipo == TipoValor::Booleano || m_tipo == TipoValor::Texto) return BooleanoDe(m_texto);
  return std::nullopt;
}

QString Valor::escrito() const {
  switch (m_tipo) {
    case TipoValor::Texto: return m_desnudo ? m_texto : Entrecomillado(m_texto);
    case TipoValor::Vacio: return {};
    default: return m_texto;
  }
}

LectorRegistros::LectorRegistros(const QByteArray& bytes) : m_texto(DecodificaWindows1252(bytes)) {}

std::optional<LectorRegistros> LectorRegistros::Abre(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  return LectorRegistros(fichero.readAll());
}

bool LectorRegistros::EsFinLinea() const {
  return m_pos < m_texto.size() && (m_texto[m_pos] == u'\r' || m_texto[m_pos] == u'\n');
}

void LectorRegistros::SaltaBlancos() {
  while (m_pos < m_texto.size() && EsBlanco(m_texto[m_pos])) ++m_pos;
}

void LectorRegistros::SaltaFinLinea() {
  if (m_pos < m_texto.size() && m_texto[m_pos] == u'\r') ++m_pos;
  if (m_pos < m_texto.size() && m_texto[m_pos] == u'\n') ++m_pos;
  ++m_linea;
}

bool LectorRegistros::AlFinal() const {
  for (qsizetype i = m_pos; i < m_texto.size(); ++i) {
    const QChar c = m_texto[i];
    if (!EsBlanco(c) && c != u'\r' && c != u'\n' && c != QChar(0x1A)) return false;
  }
  return !m_trasComa;
}

std::optional<Valor> LectorRegistros::Lee() {
  // A field that starts a line may follow blank lines; a field after a comma
  // is empty when the line ends there.
  if (!m_trasComa) {
    for (;;) {
      SaltaBlancos();
      if (!EsFinLinea()) break;
      SaltaFinLinea();
    }
    if (AlFinal()) return std::nullopt;
  } else {
    SaltaBlancos();
  }
  m_trasComa = false;

  Valor valor;
  if (m_pos < m_texto.size() && m_texto[m_pos] == u'"') {
    const qsizetype cierre = m_texto.indexOf(u'"', m_pos + 1);
    if (cierre < 0) {
      m_pos = m_texto.size();
      return std::nullopt;
    }
    const QString contenido = m_texto.mid(m_pos + 1, cierre - m_pos - 1);
    m_linea += contenido.count(u'\n');
    valor = Valor::Texto(contenido);
    m_pos = cierre + 1;
    // Anything between the closing quote and the delimiter is ignored.
    while (m_pos < m_texto.size() && m_texto[m_pos] != u',' && !EsFinLinea()) ++m_pos;
  } else {
    const qsizetype inicio = m_pos;
    while (m_pos < m_texto.size() && m_texto[m_pos] != u',' && !EsFinLinea()) ++m_pos;
    valor = Valor::Bruto(m_texto.mid(inicio, m_pos - inicio).trimmed());
  }

  if (m_pos < m_texto.size() && m_texto[m_pos] == u',') {
    ++m_pos;
    m_trasComa = true;
  } else if (EsFinLinea()) {
    SaltaFinLinea();
  }
  return valor;
}

std::optional<QString> LectorRegistros::LeeTexto() {
  auto v = Lee();
  if (!v) return std::nullopt;
  return v->texto();
}

std::optional<double> LectorRegistros::LeeNumero() {
  auto v = Lee();
  if (!v) return std::nullopt;
  return v->numero();
}

std::optional<int32_t> LectorRegistros::LeeEntero() {
  auto n = LeeNumero();
  if (!n) return std::nullopt;
  return AEntero32(*n);
}

std::optional<bool> LectorRegistros::LeeBooleano() {
  auto v = Lee();
  if (!v) return std::nullopt;
  return v->booleano();
}

std::optional<std::vector<Valor>> LectorRegistros::LeeVarios(int n) {
  if (n < 0) return std::nullopt;
  // n may come from the file itself: reserve no more than the fields left.
  std::vector<Valor> valores;
  valores.reserve(std::min<qsizetype>(n, m_texto.size() - m_pos + 1));
  for (int i = 0; i < n; ++i) {
    auto v = Lee();
    if (!v) return std::nullopt;
    valores.push_back(std::move(*v));
  }
  return valores;
}

EscritorRegistros& EscritorRegistros::Escribe(const QString& campo) {
  if (m_lineaEmpezada) m_texto += u',';
  m_texto += campo;
  m_lineaEmpezada = true;
  return *this;
}

EscritorRegistros& EscritorRegistros::Texto(const QString& texto) {
  return Escribe(Entrecomillado(texto));
}

EscritorRegistros& EscritorRegistros::Numero(double numero, Precision p) {
  return Escribe(TextoNumeroEscrito(numero, p));
}

EscritorRegistros& EscritorRegistros::Entero(int64_t numero) {
  return Escribe(QString::number(numero));
}

EscritorRegistros& EscritorRegistros::Booleano(bool valor) {
  return Escribe(valor ? kVerdadero : kFalso);
}

EscritorRegistros& EscritorRegistros::BooleanoTexto(bool valor) {
  return Texto(valor ? kVerdadero : kFalso);
}

EscritorRegistros& EscritorRegistros::Campo(const Valor& valor) {
  return Escribe(valor.escrito());
}

EscritorRegistros& EscritorRegistros::FinLinea() {
  m_texto += QStringLiteral("\r\n");
  m_lineaEmpezada = false;
  return *this;
}

QByteArray EscritorRegistros::Bytes() const {
  QByteArray bytes = CodificaWindows1252(m_texto);
  if (m_lineaEmpezada) bytes += "\r\n";
  return bytes;
}

Resultado EscritorRegistros::Guarda(const QString& ruta, Escritura escritura) const {
  return GuardaBytes(ruta, Bytes(), escritura);
}

namespace {

bool TieneLosBytes(const QString& ruta, const QByteArray& bytes) {
  QFile fichero(ruta);
  return fichero.open(QIODevice::ReadOnly) && fichero.size() == bytes.size() && fichero.readAll() == bytes;
}

}  // namespace

Resultado GuardaBytes(const QString& ruta, const QByteArray& bytes, Escritura escritura) {
  if (escritura == Escritura::SiCambia && TieneLosBytes(ruta, bytes)) return Resultado::Bien();
  // Unbuffered, so that a full disk shows at the write itself: a buffered
  // payload would only fail in commit()'s flush, and the temporary file
  // would replace the old one all the same. The file is synced before the
  // rename so that the new name never points at bytes still in the cache.
  const auto falla = [&ruta](QSaveFile& f, const QString& motivo) {
    f.cancelWriting();
    return Resultado::Fallo(CausaFallo::Escritura, {ruta, motivo});
  };
  QSaveFile fichero(ruta);
  if (!fichero.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return Resultado::Fallo(CausaFallo::Escritura, {ruta, fichero.errorString()});
  // A write that stops part way (the disk filled during it) returns the
  // bytes it wrote with no error set; writing the rest fails at once and
  // gives the system's cause, so the message names it.
  for (qsizetype hecho = 0; hecho < bytes.size();) {
    const qint64 n = fichero.write(bytes.constData() + hecho, bytes.size() - hecho);
    if (n <= 0) return falla(fichero, fichero.errorString());
    hecho += n;
  }
  if (!fichero.flush()) return falla(fichero, fichero.errorString());
  if (!SincronizaDescriptor(fichero.handle())) return falla(fichero, QString::fromLocal8Bit(std::strerror(errno)));
  if (fichero.error() != QFileDevice::NoError) return falla(fichero, fichero.errorString());
  if (!fichero.commit())
    return Resultado::Fallo(CausaFallo::Escritura, {ruta, fichero.errorString()});
  return Resultado::Bien();
}

}  // namespace zev
