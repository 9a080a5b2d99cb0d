#include "ListadoResultados.h"

#include "FechaResultados.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace zev {

ResumenCarpeta ResumeCarpeta(const QStringList& nombres) {
  ResumenCarpeta resumen;
  // Nearly every name is a results file of an ID of its own in a folder:
  // the table is made once at its full size, and only the ID part of each
  // name is copied (a results file's ID is its name before the first "(").
  resumen.resultadosPorID.reserve(nombres.size());
  for (qsizetype i = 0; i < nombres.size(); ++i) {
    const QString& nombre = nombres[i];
    if (auto nuevo = NombreOrdenActual(nombre)) resumen.ordenAntiguo.emplace_back(i, std::move(*nuevo));
    // Hidden files are not results files.
    if (nombre.startsWith(u'.')) continue;
    const qsizetype parentesis = nombre.indexOf(u'(');
    if (parentesis < 0) continue;
    ++resumen.resultados;
    ++resumen.resultadosPorID[nombre.left(parentesis)];
  }
  return resumen;
}

ListadoResultados::~ListadoResultados() {
  RecogeAnticipo();
  for (QFuture<Carpeta>& f : m_pendientes) f.waitForFinished();
}

void ListadoResultados::Anticipa(const QString& resultados) {
  RecogeAnticipo();
  // The folders are read side by side: the names of a large installation
  // are ready sooner than from one task reading folder after folder.
  m_anticipo = QtConcurrent::run([resultados] {
    QHash<QString, QFuture<Carpeta>> tareas;
    for (const QString& sub : ListaCarpetas(resultados)) {
      const QString carpeta = resultados + u'/' + sub;
      tareas.insert(carpeta, QtConcurrent::run([carpeta] {
                      Carpeta leida = LeeCarpeta(carpeta);
                      leida.resumen = ResumeCarpeta(leida.ficheros.nombres);
                      return leida;
                    }));
    }
    return tareas;
  });
}

void ListadoResultados::RecogeAnticipo() {
  if (!m_anticipo.isValid()) return;
  QHash<QString, QFuture<Carpeta>> tareas = m_anticipo.result();
  m_anticipo = {};
  // A folder already in the listing keeps what it holds: a step may have
  // changed its names there.
  for (auto it = tareas.begin(); it != tareas.end(); ++it)
    if (!m_carpetas.contains(it.key()) && !m_pendientes.contains(it.key())) m_pendientes.insert(it.key(), it.value());
}

// The folder's time is taken before its names: a change made while they are
// read leaves a time that a later look finds moved.
ListadoResultados::Carpeta ListadoResultados::LeeCarpeta(const QString& carpeta) {
  Carpeta leida;
  leida.modificada = QFileInfo(carpeta).lastModified();
  leida.leida = QDateTime::currentDateTime();
  leida.ficheros = LeeFicherosCarpeta(carpeta);
  return leida;
}

ListadoResultados::Carpeta& ListadoResultados::Lee(const QString& carpeta) {
  RecogeAnticipo();
  auto it = m_carpetas.find(carpeta);
  if (it != m_carpetas.end()) return *it;
  if (auto pendiente = m_pendientes.find(carpeta); pendiente != m_pendientes.end()) {
    Carpeta leida = pendiente->result();
    m_pendientes.erase(pendiente);
    return *m_carpetas.insert(carpeta, std::move(leida));
  }
  return *m_carpetas.insert(carpeta, LeeCarpeta(carpeta));
}

const QStringList& ListadoResultados::Ficheros(const QString& carpeta) { return Lee(carpeta).ficheros.nombres; }

const std::vector<QByteArray>& ListadoResultados::Ilegibles(const QString& carpeta) {
  return Lee(carpeta).ficheros.ilegibles;
}

const ResumenCarpeta& ListadoResultados::Resumen(const QString& carpeta) {
  Carpeta& c = Lee(carpeta);
  if (!c.resumen) c.resumen = ResumeCarpeta(c.ficheros.nombres);
  return *c.resumen;
}

void ListadoResultados::FijaFicheros(const QString& carpeta, QStringList nombres) {
  Carpeta& c = Lee(carpeta);
  c.ficheros.nombres = std::move(nombres);
  c.resumen.reset();
  c.cambiada = true;
}

void ListadoResultados::Renombra(const QString& carpeta,
                                 const std::vector<std::pair<qsizetype, QString>>& renombrados) {
  if (renombrados.empty()) return;
  Carpeta& c = Lee(carpeta);
  for (const auto& [i, nuevo] : renombrados)
    if (i >= 0 && i < c.ficheros.nombres.size()) c.ficheros.nombres[i] = nuevo;
  c.resumen.reset();
  c.cambiada = true;
}

void ListadoResultados::Olvida(const QString& carpeta) {
  RecogeAnticipo();
  m_carpetas.remove(carpeta);
  m_pendientes.remove(carpeta);
}

void ListadoResultados::OlvidaTodo() {
  RecogeAnticipo();
  m_carpetas.clear();
  m_pendientes.clear();
}

QHash<QString, LecturaCarpeta> ListadoResultados::CedeLecturas(const QStringList& carpetas) {
  RecogeAnticipo();
  QHash<QString, LecturaCarpeta> lecturas;
  // Each folder's summary and other names go as soon as its names are
  // taken: the names of tens of thousands of files are not held twice.
  const auto cede = [&lecturas](const QString& carpeta, Carpeta c) {
    if (!c.cambiada) lecturas.insert(carpeta, {std::move(c.ficheros.nombres), c.modificada, c.leida});
  };
  for (const QString& carpeta : carpetas) {
    if (lecturas.contains(carpeta)) continue;
    if (auto it = m_carpetas.find(carpeta); it != m_carpetas.end()) {
      cede(carpeta, std::move(*it));
      m_carpetas.erase(it);
    } else if (auto pendiente = m_pendientes.find(carpeta); pendiente != m_pendientes.end()) {
      cede(carpeta, pendiente->takeResult());
      m_pendientes.erase(pendiente);
    }
  }
  m_carpetas.clear();
  for (QFuture<Carpeta>& f : m_pendientes) f.waitForFinished();
  m_pendientes.clear();
  return lecturas;
}

}  // namespace zev
