/*
 * Builds a whole installation tree in two phases. First the language tables, the language list,
 * the settings and the word lists are loaded from the data folder into memory and checked; only
 * then are the folders made and the files written. The loaded tables travel in one structure from
 * the reading half to the writing half, so the writers never go back to the sources. Each step
 * hands back a Resultado, and the first failure is passed straight up to the caller, which ends
 * the run there.
 */
#include "Instalacion.h"

#include <QDir>
#include <QFile>
#include <array>

#include "Ajustes.h"
#include "Comunes.h"
#include "FicherosMenu.h"
#include "Fuentes.h"
#include "Graficos.h"
#include "Palabras.h"
#include "PatronesTicTac.h"
#include "PrefeFlechas.h"
#include "Registro.h"
#include "RegistroTextos.h"
#include "Sonidos.h"

namespace zev {
namespace {

// The table families written in both languages, General<N> and so on.
constexpr std::array<const char*, 3> kFamiliasTablas = {"General", "Idioma", "Grupos"};

// The tables stand in the order of kFamiliasTablas: the reader fills and the writer names
// tablas[i] by the same index, so the two arrays must stay in step. `ajustes` holds bytes already
// converted for the installation, not the source text.
struct DatosFuente {
  std::array<TablaTextos, kFamiliasTablas.size()> tablas;
  TablaTextos idiomas;
  QByteArray ajustes;
};

// `datos` is complete only when `resultado` is a success; after a failure it may be partly filled
// and must not be used.
struct LecturaDatos {
  Resultado resultado;
  DatosFuente datos;
};

// The language list shows each language by its own name, whatever the
// current language: a registry whose columns differ is a mistake.
Resultado CompruebaIdiomas(const TablaTextos& idiomas) {
  // Texto counts lines from 1, unlike the direct access to `lineas` in FusionaFragmento, which
  // counts from 0.
  for (int linea = 1; linea <= idiomas.Cuenta(); ++linea) {
    if (idiomas.Texto(linea, Columna::Espanol) != idiomas.Texto(linea, Columna::Ingles))
      return Resultado::Fallo(
          QStringLiteral("Idiomas.tsv: line %1 must give the same name in both columns").arg(linea));
    // Testing one column is enough here, since the two have just been found equal.
    if (idiomas.Texto(linea, Columna::Espanol).isEmpty())
      return Resultado::Fallo(QStringLiteral("Idiomas.tsv: line %1 gives no name").arg(linea));
  }
  return Resultado::Bien();
}

// Each program adds its lines in a fragment "<Table>.<part>.tsv" beside the
// main table. A line that two files give must say the same in both.
Resultado FusionaFragmento(TablaTextos& tabla, const TablaTextos& fragmento, const QString& nombre) {
  if (fragmento.Cuenta() > tabla.Cuenta()) tabla.lineas.resize(fragmento.Cuenta());
  for (int i = 0; i < fragmento.Cuenta(); ++i) {
    for (int c = 0; c < 2; ++c) {
      const QString& nuevo = fragmento.lineas[i][c];
      QString& existente = tabla.lineas[i][c];
      // An empty cell claims nothing and leaves the table's text alone, so a fragment can give a
      // line in one language only.
      if (nuevo.isEmpty() || nuevo == existente) continue;
      if (!existente.isEmpty())
        return Resultado::Fallo(QStringLiteral("%1:%2: the line already holds \"%3\"; keep that text and give the "
                                               "program an override of its own")
                                    .arg(nombre)
                                    .arg(i + 1)
                                    .arg(existente));
      existente = nuevo;
    }
  }
  return Resultado::Bien();
}

// The main table must be readable, while having no fragments at all is fine. The pattern needs
// something between two dots, so "General.*.tsv" finds "General.menu.tsv" but not "General.tsv"
// itself. Sorting by name keeps the merge order, and with it the file blamed for a clash, the same
// on every run.
LecturaRegistro LeeTablaConFragmentos(const QString& carpetaLang, const QString& familia) {
  LecturaRegistro registro = LeeRegistroDe(carpetaLang + u'/' + familia + QStringLiteral(".tsv"));
  if (!registro.resultado) return registro;
  const QStringList fragmentos =
      QDir(carpetaLang).entryList({familia + QStringLiteral(".*.tsv")}, QDir::Files, QDir::Name);
  for (const QString& nombre : fragmentos) {
    LecturaRegistro fragmento = LeeRegistroDe(carpetaLang + u'/' + nombre);
    if (!fragmento.resultado) return fragmento;
    // The merge changes the table in place, cell by cell, so after a clash it is half merged and
    // comes back only together with the failed result.
    registro.resultado = FusionaFragmento(registro.tabla, fragmento.tabla, nombre);
    if (!registro.resultado) return registro;
  }
  return registro;
}

// Reads the three families, then the language list, then the settings, and returns at the first
// one that fails.
LecturaDatos LeeDatosFuente(const QString& carpetaDatos) {
  LecturaDatos lectura;
  for (size_t i = 0; i < kFamiliasTablas.size(); ++i) {
    LecturaRegistro registro =
        LeeTablaConFragmentos(carpetaDatos + QStringLiteral("/lang"), QLatin1String(kFamiliasTablas[i]));
    lectura.resultado = registro.resultado;
    if (!lectura.resultado) return lectura;
    // The table is moved out only after its result has been tested.
    lectura.datos.tablas[i] = std::move(registro.tabla);
  }
  LecturaRegistro idiomas = LeeRegistroDe(carpetaDatos + QStringLiteral("/lang/Idiomas.tsv"));
  // A reading error is kept as it is; the columns are compared only when there is a table to
  // compare.
  lectura.resultado = idiomas.resultado ? CompruebaIdiomas(idiomas.tabla) : idiomas.resultado;
  if (!lectura.resultado) return lectura;
  lectura.datos.idiomas = std::move(idiomas.tabla);

  const QString rutaAjustes = carpetaDatos + QStringLiteral("/pref/Ajustes");
  QFile fichero(rutaAjustes);
  if (!fichero.open(QIODevice::ReadOnly)) {
    lectura.resultado = Resultado::Fallo(QStringLiteral("cannot read %1: %2").arg(rutaAjustes, fichero.errorString()));
    return lectura;
  }
  BytesConvertidos ajustes = ConvierteAjustes(fichero.readAll(), QStringLiteral("Ajustes"));
  // The conversion's verdict becomes the verdict of the whole reading, so a settings file that
  // opens but cannot be converted also stops the installation.
  lectura.resultado = ajustes.resultado;
  lectura.datos.ajustes = std::move(ajustes.bytes);
  return lectura;
}

// mkpath makes missing parents too, so "Prog/Exe" also creates Prog, and it accepts a folder that
// already exists, so an existing tree can be written over.
Resultado CreaCarpetas(const QString& destino) {
  for (const char* carpeta : {"Pref", "Prog/Exe", "Prog/Graficos", "Prog/Sonidos", "Prog/Ayuda", "Prog/Help", "Binaural"}) {
    const QString ruta = destino + u'/' + QLatin1String(carpeta);
    if (!QDir().mkpath(ruta)) return Resultado::Fallo(QStringLiteral("cannot create the folder %1").arg(ruta));
  }
  return Resultado::Bien();
}

// `pref` must end in a slash, here and in GrabaPrimerArranque, because file names are appended to
// it directly.
Resultado GrabaTablas(const DatosFuente& datos, const QString& pref) {
  for (size_t i = 0; i < kFamiliasTablas.size(); ++i) {
    for (Columna columna : {Columna::Espanol, Columna::Ingles}) {
      // The numeric value of the column is the suffix of the file name, so changing the values of
      // Columna would rename the installed tables.
      const QString nombre = QLatin1String(kFamiliasTablas[i]) + QString::number(static_cast<int>(columna));
      const Resultado r = GuardaBytes(pref + nombre, BytesTabla(datos.tablas[i], columna));
      if (!r) return r;
    }
  }
  // One file serves both languages; either column would do, since CompruebaIdiomas has made sure
  // they agree.
  return GuardaBytes(pref + QStringLiteral("Idiomas"), BytesTabla(datos.idiomas, Columna::Espanol));
}

Resultado GrabaPrimerArranque(const DatosFuente& datos, const QString& pref) {
  if (Resultado r = GrabaComunes(pref + QStringLiteral("Comunes"), ComunesIniciales()); !r) return r;
  if (Resultado r = GrabaFuentes(pref + QStringLiteral("Fuentes"), FuentesIniciales()); !r) return r;
  // The role colours the menu writes at its first start, so that the
  // exercises that read Color0 find it before the menu has ever run.
  if (Resultado r = GrabaColor0(pref + QStringLiteral("Color0"), CajasColorPorDefecto()); !r) return r;
  return GuardaBytes(pref + QStringLiteral("Ajustes"), datos.ajustes);
}

}  // namespace

// The order matters: all reading stands above CreaCarpetas, and a new source should be read there
// too. A failure further down leaves the files written so far in place.
Resultado GeneraInstalacion(const QString& carpetaDatos, const QString& destino) {
  const LecturaDatos lectura = LeeDatosFuente(carpetaDatos);
  if (!lectura.resultado) return lectura.resultado;
  const ListasPalabras palabras = LeeListasPalabras(carpetaDatos);
  if (!palabras.resultado) return palabras.resultado;
  const QString pref = destino + QStringLiteral("/Pref/");
  const QString programa = destino + QStringLiteral("/Prog/");
  // The folders come before every writer, as the files below go into Pref/ and the Prog/
  // subfolders.
  if (Resultado r = CreaCarpetas(destino); !r) return r;
  if (Resultado r = GrabaTablas(lectura.datos, pref); !r) return r;
  if (Resultado r = GrabaPrimerArranque(lectura.datos, pref); !r) return r;
  // The arrows exercise's installed colours, which it takes for an empty
  // preferences file.
  if (Resultado r = GuardaBytes(pref + QStringLiteral("Color9"), flechas::BytesColor9(flechas::ColoresDefecto())); !r)
    return r;
  // The tic-tac exercise's pattern table, byte for byte as the program
  // writes it when the file is missing, so a first start reads it silently.
  if (Resultado r = GuardaBytes(pref + QStringLiteral("DatosTicTac"), tictac::BytesDatosTicTac(tictac::PatronesIncorporados())); !r)
    return r;
  if (Resultado r = GrabaListasPalabras(palabras, pref); !r) return r;
  if (Resultado r = GrabaGraficos(programa + QStringLiteral("Graficos")); !r) return r;
  if (Resultado r = GrabaSonidos(programa + QStringLiteral("Sonidos")); !r) return r;
  return GrabaBinaurales(destino + QStringLiteral("/Binaural"));
}

}  // namespace zev
