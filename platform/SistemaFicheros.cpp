#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zev {
namespace {

void OrdenaNombres(QStringList& nombres) {
  std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
}

// Listings for the user leave hidden entries out, as the listing the
// programs were written for did; copies, counts and deletions take them.
enum class Ocultos { Fuera, Dentro };

QStringList ListaOrdenada(const QString& carpeta, QDir::Filters filtro, Ocultos ocultos) {
  if (carpeta.isEmpty() || !ExisteCarpeta(carpeta)) return {};
  if (ocultos == Ocultos::Dentro) filtro |= QDir::Hidden;
  QStringList nombres = QDir(carpeta).entryList(filtro | QDir::NoDotAndDotDot, QDir::NoSort);
  OrdenaNombres(nombres);
  return nombres;
}

// Regular files (and links to them); sockets, pipes and broken links are
// never copied: reading a pipe would block the copy.
QStringList FicherosDe(const QString& carpeta) { return ListaOrdenada(carpeta, QDir::Files, Ocultos::Dentro); }
QStringList CarpetasDe(const QString& carpeta) { return ListaOrdenada(carpeta, QDir::Dirs, Ocultos::Dentro); }

bool EsNombreSimple(const QString& nombre) {
  return !nombre.isEmpty() && nombre != u'.' && nombre != QLatin1String("..") && !nombre.contains(u'/') &&
         !nombre.contains(u'\\');
}

QString RutaReal(const QString& ruta) {
  const QFileInfo info(ruta);
  const QString canonica = info.canonicalFilePath();
  return canonica.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonica;
}

struct Copia {
  const std::function<void(int)>& progreso;
  int copiados = 0;
  QStringList fallos;
};

void CopiaFichero(const QString& origen, const QString& destino, Copia& copia) {
  if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink()) {
    copia.fallos << QStringLiteral("%1 ya existe y no se sustituye").arg(destino);
    return;
  }
  QFile fichero(origen);
  if (!fichero.copy(destino)) {
    copia.fallos << QStringLiteral("no se puede copiar %1: %2").arg(origen, fichero.errorString());
    return;
  }
  ++copia.copiados;
  if (copia.progreso) copia.progreso(copia.copiados);
}

// A link to a folder is reported rather than followed: following it could
// copy a folder into itself without end.
void CopiaContenido(const QString& origen, const QString& destino, Copia& copia) {
  for (const QString& nombre : FicherosDe(origen)) CopiaFichero(origen + u'/' + nombre, destino + u'/' + nombre, copia);
  for (const QString& nombre : CarpetasDe(origen)) {
    const QString desde = origen + u'/' + nombre;
    const QString hacia = destino + u'/' + nombre;
    if (QFileInfo(desde).isSymLink()) {
      copia.fallos << QStringLiteral("%1 es un enlace a una carpeta y no se copia").arg(desde);
    } else if (const Resultado creada = CreaCarpeta(hacia); !creada) {
      copia.fallos << creada.mensaje;
    } else {
      CopiaContenido(desde, hacia, copia);
    }
  }
}

int CuentaDentro(const QString& carpeta) {
  int total = static_cast<int>(FicherosDe(carpeta).size());
  for (const QString& nombre : CarpetasDe(carpeta)) {
    const QString ruta = carpeta + u'/' + nombre;
    if (!QFileInfo(ruta).isSymLink()) total += CuentaDentro(ruta);
  }
  return total;
}

}  // namespace

bool ExisteCarpeta(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isDir(); }

bool ExisteFichero(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isFile(); }

QStringList ListaCarpetas(const QString& carpeta) { return ListaOrdenada(carpeta, QDir::Dirs, Ocultos::Fuera); }

QStringList ListaFicheros(const QString& carpeta) { return ListaOrdenada(carpeta, QDir::Files, Ocultos::Fuera); }

// A name with a folder separator or "." / ".." is not an entry of the
// folder and is never looked up: it could lead outside it.
std::optional<QString> BuscaNombre(const QString& carpeta, const QString& nombre) {
  if (!EsNombreSimple(nombre) || !ExisteCarpeta(carpeta)) return std::nullopt;
  if (QFileInfo::exists(carpeta + u'/' + nombre)) return nombre;
  const QStringList entradas = ListaOrdenada(carpeta, QDir::Dirs | QDir::Files | QDir::System, Ocultos::Dentro);
  for (const QString& entrada : entradas)
    if (entrada.compare(nombre, Qt::CaseInsensitive) == 0) return entrada;
  return std::nullopt;
}

// An empty folder gives the name alone rather than a path from the root.
QString RutaEn(const QString& carpeta, const QString& nombre) {
  const QString encontrado = BuscaNombre(carpeta, nombre).value_or(nombre);
  if (carpeta.isEmpty()) return encontrado;
  return carpeta.endsWith(u'/') ? carpeta + encontrado : carpeta + u'/' + encontrado;
}

Resultado CreaCarpeta(const QString& ruta) {
  if (ruta.isEmpty()) return Resultado::Fallo(QStringLiteral("No se indicó la carpeta que crear"));
  if (ExisteCarpeta(ruta)) return Resultado::Bien();
  if (QFileInfo::exists(ruta)) return Resultado::Fallo(QStringLiteral("%1 existe y no es una carpeta").arg(ruta));
  if (!QDir().mkpath(ruta)) return Resultado::Fallo(QStringLiteral("No se puede crear la carpeta %1").arg(ruta));
  return Resultado::Bien();
}

// Every file that can be copied is, even when others fail; the message
// names the first failures.
Resultado CopiaCarpeta(const QString& origen, const QString& destino, const std::function<void(int)>& progreso) {
  if (!ExisteCarpeta(origen)) return Resultado::Fallo(QStringLiteral("No existe la carpeta %1").arg(origen));
  if (destino.isEmpty()) return Resultado::Fallo(QStringLiteral("No se indicó la carpeta de destino"));
  const QString real = RutaReal(origen);
  const QString realDestino = RutaReal(destino);
  if (realDestino == real || realDestino.startsWith(real + u'/'))
    return Resultado::Fallo(QStringLiteral("No se puede copiar %1 dentro de sí misma (%2)").arg(origen, destino));
  if (const Resultado creada = CreaCarpeta(destino); !creada) return creada;

  Copia copia{progreso, 0, {}};
  CopiaContenido(origen, destino, copia);
  if (copia.fallos.isEmpty()) return Resultado::Bien();
  constexpr int kFallosMostrados = 3;
  QString mensaje = QStringLiteral("No se copió todo de %1 a %2 (%3 fallos): %4")
                        .arg(origen, destino, QString::number(copia.fallos.size()),
                             copia.fallos.mid(0, kFallosMostrados).join(QStringLiteral("; ")));
  if (copia.fallos.size() > kFallosMostrados) mensaje += QStringLiteral("; …");
  return Resultado::Fallo(mensaje);
}

int CuentaFicheros(const QString& carpeta) { return ExisteCarpeta(carpeta) ? CuentaDentro(carpeta) : 0; }

// A link is removed itself, never the folder it points to. An empty path or
// the root is refused: QDir("") is the working folder.
Resultado BorraCarpeta(const QString& ruta) {
  if (ruta.isEmpty() || QDir::cleanPath(QFileInfo(ruta).absoluteFilePath()) == QDir::rootPath())
    return Resultado::Fallo(QStringLiteral("No se borra la carpeta \"%1\"").arg(ruta));
  const QFileInfo info(ruta);
  if (info.isSymLink()) {
    if (QFile::remove(ruta)) return Resultado::Bien();
    return Resultado::Fallo(QStringLiteral("No se puede borrar el enlace %1").arg(ruta));
  }
  if (!info.exists()) return Resultado::Bien();
  if (!info.isDir()) return Resultado::Fallo(QStringLiteral("%1 no es una carpeta").arg(ruta));
  if (!QDir(ruta).removeRecursively())
    return Resultado::Fallo(QStringLiteral("No se pudo borrar del todo la carpeta %1").arg(ruta));
  return Resultado::Bien();
}

}  // namespace zev
