#pragma once

// A test's temporary folder, removed with everything in it when the test
// ends, names that do not decode included: QTemporaryDir removes through
// Qt's file names, cannot name such files, and so leaves them and the
// folder behind in the system's temporary folder.

#include <QFile>
#include <QTemporaryDir>

#include <ftw.h>

#include <cstdio>

namespace zev::prueba {

class CarpetaPrueba {
 public:
  CarpetaPrueba() { m_dir.setAutoRemove(false); }
  ~CarpetaPrueba() {
    if (!m_dir.isValid()) return;
    const QByteArray ruta = QFile::encodeName(m_dir.path());
    ::nftw(
        ruta.constData(), [](const char* r, const struct stat*, int, struct FTW*) { return std::remove(r); }, 16,
        FTW_DEPTH | FTW_PHYS);
  }
  CarpetaPrueba(const CarpetaPrueba&) = delete;
  CarpetaPrueba& operator=(const CarpetaPrueba&) = delete;

  QString path() const { return m_dir.path(); }

 private:
  QTemporaryDir m_dir;
};

}  // namespace zev::prueba
