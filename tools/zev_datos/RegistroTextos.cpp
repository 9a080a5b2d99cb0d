/*
 * Turns the UTF-8 registry into a table of numbered Spanish and English texts, and turns one
 * column of that table into the bytes of an installed file. LeeRegistroDe loads a file and hands
 * its bytes to LeeRegistro, which checks each line and gathers the entries in a map before it
 * builds the table. The first error ends the reading with a message naming the registry and, once
 * decoding has succeeded, the line. BytesTabla then takes the finished table, one language per
 * call.
 */
#include "RegistroTextos.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <map>

#include "Registro.h"
#include "Texto1252.h"

namespace zev {
namespace {

// A typo in a line number must not make the build write a table of a
// million empty texts.
constexpr int kLineaMaxima = 99999;

const QString kDirectivaCuenta = QStringLiteral("#cuenta");

struct Entrada {
  int linea = 0;
  std::array<QString, 2> textos;
};

// The directive must stand as a whole word: "#cuenta" and "#cuenta 12" match, while "#cuentas 12"
// does not and passes as a comment.
bool EsDirectivaCuenta(const QString& linea) {
  return linea.startsWith(kDirectivaCuenta) &&
         (linea.size() == kDirectivaCuenta.size() || linea[kDirectivaCuenta.size()].isSpace());
}

// A whole number of digits only, within 0..kLineaMaxima; -1 otherwise.
int NumeroDe(const QString& texto) {
  // Five digits reach at most 99999, which is kLineaMaxima, so this length test is also the range
  // test and keeps toInt from overflowing. Change the two together.
  if (texto.isEmpty() || texto.size() > 5) return -1;
  for (QChar c : texto)
    if (c < u'0' || c > u'9') return -1;
  return texto.toInt();
}

Resultado FalloEn(const QString& nombre, int lineaFichero, const QString& mensaje) {
  return Resultado::Fallo(QStringLiteral("%1:%2: %3").arg(nombre).arg(lineaFichero).arg(mensaje));
}

Resultado LeeEntrada(const QString& linea, const QString& nombre, int lineaFichero, Entrada& entrada) {
  const QStringList campos = linea.split(u'\t');
  if (campos.size() != 3)
    return FalloEn(nombre, lineaFichero,
                   QStringLiteral("expected <line>, <Spanish>, <English> separated by two tabs, found %1 fields")
                       .arg(campos.size()));
  entrada.linea = NumeroDe(campos[0]);
  // NumeroDe accepts 0, which suits a count but not a line, since lines are numbered from 1.
  if (entrada.linea < 1)
    return FalloEn(
        nombre, lineaFichero,
        QStringLiteral("line number \"%1\" is not a whole number from 1 to %2").arg(campos[0]).arg(kLineaMaxima));
  // Field c + 1 goes to slot c, so the field order must match the values of Columna.
  for (int c = 0; c < 2; ++c) {
    const QString falta = FaltaEnTexto(campos[c + 1]);
    if (!falta.isEmpty())
      return FalloEn(nombre, lineaFichero, QStringLiteral("text of line %1: %2").arg(entrada.linea).arg(falta));
    entrada.textos[c] = campos[c + 1];
  }
  return Resultado::Bien();
}

}  // namespace

QString TablaTextos::Texto(int linea, Columna columna) const {
  if (linea < 1 || linea > Cuenta()) return {};
  return lineas[linea - 1][static_cast<int>(columna)];
}

QString FaltaEnTexto(const QString& texto) {
  for (QChar c : texto) {
    if (c == u'"')
      return QStringLiteral("holds a double quote, which a record file cannot store; write \u201C \u201D instead");
    if (c.category() == QChar::Other_Control)
      return QStringLiteral("holds the control character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    if (CodigoWindows1252(c) < 0)
      return QStringLiteral("holds \"%1\" (U+%2), which Windows-1252 cannot write")
          .arg(c)
          .arg(c.unicode(), 4, 16, QLatin1Char('0'));
  }
  return {};
}

LecturaRegistro LeeRegistro(const QByteArray& utf8, const QString& nombre) {
  LecturaRegistro lectura;
  QStringDecoder decodificador(QStringDecoder::Utf8);
  const QString texto = decodificador(utf8);
  if (decodificador.hasError()) {
    lectura.resultado = Resultado::Fallo(QStringLiteral("%1: not valid UTF-8").arg(nombre));
    return lectura;
  }

  std::map<int, std::array<QString, 2>> entradas;
  int cuenta = 0;
  bool cuentaDada = false;
  const QStringList lineas = texto.split(u'\n');
  for (int i = 0; i < lineas.size(); ++i) {
    QString linea = lineas[i];
    // Without this, the CR of a CR LF file would stay in the English text and be refused as a
    // control character.
    if (linea.endsWith(u'\r')) linea.chop(1);
    const int lineaFichero = i + 1;
    if (linea.trimmed().isEmpty()) continue;
    // Must precede the "#" test below, which would otherwise skip the directive as a comment.
    if (EsDirectivaCuenta(linea)) {
      cuenta = NumeroDe(linea.mid(kDirectivaCuenta.size()).trimmed());
      if (cuenta < 0 || cuentaDada) {
        lectura.resultado =
            FalloEn(nombre, lineaFichero,
                    cuentaDada ? QStringLiteral("a second #cuenta") : QStringLiteral("#cuenta needs a whole number"));
        return lectura;
      }
      cuentaDada = true;
      continue;
    }
    if (linea.startsWith(u'#')) continue;
    Entrada entrada;
    lectura.resultado = LeeEntrada(linea, nombre, lineaFichero, entrada);
    if (!lectura.resultado) return lectura;
    // emplace leaves an existing key untouched and reports false, which is how a repeated line
    // number shows.
    if (!entradas.emplace(entrada.linea, entrada.textos).second) {
      lectura.resultado = FalloEn(nombre, lineaFichero, QStringLiteral("line %1 is given twice").arg(entrada.linea));
      return lectura;
    }
  }

  // The map is sorted by line, so its last key is the highest. With "#cuenta 10" and entries 3 and
  // 12 the table gets 12 slots; with "#cuenta 20" it gets 20, the ones not given staying empty.
  const int ultima = entradas.empty() ? 0 : entradas.rbegin()->first;
  lectura.tabla.lineas.resize(std::max(cuenta, ultima));
  for (const auto& [numero, textos] : entradas) lectura.tabla.lineas[numero - 1] = textos;
  return lectura;
}

LecturaRegistro LeeRegistroDe(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) {
    LecturaRegistro lectura;
    lectura.resultado = Resultado::Fallo(QStringLiteral("cannot read %1: %2").arg(ruta, fichero.errorString()));
    return lectura;
  }
  return LeeRegistro(fichero.readAll(), QFileInfo(ruta).fileName());
}

QByteArray BytesTabla(const TablaTextos& tabla, Columna columna) {
  EscritorRegistros escritor;
  escritor.Entero(tabla.Cuenta()).FinLinea();
  // Empty slots are written too, so that later texts keep their line numbers.
  for (const auto& linea : tabla.lineas) escritor.Texto(linea[static_cast<int>(columna)]).FinLinea();
  return escritor.Bytes();
}

}  // namespace zev
