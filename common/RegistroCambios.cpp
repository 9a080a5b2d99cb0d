#include "RegistroCambios.h"

#include "Codificador.h"
#include "Registro.h"
#include "SistemaFicheros.h"
#include "Texto1252.h"

#include <QFile>

namespace zev {
namespace {

constexpr int kCamposRegistro = 7;

QByteArray BytesRegistro(const RegistroCambio& r) {
  EscritorRegistros e;
  e.Texto(r.fecha).Texto(r.hora).Entero(r.codigo).Entero(r.indice).Texto(r.texto1).Texto(r.texto2).Texto(r.texto3);
  e.FinLinea();
  return e.Bytes();
}

QByteArray LineaFecha(const QString& fecha) {
  EscritorRegistros e;
  e.Texto(fecha).FinLinea();
  return e.Bytes();
}

QByteArray LeeTodo(const QString& ruta, bool* ok) {
  QFile f(ruta);
  *ok = f.open(QIODevice::ReadOnly);
  return *ok ? f.readAll() : QByteArray();
}

// The records of a menu's month file after its date line, as record lines
// with CR LF and each field in the form it was read; nullopt when the file
// is not a date line followed by whole records, whatever its line ends.
std::optional<QByteArray> RegistrosTrasFecha(const QByteArray& bytes) {
  LectorRegistros lector(bytes);
  if (lector.AlFinal()) return QByteArray();
  if (!lector.Lee()) return std::nullopt;
  EscritorRegistros e;
  while (!lector.AlFinal()) {
    const auto campos = lector.LeeVarios(kCamposRegistro);
    if (!campos) return std::nullopt;
    for (const Valor& v : *campos) e.Campo(v);
    e.FinLinea();
  }
  return e.Bytes();
}

// Appends the menu file's records to the change folder's file of the same
// month. The menu's file is removed only once the joined file reads back
// with its records, so a failure anywhere leaves both files to join again.
Resultado JuntaFicheroCambios(const QString& origen, const QString& destino) {
  bool okOrigen = false;
  bool okDestino = false;
  const QByteArray delMenu = LeeTodo(origen, &okOrigen);
  QByteArray junto = LeeTodo(destino, &okDestino);
  if (!okOrigen || !okDestino) return Resultado::Fallo(QStringLiteral("No se puede leer ") + (okOrigen ? destino : origen));
  const auto registros = RegistrosTrasFecha(delMenu);
  if (!registros) return Resultado::Fallo(QStringLiteral("Registro de cambios dañado: ") + origen);
  if (!junto.isEmpty() && !junto.endsWith('\n') && !junto.endsWith('\r')) junto += "\r\n";
  junto += *registros;
  if (Resultado r = GuardaBytes(destino, junto); !r) return r;
  if (LeeTodo(destino, &okDestino) != junto || !okDestino)
    return Resultado::Fallo(QStringLiteral("No se puede leer ") + destino);
  if (!QFile::remove(origen)) return Resultado::Fallo(QStringLiteral("No se puede borrar ") + origen);
  return Resultado::Bien();
}

}  // namespace

QString TextoFecha(const QDate& fecha) { return fecha.toString(QStringLiteral("yyyy-MM-dd")); }

QString TextoHora(const QTime& hora) {
  return QStringLiteral("%1h%2m").arg(hora.hour(), 2, 10, QChar(u'0')).arg(hora.minute(), 2, 10, QChar(u'0'));
}

QString NombreFicheroCambios(int anio, int mes) {
  return QStringLiteral("Cam-%1-%2").arg(anio).arg(mes, 2, 10, QChar(u'0'));
}

Resultado CreaFicheroCambios(const QString& ruta, const QString& fechaHoy) {
  if (ExisteFichero(ruta)) return Resultado::Bien();
  return GuardaBytes(ruta, LineaFecha(fechaHoy));
}

Resultado AnotaCambio(const QString& ruta, const QString& fechaHoy, const RegistroCambio& registro) {
  // The whole file is rewritten atomically: an interrupted append must not
  // leave half a record that hides the ones before.
  bool ok = false;
  QByteArray contenido = LeeTodo(ruta, &ok);
  if (!ok) contenido = LineaFecha(fechaHoy);
  else if (!contenido.isEmpty() && !contenido.endsWith('\n')) contenido += "\r\n";
  return GuardaBytes(ruta, contenido + BytesRegistro(registro));
}

Resultado ReuneFicherosCambios(const QString& carpetaResultados, const QString& carpetaCambio) {
  if (!ExisteCarpeta(carpetaCambio)) {
    if (Resultado r = CreaCarpeta(carpetaCambio); !r) return r;
  }
  QStringList fallos;
  for (const QString& nombre : ListaFicheros(carpetaResultados)) {
    if (!nombre.startsWith(QStringLiteral("Cam-"))) continue;
    const QString origen = carpetaResultados + u'/' + nombre;
    const QString destino = carpetaCambio + u'/' + nombre;
    if (!ExisteFichero(destino)) {
      if (!QFile::rename(origen, destino)) fallos << QStringLiteral("No se puede mover ") + origen;
      continue;
    }
    if (Resultado r = JuntaFicheroCambios(origen, destino); !r) fallos << r.mensaje;
  }
  if (!fallos.isEmpty()) return Resultado::Fallo(fallos.join(u'\n'));
  return Resultado::Bien();
}

std::optional<FicheroCambios> LeeFicheroCambios(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  FicheroCambios fichero;
  fichero.fechaCreacion = lector->LeeTexto().value_or(QString());
  while (!lector->AlFinal()) {
    auto campos = lector->LeeVarios(kCamposRegistro);
    if (!campos) break;
    const auto& c = *campos;
    RegistroCambio r;
    r.fecha = c[0].texto();
    r.hora = c[1].texto();
    // A code or index that is no number, or none that fits, reads as an
    // unknown operation on no entry.
    r.codigo = AEntero16(c[2].numero().value_or(-1)).value_or(-1);
    r.indice = AEntero16(c[3].numero().value_or(0)).value_or(0);
    r.texto1 = c[4].texto();
    r.texto2 = c[5].texto();
    r.texto3 = c[6].texto();
    fichero.registros.push_back(r);
  }
  return fichero;
}

QString MascaraClave() { return CodificaClave(QStringLiteral("****")); }

}  // namespace zev
