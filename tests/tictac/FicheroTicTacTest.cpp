// The tic-tac results file: the current layout byte for byte with its
// per-trial lines, a file without them, the older one-mode colour block,
// each length of the option digits, the run composed as a file, and the
// files that do not read.

#include "FicheroTicTac.h"

#include <gtest/gtest.h>

namespace zev::tictac {
namespace {

const QByteArray kCabeza =
    "\"P-7\",\"v2.5P-7(2026-12-28)10h05m\",4\r\n\"Tic Tac Toe\"\r\n\"Aciertos = 1  Fallos = 1\"\r\n"
    "\"Tiempo medio = 1,75\"\r\n\" = 1,00  Repite = 1\"\r\n\"2\",\"0,5\",\"50\",\"4\",\"100\"\r\n"
    "\"0\",\"1\",\"2\",\"10021\"\r\n";
// Nine lines of three components: three colour modes of nine numbers each, so the closing 255 is
// colores[2][8].
const QByteArray kColores =
    "0,0,192\r\n255,255,255\r\n200,200,200\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n188,0,255\r\n";
// Agrees with kPruebas: 2 trials, 1.5 + 2.0 = 3.5 s in total, 3.5 / 2 = 1.75 s on average, one
// right, one wrong, 2 errors, 1 repeat.
const QByteArray kSumario = "2,3.5,1.75,1,1,2,1\r\n";
// Target, answer, operation, errors, repeats and seconds of each trial.
const QByteArray kPruebas = "1259,1259,1,0,1,1.5\r\n1258,1358,1,2,0,2\r\n";

// Works on its own copy, so the shared constants stay intact. The defaults drop the version mark;
// a text that is not found leaves the bytes unchanged.
QByteArray Con(QByteArray bytes, const char* de = "v2.5", const char* a = "") { return bytes.replace(de, a); }

TEST(FicheroTicTac, LeidoYEscritoEsElMismoFichero) {
  const QByteArray fichero = kCabeza + kColores + kSumario + kPruebas;
  const auto f = LeeFicheroTicTac(fichero);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->actual);
  EXPECT_EQ(f->nombre, QStringLiteral("P-7(2026-12-28)10h05m"));
  EXPECT_EQ(f->resumen.size(), 4);
  EXPECT_EQ(f->datos[0], QStringLiteral("100"));
  EXPECT_EQ(f->datos[2], QStringLiteral("0,5"));
  EXPECT_EQ(f->colores[2][8], 255);
  EXPECT_EQ(BytesFicheroTicTac(*f), fichero);
  const ResultadosTicTac r = f->Resultados();
  EXPECT_EQ(r.presentaciones, 2);
  EXPECT_EQ(r.aciertos, 1);
  EXPECT_EQ(r.errores, 2);
  EXPECT_EQ(r.repeticiones, 1);
  ASSERT_EQ(r.registros.size(), 2u);
  EXPECT_EQ(r.registros[1], (ResultadoPresentacion{1258, 1358, 1, 2, 0, 2.0f}));
  EXPECT_TRUE(r.informe);
  // Without its per-trial lines: the summary only, written back the same.
  const QByteArray corto = kCabeza + kColores + kSumario;
  // The trial lines are all or nothing: none at all is a valid file, while one of two is refused
  // in LosQueNoSeLeen.
  const auto sin = LeeFicheroTicTac(corto);
  ASSERT_TRUE(sin);
  EXPECT_TRUE(sin->pruebas.empty());
  EXPECT_FALSE(sin->Resultados().informe);
  EXPECT_EQ(BytesFicheroTicTac(*sin), corto);
}

TEST(FicheroTicTac, LaCorridaComoFichero) {
  ResultadosTicTac r;
  r.Registra({1259, 1259, 1, 0, 1, 1.5f}, true, 0, {});
  r.Registra({1258, 1358, 1, 2, 0, 2.0f}, false, 0, {});
  r.repeticiones = 1;
  r.Cierra();
  OpcionesTicTac o;
  // The first option digit, help, is not set here, so the expected "10021" also relies on its
  // default being 1.
  o.modo = 0;
  o.giro = 1;
  o.pausa = 0;
  o.sonido = 0;
  o.modoColor = 2;
  o.ojo = 1;
  // Stops before the summary line, so it must not read; the check is below.
  const auto f = LeeFicheroTicTac(kCabeza + kColores);
  // The summary texts are borrowed from a file that does read; the settings go in memory order,
  // distance first.
  const FicheroTicTac escrito =
      ComponeFichero(QStringLiteral("P-7"), QStringLiteral("P-7(2026-12-28)10h05m"),
                     LeeFicheroTicTac(kCabeza + kColores + kSumario)->resumen,
                     {QStringLiteral("100"), QStringLiteral("2"), QStringLiteral("0,5"), QStringLiteral("50"),
                      QStringLiteral("4")},
                     o, ColoresDefecto(), r);
  EXPECT_FALSE(f);
  EXPECT_EQ(BytesFicheroTicTac(escrito), kCabeza + kColores + kSumario + kPruebas) << BytesFicheroTicTac(escrito).constData();
}

TEST(FicheroTicTac, ElFormatoViejoTraeUnSoloModo) {
  // The older layout has no version mark and three colour lines instead of nine; it must be
  // written back in that same layout.
  const QByteArray viejo = Con(kCabeza) + "1,2,3\r\n4,5,6\r\n7,8,9\r\n" + kSumario;
  const auto f = LeeFicheroTicTac(viejo);
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->actual);
  EXPECT_EQ(f->nombre, QStringLiteral("P-7(2026-12-28)10h05m"));
  EXPECT_EQ(f->colores[0], (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(BytesFicheroTicTac(*f), viejo);
}

TEST(FicheroTicTac, CadaLongitudDeLosDigitos) {
  struct Caso {
    const char* digitos;
    OpcionesTicTac esperado;
    const char* distancia;
  };
  // Over a state of help 1, pause 1, sound 0, colour mode 1, eye 2; no
  // length changes the working distance.
  const OpcionesTicTac base{0, 6, 2, 1, 1, 1, 0, 1, 2};
  // One digit leaves pause, colour mode and eye as they were. From two digits on, what the string
  // does not reach becomes 0: "01" turns colour mode 1 and eye 2 into 0 and 0. A colour digit out
  // of range, the 9 of "01191", also gives 0, yet the eye after it is still read.
  const Caso casos[] = {{"1", {0, 1, 2, 1, 1, 1, 1, 1, 2}, "100"},
                        {"01", {0, 1, 2, 1, 0, 1, 0, 0, 0}, "100"},
                        {"011", {0, 1, 2, 1, 0, 1, 1, 0, 0}, "100"},
                        {"0112", {0, 1, 2, 1, 0, 1, 1, 2, 0}, "100"},
                        {"01121", {0, 1, 2, 1, 0, 1, 1, 2, 1}, "100"},
                        {"01191", {0, 1, 2, 1, 0, 1, 1, 0, 1}, "100"}};
  for (const Caso& c : casos) {
    const auto f = LeeFicheroTicTac(Con(kCabeza, "\"10021\"", (QByteArray("\"") + c.digitos + "\"").constData()) +
                                    kColores + kSumario);
    ASSERT_TRUE(f) << c.digitos;
    // A fresh copy for each case, so that a kept value comes from base and not from the case
    // before.
    OpcionesTicTac o = base;
    std::array<QString, kDatos> datos = {QStringLiteral("100")};
    f->AplicaOpciones(o, datos, false);
    EXPECT_EQ(o, c.esperado) << c.digitos;
    EXPECT_EQ(datos[0], QLatin1String(c.distancia)) << c.digitos;
  }
}

TEST(FicheroTicTac, ElModoEstandarSinPermiso) {
  const auto f = LeeFicheroTicTac(Con(kCabeza, "\"0\",\"1\",\"2\"", "\"2\",\"1\",\"2\"") + kColores + kSumario);
  ASSERT_TRUE(f);
  OpcionesTicTac o;
  std::array<QString, kDatos> d;
  f->AplicaOpciones(o, d, false);
  EXPECT_EQ(o.modo, 0);
  // The same parsed file now gives mode 2: reading keeps the stored mode, and the permission
  // counts only when the options are applied.
  f->AplicaOpciones(o, d, true);
  EXPECT_EQ(o.modo, 2);
}

TEST(FicheroTicTac, LosQueNoSeLeen) {
  const QByteArray bien = kCabeza + kColores + kSumario + kPruebas;
  // First the files cut short, the summary with five of its seven fields among them; then single
  // values spoiled in a good file: operation 7, a letter among the option digits, mode 3, colour
  // 256, a negative trial count and a summary-line count that is no number.
  for (const QByteArray& malo :
       {QByteArray(), kCabeza, kCabeza + kColores, kCabeza + kColores + "2,3.5,1.75,1,1\r\n",
        kCabeza + kColores + kSumario + "1259,1259,1,0,1,1.5\r\n",  // one trial of two
        Con(bien, "1258,1358,1,2", "1258,1358,7,2"), Con(bien, "\"10021\"", "\"1x021\""),
        Con(bien, "\"0\",\"1\",\"2\"", "\"3\",\"1\",\"2\""), Con(bien, "188,0,255", "188,0,256"),
        Con(bien, "2,3.5,1.75", "-1,3.5,1.75"), Con(bien, ",4\r\n\"Tic", ",\"x\"\r\n\"Tic")})
    EXPECT_FALSE(LeeFicheroTicTac(malo)) << malo.constData();
}

}  // namespace
}  // namespace zev::tictac
