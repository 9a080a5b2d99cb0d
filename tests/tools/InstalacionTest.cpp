#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <set>

#include "AjustesClaves.h"
#include "Comunes.h"
#include "FicherosColor.h"
#include "FicherosMenu.h"
#include "Fuentes.h"
#include "DibujoFlecha.h"
#include "Graficos.h"
#include "GraficosFlechas.h"
#include "ConmutadoresMemoria.h"
#include "GraficosMemoria.h"
#include "PatronesTicTac.h"
#include "PrefeFlechas.h"
#include "Instalacion.h"
#include "InstalacionPrueba.h"
#include "OndaPcm.h"
#include "TablasIdioma.h"

namespace zev {
namespace {

const QString kDatos = QStringLiteral(ZEV_DATOS_FUENTE);

QByteArray LeeBytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under a folder, by its path relative to it.
std::map<QString, QByteArray> Ficheros(const QString& carpeta) {
  std::map<QString, QByteArray> ficheros;
  QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = it.next();
    ficheros[QDir(carpeta).relativeFilePath(ruta)] = LeeBytes(ruta);
  }
  return ficheros;
}

// One run of the generator over the data of the source tree, shared by the
// tests that only read what it wrote.
class Instalacion : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_destino = std::make_unique<QTemporaryDir>();
    s_resultado = GeneraInstalacion(kDatos, s_destino->path());
  }
  static void TearDownTestSuite() { s_destino.reset(); }
  void SetUp() override { ASSERT_TRUE(s_resultado) << qPrintable(s_resultado.mensaje); }

  static QString Ruta(const QString& relativa) { return s_destino->path() + u'/' + relativa; }
  static QString Pref(const QString& nombre) { return Ruta(QStringLiteral("Pref/") + nombre); }

  static inline std::unique_ptr<QTemporaryDir> s_destino;
  static inline Resultado s_resultado;
};

TEST_F(Instalacion, LasTablasTienenLasCuentasQueLeenLosProgramas) {
  const std::map<QString, int> cuentas = {{"General0", 310}, {"General1", 310}, {"Idioma0", 408},
                                          {"Idioma1", 408},  {"Grupos0", 1},    {"Grupos1", 1}};
  for (const auto& [nombre, cuenta] : cuentas) {
    SCOPED_TRACE(qPrintable(nombre));
    const auto textos = LeeTablaTextos(Pref(nombre));
    ASSERT_TRUE(textos);
    // Programs add lines as they come; these are the least the readers need.
    EXPECT_GE(textos->size(), cuenta);
  }
  EXPECT_EQ(LeeTablaTextos(Pref("Idiomas")), QStringList({QStringLiteral("Espa\u00F1ol"), QStringLiteral("English")}));
}

// A new installation has binaural sounds for the lists of the menu and the
// exercises, which show each file's name up to its first ".".
TEST_F(Instalacion, TraeSonidosBinaurales) {
  const QStringList ficheros = QDir(Ruta(QStringLiteral("Binaural"))).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(ficheros, (QStringList{"Alfa 10 Hz.wav", "Beta 16 Hz.wav", "Delta 3 Hz.wav", "Theta 6 Hz.wav"}));
  for (const QString& nombre : ficheros) {
    QFile f(Ruta(QStringLiteral("Binaural/") + nombre));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto pcm = LeeWav(f.readAll());
    ASSERT_TRUE(pcm) << qPrintable(nombre);
    EXPECT_GT(pcm->Cuadros(), 0u);
  }
}

TEST_F(Instalacion, CadaTextoEstaEnSuLinea) {
  // Lines as the exercises number them: the administrator's General line k
  // is line k + 1 here.
  const struct {
    const char* tabla;
    int linea;
    const char* texto;
  } casos[] = {
      {"General0", 1, "English"},
      {"General1", 1, "Espa\u00F1ol"},
      {"General0", 2, "Ayuda"},
      {"General1", 2, "Help"},
      {"General0", 4, " pacientes"},
      {"General0", 65, "Complete los datos y pulse \u201CIncluye paciente\u201D"},
      {"General0", 105, "      Fecha             Hora              Cambio"},
      {"General1", 105, "      Date              Hour              Change"},
      {"General0", 112, "Leyendo bases de datos..."},
      {"General1", 112, "Database reading..."},
      {"General0", 119, "Agudeza Visual"},
      {"General1", 148, "GeoBoard"},
      {"General0", 149, ""},
      {"General0", 305, "Recupera resultados"},
      {"General0", 310, "Imprimir informe"},
      {"General1", 309, "Print the report page?"},
      {"Idioma0", 135, "Letras"},
      {"Idioma1", 237, "Right"},
      {"Idioma0", 408, "S\u00EDmbolos"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.tabla << " line " << caso.linea);
    const auto textos = LeeTablaTextos(Pref(QString::fromLatin1(caso.tabla)));
    ASSERT_TRUE(textos);
    ASSERT_LE(caso.linea, textos->size());
    EXPECT_EQ(textos->at(caso.linea - 1), QString::fromUtf8(caso.texto));
  }
}

TEST_F(Instalacion, LosFicherosDeTextoSonWindows1252ConCrLf) {
  const QByteArray general = LeeBytes(Pref("General0"));
  EXPECT_TRUE(
      general.contains("\"Cambia contrase\xF1"
                       "a\"\r\n"));
  EXPECT_TRUE(general.contains("\"Identificador ID no v\xE1lido\"\r\n"));
  EXPECT_TRUE(general.contains("pulse \x93Guarda cambios\x94 para"));
  EXPECT_FALSE(general.contains('\xC3')) << "UTF-8 bytes in an installed table";
  EXPECT_EQ(LeeBytes(Pref("Idiomas")), QByteArray("2\r\n\"Espa\xF1ol\"\r\n\"English\"\r\n"));

  for (const char* nombre : {"General0", "General1", "Idioma0", "Idioma1", "Grupos0", "Grupos1", "Idiomas", "Comunes",
                             "Fuentes", "Ajustes", "Color0"}) {
    SCOPED_TRACE(nombre);
    const QByteArray bytes = LeeBytes(Pref(QString::fromLatin1(nombre)));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
  }
}

TEST_F(Instalacion, LosFicherosDePrimerArranqueSeLeen) {
  const auto comunes = LeeComunes(Pref("Comunes"));
  ASSERT_TRUE(comunes);
  EXPECT_EQ(comunes->Idioma(), 0);
  EXPECT_EQ(comunes->linea1[0].texto(), QStringLiteral("102"));
  EXPECT_EQ(LeeFuentes(Pref("Fuentes")), FuentesIniciales());
  const auto ajustes = LeeAjustesClaves(Pref("Ajustes"));
  ASSERT_TRUE(ajustes);
  EXPECT_EQ(ajustes->claveAdmin, QStringLiteral("9146"));
  EXPECT_EQ(ajustes->claveAdminMenu, QStringLiteral("7461"));
  EXPECT_EQ(ajustes->claveDoctorMenu, QStringLiteral("9146"));
  EXPECT_EQ(ajustes->codigoMaestro, QStringLiteral("8526"));
  // Color0 as the menu writes it at its first start, so the Worth and Hess
  // tests start without saying it is missing.
  const QByteArray color0 = LeeBytes(Pref("Color0"));
  QTemporaryDir dir;
  const QString copia = dir.filePath(QStringLiteral("Color0"));
  ASSERT_TRUE(GrabaColor0(copia, CajasColorPorDefecto()));
  EXPECT_EQ(color0, LeeBytes(copia));
  const auto colores = LeeColor0(Pref("Color0"), 6);
  ASSERT_TRUE(colores);
  EXPECT_EQ(colores->size(), 6u);
  // Color9, the arrows exercise's colours for an empty preferences file.
  EXPECT_EQ(flechas::LeeColor9(LeeBytes(Pref("Color9"))), flechas::ColoresDefecto());
  // DatosTicTac, the tic-tac patterns, as the program writes its built-in
  // table, in the fresh tree and in the one the build laid out.
  const QByteArray datos = tictac::BytesDatosTicTac(tictac::PatronesIncorporados());
  EXPECT_EQ(LeeBytes(Pref("DatosTicTac")), datos);
  EXPECT_EQ(LeeBytes(prueba::InstalacionConstruida() + QStringLiteral("/Pref/DatosTicTac")), datos);
  EXPECT_EQ(tictac::LeeDatosTicTac(datos), tictac::PatronesIncorporados());
}

// The arrows exercise's instruction picture: its ground and its arrow in
// the default normal colours, pointing up and to the right.
TEST_F(Instalacion, LaFlechaDelAvisoApuntaArribaALaDerecha) {
  const QImage imagen = DibujaImgFlecha();
  ASSERT_EQ(imagen.size(), QSize(306, 306));
  EXPECT_EQ(imagen.pixelColor(5, 5), QColor(120, 120, 220));
  const auto puntas = flechas::CalculaPuntos(153, 153, 306, 90)[9];
  EXPECT_EQ(imagen.pixelColor(puntas[1].toPoint() + QPoint(-3, 3)), QColor(255, 255, 0));
  EXPECT_EQ(imagen.pixelColor(puntas[0].toPoint() + QPoint(3, -3)), QColor(255, 255, 0));
  EXPECT_EQ(imagen.pixelColor(QPoint(60, 60)), QColor(120, 120, 220));
  EXPECT_FALSE(DibujaImgMano().isNull());
}

TEST_F(Instalacion, LaCarpetaDeAyudaDeCadaIdiomaExiste) {
  // The administrator's help path is the program folder + its General line 1.
  for (const char* tabla : {"General0", "General1"}) {
    const auto textos = LeeTablaTextos(Pref(QString::fromLatin1(tabla)));
    ASSERT_TRUE(textos);
    EXPECT_TRUE(QDir(Ruta(QStringLiteral("Prog/") + textos->at(1))).exists()) << tabla;
  }
  EXPECT_TRUE(QDir(Ruta("Prog/Exe")).exists());
}

TEST_F(Instalacion, LasImagenesTienenSuTamanoYSonDistintas) {
  std::map<QString, QSize> tamanos = {{"Logo.png", {600, 300}},
                                      {"Boton.png", {500, 100}},
                                      {"Ayuda.png", {128, 128}},
                                      {"Fin.png", {128, 128}},
                                      {"Volver.png", {128, 128}}};
  for (int k = 0; k < 6; ++k) tamanos[QStringLiteral("Fondito%1.png").arg(k)] = {1920, 1080};
  for (int k = 0; k < 5; ++k) tamanos[QStringLiteral("LogoPrograma%1.png").arg(k)] = {256, 256};
  std::set<QByteArray> huellas;
  for (const auto& [nombre, tamano] : tamanos) {
    SCOPED_TRACE(qPrintable(nombre));
    const QString ruta = Ruta(QStringLiteral("Prog/Graficos/") + nombre);
    const QImage imagen(ruta);
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.size(), tamano);
    huellas.insert(QCryptographicHash::hash(LeeBytes(ruta), QCryptographicHash::Sha256));
  }
  EXPECT_EQ(huellas.size(), tamanos.size());
}

// The pictures shown at start are stored uncompressed so that they load
// without inflating; every picture still decodes to the very pixels of the
// compressed PNG of its drawing.
TEST_F(Instalacion, LasImagenesDecodificanComoSuDibujoComprimido) {
  for (const Grafico& grafico : DibujaGraficos()) {
    SCOPED_TRACE(qPrintable(grafico.nombre));
    const QImage instalada(Ruta(QStringLiteral("Prog/Graficos/") + grafico.nombre));
    const QImage comprimida = QImage::fromData(CodificaGrafico(grafico.imagen, Codificacion::Comprimida), "PNG");
    ASSERT_FALSE(instalada.isNull());
    EXPECT_EQ(instalada.format(), comprimida.format());
    EXPECT_TRUE(instalada == comprimida);
  }
}

// The counting exercise's slides in the built installation: four pages in
// each language, each a page of its own.
TEST_F(Instalacion, LasDiapositivasDeCuentaEstanEnAmbosIdiomas) {
  std::set<QByteArray> huellas;
  for (const char* carpeta : {"/Prog/Ayuda/ZEV_Cuenta/", "/Prog/Help/ZEV_Cuenta/"}) {
    for (int j = 1; j <= 4; ++j) {
      const QString ruta = prueba::InstalacionConstruida() + QString::fromLatin1(carpeta) +
                           QStringLiteral("Diapositiva%1.jpg").arg(j);
      ASSERT_FALSE(QImage(ruta).isNull()) << ruta.toStdString();
      huellas.insert(QCryptographicHash::hash(LeeBytes(ruta), QCryptographicHash::Sha256));
    }
  }
  EXPECT_EQ(huellas.size(), 8u);
}

// The visual memory help: four slides in each language, each a page of
// its own.
TEST_F(Instalacion, LasDiapositivasDeMemoriaEstanEnAmbosIdiomas) {
  std::set<QByteArray> huellas;
  for (const char* carpeta : {"/Prog/Ayuda/ZEV_Memoria/", "/Prog/Help/ZEV_Memoria/"}) {
    for (int j = 1; j <= 4; ++j) {
      const QString ruta = prueba::InstalacionConstruida() + QString::fromLatin1(carpeta) +
                           QStringLiteral("Diapositiva%1.jpg").arg(j);
      ASSERT_FALSE(QImage(ruta).isNull()) << ruta.toStdString();
      huellas.insert(QCryptographicHash::hash(LeeBytes(ruta), QCryptographicHash::Sha256));
    }
  }
  EXPECT_EQ(huellas.size(), 8u);
}

// The metronome's help: four slides in each language (the three of the
// help button and the keys of F1), each a page of its own.
TEST_F(Instalacion, LasDiapositivasDelMetronomoEstanEnAmbosIdiomas) {
  std::set<QByteArray> huellas;
  for (const char* carpeta : {"/Prog/Ayuda/ZEV_Metronomo/", "/Prog/Help/ZEV_Metronomo/"}) {
    for (int j = 1; j <= 4; ++j) {
      const QString ruta = prueba::InstalacionConstruida() + QString::fromLatin1(carpeta) +
                           QStringLiteral("Diapositiva%1.jpg").arg(j);
      ASSERT_FALSE(QImage(ruta).isNull()) << ruta.toStdString();
      huellas.insert(QCryptographicHash::hash(LeeBytes(ruta), QCryptographicHash::Sha256));
    }
    EXPECT_FALSE(QFile::exists(prueba::InstalacionConstruida() + QString::fromLatin1(carpeta) +
                               QStringLiteral("Diapositiva5.jpg")));
  }
  EXPECT_EQ(huellas.size(), 8u);
}

// The visual memory pictures: every item of the five sets is in the built
// installation under Graficos/Memoria, each a picture of its own within its set (a copy
// would make two items one), drawn with both ink and room left clear.
TEST_F(Instalacion, LasImagenesDeMemoriaSonUnaPorItem) {
  struct Juego {
    const char* raiz;
    int items;
  };
  const Juego juegos[] = {{"CM0_", 10}, {"AM0_", 24}, {"FM0_", 24}, {"MM0_", 26}, {"BM0_", 28}};
  EXPECT_EQ(DibujaGraficosMemoria().size(), 112u);
  for (const Juego& j : juegos) {
    std::set<QByteArray> huellas;
    for (int k = 1; k <= j.items; ++k) {
      const QString nombre = QStringLiteral("%1%2.png").arg(QLatin1String(j.raiz)).arg(k);
      SCOPED_TRACE(qPrintable(nombre));
      const QImage imagen = QImage(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/Memoria/") + nombre)
                                .convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(imagen.isNull());
      int tinta = 0;
      for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) tinta += qAlpha(imagen.pixel(x, y)) > 0 ? 1 : 0;
      const int total = imagen.width() * imagen.height();
      EXPECT_GT(tinta, total / 8);
      EXPECT_LT(tinta, total);
      huellas.insert(QByteArray(reinterpret_cast<const char*>(imagen.constBits()), imagen.sizeInBytes()));
    }
    EXPECT_EQ(huellas.size(), static_cast<size_t>(j.items)) << j.raiz;
  }
  // The toggles' pictures, each value a picture of its own.
  std::set<QByteArray> huellas;
  for (const ConmutadorMemoria& g : DibujaConmutadoresMemoria()) {
    const QImage imagen(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/") + g.nombre);
    ASSERT_FALSE(imagen.isNull()) << g.nombre.toStdString();
    huellas.insert(QByteArray(reinterpret_cast<const char*>(g.imagen.constBits()), g.imagen.sizeInBytes()));
  }
  EXPECT_EQ(huellas.size(), 19u);
}

TEST_F(Instalacion, OtraEjecucionYLaDelBuildDanLosMismosBytes) {
  QTemporaryDir otra;
  ASSERT_TRUE(GeneraInstalacion(kDatos, otra.path()));
  const auto primera = Ficheros(s_destino->path());
  EXPECT_GE(primera.size(), 29u);
  EXPECT_TRUE(primera == Ficheros(otra.path()));

  const QString construida = prueba::InstalacionConstruida();
  for (const auto& [relativa, bytes] : primera)
    EXPECT_TRUE(LeeBytes(construida + u'/' + relativa) == bytes) << qPrintable(relativa);
}

// A copy of the data sources with one file replaced.
class DatosAlterados {
 public:
  DatosAlterados(const QString& relativa, const QByteArray& bytes) {
    for (const auto& [nombre, contenido] : Ficheros(kDatos)) Escribe(nombre, contenido);
    Escribe(relativa, bytes);
  }
  QString Ruta() const { return m_dir.path(); }

 private:
  void Escribe(const QString& relativa, const QByteArray& bytes) {
    const QString ruta = m_dir.path() + u'/' + relativa;
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }
  QTemporaryDir m_dir;
};

TEST_F(Instalacion, UnaFuenteErroneaSeNombraYNoCambiaNada) {
  const QByteArray general = LeeBytes(kDatos + QStringLiteral("/lang/General.tsv"));
  const struct {
    const char* fichero;
    QByteArray bytes;
    const char* mensaje;
  } casos[] = {
      {"lang/General.tsv", general + "400\tPulse \"Fin\"\tPress End\n", "General.tsv:"},
      {"lang/Idiomas.tsv", "1\tEspa\xC3\xB1ol\tSpanish\n2\tEnglish\tEnglish\n", "Idiomas.tsv: line 1"},
      {"lang/Idioma.tsv", "1\tsolo dos\n", "Idioma.tsv:1:"},
      {"pref/Ajustes", "\"ClaveAdmin\",9146\n", "Ajustes:1:"},
      {"lang/General.otro.tsv", "112\tOtra cosa\tSomething else\n", "General.otro.tsv:112"},
      {"palabras/Towns.txt", "Blackpool\nLiverpool\n", "Towns.txt: 2 names of 9 letters"},
  };
  QTemporaryDir destino;
  ASSERT_TRUE(GeneraInstalacion(kDatos, destino.path()));
  const auto antes = Ficheros(destino.path());
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fichero);
    const DatosAlterados datos(QString::fromLatin1(caso.fichero), caso.bytes);
    const Resultado r = GeneraInstalacion(datos.Ruta(), destino.path());
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.mensaje.contains(QLatin1String(caso.mensaje))) << qPrintable(r.mensaje);
    EXPECT_TRUE(Ficheros(destino.path()) == antes);
  }
}

TEST_F(Instalacion, LosFragmentosSeSumanALaTabla) {
  // A program's own lines join the table; a line given the same in two
  // files is no clash.
  const DatosAlterados datos(QStringLiteral("lang/General.prueba.tsv"),
                             "112\tLeyendo bases de datos...\tDatabase reading...\n#cuenta 420\n415\tQuince\tFifteen\n");
  QTemporaryDir destino;
  ASSERT_TRUE(GeneraInstalacion(datos.Ruta(), destino.path()));
  const auto espanol = LeeTablaTextos(destino.path() + QStringLiteral("/Pref/General0"));
  const auto ingles = LeeTablaTextos(destino.path() + QStringLiteral("/Pref/General1"));
  ASSERT_TRUE(espanol && ingles);
  EXPECT_EQ(espanol->size(), 420);
  EXPECT_EQ(espanol->at(414), QStringLiteral("Quince"));
  EXPECT_EQ(ingles->at(414), QStringLiteral("Fifteen"));
  EXPECT_EQ(espanol->at(111), QStringLiteral("Leyendo bases de datos..."));
}

}  // namespace
}  // namespace zev
