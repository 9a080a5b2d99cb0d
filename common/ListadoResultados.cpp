#include "ListadoResultados.h"

#include <QtConcurrent/QtConcurrentRun>

namespace zev {

ListadoResultados::~ListadoResultados() {
  if (m_anticipo.isValid()) m_anticipo.waitForFinished();
}

void ListadoResultados::Anticipa(const QString& resultados) {
  RecogeAnticipo();
  m_anticipo = QtConcurrent::run([resultados] {
    QHash<QString, FicherosCarpeta> leidas;
    for (const QString& sub : ListaCarpetas(resultados)) {
      const QString carpeta = resultados + u'/' + sub;
      leidas.insert(carpeta, LeeFicherosCarpeta(carpeta));
    }
    return leidas;
  });
}

void ListadoResultados::RecogeAnticipo() {
  if (!m_anticipo.isValid()) return;
  QHash<QString, FicherosCarpeta> leidas = m_anticipo.result();
  m_anticipo = {};
  // A folder already in the listing keeps what it holds: a step may have
  // renamed its files there.
  for (auto it = leidas.begin(); it != leidas.end(); ++it)
    if (!m_ficheros.contains(it.key())) m_ficheros.insert(it.key(), std::move(it.value()));
}

FicherosCarpeta& ListadoResultados::Lee(const QString& carpeta) {
  RecogeAnticipo();
  auto it = m_ficheros.find(carpeta);
  if (it == m_ficheros.end()) it = m_ficheros.insert(carpeta, LeeFicherosCarpeta(carpeta));
  return *it;
}

QStringList& ListadoResultados::Ficheros(const QString& carpeta) { return Lee(carpeta).nombres; }

const std::vector<QByteArray>& ListadoResultados::Ilegibles(const QString& carpeta) { return Lee(carpeta).ilegibles; }

void ListadoResultados::Olvida(const QString& carpeta) {
  RecogeAnticipo();
  m_ficheros.remove(carpeta);
}

void ListadoResultados::OlvidaTodo() {
  RecogeAnticipo();
  m_ficheros.clear();
}

}  // namespace zev
