#pragma once

// The name of a results file, ID(yyyy-mm-dd)HHhMMm<suffix>: the patient ID
// (everything before the first "("), the date of the run, its time and a
// suffix (the doctor code, or a program tag and a session code). The parts
// are read at fixed places after the "(", so a name copied from an older
// installation (the date in day-month-year order, a short name) still gives
// its ID and its parts as they stand. The name itself is kept as written:
// a name read and given back is the same name, byte for byte.

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace zev {

class NombreResultados {
 public:
  // nullopt for a name without "(": not a results file.
  static std::optional<NombreResultados> Lee(const QString& nombre);
  // fecha is the program's date text yyyy-mm-dd (TextoFecha).
  static NombreResultados Compone(const QString& id, const QString& fecha, const QTime& hora, const QString& sufijo);
  static QString TextoFecha(const QDate& fecha);

  const QString& id() const { return m_id; }
  // The ten characters after "(".
  QString fecha() const { return m_resto.mid(1, 10); }
  // True when the ")" stands right after the ten date characters.
  bool FechaCerrada() const { return m_resto.size() > 11 && m_resto[11] == u')'; }
  // The six characters HHhMMm after the date and its ")".
  QString hora() const { return m_resto.mid(12, 6); }
  // What follows the time.
  QString sufijo() const { return m_resto.mid(18); }
  // yyyymmddHHMM, the key the newest-first lists sort by; a place beyond
  // the name's end gives nothing.
  QString Clave() const;
  QString Texto() const { return m_id + m_resto; }

  // The same name for another ID or another date text.
  NombreResultados ConID(const QString& id) const { return {id, m_resto}; }
  NombreResultados ConFecha(const QString& fecha) const;

  bool operator==(const NombreResultados&) const = default;

 private:
  NombreResultados(QString id, QString resto) : m_id(std::move(id)), m_resto(std::move(resto)) {}
  QString m_id;
  QString m_resto;  // from the "(" on, as written
};

}  // namespace zev
