#include "RegistroCambios.h"

#include "Codificador.h"
#include "Registro.h"
#include "SistemaFicheros.h"
#include "Texto1252.h"

#include <QFile>

namespace zev {
namespace {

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
  for (const QString& nombre : ListaFicheros(carpetaResultados)) {
    if (!nombre.startsWith(QStringLiteral("Cam-"))) continue;
    const QString origen = carpetaResultados + u'/' + nombre;
    const QString destino = carpetaCambio + u'/' + nombre;
    if (!ExisteFichero(destino)) {
      if (!QFile::rename(origen, destino)) return Resultado::Fallo(QStringLiteral("No se puede mover ") + origen);
      continue;
    }
    bool okOrigen = false;
    bool okDestino = false;
    const QByteArray delMenu = LeeTodo(origen, &okOrigen);
    QByteArray junto = LeeTodo(destino, &okDestino);
    if (!okOrigen || !okDestino) return Resultado::Fallo(QStringLiteral("No se puede leer ") + origen);
    // The menu file's own date line is dropped; its records follow the others.
    const qsizetype finPrimera = delMenu.indexOf('\n');
    const QByteArray registros = finPrimera < 0 ? QByteArray() : delMenu.mid(finPrimera + 1);
    if (!junto.isEmpty() && !junto.endsWith('\n')) junto += "\r\n";
    if (Resultado r = GuardaBytes(destino, junto + registros); !r) return r;
    QFile::remove(origen);
  }
  return Resultado::Bien();
}

std::optional<FicheroCambios> LeeFicheroCambios(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  FicheroCambios fichero;
  fichero.fechaCreacion = lector->LeeTexto().value_or(QString());
  while (!lector->AlFinal()) {
    auto campos = lector->LeeVarios(7);
    if (!campos) break;
    const auto& c = *campos;
    RegistroCambio r;
    r.fecha = c[0].texto();
    r.hora = c[1].texto();
    r.codigo = static_cast<int16_t>(c[2].numero().value_or(-1));
    r.indice = static_cast<int16_t>(c[3].numero().value_or(0));
    r.texto1 = c[4].texto();
    r.texto2 = c[5].texto();
    r.texto3 = c[6].texto();
    fichero.registros.push_back(r);
  }
  return fichero;
}

QString MascaraClave() { return CodificaClave(QStringLiteral("****")); }

}  // namespace zev
