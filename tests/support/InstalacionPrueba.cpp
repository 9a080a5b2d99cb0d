/*
 * Builds a disposable installation tree and gives tests access to it through paths relative to its
 * root. The constructor makes the folders before copying the tables out of the built installation,
 * so a test changes only its own copies. Help slides come over later, on request.
 */
#include "InstalacionPrueba.h"

#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace zev::prueba {

QString InstalacionConstruida() { return QStringLiteral(ZEV_INSTALACION_CONSTRUIDA); }

InstalacionPrueba::InstalacionPrueba(ConPref pref) {
  QDir base(m_dir.path());
  for (const char* carpeta : {"Prog/Exe", "Prog/Sonidos", "Prog/Graficos", "Prog/Ayuda", "Pref"})
    base.mkpath(QString::fromLatin1(carpeta));
  if (pref == ConPref::Si) {
    // What the build installs; never what a program wrote there when it was
    // run from the build's tree (its preferences and the hand-over files),
    // which a clean build does not have.
    const QString origen = InstalacionConstruida() + QStringLiteral("/Pref");
    // The prefix test skips every name that starts with Prefe in any case, while the other two
    // names must match in full: "enlace" is skipped, "Enlace2" is copied.
    for (const QString& nombre : ListaFicheros(origen)) {
      if (nombre.startsWith(QLatin1String("Prefe"), Qt::CaseInsensitive) ||
          nombre.compare(QLatin1String("Enlace"), Qt::CaseInsensitive) == 0 ||
          nombre.compare(QLatin1String("Programa"), Qt::CaseInsensitive) == 0)
        continue;
      QFile::copy(origen + u'/' + nombre, Pref(nombre));
    }
  }
}

QString InstalacionPrueba::Resultados(const QString& nombre) const {
  return nombre.isEmpty() ? Ruta(QStringLiteral("Resul")) : Ruta(QStringLiteral("Resul/") + nombre);
}

void InstalacionPrueba::Escribe(const QString& relativa, const QByteArray& bytes) const {
  const QString ruta = Ruta(relativa);
  // Opening a file for writing does not make its folders, so they come first. An existing file is
  // replaced whole.
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray InstalacionPrueba::Lee(const QString& relativa) const {
  QFile f(Ruta(relativa));
  // A file that cannot be opened and an empty one both give empty bytes; Existe tells a missing
  // file apart.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool InstalacionPrueba::Existe(const QString& relativa) const { return QFileInfo::exists(Ruta(relativa)); }

QStringList InstalacionPrueba::TomaDiapositivas(const QString& subcarpeta, int n, const QString& extension) const {
  QStringList faltan;
  const QString base = InstalacionConstruida() + QStringLiteral("/Prog/");
  for (const char* ayuda : {"Ayuda", "Help"})
    for (int j = 1; j <= n; ++j) {
      const QString relativa = QLatin1String(ayuda) + u'/' + subcarpeta + QStringLiteral("/Diapositiva%1").arg(j) + extension;
      // Decoding the picture catches damaged slides as well as absent ones. With n = 3 the list
      // can hold up to six entries, three for each language.
      if (QImage(base + relativa).isNull()) faltan << relativa;
    }
  QDir().mkpath(Ruta(QStringLiteral("Prog/Ayuda/") + subcarpeta));
  for (int j = 1; j <= n; ++j) {
    const QString relativa = QStringLiteral("Ayuda/") + subcarpeta + QStringLiteral("/Diapositiva%1").arg(j) + extension;
    QFile::copy(base + relativa, Ruta(QStringLiteral("Prog/") + relativa));
  }
  return faltan;
}

}  // namespace zev::prueba
