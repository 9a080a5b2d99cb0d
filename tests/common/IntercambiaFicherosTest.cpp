// Two library files trade places whole or not at all: a file missing or
// not valid stops the swap before any write, a failed second write puts
// the first file back, and a file swapped with itself is rewritten as it
// is.

#include "IntercambiaFicheros.h"

#include "Registro.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

class Intercambio : public ::testing::Test {
 protected:
  QString Ruta(const char* nombre) const { return dir.path() + QLatin1Char('/') + QLatin1String(nombre); }
  void Escribe(const char* nombre, const QByteArray& bytes) const {
    QFile f(Ruta(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Lee(const char* nombre) const {
    QFile f(Ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }
  // Valid entries start with a digit; they are written trimmed.
  static std::optional<QByteArray> Normaliza(const QByteArray& b) {
    if (b.isEmpty() || !std::isdigit(static_cast<unsigned char>(b[0]))) return std::nullopt;
    return b.trimmed();
  }
  QTemporaryDir dir;
};

TEST_F(Intercambio, LosDosFicherosCambianDeSitio) {
  Escribe("A", "1 uno\r\n");
  Escribe("B", "2 dos");
  ASSERT_TRUE(IntercambiaFicheros(Ruta("A"), Ruta("B"), &Normaliza));
  EXPECT_EQ(Lee("A"), "2 dos");
  EXPECT_EQ(Lee("B"), "1 uno");
  ASSERT_TRUE(IntercambiaFicheros(Ruta("A"), Ruta("A"), &Normaliza));
  EXPECT_EQ(Lee("A"), "2 dos");
}

TEST_F(Intercambio, UnFicheroQueNoSirveNoCambiaNada) {
  const struct {
    const char* caso;
    QByteArray b;
    bool existe;
  } casos[] = {{"missing", {}, false}, {"not valid", "x dos", true}};
  for (const auto& c : casos) {
    Escribe("A", "1 uno");
    QFile::remove(Ruta("B"));
    if (c.existe) Escribe("B", c.b);
    int escrituras = 0;
    const Resultado r = IntercambiaFicheros(Ruta("A"), Ruta("B"), &Normaliza, [&](const QString& ruta, const QByteArray& x) {
      ++escrituras;
      return GuardaBytes(ruta, x);
    });
    EXPECT_FALSE(r) << c.caso;
    EXPECT_FALSE(r.mensaje.isEmpty()) << c.caso;
    EXPECT_EQ(escrituras, 0) << c.caso;
    EXPECT_EQ(Lee("A"), "1 uno") << c.caso;
    EXPECT_EQ(Lee("B"), c.existe ? c.b : QByteArray("<none>")) << c.caso;
  }
}

TEST_F(Intercambio, UnaSegundaEscrituraFallidaDevuelveLaPrimera) {
  Escribe("A", "1 uno");
  Escribe("B", "2 dos");
  int n = 0;
  const Resultado r = IntercambiaFicheros(Ruta("A"), Ruta("B"), &Normaliza, [&](const QString& ruta, const QByteArray& x) {
    if (++n == 2) return Resultado::Fallo(QStringLiteral("disco lleno"));
    return GuardaBytes(ruta, x);
  });
  EXPECT_FALSE(r);
  EXPECT_EQ(r.mensaje, "disco lleno");
  EXPECT_EQ(Lee("A"), "1 uno");
  EXPECT_EQ(Lee("B"), "2 dos");
}

}  // namespace
}  // namespace zev
