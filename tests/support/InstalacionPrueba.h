#pragma once

// A test installation tree in a temporary folder, laid out as the build lays
// out the real one: Pref/ with the installed tables and default files, and
// the program folder with Exe/, Sonidos/ and Graficos/.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include "CarpetaPrueba.h"

namespace zev::prueba {

enum class ConPref { Si, No };

class InstalacionPrueba {
 public:
  explicit InstalacionPrueba(ConPref pref = ConPref::Si);

  QString Base() const { return m_dir.path(); }
  QString Ruta(const QString& relativa) const { return m_dir.path() + u'/' + relativa; }
  QString Pref(const QString& nombre) const { return Ruta(QStringLiteral("Pref/") + nombre); }
  QString Resultados(const QString& nombre = {}) const;

  void Escribe(const QString& relativa, const QByteArray& bytes) const;
  QByteArray Lee(const QString& relativa) const;
  bool Existe(const QString& relativa) const;
  // Copies the Spanish help slides Diapositiva1..n of a program's help
  // sub-folder from the built installation into this one; returns the
  // slides the build lacks or cannot decode, in Ayuda/ or Help/. The
  // slides' extension is the one the program's generator writes.
  QStringList TomaDiapositivas(const QString& subcarpeta, int n,
                               const QString& extension = QStringLiteral(".JPG")) const;

 private:
  CarpetaPrueba m_dir;
};

// The installation tree the build laid out.
QString InstalacionConstruida();

}  // namespace zev::prueba
