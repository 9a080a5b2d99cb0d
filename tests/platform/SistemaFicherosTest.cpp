#include "SistemaFicheros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace zev {
namespace {

class SistemaFicherosTest : public ::testing::Test {
 protected:
  QString Ruta(const QString& relativa) const { return m_dir.path() + u'/' + relativa; }

  void Escribe(const QString& relativa, const QByteArray& contenido) const {
    const QString ruta = Ruta(relativa);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta).path()));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  }

  QByteArray Lee(const QString& relativa) const {
    QFile f(Ruta(relativa));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<falta>");
  }

  // origen/a.txt, origen/.oculto, origen/Sub/b.txt, origen/Sub/Hondo/c.txt
  void CreaArbol() const {
    Escribe(QStringLiteral("origen/a.txt"), "a");
    Escribe(QStringLiteral("origen/.oculto"), "o");
    Escribe(QStringLiteral("origen/Sub/b.txt"), "b");
    Escribe(QStringLiteral("origen/Sub/Hondo/c.txt"), "c");
  }

  QTemporaryDir m_dir;
};

TEST_F(SistemaFicherosTest, ListasOrdenadasSinDistinguirMayusculas) {
  for (const char* nombre : {"b.txt", "a.txt", "C.txt", "A.txt", "B10.txt", "b2.txt", ".oculto"})
    Escribe(QString::fromLatin1(nombre), "x");
  for (const char* carpeta : {"zeta", "Alfa", "beta"}) ASSERT_TRUE(QDir().mkpath(Ruta(QString::fromLatin1(carpeta))));

  EXPECT_EQ(ListaFicheros(m_dir.path()),
            (QStringList{"A.txt", "a.txt", "b.txt", "B10.txt", "b2.txt", "C.txt"}));
  EXPECT_EQ(ListaCarpetas(m_dir.path()), (QStringList{"Alfa", "beta", "zeta"}));
  EXPECT_TRUE(ListaFicheros(Ruta(QStringLiteral("falta"))).isEmpty());
  EXPECT_TRUE(ListaCarpetas(QString()).isEmpty());
}

TEST_F(SistemaFicherosTest, BuscaNombrePrefiereElExactoYSiNoElPrimero) {
  ASSERT_TRUE(QDir().mkpath(Ruta(QStringLiteral("Resultados"))));
  ASSERT_TRUE(QDir().mkpath(Ruta(QStringLiteral("Pref"))));
  ASSERT_TRUE(QDir().mkpath(Ruta(QStringLiteral("PREF"))));
  Escribe(QStringLiteral("Comunes.txt"), "x");

  const std::vector<std::pair<const char*, std::optional<QString>>> casos = {
      {"resultados", QStringLiteral("Resultados")},
      {"Pref", QStringLiteral("Pref")},
      {"PREF", QStringLiteral("PREF")},
      {"pref", QStringLiteral("PREF")},  // first of the sorted listing
      {"COMUNES.TXT", QStringLiteral("Comunes.txt")},
      {"Falta", std::nullopt},
      {"", std::nullopt},
      {"..", std::nullopt},
      {"../Resultados", std::nullopt},
      {"Resultados/..", std::nullopt},
  };
  for (const auto& [nombre, esperado] : casos)
    EXPECT_EQ(BuscaNombre(m_dir.path(), QString::fromLatin1(nombre)), esperado) << nombre;
  EXPECT_EQ(BuscaNombre(Ruta(QStringLiteral("falta")), QStringLiteral("x")), std::nullopt);

  EXPECT_EQ(RutaEn(m_dir.path(), QStringLiteral("RESULTADOS")), Ruta(QStringLiteral("Resultados")));
  EXPECT_EQ(RutaEn(m_dir.path() + u'/', QStringLiteral("resultados")), Ruta(QStringLiteral("Resultados")));
  EXPECT_EQ(RutaEn(m_dir.path(), QStringLiteral("Nuevo")), Ruta(QStringLiteral("Nuevo")));
}

TEST_F(SistemaFicherosTest, CreaCarpetaAnidadaYRechazaUnFichero) {
  EXPECT_TRUE(CreaCarpeta(Ruta(QStringLiteral("x/y/z"))));
  EXPECT_TRUE(ExisteCarpeta(Ruta(QStringLiteral("x/y/z"))));
  EXPECT_TRUE(CreaCarpeta(Ruta(QStringLiteral("x/y/z"))));

  Escribe(QStringLiteral("f"), "dato");
  const Resultado r = CreaCarpeta(Ruta(QStringLiteral("f")));
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.mensaje.isEmpty());
  EXPECT_TRUE(ExisteFichero(Ruta(QStringLiteral("f"))));
  EXPECT_FALSE(ExisteCarpeta(Ruta(QStringLiteral("f"))));
  EXPECT_FALSE(CreaCarpeta(QString()));
}

TEST_F(SistemaFicherosTest, CopiaCarpetaCopiaTodoYCuentaElProgreso) {
  CreaArbol();
  std::vector<int> progreso;
  const Resultado r =
      CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("copia/dentro")), [&](int n) { progreso.push_back(n); });
  ASSERT_TRUE(r) << r.mensaje.toStdString();

  EXPECT_EQ(Lee(QStringLiteral("copia/dentro/a.txt")), "a");
  EXPECT_EQ(Lee(QStringLiteral("copia/dentro/.oculto")), "o");
  EXPECT_EQ(Lee(QStringLiteral("copia/dentro/Sub/b.txt")), "b");
  EXPECT_EQ(Lee(QStringLiteral("copia/dentro/Sub/Hondo/c.txt")), "c");
  EXPECT_EQ(CuentaFicheros(Ruta(QStringLiteral("origen"))), 4);
  EXPECT_EQ(progreso, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(SistemaFicherosTest, CopiaCarpetaNoSustituyeLoQueYaExiste) {
  CreaArbol();
  Escribe(QStringLiteral("destino/Sub/b.txt"), "viejo");

  const Resultado r = CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("destino")));
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("b.txt"))) << r.mensaje.toStdString();
  EXPECT_EQ(Lee(QStringLiteral("destino/Sub/b.txt")), "viejo");
  EXPECT_EQ(Lee(QStringLiteral("destino/a.txt")), "a");
  EXPECT_EQ(Lee(QStringLiteral("destino/Sub/Hondo/c.txt")), "c");
}

TEST_F(SistemaFicherosTest, CopiaCarpetaRechazaOrigenFaltanteYCopiarseDentro) {
  CreaArbol();
  EXPECT_FALSE(CopiaCarpeta(Ruta(QStringLiteral("falta")), Ruta(QStringLiteral("destino"))));
  EXPECT_FALSE(ExisteCarpeta(Ruta(QStringLiteral("destino"))));

  EXPECT_FALSE(CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("origen/Sub/copia"))));
  EXPECT_FALSE(ExisteCarpeta(Ruta(QStringLiteral("origen/Sub/copia"))));
  EXPECT_FALSE(CopiaCarpeta(Ruta(QStringLiteral("origen")), Ruta(QStringLiteral("origen"))));
  EXPECT_EQ(CuentaFicheros(Ruta(QStringLiteral("origen"))), 4);
}

TEST_F(SistemaFicherosTest, BorraCarpetaBorraTodoYNadaMas) {
  CreaArbol();
  Escribe(QStringLiteral("vecino.txt"), "v");

  EXPECT_TRUE(BorraCarpeta(Ruta(QStringLiteral("origen"))));
  EXPECT_FALSE(QFileInfo::exists(Ruta(QStringLiteral("origen"))));
  EXPECT_EQ(Lee(QStringLiteral("vecino.txt")), "v");

  EXPECT_TRUE(BorraCarpeta(Ruta(QStringLiteral("origen")))) << "a missing folder is already gone";
  EXPECT_FALSE(BorraCarpeta(Ruta(QStringLiteral("vecino.txt"))));
  EXPECT_EQ(Lee(QStringLiteral("vecino.txt")), "v");
  EXPECT_FALSE(BorraCarpeta(QString())) << "QDir(\"\") is the working folder";
}

TEST_F(SistemaFicherosTest, BorraUnEnlaceSinTocarLaCarpetaALaQueApunta) {
  CreaArbol();
  const QString enlace = Ruta(QStringLiteral("enlace"));
  ASSERT_TRUE(QFile::link(Ruta(QStringLiteral("origen")), enlace));

  EXPECT_TRUE(BorraCarpeta(enlace));
  EXPECT_FALSE(QFileInfo(enlace).isSymLink());
  EXPECT_EQ(CuentaFicheros(Ruta(QStringLiteral("origen"))), 4);
}

}  // namespace
}  // namespace zev
