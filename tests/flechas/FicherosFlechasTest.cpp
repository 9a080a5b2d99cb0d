// The results files of the arrows exercise: the current layout byte for
// byte, the older layouts told apart by P10 and the P6 and P8 rules, the
// rewrite keeping each file's own colours, damaged files and the progress
// chart's values.

#include "FicherosFlechas.h"

#include "ArranqueEjercicioPrueba.h"

#include <gtest/gtest.h>

namespace zev::flechas {
namespace {

const QByteArray kCabeza =
    "\"P-7\",\"P-7(2026-03-05)09h04m\",3\r\n"
    "\"Flechas de direccionalidad\"\r\n"
    "\"   Giro: Giro 90º  Número de presentaciones: 3\"\r\n"
    "\"   Aciertos: 1  Fallos: 2  Tiempo medio: .41 s\"\r\n"
    "\"14,33\",50,\"60\",\"40\",#FALSE#,\"1\"\r\n"
    "\"3\",\"2,5\",\"90\",\"10\",\"60\"\r\n";
const QByteArray kRegistro = "3,1.25,.4166667,1,2,33\r\n";
const QByteArray kActual = kCabeza + "\"1\",\"21\",\"1\",\"0\",\"1\"\r\n\"v2.5\",\"\",\"\"\r\n" +
                           "\"\",\"\",\"\"\r\n\"\",\"\",\"\"\r\n\"\",\"\",\"\"\r\n\"\",\"\",\"\"\r\n" + kRegistro +
                           "1,2,3,4,5,6,7,8,9\r\n11,12,13,14,15,16,17,18,19\r\n21,22,23,24,25,26,27,28,29\r\n";
// An earlier layout: the nine colours of its own mode (1) in P10..P18.
const QByteArray kViejo = kCabeza + "\"1\",\"2\",\"1\",\"\",\"1\"\r\n\"91\",\"92\",\"93\"\r\n" +
                          "\"94\",\"95\",\"96\"\r\n\"97\",\"98\",\"99\"\r\n\"\",\"\",\"\"\r\n\"\",\"\",\"\"\r\n" + kRegistro;

QByteArray Con(QByteArray bytes, const char* de, const char* a) { return bytes.replace(de, a); }

TEST(FicherosFlechas, ElFormatoActualByteAByte) {
  FormatoFlechas formato;
  const auto f = formato.Lee(kActual);
  ASSERT_TRUE(f);
  EXPECT_FALSE(formato.EsViejo(*f));
  const ResultadoFlechas& r = FormatoFlechas::DatosDe(*f);
  EXPECT_EQ(r.id, QStringLiteral("P-7"));
  EXPECT_EQ(r.resumen.size(), 3);
  EXPECT_EQ(r.p[0].texto(), QStringLiteral("60"));
  EXPECT_EQ(r.p[2].texto(), QStringLiteral("2,5"));
  EXPECT_EQ((std::array{r.operacion(), r.direcciones(), r.ojo(), r.modoColor(), r.sonido()}),
            (std::array{1, 2, 1, 1, 1}));
  EXPECT_FALSE(r.cambio());
  EXPECT_EQ((std::array{r.respuestas(), r.aciertos(), r.fallos(), r.porcentaje()}), (std::array{3, 1, 2, 33}));
  EXPECT_DOUBLE_EQ(r.tiempo(), 1.25);
  ASSERT_TRUE(r.colores);
  EXPECT_EQ((*r.colores)[2][8], 29);
  EXPECT_EQ(formato.Bytes(*f), kActual);
}

// P10 tells the layouts apart; P6 of one character is both eyes; a P8 that
// is not a number equal to 0 is the swap on.
TEST(FicherosFlechas, LasDisposicionesAnteriores) {
  const ColoresFlechas base = ColoresDefecto();
  struct Caso {
    QByteArray bytes;
    int ojo;
    bool cambio;
    bool filaPropia;  // row 1 holds 91..99
  } casos[] = {
      {kViejo, 0, true, true},
      {Con(kViejo, "\"91\",\"92\",\"93\"\r\n\"94\",\"95\",\"96\"\r\n\"97\",\"98\",\"99\"",
           "\"\",\"92\",\"93\"\r\n\"94\",\"95\",\"96\"\r\n\"97\",\"98\",\"99\""),
       0, true, false},
      {Con(kViejo, "\"1\",\"2\",\"1\",\"\",\"1\"", "\"1\",\"22\",\"1\",\"x\",\"1\""), 2, true, true},
      {Con(kViejo, "\"1\",\"2\",\"1\",\"\",\"1\"", "\"1\",\"2\",\"1\",\"0\",\"1\""), 0, false, true},
  };
  FormatoFlechas formato;
  for (const Caso& c : casos) {
    const auto f = formato.Lee(c.bytes);
    ASSERT_TRUE(f) << c.bytes.toStdString();
    EXPECT_TRUE(formato.EsViejo(*f));
    const ResultadoFlechas& r = FormatoFlechas::DatosDe(*f);
    EXPECT_EQ(r.ojo(), c.ojo);
    EXPECT_EQ(r.cambio(), c.cambio);
    ColoresFlechas esperado = base;
    if (c.filaPropia) esperado[1] = {91, 92, 93, 94, 95, 96, 97, 98, 99};
    EXPECT_EQ(r.ColoresSobre(base), esperado);
    EXPECT_EQ(formato.Bytes(*f), c.bytes);
  }
}

// Each file rewritten from the default colours: the older one keeps its
// nine values in its own mode's row, the one without colours gets the
// defaults, not the colours of the file before it; P11..P18, the first
// line and the values stay; the summary is composed anew.
TEST(FicherosFlechas, LaReescrituraGuardaLosColoresDeCadaFichero) {
  prueba::InstalacionPrueba inst;
  const QString carpeta = inst.Ruta(QStringLiteral("Resul/Flechas"));
  QDir().mkpath(carpeta);
  const QString viejo = QStringLiteral("P-7(2026-03-05)09h04m"), sinColores = QStringLiteral("P-7(2026-03-04)09h04m");
  const QByteArray bytesSin = Con(Con(kViejo, "\"91\",\"92\",\"93\"", "\"\",\"92\",\"93\""), "\"P-7(2026-03-05)", "\"P-7(2026-03-04)");
  inst.Escribe(QStringLiteral("Resul/Flechas/") + viejo, kViejo);
  inst.Escribe(QStringLiteral("Resul/Flechas/") + sinColores, bytesSin);
  FormatoFlechas formato;
  formato.FijaResumen([](const ResultadoFlechas& r) {
    return QStringList{QStringLiteral("A"), QStringLiteral("B"), QString::number(r.aciertos())};
  });
  const InformeFormato informe = PasaAFormatoActual(formato, carpeta, {viejo, sinColores}, Reescritura::Todos);
  EXPECT_EQ(informe.reescritos.size(), 2);
  const auto filasDe = [](const ColoresFlechas& c) {
    QByteArray filas;
    for (const auto& fila : c) {
      QStringList v;
      for (int x : fila) v << QString::number(x);
      filas += v.join(u',').toLatin1() + "\r\n";
    }
    return filas;
  };
  ColoresFlechas conPropia = ColoresDefecto();
  conPropia[1] = {91, 92, 93, 94, 95, 96, 97, 98, 99};
  const QByteArray filas = filasDe(ColoresDefecto()), propia = filasDe(conPropia);
  const auto nuevo = [](const QByteArray& antes) {
    QByteArray b = antes;
    const int fin = b.indexOf("\"14,33\"");
    b.replace(b.indexOf("\r\n") + 2, fin - b.indexOf("\r\n") - 2, "\"A\"\r\n\"B\"\r\n\"1\"\r\n");
    return b;
  };
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Flechas/") + viejo),
            Con(nuevo(kViejo), "\"91\",\"92\",\"93\"", "\"v2.5\",\"92\",\"93\"") + propia);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Flechas/") + sinColores),
            Con(nuevo(bytesSin), "\"\",\"92\",\"93\"", "\"v2.5\",\"92\",\"93\"") + filas);
}

TEST(FicherosFlechas, UnFicheroDanadoNoSeLee) {
  const std::pair<const char*, const char*> danos[] = {
      {"3,1.25,.4166667,1,2,33", "3,1.25,.4166667,1,2"},       // ends in the record
      {"3,1.25,.4166667,1,2,33", "3,1.25,\"x\",1,2,33"},       // a mean that is no number
      {"3,1.25,.4166667,1,2,33", "3,1.25,.4166667,-1,2,33"},   // a negative count
      {"\"1\",\"21\",\"1\"", "\"9\",\"21\",\"1\""},             // no such operation
      {"\"1\",\"21\",\"1\"", "\"1\",\"71\",\"1\""},             // no such direction set
      {"\"1\",\"21\",\"1\"", "\"1\",\"21\",\"3\""},             // no such colour mode
      {"21,22,23,24,25,26,27,28,29", "21,22,23,24,25,26,27,28,299"},  // a colour out of range
      {"21,22,23,24,25,26,27,28,29\r\n", "21,22\r\n"},          // ends in the colours
      {"09h04m\",3", "09h04m\",5"},                            // more summary lines than there are
  };
  FormatoFlechas formato;
  for (const auto& [de, a] : danos) EXPECT_FALSE(formato.Lee(Con(kActual, de, a))) << a;
  EXPECT_FALSE(formato.Lee(Con(kViejo, "\"91\"", "\"x\"")));
}

TEST(FicherosFlechas, LaSesionDelGraficoEsElPorcentajeYElTiempoMedio) {
  FormatoFlechas formato;
  const QString nombre = QStringLiteral("P-7(2026-03-05)09h04mDr");
  auto f = formato.Lee(kActual);
  ASSERT_TRUE(f);
  EXPECT_EQ(formato.Sesion(*f, nombre), (SesionProgreso{QStringLiteral(" 2026-03-05 - 09h04m"), {33, .4166667}}));
  f = formato.Lee(Con(kActual, "3,1.25,.4166667,1,2,33", "0,0,0,0,0,0"));
  ASSERT_TRUE(f);
  EXPECT_EQ(formato.Sesion(*f, nombre)->valores, (std::vector<double>{0, 0}));
}

}  // namespace
}  // namespace zev::flechas
