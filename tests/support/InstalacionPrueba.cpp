#include "InstalacionPrueba.h"

#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zev::prueba {

QString InstalacionConstruida() { return QStringLiteral(ZEV_INSTALACION_CONSTRUIDA); }

InstalacionPrueba::InstalacionPrueba(ConPref pref) {
  QDir base(m_dir.path());
  for (const char* carpeta : {"Prog/Exe", "Prog/Sonidos", "Prog/Graficos", "Prog/Ayuda", "Pref"})
    base.mkpath(QString::fromLatin1(carpeta));
  if (pref == ConPref::Si) {
    const QString origen = InstalacionConstruida() + QStringLiteral("/Pref");
    for (const QString& nombre : ListaFicheros(origen))
      QFile::copy(origen + u'/' + nombre, Pref(nombre));
  }
}

QString InstalacionPrueba::Resultados(const QString& nombre) const {
  return nombre.isEmpty() ? Ruta(QStringLiteral("Resul")) : Ruta(QStringLiteral("Resul/") + nombre);
}

void InstalacionPrueba::Escribe(const QString& relativa, const QByteArray& bytes) const {
  const QString ruta = Ruta(relativa);
  QDir().mkpath(QFileInfo(ruta).path());
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray InstalacionPrueba::Lee(const QString& relativa) const {
  QFile f(Ruta(relativa));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool InstalacionPrueba::Existe(const QString& relativa) const { return QFileInfo::exists(Ruta(relativa)); }

}  // namespace zev::prueba
