// The sound and printing modules as the programs find them: beside the
// executable in the installation tree, and nowhere else; a file that is not
// this build's module gives no table. Where the module cannot be loaded,
// printing fails with its message and never writes a page.

#include "Modulos.h"

#include "Impresion.h"
#include "InstalacionPrueba.h"
#include "SinModulos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zev {
namespace {

// The module's file name in the built installation.
QString FicheroModulo(const char* nombre) {
  const QStringList ficheros =
      QDir(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Exe"))
          .entryList({QStringLiteral("*%1.*").arg(QLatin1String(nombre))}, QDir::Files);
  return ficheros.size() == 1 ? ficheros[0] : QString();
}

TEST(CargaModulos, CadaProgramaLosHallaDesdeSuPropiaCarpeta) {
  const QString inst = prueba::InstalacionConstruida();
  // The administrator and the menu stand in the installation folder, the
  // exercises in Prog/Exe.
  for (const QString& carpeta : {inst, inst + QStringLiteral("/Prog/Exe")}) {
    SCOPED_TRACE(carpeta.toStdString());
    const FuncionesSonido* sonido = CargaModuloSonido(CarpetasModulos(carpeta));
    const FuncionesImpresion* impresion = CargaModuloImpresion(CarpetasModulos(carpeta));
    ASSERT_NE(sonido, nullptr);
    ASSERT_NE(impresion, nullptr);
    EXPECT_EQ(sonido->version, kVersionModulos);
    EXPECT_EQ(impresion->version, kVersionModulos);
    // One file, loaded once: the tables the tests run on.
    EXPECT_EQ(sonido, ModuloSonido());
    EXPECT_EQ(impresion, ModuloImpresion());
  }
  // Nothing above the executable's folder is looked at.
  for (const QString& buscada : CarpetasModulos(inst + QStringLiteral("/Prog/Exe")))
    EXPECT_TRUE(buscada.startsWith(inst + QStringLiteral("/Prog/Exe"))) << buscada.toStdString();
}

TEST(CargaModulos, LoQueNoEsElModuloDeEstaConstruccionNoDaTabla) {
  const QString sonido = FicheroModulo("zev_sonido");
  const QString impresion = FicheroModulo("zev_impresion");
  ASSERT_FALSE(sonido.isEmpty());
  ASSERT_FALSE(impresion.isEmpty());
  const QString exe = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Exe/");
  struct Caso {
    const char* que;
    QString fichero;     // written into the folder under the module's name
    QByteArray bytes;    // or these bytes
  } const casos[] = {
      {"no file", {}, {}},
      {"a file that is no library", {}, QByteArray("\x7f" "ELF but no more", 16)},
      // A library that loads, but exports no sound table.
      {"the printing module under the sound module's name", exe + impresion, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    QTemporaryDir dir;
    const QString destino = dir.filePath(sonido);
    if (!caso.fichero.isEmpty()) {
      ASSERT_TRUE(QFile::copy(caso.fichero, destino));
    }
    if (!caso.bytes.isEmpty()) {
      QFile f(destino);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(caso.bytes);
    }
    EXPECT_EQ(CargaModuloSonido(CarpetasModulos(dir.path())), nullptr);
  }
}

TEST(ImpresionSinModulo, FallaConSuMensajeYNoEscribePagina) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("nada.pdf"));
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(ruta);
  prueba::SinModuloImpresion sin;

  Impresion porDefecto(Orientacion::Apaisada, QStringLiteral("lista"));
  EXPECT_FALSE(porDefecto.Abierta());
  porDefecto.Imprime(QStringLiteral("nada"));
  porDefecto.NuevaPagina();
  EXPECT_EQ(porDefecto.AnchoTexto(QStringLiteral("abc")), 0);
  const Resultado r = porDefecto.Termina();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.causa, CausaFallo::NoSeImprime);

  Impresion::InstalaImpresora(&pdf);
  const Resultado pagina = ImprimeImagenPagina(QImage(8, 8, QImage::Format_RGB32));
  Impresion::InstalaImpresora(nullptr);
  EXPECT_EQ(pagina.causa, CausaFallo::NoSeImprime);
  EXPECT_FALSE(pagina.ok);

  Impresion dada(&pdf);
  EXPECT_FALSE(dada.Abierta());
  EXPECT_FALSE(dada.Termina());
  EXPECT_FALSE(QFile::exists(ruta));
  // The contrast test's print page keeps an A4 page's shape.
  EXPECT_DOUBLE_EQ(ProporcionPaginaImpresora(), 210.0 / 297.0);
}

TEST(ImpresionConModulo, LaPaginaDeLaImpresoraEsDePie) {
  const double proporcion = ProporcionPaginaImpresora();
  EXPECT_GT(proporcion, 0.5);
  EXPECT_LE(proporcion, 1.0);
}

}  // namespace
}  // namespace zev
