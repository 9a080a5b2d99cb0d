#include "Registro.h"

#include "DiscoLleno.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zev {
namespace {

// Every field of the bytes, as text, until the reader gives nullopt.
std::vector<QString> Campos(const QByteArray& bytes) {
  LectorRegistros lector(bytes);
  std::vector<QString> campos;
  while (auto v = lector.Lee()) campos.push_back(v->texto());
  return campos;
}

using Textos = std::vector<QString>;

TEST(LectorRegistros, LeeCamposAtravesandoLineasBlancosYVacios) {
  struct Caso {
    QByteArray bytes;
    Textos campos;
  };
  const Caso casos[] = {
      {"1,2\r\n3\r\n", {"1", "2", "3"}},
      {"\"a,b\",c\r\n", {"a,b", "c"}},
      {"1,,3\r\n", {"1", "", "3"}},
      {"1,\r\n2\r\n", {"1", "", "2"}},
      {"1\r\n\r\n  \r\n2\r\n\r\n", {"1", "2"}},
      {"1\n2\r3", {"1", "2", "3"}},
      {"  12 , \" x \" ,3", {"12", " x ", "3"}},
      {"\"dos\r\nlineas\",4", {"dos\r\nlineas", "4"}},
      {"\"ab\"cd,5", {"ab", "5"}},
      {"\"\",\"\"", {"", ""}},
      {"7\r\n\x1A", {"7"}},
      {"", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Campos(c.bytes), c.campos) << c.bytes.toStdString();
}

TEST(LectorRegistros, LosBytesSonWindows1252) {
  LectorRegistros lector("\"Pe\xF1" "a \x80\"");
  EXPECT_EQ(lector.LeeTexto(), QStringLiteral("Peña €"));
}

TEST(LectorRegistros, CuentaLasLineas) {
  LectorRegistros lector("1\r\n\r\n\"a\nb\",2\r\n3");
  EXPECT_EQ(lector.Linea(), 1);
  lector.Lee();
  EXPECT_EQ(lector.Lee()->texto(), QStringLiteral("a\nb"));
  EXPECT_EQ(lector.Linea(), 4);
  lector.Lee();
  EXPECT_EQ(lector.Linea(), 5);
  EXPECT_FALSE(lector.AlFinal());
  lector.Lee();
  EXPECT_TRUE(lector.AlFinal());
}

TEST(LectorRegistros, UnaComillaSinCerrarEsUnFicheroDanado) {
  for (const QByteArray& bytes : {QByteArray("\"abc"), QByteArray("1,\"abc\r\n2,3\r\n")}) {
    LectorRegistros lector(bytes);
    std::optional<Valor> v;
    int leidos = 0;
    while ((v = lector.Lee())) ++leidos;
    EXPECT_LE(leidos, 1);
    EXPECT_FALSE(lector.Lee());
  }
}

TEST(LectorRegistros, CadaValorConservaLaFormaEnQueSeLeyo) {
  struct Caso {
    QByteArray campo;
    TipoValor tipo;
  };
  const Caso casos[] = {
      {"1.50", TipoValor::Numero},   {".5", TipoValor::Numero},      {"-3", TipoValor::Numero},
      {"1E+20", TipoValor::Numero},  {"#TRUE#", TipoValor::Booleano}, {"#FALSE#", TipoValor::Booleano},
      {"\"1.50\"", TipoValor::Texto}, {"\"#TRUE#\"", TipoValor::Texto}, {"\"\"", TipoValor::Texto},
      {"", TipoValor::Vacio},
  };
  QByteArray linea;
  for (const Caso& c : casos) linea += (linea.isEmpty() ? "" : ",") + c.campo;
  linea += "\r\n";

  LectorRegistros lector(linea);
  EscritorRegistros escritor;
  for (const Caso& c : casos) {
    const auto v = lector.Lee();
    ASSERT_TRUE(v) << c.campo.toStdString();
    EXPECT_EQ(v->tipo(), c.tipo) << c.campo.toStdString();
    escritor.Campo(*v);
  }
  escritor.FinLinea();
  EXPECT_EQ(escritor.Bytes(), linea);
}

// A quoted field after a form feed or a vertical tab is still quoted text,
// as after a blank: read as a bare field it kept its quotes, and written
// back so it read as another value the next time.
TEST(LectorRegistros, UnCampoEntrecomilladoTrasOtrosBlancosEsTexto) {
  LectorRegistros lector("\f\"14.33\"\",\v\"a\"\r\n");
  const auto a = lector.Lee();
  const auto b = lector.Lee();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->tipo(), TipoValor::Texto);
  EXPECT_EQ(a->texto(), QStringLiteral("14.33"));
  EXPECT_EQ(b->tipo(), TipoValor::Texto);
  EXPECT_EQ(b->texto(), QStringLiteral("a"));
}

TEST(LectorRegistros, LeeNumerosYBooleanosEnCualquierForma) {
  LectorRegistros lector("1.50,.5,\"2.5\",#TRUE#,\"#TRUE#\",#FALSE#,\"#FALSE#\",2.5,3.5,x");
  EXPECT_EQ(lector.LeeNumero(), 1.5);
  EXPECT_EQ(lector.LeeNumero(), 0.5);
  EXPECT_EQ(lector.LeeNumero(), 2.5);
  EXPECT_EQ(lector.LeeBooleano(), true);
  EXPECT_EQ(lector.LeeBooleano(), true);
  EXPECT_EQ(lector.LeeBooleano(), false);
  EXPECT_EQ(lector.LeeBooleano(), false);
  EXPECT_EQ(lector.LeeEntero(), 2);  // half to even
  EXPECT_EQ(lector.LeeEntero(), 4);
  EXPECT_EQ(lector.LeeNumero(), std::nullopt);
}

TEST(LectorRegistros, LeeVariosFallaCuandoFaltanCampos) {
  LectorRegistros lector("1,2\r\n3\r\n");
  const auto tres = lector.LeeVarios(3);
  ASSERT_TRUE(tres);
  EXPECT_EQ(tres->size(), 3u);
  LectorRegistros corto("1,2\r\n");
  EXPECT_FALSE(corto.LeeVarios(3));
  // A count taken from a damaged file must not bring the reader down.
  LectorRegistros otro("1,2\r\n");
  EXPECT_FALSE(otro.LeeVarios(-1));
  EXPECT_FALSE(otro.LeeVarios(2000000000));
}

TEST(EscritorRegistros, EscribeByteAByteConCRLFyWindows1252) {
  EscritorRegistros e;
  e.Texto(QStringLiteral("Peña €")).Numero(1.5).Numero(0.5).Entero(-3).Booleano(true).BooleanoTexto(false);
  e.FinLinea();
  e.Texto(QString()).Campo(Valor()).Campo(Valor::Bruto(QStringLiteral("1.50")));
  // The unfinished last line is ended too.
  EXPECT_EQ(e.Bytes(), QByteArray("\"Pe\xF1" "a \x80\",1.5,.5,-3,#TRUE#,\"#FALSE#\"\r\n\"\",,1.50\r\n"));
}

// A quote cannot stand inside a quoted text: a text that holds one (a bare
// field of a hand-edited file, read and written again) loses it, so the
// fields after it stay where they were.
TEST(EscritorRegistros, UnaComillaDentroDeUnTextoNoParteElCampo) {
  LectorRegistros bare(")0\",7\r\n");
  const auto id = bare.Lee();
  ASSERT_TRUE(id);
  EscritorRegistros e;
  e.Texto(id->texto()).Campo(Valor::Texto(QStringLiteral("a\"b"))).Entero(7).FinLinea();
  EXPECT_EQ(e.Bytes(), QByteArray("\")0\",\"ab\",7\r\n"));
  LectorRegistros l(e.Bytes());
  EXPECT_EQ(l.LeeTexto(), QStringLiteral(")0"));
  EXPECT_EQ(l.LeeTexto(), QStringLiteral("ab"));
  EXPECT_EQ(l.LeeEntero(), 7);
}

class GuardaRegistros : public ::testing::Test {
 protected:
  void SetUp() override { m_escritor.Texto(QStringLiteral("nuevo")).FinLinea(); }

  QTemporaryDir m_dir;
  EscritorRegistros m_escritor;
};

TEST_F(GuardaRegistros, EnUnaCarpetaQueFaltaFallaSinDejarNada) {
  const QString carpeta = m_dir.filePath(QStringLiteral("NoExiste"));
  const Resultado r = m_escritor.Guarda(carpeta + QStringLiteral("/Fichero"));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("NoExiste"))) << r.mensaje.toStdString();
  // The failure is known by kind, so each language words it; a "%2" in the
  // name is not taken for the reason.
  const Resultado raro = m_escritor.Guarda(carpeta + QStringLiteral("/50%2"));
  const QString ingles = TextoFallo(raro, 1);
  EXPECT_TRUE(ingles.startsWith(QStringLiteral("Cannot write ") + carpeta + QStringLiteral("/50%2: ")))
      << ingles.toStdString();
  EXPECT_TRUE(TextoFallo(raro, 0).startsWith(QStringLiteral("No se puede escribir ")));
  EXPECT_EQ(TextoFallo(raro, 0), raro.mensaje);
  EXPECT_FALSE(QDir(carpeta).exists());
  EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(GuardaRegistros, SobreUnFicheroQueExisteLoReemplaza) {
  const QString ruta = m_dir.filePath(QStringLiteral("Fichero"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("un contenido anterior mucho mas largo\r\n");
  }
  ASSERT_TRUE(m_escritor.Guarda(ruta));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\"nuevo\"\r\n"));
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Fichero")});
}

// A file rewritten unchanged at every start is left as it is when it holds
// the same bytes already; other bytes replace it as always.
TEST_F(GuardaRegistros, SiCambiaSoloEscribeBytesDistintos) {
  const QString ruta = m_dir.filePath(QStringLiteral("Fichero"));
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-3600);
  const auto fecha = [&ruta] { return QFileInfo(ruta).lastModified(); };
  const auto envejece = [&ruta, &antes] {
    QFile f(ruta);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(antes, QFileDevice::FileModificationTime);
  };
  ASSERT_TRUE(m_escritor.Guarda(ruta, Escritura::SiCambia));
  ASSERT_TRUE(envejece());
  ASSERT_TRUE(m_escritor.Guarda(ruta, Escritura::SiCambia));
  EXPECT_EQ(fecha(), antes);
  ASSERT_TRUE(m_escritor.Guarda(ruta));
  EXPECT_NE(fecha(), antes);

  ASSERT_TRUE(envejece());
  EscritorRegistros otro;
  otro.Texto(QStringLiteral("nuevo")).Texto(QStringLiteral("mas")).FinLinea();
  ASSERT_TRUE(otro.Guarda(ruta, Escritura::SiCambia));
  EXPECT_NE(fecha(), antes);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\"nuevo\",\"mas\"\r\n"));
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Fichero")});
}

// Writes that fail part way, as on a full disk: the old file stays whole,
// no temporary copy is left and the failure names the file and its cause,
// also when the write stopped after some of its bytes. The sizes cover
// a payload the size of the write buffer and one past it. A write that fits
// the free space goes through, which shows the limit is what fails the others.
TEST(GuardaDiscoLleno, ElFicheroAnteriorQuedaEnteroYElFalloSeDice) {
  struct Caso {
    rlim_t libres;
    qsizetype tamano;
    bool cabe;
  };
  const QByteArray anterior = QByteArray(700, 'a') + "\r\n";
  for (const Caso c : {Caso{0, 10, false}, Caso{1000, 3000, false}, Caso{4096, 16384, false},
                       Caso{4096, 70000, false}, Caso{100000, 70000, true}}) {
    SCOPED_TRACE(testing::Message() << c.libres << " libres, " << c.tamano << " bytes");
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Pacientes"));
    {
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(anterior);
    }
    const QByteArray nuevo(c.tamano, 'n');
    const int salida = prueba::EnDiscoLleno(c.libres, [&] {
      const Resultado r = GuardaBytes(ruta, nuevo);
      if (r.ok) return 10;
      const QString causa = r.mensaje.mid(r.mensaje.indexOf(ruta) + ruta.size());
      if (!r.mensaje.contains(ruta)) return 30;
      if (causa.trimmed().size() < 3 || r.mensaje.contains(QStringLiteral("Unknown error"))) {
        std::fprintf(stderr, "%s\n", qPrintable(r.mensaje));
        return 40;
      }
      return 20;
    });
    EXPECT_EQ(salida, c.cabe ? 10 : 20);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray queda = f.readAll();
    EXPECT_TRUE(queda == (c.cabe ? nuevo : anterior)) << queda.size() << " bytes en el fichero";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Pacientes")});
  }
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// A value carried through unchanged is written back as it stood, whatever
// its form.
TEST(RegistroFormas, LosTokensDesnudosVuelvenIguales) {
  const QByteArray original = "abc,#true#,1.50,\"t\",,.5\r\n";
  LectorRegistros lector(original);
  EscritorRegistros escritor;
  for (int i = 0; i < 6; ++i) {
    auto v = lector.Lee();
    ASSERT_TRUE(v) << i;
    escritor.Campo(*v);
  }
  escritor.FinLinea();
  EXPECT_EQ(escritor.Bytes(), original);
}

}  // namespace
}  // namespace zev
