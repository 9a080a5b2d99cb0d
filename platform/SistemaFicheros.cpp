#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <cstring>
#include <utility>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zev {
namespace {

const QDateTime kInicioProceso = QDateTime::currentDateTime();

void OrdenaNombres(QStringList& nombres) {
  std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
}

// Listings for the user leave hidden entries out, as the listing the
// programs were written for did; copies, counts and deletions take them.
enum class Ocultos { Fuera, Dentro };

#ifdef Q_OS_LINUX
bool EsAscii(const char* nombre) {
  for (; *nombre; ++nombre)
    if (static_cast<unsigned char>(*nombre) >= 0x80) return false;
  return true;
}

// The entries QDir gives for a filter of files alone or folders alone (links
// followed, broken links and special files left out), or of every entry,
// read straight from the folder: the entry's type comes with its name, so
// only links and entries of unknown type are looked up. A folder of results files holds
// tens of thousands of names, and this listing serves every start. The
// names that do not decode go to ilegibles when it is given.
std::optional<QStringList> ListaDirecta(const QString& carpeta, QDir::Filters filtro, Ocultos ocultos,
                                        std::vector<QByteArray>* ilegibles = nullptr) {
  // Folders, files and system entries together are every entry, whatever
  // its type: a lookup of a name in other letters lists so.
  const bool todas = filtro == (QDir::Dirs | QDir::Files | QDir::System);
  if (filtro != QDir::Files && filtro != QDir::Dirs && !todas) return std::nullopt;
  const QByteArray ruta = QFile::encodeName(carpeta);
  DIR* dir = ::opendir(ruta.constData());
  if (!dir) return std::nullopt;
  const bool ficheros = filtro == QDir::Files;
  QStringList nombres;
  while (const dirent* e = ::readdir(dir)) {
    const char* nombre = e->d_name;
    if (nombre[0] == '.' && (ocultos == Ocultos::Fuera || nombre[1] == '\0' || (nombre[1] == '.' && nombre[2] == '\0')))
      continue;
    bool tomar = todas;
    if (todas) {
      // Taken as it is.
    } else if (e->d_type == DT_REG || e->d_type == DT_DIR) {
      tomar = (e->d_type == DT_REG) == ficheros;
    } else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      struct stat st {};
      if (::fstatat(::dirfd(dir), nombre, &st, 0) == 0) tomar = ficheros ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
    }
    // A name the system's encoding cannot give back is left out, as QDir
    // leaves it out; the copy of a folder takes those names on its own.
    if (!tomar) continue;
    const QString decodificado = QFile::decodeName(nombre);
    if (EsAscii(nombre) || QFile::encodeName(decodificado) == nombre)
      nombres << decodificado;
    else if (ilegibles)
      ilegibles->emplace_back(nombre);
  }
  ::closedir(dir);
  if (ilegibles) std::sort(ilegibles->begin(), ilegibles->end());
  return nombres;
}
#endif

QStringList ListaSinOrden(const QString& carpeta, QDir::Filters filtro, Ocultos ocultos) {
  if (carpeta.isEmpty() || !ExisteCarpeta(carpeta)) return {};
#ifdef Q_OS_LINUX
  if (auto directa = ListaDirecta(carpeta, filtro, ocultos)) return *directa;
#endif
  if (ocultos == Ocultos::Dentro) filtro |= QDir::Hidden;
  return QDir(carpeta).entryList(filtro | QDir::NoDotAndDotDot, QDir::NoSort);
}

QStringList ListaOrdenada(const QString& carpeta, QDir::Filters filtro, Ocultos ocultos) {
  QStringList nombres = ListaSinOrden(carpeta, filtro, ocultos);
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

QString TextoErrno() { return QString::fromLocal8Bit(std::strerror(errno)); }

enum class Clase { Ficheros, Carpetas };

std::vector<QByteArray> Ilegibles(const QString& carpeta, Clase clase) {
  std::vector<QByteArray> nombres;
#ifdef Q_OS_UNIX
  const QByteArray base = QFile::encodeName(carpeta);
  DIR* dir = ::opendir(base.constData());
  if (!dir) return nombres;
  while (const dirent* e = ::readdir(dir)) {
    const QByteArray nombre(e->d_name);
    if (nombre == "." || nombre == ".." || QFile::encodeName(QFile::decodeName(nombre)) == nombre) continue;
    struct stat st {};
    if (::stat((base + '/' + nombre).constData(), &st) != 0) continue;
    if (clase == Clase::Ficheros ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode)) nombres.push_back(nombre);
  }
  ::closedir(dir);
  std::sort(nombres.begin(), nombres.end());
#else
  Q_UNUSED(carpeta);
  Q_UNUSED(clase);
#endif
  return nombres;
}

void CopiaIlegibles(const QString& origen, const QString& destino, Copia& copia) {
  for (const QByteArray& nombre : Ilegibles(origen, Clase::Ficheros)) {
    if (const Resultado r = CopiaFicheroIlegible(origen, nombre, destino); !r) {
      copia.fallos << r.mensaje;
      continue;
    }
    ++copia.copiados;
    if (copia.progreso) copia.progreso(copia.copiados);
  }
  for (const QByteArray& nombre : Ilegibles(origen, Clase::Carpetas))
    copia.fallos << QStringLiteral("%1/%2: el nombre de la carpeta no se puede leer y no se copia").arg(origen, NombreVisible(nombre));
}

// A link to a folder is reported rather than followed: following it could
// copy a folder into itself without end.
void CopiaContenido(const QString& origen, const QString& destino, Copia& copia) {
  for (const QString& nombre : FicherosDe(origen)) CopiaFichero(origen + u'/' + nombre, destino + u'/' + nombre, copia);
  CopiaIlegibles(origen, destino, copia);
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
  int total = static_cast<int>(FicherosDe(carpeta).size() + Ilegibles(carpeta, Clase::Ficheros).size());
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

namespace {

// The temporary copies of atomic writes leave a listing for the user; each
// name is judged against the listing as it was read.
void QuitaTemporales(QStringList& nombres) {
  const QStringList todos = nombres;
  nombres.removeIf([&todos](const QString& n) { return EsTemporalDeEscritura(n, todos); });
}

}  // namespace

QStringList ListaFicheros(const QString& carpeta) {
  QStringList nombres = ListaOrdenada(carpeta, QDir::Files, Ocultos::Fuera);
  QuitaTemporales(nombres);
  return nombres;
}

std::optional<QStringList> ComoListaFicheros(QStringList conOcultos) {
#ifndef Q_OS_LINUX
  Q_UNUSED(conOcultos);
  return std::nullopt;
#else
  // Here a hidden entry is one whose name starts with a dot, as the direct
  // listing above leaves them out.
  conOcultos.removeIf([](const QString& n) { return n.startsWith(u'.'); });
  OrdenaNombres(conOcultos);
  QuitaTemporales(conOcultos);
  return conOcultos;
#endif
}

bool EsTemporalDeEscritura(const QString& nombre, const QStringList& ficheros) {
  constexpr int kMarcas = 6;
  const qsizetype punto = nombre.size() - kMarcas - 1;
  if (punto < 1 || nombre[punto] != u'.') return false;
  for (qsizetype i = punto + 1; i < nombre.size(); ++i)
    if (nombre[i].unicode() > 0x7F || !nombre[i].isLetterOrNumber()) return false;
  return ficheros.contains(nombre.left(punto));
}

int BorraTemporalesDeEscritura(const QString& carpeta, const QDateTime& antesDe) {
  QStringList ficheros = ListaSinOrden(carpeta, QDir::Files, Ocultos::Dentro);
  return BorraTemporalesDeEscritura(carpeta, antesDe, ficheros);
}

int BorraTemporalesDeEscritura(const QString& carpeta, const QDateTime& antesDe, QStringList& ficheros) {
  // Each name is judged against the folder as it was read, so the order of
  // the names does not matter.
  QStringList borrados;
  for (const QString& nombre : std::as_const(ficheros)) {
    if (!EsTemporalDeEscritura(nombre, ficheros)) continue;
    const QString ruta = carpeta + u'/' + nombre;
    if (QFileInfo(ruta).lastModified() < antesDe && QFile::remove(ruta)) borrados << nombre;
  }
  if (!borrados.isEmpty()) ficheros.removeIf([&borrados](const QString& n) { return borrados.contains(n); });
  return static_cast<int>(borrados.size());
}

QDateTime InicioDelProceso() { return kInicioProceso; }

QStringList ListaFicherosSinOrden(const QString& carpeta) { return ListaSinOrden(carpeta, QDir::Files, Ocultos::Fuera); }

QStringList ListaFicherosConOcultosSinOrden(const QString& carpeta) {
  return ListaSinOrden(carpeta, QDir::Files, Ocultos::Dentro);
}

FicherosCarpeta LeeFicherosCarpeta(const QString& carpeta) {
  FicherosCarpeta ficheros;
#ifdef Q_OS_LINUX
  if (carpeta.isEmpty() || !ExisteCarpeta(carpeta)) return ficheros;
  if (auto directa = ListaDirecta(carpeta, QDir::Files, Ocultos::Dentro, &ficheros.ilegibles)) {
    ficheros.nombres = std::move(*directa);
    return ficheros;
  }
#endif
  ficheros.nombres = ListaFicherosConOcultosSinOrden(carpeta);
  ficheros.ilegibles = FicherosIlegibles(carpeta);
  return ficheros;
}

void OrdenaComoListado(QStringList& nombres) { OrdenaNombres(nombres); }

// A name with a folder separator or "." / ".." is not an entry of the
// folder and is never looked up: it could lead outside it.
std::optional<QString> BuscaNombre(const QString& carpeta, const QString& nombre) {
  std::optional<QStringList> entradas;
  return BuscaNombre(carpeta, nombre, entradas);
}

std::optional<QString> BuscaNombre(const QString& carpeta, const QString& nombre,
                                   std::optional<QStringList>& entradas) {
  if (!EsNombreSimple(nombre) || !ExisteCarpeta(carpeta)) return std::nullopt;
  if (QFileInfo::exists(carpeta + u'/' + nombre)) return nombre;
  if (!entradas) entradas = ListaOrdenada(carpeta, QDir::Dirs | QDir::Files | QDir::System, Ocultos::Dentro);
  for (const QString& entrada : *entradas)
    if (entrada.compare(nombre, Qt::CaseInsensitive) == 0) return entrada;
  return std::nullopt;
}

// An empty folder gives the name alone rather than a path from the root.
QString RutaEn(const QString& carpeta, const QString& nombre) {
  std::optional<QStringList> entradas;
  return RutaEn(carpeta, nombre, entradas);
}

QString RutaEn(const QString& carpeta, const QString& nombre, std::optional<QStringList>& entradas) {
  const QString encontrado = BuscaNombre(carpeta, nombre, entradas).value_or(nombre);
  if (carpeta.isEmpty()) return encontrado;
  return carpeta.endsWith(u'/') ? carpeta + encontrado : carpeta + u'/' + encontrado;
}

std::optional<QString> RutaDentroDe(const QString& carpeta, const QString& nombre) {
  if (!EsNombreSimple(nombre)) return std::nullopt;
  return RutaEn(carpeta, nombre);
}

Resultado CreaCarpeta(const QString& ruta) {
  if (ruta.isEmpty()) return Resultado::Fallo(QStringLiteral("No se indicó la carpeta que crear"));
  if (ExisteCarpeta(ruta)) return Resultado::Bien();
  if (QFileInfo::exists(ruta)) return Resultado::Fallo(CausaFallo::NoEsCarpeta, {ruta});
  if (!QDir().mkpath(ruta)) return Resultado::Fallo(CausaFallo::NoSeCreaCarpeta, {ruta});
  return Resultado::Bien();
}

// Every file that can be copied is, even when others fail; the message
// names the first failures.
Resultado CopiaCarpeta(const QString& origen, const QString& destino, const std::function<void(int)>& progreso) {
  if (!ExisteCarpeta(origen)) return Resultado::Fallo(CausaFallo::CarpetaNoExiste, {origen});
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

std::vector<QByteArray> FicherosIlegibles(const QString& carpeta) { return Ilegibles(carpeta, Clase::Ficheros); }

std::vector<QByteArray> CarpetasIlegibles(const QString& carpeta) { return Ilegibles(carpeta, Clase::Carpetas); }

QString NombreVisible(const QByteArray& crudo) { return QFile::decodeName(crudo); }

Resultado CopiaFicheroIlegible(const QString& origen, const QByteArray& nombre, const QString& destino) {
  const QString visible = origen + u'/' + NombreVisible(nombre);
#ifdef Q_OS_UNIX
  const QByteArray desde = QFile::encodeName(origen) + '/' + nombre;
  const QByteArray hacia = QFile::encodeName(destino) + '/' + nombre;
  const auto falla = [&visible](const QString& motivo) {
    return Resultado::Fallo(QStringLiteral("no se puede copiar %1: %2").arg(visible, motivo));
  };
  const int entrada = ::open(desde.constData(), O_RDONLY | O_CLOEXEC);
  if (entrada < 0) return falla(TextoErrno());
  struct stat st {};
  ::fstat(entrada, &st);
  const int salida = ::open(hacia.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
  if (salida < 0) {
    const QString motivo = errno == EEXIST ? QStringLiteral("ya existe y no se sustituye") : TextoErrno();
    ::close(entrada);
    return falla(motivo);
  }
  QString motivo;
  char bloque[65536];
  for (;;) {
    const ssize_t leidos = ::read(entrada, bloque, sizeof bloque);
    if (leidos < 0 && errno == EINTR) continue;
    if (leidos <= 0) {
      if (leidos < 0) motivo = TextoErrno();
      break;
    }
    for (ssize_t hecho = 0; hecho < leidos && motivo.isEmpty();) {
      const ssize_t escritos = ::write(salida, bloque + hecho, size_t(leidos - hecho));
      if (escritos < 0 && errno != EINTR) motivo = TextoErrno();
      if (escritos > 0) hecho += escritos;
    }
    if (!motivo.isEmpty()) break;
  }
  ::close(entrada);
  if (::close(salida) != 0 && motivo.isEmpty()) motivo = TextoErrno();
  if (motivo.isEmpty()) return Resultado::Bien();
  ::unlink(hacia.constData());
  return falla(motivo);
#else
  Q_UNUSED(destino);
  return Resultado::Fallo(QStringLiteral("no se puede copiar %1").arg(visible));
#endif
}

bool ExisteNombreCrudo(const QString& carpeta, const QByteArray& nombre) {
#ifdef Q_OS_UNIX
  struct stat st {};
  return ::lstat((QFile::encodeName(carpeta) + '/' + nombre).constData(), &st) == 0;
#else
  return QFileInfo::exists(carpeta + u'/' + QFile::decodeName(nombre));
#endif
}

Resultado RenombraIlegible(const QString& carpeta, const QByteArray& viejo, const QByteArray& nuevo) {
  const auto falla = [&](const QString& motivo) {
    return Resultado::Fallo(
        QStringLiteral("No se puede renombrar %1/%2: %3").arg(carpeta, NombreVisible(viejo), motivo));
  };
#ifdef Q_OS_UNIX
  const QByteArray base = QFile::encodeName(carpeta) + '/';
  struct stat st {};
  if (::lstat((base + nuevo).constData(), &st) == 0) return falla(QStringLiteral("el nombre nuevo ya existe"));
  if (::rename((base + viejo).constData(), (base + nuevo).constData()) != 0) return falla(TextoErrno());
  return Resultado::Bien();
#else
  Q_UNUSED(nuevo);
  return falla(QString());
#endif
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
