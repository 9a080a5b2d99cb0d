// The small settings and link files every program exchanges: Comunes,
// Enlace, Programa and the password settings.

#include "AjustesClaves.h"
#include "Comunes.h"
#include "Enlace.h"
#include "Programa.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

class FicherosEnlace : public ::testing::Test {
 protected:
  QString Ruta(const char* nombre) const { return m_dir.path() + u'/' + QString::fromUtf8(nombre); }
  void Escribe(const char* nombre, const QByteArray& bytes) const {
    QFile f(Ruta(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Lee(const char* nombre) const {
    QFile f(Ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir m_dir;
};

TEST_F(FicherosEnlace, ComunesCambiaSoloElIdiomaYConservaLasFormas) {
  // The width stands as a quoted text with a decimal comma, the height bare,
  // a boolean quoted: all of it must come back as it was.
  const QByteArray original =
      "\"34,5\",19.40,\"#TRUE#\",0,\"D1\"\r\n0,72,2,50.5,900,500\r\n\"libre\"\r\n";
  Escribe("Comunes", original);
  auto comunes = LeeComunes(Ruta("Comunes"));
  ASSERT_TRUE(comunes);
  EXPECT_TRUE(comunes->EnPulgadas());
  EXPECT_EQ(comunes->Doctor(), QStringLiteral("D1"));
  EXPECT_FLOAT_EQ(comunes->AnchoPantalla(SignosDecimales{u'.', u','}), 34.5f);
  EXPECT_FLOAT_EQ(comunes->AltoPantalla(SignosDecimales{u',', u'.'}), 19.4f);
  comunes->FijaIdioma(1);
  ASSERT_TRUE(GrabaComunes(Ruta("Comunes"), *comunes));
  EXPECT_EQ(Lee("Comunes"), QByteArray("\"34,5\",19.40,\"#TRUE#\",1,\"D1\"\r\n0,72,2,50.5,900,500\r\n\"libre\"\r\n"));
}

TEST_F(FicherosEnlace, ComunesCortoOFaltaNoSeLee) {
  EXPECT_FALSE(LeeComunes(Ruta("Comunes")));
  Escribe("Comunes", "\"102\",\"57\",#FALSE#,0,\"\"\r\n0,60,1\r\n");
  EXPECT_FALSE(LeeComunes(Ruta("Comunes")));
  Escribe("Comunes", "\"102\",\"57\",#FALSE#,\"x\",\"\"\r\n0,60,1,50,900,500\r\n");
  auto sinLinea3 = LeeComunes(Ruta("Comunes"));
  ASSERT_TRUE(sinLinea3);
  EXPECT_EQ(sinLinea3->Idioma(), 0);
}

// A damaged Comunes keeps every value that stands whole in its place and
// takes the initial value for the others; the damaged bytes are kept aside.
struct CasoComunes {
  const char* fichero;
  const char* mendado;
  int16_t idioma;
};

class ComunesDanado : public FicherosEnlace, public ::testing::WithParamInterface<CasoComunes> {};

TEST_P(ComunesDanado, SeApartaYConservaLoQueSeLee) {
  const CasoComunes c = GetParam();
  Escribe("Comunes", c.fichero);
  const CargaDeComunes carga = CargaComunes(Ruta("Comunes"));
  EXPECT_EQ(Lee("Comunes"), QByteArray(c.mendado));
  EXPECT_EQ(Lee("Comunes.dañado"), QByteArray(c.fichero));
  EXPECT_EQ(carga.comunes.Idioma(), c.idioma);
  EXPECT_TRUE(carga.aviso.contains(c.idioma == 0 ? QStringLiteral("tamaño de la pantalla")
                                                 : QStringLiteral("screen size")))
      << carga.aviso.toStdString();
  // A second damage does not overwrite the first copy.
  Escribe("Comunes", "basura");
  CargaComunes(Ruta("Comunes"));
  EXPECT_EQ(Lee("Comunes.dañado"), QByteArray(c.fichero));
  EXPECT_EQ(Lee("Comunes.dañado2"), QByteArray("basura"));
}

INSTANTIATE_TEST_SUITE_P(
    Comunes, ComunesDanado,
    ::testing::Values(
        // line 1 whole, line 2 short
        CasoComunes{"\"34,5\",\"19,4\",#TRUE#,1,\"D1\"\r\n0,72,2\r\n\"libre\"\r\n",
                    "\"34,5\",\"19,4\",#TRUE#,1,\"D1\"\r\n0,72,2,50,900,500\r\n\"libre\"\r\n", 1},
        // line 2 one value short: line 3 would be read as its last value
        CasoComunes{"\"40\",\"30\",#FALSE#,1,\"\"\r\n0,60,1,50,900\r\n\"x\"\r\n",
                    "\"40\",\"30\",#FALSE#,1,\"\"\r\n0,60,1,50,900,500\r\n\"x\"\r\n", 1},
        // a width that is no number
        CasoComunes{"\"abc\",\"57\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n",
                    "\"102\",\"57\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n", 0},
        // a line with a field too many keeps none of its values
        CasoComunes{"\"40\",\"30\",#FALSE#,1,\"\",9\r\n0,61,1,50,900,500\r\n\"\"\r\n",
                    "\"102\",\"57\",#FALSE#,0,\"\"\r\n0,61,1,50,900,500\r\n\"\"\r\n", 0},
        // garbage
        CasoComunes{"\x01\xFE\xFF\x80,\"\r\n", "\"102\",\"57\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n", 0}));

TEST_F(FicherosEnlace, ComunesEnteroNiSeApartaNiSeReescribe) {
  const QByteArray original = "\"34,5\",19.40,\"#TRUE#\",1,\"D1\"\r\n0,72,2,50.5,900,500\r\n\"libre\"\r\n";
  Escribe("Comunes", original);
  const CargaDeComunes carga = CargaComunes(Ruta("Comunes"));
  EXPECT_TRUE(carga.aviso.isEmpty());
  EXPECT_EQ(Lee("Comunes"), original);
  EXPECT_FALSE(QFile::exists(Ruta("Comunes.dañado")));
  EXPECT_EQ(carga.comunes.Idioma(), 1);
}

// A missing Comunes that cannot be written (here its folder's name is held
// by a plain file, which no write goes through, even for root) is told as a
// failed write; the program still gets the initial values.
TEST_F(FicherosEnlace, ComunesQueFaltaYNoSeGrabaSeAvisa) {
  Escribe("Pref", "no es una carpeta");
  const QString ruta = Ruta("Pref") + QStringLiteral("/Comunes");
  const CargaDeComunes carga = CargaComunes(ruta);
  EXPECT_TRUE(carga.aviso.startsWith(QStringLiteral("No se puede escribir ")) && carga.aviso.contains(ruta))
      << carga.aviso.toStdString();
  EXPECT_EQ(carga.comunes.Idioma(), 0);
  EXPECT_FLOAT_EQ(carga.comunes.AnchoPantalla(SignosDecimales{u'.', u','}), 102.0f);
  EXPECT_EQ(Lee("Pref"), QByteArray("no es una carpeta"));
}

TEST_F(FicherosEnlace, ComunesInicialesByteAByte) {
  ASSERT_TRUE(GrabaComunes(Ruta("Comunes"), ComunesIniciales()));
  EXPECT_EQ(Lee("Comunes"), QByteArray("\"102\",\"57\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n"));
}

// Each program keeps line 2 in its own number types: a whole number rounds
// half to even and one out of its type's range reads as 0; a field the
// program does not keep reads as 0. Either decimal sign reads the same.
TEST_F(FicherosEnlace, ComunesSegunLaFilaDelPrograma) {
  Escribe("Comunes", "\"34,5\",19.40,#FALSE#,1,\"D1\"\r\n0,\"72,5\",2.5,50.5,900,70000\r\n\"\"\r\n");
  const auto comunes = LeeComunes(Ruta("Comunes"));
  ASSERT_TRUE(comunes);
  using T = TipoComun;
  struct Caso {
    CamposComunes campos;
    std::array<double, 5> esperado;  // rate, step, duration, right, wrong
  };
  const Caso casos[] = {
      {{}, {72.5, 2, 50, 900, 0}},
      {{T::Entero16, T::Entero16, T::Entero32, T::Entero16}, {72, 2, 50, 900, 0}},
      {{T::Entero16, T::Entero16, T::Real, T::Entero16}, {72, 2, 50.5, 900, 0}},
      {{T::Real, T::Real, T::Ninguno, T::Ninguno}, {72.5, 2.5, 0, 0, 0}},
      {{T::Real, T::Real, T::Entero32, T::Entero32}, {72.5, 2.5, 50, 900, 70000}},
  };
  for (const SignosDecimales signos : {SignosDecimales{u'.', u','}, SignosDecimales{u',', u'.'}}) {
    for (const Caso& c : casos) {
      const ValoresComunes v = ConvierteComunes(*comunes, c.campos, signos);
      EXPECT_FLOAT_EQ(v.anchoPantalla, 34.5f);
      EXPECT_EQ(v.idioma, 1);
      EXPECT_EQ(v.sufijo, QStringLiteral("D1"));
      const std::array<double, 5> leido = {v.ritmo, v.paso, v.duracion, v.frecuenciaAcierto, v.frecuenciaFallo};
      EXPECT_EQ(leido, c.esperado) << static_cast<int>(c.campos.ritmo) << static_cast<int>(c.campos.duracion);
    }
  }
}

TEST_F(FicherosEnlace, EnlaceComoLoEscribenLosLanzadores) {
  Enlace e{QStringLiteral("A1"), QString(), false, QStringLiteral("A")};
  ASSERT_TRUE(GrabaEnlace(Ruta("Enlace"), e));
  EXPECT_EQ(Lee("Enlace"), QByteArray("\"A1\",\"\",\"#FALSE#\"\r\n\"A\",\"#FALSE#\",\"#FALSE#\"\r\n"));

  e.cuartoCampo = true;
  e.llamador = QStringLiteral("V");
  ASSERT_TRUE(GrabaEnlace(Ruta("Enlace"), e));
  EXPECT_EQ(Lee("Enlace"), QByteArray("\"A1\",\"\",\"#FALSE#\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n"));
}

TEST_F(FicherosEnlace, EnlaceSeLeeConMarcasDeCualquierForma) {
  Escribe("Enlace", "\"P7\",\"P7(2026-01-02)10h05m\",#TRUE#\r\n\"V\",\"#FALSE#\",#FALSE#\r\n");
  auto e = LeeEnlace(Ruta("Enlace"));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->paciente, QStringLiteral("P7"));
  EXPECT_EQ(e->fichero, QStringLiteral("P7(2026-01-02)10h05m"));
  EXPECT_TRUE(e->carga);
  EXPECT_EQ(e->llamador, QStringLiteral("V"));

  Escribe("Enlace", "\"P7\",\"\",\"quizá\"\r\n");
  EXPECT_FALSE(LeeEnlace(Ruta("Enlace")));
}

// The fifth field in a row, whatever line it stands on and whatever its kind.
TEST_F(FicherosEnlace, QuintoCampoComoEstaEnElFichero) {
  struct Caso {
    const char* bytes;
    std::optional<QString> quinto;
  };
  const Caso casos[] = {
      {"\"P7\",\"\",\"#FALSE#\"\r\n\"V\",3,\"#FALSE#\"\r\n", QStringLiteral("3")},
      {"\"P7\",\"\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n", QStringLiteral("#FALSE#")},
      {"\"P7\",\"\",\"#FALSE#\",\"#FALSE#\"\r\n\"V\",\"#FALSE#\",\"#FALSE#\"\r\n", QStringLiteral("V")},
      {"\"P7\",\"\",\"#FALSE#\"\r\n\"V\"\r\n", std::nullopt},
  };
  for (const Caso& c : casos) {
    Escribe("Enlace", c.bytes);
    EXPECT_EQ(QuintoCampoEnlace(Ruta("Enlace")), c.quinto) << c.bytes;
  }
  EXPECT_FALSE(QuintoCampoEnlace(Ruta("Falta")));
}

TEST_F(FicherosEnlace, ProgramaConMarcaDesnudaOEntrecomillada) {
  ASSERT_TRUE(GrabaPrograma(Ruta("Programa"), {QStringLiteral("A1"), QString(), true}, FormaMarca::Desnuda));
  EXPECT_EQ(Lee("Programa"), QByteArray("\"A1\",\"\",#TRUE#\r\n"));
  ASSERT_TRUE(GrabaPrograma(Ruta("Programa"), {QString(), QString(), false}, FormaMarca::Texto));
  EXPECT_EQ(Lee("Programa"), QByteArray("\"\",\"\",\"#FALSE#\"\r\n"));

  struct Caso {
    QByteArray bytes;
    bool legible;
    bool enSesion;
  };
  const Caso casos[] = {
      {"\"A1\",\"\",#TRUE#\r\n", true, true},
      {"\"A1\",\"\",\"#TRUE#\"\r\n", true, true},
      {"\"A1\",\"D2\",\"#FALSE#\"\r\n", true, false},
      {"\"A1\",\"\"\r\n", false, false},
      {"\"A1\",\"\",\"sí\"\r\n", false, false},
  };
  for (const Caso& c : casos) {
    Escribe("Programa", c.bytes);
    auto p = LeePrograma(Ruta("Programa"));
    ASSERT_EQ(p.has_value(), c.legible) << c.bytes.constData();
    if (p) {
      EXPECT_EQ(p->enSesion, c.enSesion) << c.bytes.constData();
    }
  }
}

TEST_F(FicherosEnlace, AjustesDeClaves) {
  Escribe("Ajustes", "\"ClaveAdmin\",\"9146\"\r\n\"CodigoMaestro\",\"8526\"\r\n\"Otro\",\"x\"\r\n");
  auto a = LeeAjustesClaves(Ruta("Ajustes"));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->claveAdmin, QStringLiteral("9146"));
  EXPECT_EQ(a->codigoMaestro, QStringLiteral("8526"));
  EXPECT_TRUE(a->claveDoctorMenu.isEmpty());
  EXPECT_FALSE(LeeAjustesClaves(Ruta("NoEsta")));
}

}  // namespace
}  // namespace zev
