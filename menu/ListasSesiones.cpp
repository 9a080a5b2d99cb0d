#include "ListasSesiones.h"

#include "FormVision.h"

#include "OrdenaBurbuja.h"

#include "ListadoResultados.h"
#include "NombreResultados.h"
#include "SistemaFicheros.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>
#include <optional>

namespace zev {

bool PerteneceA(const QString& nombre, const QString& id) {
  const auto n = NombreResultados::Lee(nombre);
  return n && n->id() == id;
}

QString ClaveDia(const QString& fecha) { return fecha.mid(0, 4) + fecha.mid(5, 2) + fecha.mid(8, 2); }

// The lists were sorted by a bubble sort that swaps only on a strict
// comparison: a stable sort by the same comparison gives the same order.
void OrdenaSesiones(std::vector<EntradaEnlace>& tabla) {
  std::stable_sort(tabla.begin(), tabla.end(), [](const EntradaEnlace& a, const EntradaEnlace& b) {
    return ClaveDia(a.fecha) > ClaveDia(b.fecha);
  });
}

void OrdenaFicheros(QStringList& fechas) {
  std::stable_sort(fechas.begin(), fechas.end(),
                   [](const QString& a, const QString& b) { return ClaveDia(a) > ClaveDia(b); });
}

void OrdenaPruebasSesion(std::vector<EntradaEnlace>& tabla) {
  OrdenaBurbuja(tabla, [](const EntradaEnlace& e) { return e.etiqueta; });
}

QString CarpetaPrograma(const QString& resultados, int programa) {
  return RutaEn(resultados, QString::fromLatin1(TablaProgramas()[programa].carpeta));
}

namespace {

// The listings the menu has read: for each results folder its results
// names grouped by patient ID, in listing order. A listing is used again
// while the folder's modification time stays the same, and only when that
// time was well before the listing was read: file times are coarse (a few
// milliseconds here, two seconds on some disks), so a folder changed just
// before or while it was listed could change again without its time moving.
class ListadosCarpetas {
 public:
  static ListadosCarpetas& Actual() {
    static ListadosCarpetas listados;
    return listados;
  }

  // The folder's results files of the ID, in listing order.
  std::vector<NombreResultados> FicherosDe(const QString& carpeta, const QString& id) {
    std::vector<NombreResultados> ficheros;
    const Listado& l = Lee(carpeta);
    const QByteArray clave = id.toUtf8();
    const auto [desde, hasta] = l.DelID(clave);
    for (auto it = desde; it != hasta; ++it)
      if (auto n = NombreResultados::Lee(QString::fromUtf8(l.Texto(*it)))) ficheros.push_back(std::move(*n));
    return ficheros;
  }

  bool TieneFicheros(const QString& carpeta, const QString& id) {
    const Listado& l = Lee(carpeta);
    const auto [desde, hasta] = l.DelID(id.toUtf8());
    return desde != hasta;
  }

  // Whether the folder's kept listing holds the file, while that listing
  // stands for the folder as it is now; nothing when none does, or for a
  // name that is not a results name (the listing keeps only those).
  std::optional<bool> Contiene(const QString& carpeta, const QString& nombre) {
    RecogeAnticipo();
    const auto it = m_listados.constFind(carpeta);
    if (it == m_listados.constEnd() || !it->fiable || it->modificada != QFileInfo(carpeta).lastModified())
      return std::nullopt;
    const auto n = NombreResultados::Lee(nombre);
    if (!n) return std::nullopt;
    const QByteArray bytes = nombre.toUtf8();
    const auto [desde, hasta] = it->DelID(n->id().toUtf8());
    return std::any_of(desde, hasta, [&](const Entrada& e) { return it->Texto(e) == QByteArrayView(bytes); });
  }

  void Olvida(const QString& carpeta) {
    RecogeAnticipo();
    m_listados.remove(carpeta);
  }

  // The program table's folders in the results folder, in table order, as
  // CarpetaPrograma finds them. A folder whose name on disk differs in case
  // from the table's (the administrator makes "Vision3d") is found by
  // listing the results folder: the folders found are used again while the
  // results folder's own time stays as it was, by the same rule as the
  // listings. While that folder has changed just now they are found anew.
  QStringList Carpetas(const QString& resultados) {
    RecogeAnticipo();
    const QDateTime modificada = QFileInfo(resultados).lastModified();
    const auto it = m_rutas.constFind(resultados);
    if (it != m_rutas.constEnd() && it->fiable && it->modificada == modificada) return it->carpetas;
    Rutas rutas = BuscaRutas(resultados);
    const QStringList carpetas = rutas.carpetas;
    if (rutas.fiable) m_rutas.insert(resultados, std::move(rutas));
    return carpetas;
  }

  // Program k's folder alone, by the same rule.
  QString Carpeta(const QString& resultados, int programa) {
    RecogeAnticipo();
    const auto it = m_rutas.constFind(resultados);
    if (it != m_rutas.constEnd() && it->fiable && it->modificada == QFileInfo(resultados).lastModified())
      return it->carpetas.value(programa);
    return CarpetaPrograma(resultados, programa);
  }

  // The folders read on a worker thread, so that the first click on a
  // patient finds them read instead of listing tens of thousands of names
  // on the interface thread. A folder listed meanwhile keeps its own listing.
  // The folders the start-up's listing holds as it read them are taken from
  // it (and it is let go there); the others are listed.
  void Anticipa(const QString& resultados, std::shared_ptr<ListadoResultados> inicio) {
    RecogeAnticipo();
    m_anticipo = QtConcurrent::run([resultados, inicio = std::move(inicio)]() mutable {
      Anticipo hecho{resultados, BuscaRutas(resultados), {}};
      const QStringList& carpetas = hecho.rutas.carpetas;
      QHash<QString, Listado>& leidos = hecho.listados;
      QHash<QString, LecturaCarpeta> cedidas;
      if (inicio) cedidas = inicio->CedeLecturas(carpetas);
      inicio.reset();
      for (const QString& carpeta : carpetas) {
        if (leidos.contains(carpeta)) continue;
        std::optional<Listado> listado;
        if (auto it = cedidas.find(carpeta); it != cedidas.end()) {
          LecturaCarpeta lectura = std::move(*it);
          cedidas.erase(it);
          listado = DeLectura(carpeta, std::move(lectura));
        }
        leidos.insert(carpeta, listado ? std::move(*listado) : LeeListado(carpeta));
      }
      return hecho;
    });
  }

 private:
  // A folder's results names, kept small: tens of thousands of names stay
  // in memory while the menu runs. The names are stored one after another
  // in one block (UTF-8), and each is found by its place in it, the places
  // sorted by ID and, for one ID, kept in listing order.
  struct Entrada {
    uint32_t inicio = 0;
    uint16_t largo = 0;
    uint16_t largoID = 0;
  };
  struct Listado {
    QDateTime modificada;
    bool fiable = false;
    QByteArray nombres;
    std::vector<Entrada> porID;

    QByteArrayView Texto(const Entrada& n) const { return QByteArrayView(nombres).sliced(n.inicio, n.largo); }
    QByteArrayView ID(const Entrada& n) const { return QByteArrayView(nombres).sliced(n.inicio, n.largoID); }
    std::pair<std::vector<Entrada>::const_iterator, std::vector<Entrada>::const_iterator> DelID(
        QByteArrayView id) const {
      const auto desde = std::lower_bound(porID.begin(), porID.end(), id,
                                          [this](const Entrada& n, QByteArrayView v) { return ID(n) < v; });
      const auto hasta = std::upper_bound(desde, porID.end(), id,
                                          [this](QByteArrayView v, const Entrada& n) { return v < ID(n); });
      return {desde, hasta};
    }
  };

  static constexpr qint64 kMargenMs = 3000;

  struct Rutas {
    QDateTime modificada;
    bool fiable = false;
    QStringList carpetas;  // in table order
  };
  struct Anticipo {
    QString resultados;
    Rutas rutas;
    QHash<QString, Listado> listados;
  };

  static bool Fiable(const QDateTime& modificada, const QDateTime& leida) {
    return modificada.isValid() && modificada.msecsTo(leida) > kMargenMs;
  }

  // The folder's time is read before its names, so that a change made while
  // they are read leaves a time the next list finds moved.
  static Listado LeeListado(const QString& carpeta) {
    const QDateTime modificada = QFileInfo(carpeta).lastModified();
    const bool fiable = Fiable(modificada, QDateTime::currentDateTime());
    return Compacta(ListaFicheros(carpeta), modificada, fiable);
  }

  // The listing made from another reading of the folder, by the same rules
  // as one read now: nothing when that reading could have missed a change
  // (the folder changed shortly before it) or the folder's time has moved
  // since, and it is listed again then.
  static std::optional<Listado> DeLectura(const QString& carpeta, LecturaCarpeta lectura) {
    if (!Fiable(lectura.modificada, lectura.leida)) return std::nullopt;
    if (QFileInfo(carpeta).lastModified() != lectura.modificada) return std::nullopt;
    std::optional<QStringList> nombres = ComoListaFicheros(std::move(lectura.nombres));
    if (!nombres) return std::nullopt;
    return Compacta(*nombres, lectura.modificada, true);
  }

  static Rutas BuscaRutas(const QString& resultados) {
    Rutas r;
    r.modificada = QFileInfo(resultados).lastModified();
    r.fiable = Fiable(r.modificada, QDateTime::currentDateTime());
    for (int k = 0; k <= kUltimoPrograma; ++k) r.carpetas << CarpetaPrograma(resultados, k);
    return r;
  }

  static Listado Compacta(const QStringList& ficheros, const QDateTime& modificada, bool fiable) {
    Listado l;
    l.modificada = modificada;
    l.fiable = fiable;
    for (const QString& nombre : ficheros) {
      const auto n = NombreResultados::Lee(nombre);
      if (!n) continue;
      const QByteArray bytes = nombre.toUtf8();
      const QByteArray id = n->id().toUtf8();
      if (bytes.size() > 0xFFFF || !bytes.startsWith(id)) continue;
      l.porID.push_back({static_cast<uint32_t>(l.nombres.size()), static_cast<uint16_t>(bytes.size()),
                         static_cast<uint16_t>(id.size())});
      l.nombres += bytes;
    }
    l.nombres.squeeze();
    l.porID.shrink_to_fit();
    std::stable_sort(l.porID.begin(), l.porID.end(),
                     [&l](const Entrada& a, const Entrada& b) { return l.ID(a) < l.ID(b); });
    return l;
  }

  void RecogeAnticipo() {
    if (!m_anticipo.isValid()) return;
    Anticipo hecho = m_anticipo.takeResult();
    m_anticipo = {};
    if (!m_rutas.contains(hecho.resultados)) m_rutas.insert(hecho.resultados, std::move(hecho.rutas));
    for (auto it = hecho.listados.begin(); it != hecho.listados.end(); ++it)
      if (!m_listados.contains(it.key())) m_listados.insert(it.key(), std::move(it.value()));
  }

  const Listado& Lee(const QString& carpeta) {
    RecogeAnticipo();
    const QDateTime modificada = QFileInfo(carpeta).lastModified();
    const auto it = m_listados.constFind(carpeta);
    if (it != m_listados.constEnd() && it->fiable && it->modificada == modificada) return *it;
    return *m_listados.insert(carpeta, LeeListado(carpeta));
  }

  QHash<QString, Listado> m_listados;
  QHash<QString, Rutas> m_rutas;
  QFuture<Anticipo> m_anticipo;
};

std::vector<NombreResultados> FicherosDe(const QString& carpeta, const QString& id) {
  return ListadosCarpetas::Actual().FicherosDe(carpeta, id);
}

QStringList CarpetasProgramas(const QString& resultados) { return ListadosCarpetas::Actual().Carpetas(resultados); }

}  // namespace

void AnticipaListados(const QString& resultados, std::unique_ptr<ListadoResultados> inicio) {
  ListadosCarpetas::Actual().Anticipa(resultados, std::shared_ptr<ListadoResultados>(std::move(inicio)));
}

QString CarpetaListada(const QString& resultados, int programa) {
  if (programa < 0 || programa > kUltimoPrograma) return {};
  return ListadosCarpetas::Actual().Carpeta(resultados, programa);
}

bool EsFicheroDePrograma(const QString& resultados, int programa, const QString& nombre) {
  if (programa < 0 || programa > kUltimoPrograma) return false;
  const QString carpeta = CarpetaListada(resultados, programa);
  if (const std::optional<bool> guardado = ListadosCarpetas::Actual().Contiene(carpeta, nombre)) return *guardado;
  return ListaFicheros(carpeta).contains(nombre);
}

void OlvidaListado(const QString& resultados, int programa) {
  if (programa < 0 || programa > kUltimoPrograma) return;
  ListadosCarpetas::Actual().Olvida(CarpetaListada(resultados, programa));
}

std::vector<int> BuscaPruebasPaciente(const QString& resultados, const QString& id) {
  std::vector<int> filas;
  if (id.isEmpty()) return filas;
  const QStringList carpetas = CarpetasProgramas(resultados);
  for (int k = 0; k <= kUltimoPrograma; ++k)
    if (ListadosCarpetas::Actual().TieneFicheros(carpetas[k], id)) filas.push_back(k);
  return filas;
}

std::vector<EntradaEnlace> BuscaSesionesPrueba(const QString& resultados, int programa, const QString& id) {
  std::vector<EntradaEnlace> tabla;
  if (programa < 0 || programa > kUltimoPrograma) return tabla;
  for (const NombreResultados& n : FicherosDe(ListadosCarpetas::Actual().Carpeta(resultados, programa), id))
    tabla.push_back({n.Texto(), static_cast<int16_t>(programa), QString(), n.fecha()});
  OrdenaSesiones(tabla);
  return tabla;
}

QStringList BuscaFechasSesiones(const QString& resultados, const QString& id) {
  QStringList fechas;
  const QStringList carpetas = CarpetasProgramas(resultados);
  for (int k = 0; k <= kUltimoPrograma; ++k)
    for (const NombreResultados& n : FicherosDe(carpetas[k], id)) {
      const QString fecha = n.fecha();
      if (!fechas.contains(fecha)) fechas << fecha;
    }
  OrdenaFicheros(fechas);
  return fechas;
}

std::vector<EntradaEnlace> BuscaPruebasSesion(const QString& resultados, const QString& id, const QString& fecha,
                                              const QStringList& titulos, bool porHora) {
  std::vector<EntradaEnlace> tabla;
  const QStringList carpetas = CarpetasProgramas(resultados);
  for (int k = 0; k <= kUltimoPrograma; ++k)
    for (const NombreResultados& n : FicherosDe(carpetas[k], id)) {
      if (n.fecha() != fecha) continue;
      const QString titulo = k < titulos.size() ? titulos[k] : QString();
      tabla.push_back({n.Texto(), static_cast<int16_t>(k), n.hora() + u' ' + titulo, fecha});
    }
  if (porHora) OrdenaPruebasSesion(tabla);
  return tabla;
}

InformeBorrado BorraResultadosPaciente(const QString& resultados, const QString& id) {
  InformeBorrado informe;
  if (id.isEmpty()) return informe;
  const QStringList carpetas = CarpetasProgramas(resultados);
  for (int k = 0; k <= kUltimoPrograma; ++k) {
    const QString& carpeta = carpetas[k];
    const std::vector<NombreResultados> propios = FicherosDe(carpeta, id);
    for (const NombreResultados& n : propios) {
      const QString nombre = n.Texto();
      if (QFile::remove(carpeta + u'/' + nombre))
        ++informe.borrados;
      else
        informe.fallos << QString::fromLatin1(TablaProgramas()[k].carpeta) + u'/' + nombre;
    }
  }
  return informe;
}

}  // namespace zev
