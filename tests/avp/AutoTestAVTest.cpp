// The self-test staircase driven as the patient drives it: letters typed
// under the arrow, Space, Backspace, the notice and the skip button.

#include "AutoTestAV.h"

#include <Qt>

#include <vector>

#include <gtest/gtest.h>

namespace zev::av {
namespace {

// Plays the form's part: every new row shows the letters given.
struct Paciente {
  explicit Paciente(Sesion s = Sesion::Normal, QString letras = "CDKOH") : test(s), letras(std::move(letras)) {}

  PasoAutoTest Paso(PasoAutoTest p) {
    if (p == PasoAutoTest::DibujaFila) {
      test.FijaLetras(letras);
      filas.push_back(test.fila());
    }
    return p;
  }
  PasoAutoTest Tecla(int tecla, bool numerico = false) { return Paso(test.Pulsa(tecla, numerico)); }
  PasoAutoTest Letra(QChar c) { return Tecla(Qt::Key_A + (c.toUpper().unicode() - u'A')); }
  // Answers the row with `bien` letters right (the rest wrong), or Space
  // when bien is negative.
  PasoAutoTest Responde(int bien) {
    if (bien < 0) return Tecla(Qt::Key_Space);
    PasoAutoTest p = PasoAutoTest::Nada;
    for (int i = 0; i < letras.size(); ++i) p = Letra(i < bien ? letras[i] : QChar(u'Z'));
    return p;
  }
  void EmpiezaOjo() { Paso(test.IniciaOjo()); }

  AutoTestAV test;
  QString letras;
  std::vector<int> filas;
};

TEST(AutoTestAV, EscaleraDeUnOjo) {
  const struct {
    const char* caso;
    std::vector<int> respuestas;
    std::vector<int> filas;
    double resultado;
  } casos[] = {
      {"todo bien hasta la fila 12", {5, 5, 5, 5, 5}, {4, 6, 8, 10, 12}, 1.2},
      {"falla la 4, pasa la 3, falla la 5", {2, 3, 2}, {4, 3, 5}, 0.44},
      {"Espacio en la 4 y en la 3", {-1, -1}, {4, 3}, 0},
      {"Espacio no cambia el resultado", {5, -1, -1}, {4, 6, 5}, 0.4},
      {"vuelve atrás en la 8 y llega a la 11", {5, 5, 2, 5, 5, 4}, {4, 6, 8, 7, 9, 11}, 1.05},
      {"tres bien pasa, con letras perdidas", {3, 2, 3, 0}, {4, 6, 5, 7}, 0.56},
  };
  for (const auto& c : casos) {
    Paciente p;
    p.test.Inicia();
    p.EmpiezaOjo();
    PasoAutoTest ultimo = PasoAutoTest::Nada;
    for (int r : c.respuestas) ultimo = p.Responde(r);
    EXPECT_EQ(ultimo, PasoAutoTest::MuestraAviso) << c.caso;
    EXPECT_EQ(p.filas, c.filas) << c.caso;
    EXPECT_EQ(p.test.ojo(), 1) << c.caso;
    EXPECT_TRUE(p.test.esperando()) << c.caso;
    EXPECT_DOUBLE_EQ(p.test.resultados()[0], c.resultado) << c.caso;
  }
}

TEST(AutoTestAV, RetrocesoYRespuestaRepetida) {
  Paciente p;
  p.test.Inicia();
  p.EmpiezaOjo();
  EXPECT_EQ(p.Tecla(Qt::Key_Backspace), PasoAutoTest::Nada);
  EXPECT_EQ(p.test.posicion(), 1);
  EXPECT_EQ(p.Letra(u'X'), PasoAutoTest::MueveFlecha);
  EXPECT_EQ(p.Letra(u'd'), PasoAutoTest::MueveFlecha);
  EXPECT_EQ(p.Tecla(Qt::Key_Backspace), PasoAutoTest::MueveFlecha);
  EXPECT_EQ(p.test.posicionAnterior(), 3);
  EXPECT_EQ(p.test.posicion(), 2);
  p.Tecla(Qt::Key_Backspace);
  // The same letters answered again replace the earlier answers.
  p.Letra(u'C');
  p.Letra(u'D');
  p.Tecla(Qt::Key_Backspace);
  p.Tecla(Qt::Key_Backspace);
  p.Letra(u'C');
  p.Letra(u'D');
  EXPECT_EQ(p.test.aciertos(), 2);
  p.Letra(u'K');
  p.Letra(u'O');
  EXPECT_EQ(p.test.aciertos(), 4);
  EXPECT_EQ(p.Letra(u'H'), PasoAutoTest::DibujaFila);
  EXPECT_DOUBLE_EQ(p.test.resultados()[0], 0.4);  // five right, no more
  EXPECT_EQ(p.test.fila(), 6);
}

TEST(AutoTestAV, SoloLasLetrasCuentan) {
  Paciente p(Sesion::Normal, "cdkoh");
  p.test.Inicia();
  p.EmpiezaOjo();
  for (int tecla : {int(Qt::Key_F1), int(Qt::Key_F12), int(Qt::Key_1), int(Qt::Key_Ntilde), int(Qt::Key_Return)})
    EXPECT_EQ(p.Tecla(tecla), PasoAutoTest::Nada) << tecla;
  EXPECT_EQ(p.Tecla(Qt::Key_C, true), PasoAutoTest::Nada);
  EXPECT_EQ(p.test.posicion(), 1);
  p.Letra(u'C');  // lower-case letters on the row match upper-case keys
  EXPECT_EQ(p.test.aciertos(), 1);
}

TEST(AutoTestAV, FilaCortaSeRespondeConSusLetras) {
  Paciente p(Sesion::Normal, "CDK");
  p.test.Inicia();
  p.EmpiezaOjo();
  p.Letra(u'C');
  p.Letra(u'D');
  EXPECT_EQ(p.Letra(u'Z'), PasoAutoTest::DibujaFila);  // 2 of 3: passes
  EXPECT_EQ(p.test.fila(), 6);
  EXPECT_DOUBLE_EQ(p.test.resultados()[0], 0.38);  // one letter missed
}

TEST(AutoTestAV, TresOjosYCierre) {
  for (const Sesion s : {Sesion::Normal, Sesion::Estandar}) {
    Paciente p(s);
    EXPECT_EQ(p.test.Inicia(), PasoAutoTest::MuestraAviso);
    const std::vector<int> respuestas[3] = {{2, 2}, {2, 5, 2}, {5, 2, 3, 0}};
    for (int ojo = 0; ojo < 3; ++ojo) {
      EXPECT_EQ(p.test.ojo(), ojo);
      EXPECT_EQ(p.Tecla(Qt::Key_F5), PasoAutoTest::DibujaFila);  // any key starts the eye
      for (int r : respuestas[ojo]) p.Responde(r);
      EXPECT_TRUE(p.test.esperando());
    }
    EXPECT_TRUE(p.test.avisoResultados());
    EXPECT_DOUBLE_EQ(p.test.resultados()[0], 0.26);
    EXPECT_DOUBLE_EQ(p.test.resultados()[1], 0.44);
    EXPECT_DOUBLE_EQ(p.test.resultados()[2], 0.56);
    EXPECT_TRUE(p.test.sinGuardar());
    EXPECT_EQ(p.test.IniciaOjo(), s == Sesion::Estandar ? PasoAutoTest::GuardaYCierra : PasoAutoTest::Cierra);
    EXPECT_EQ(p.Tecla(Qt::Key_C), PasoAutoTest::Nada);
    const FilaMedida fila = p.test.FilaResultados();
    EXPECT_EQ(fila.clave, 1);
    EXPECT_DOUBLE_EQ(fila.av[1], 0.44);
  }
}

TEST(AutoTestAV, SaltaOjos) {
  for (const Sesion s : {Sesion::Normal, Sesion::Estandar}) {
    Paciente p(s);
    p.test.Inicia();
    EXPECT_EQ(p.test.Salta(), PasoAutoTest::MuestraAviso);
    EXPECT_EQ(p.test.ojo(), 1);
    p.EmpiezaOjo();
    p.Responde(5);
    EXPECT_EQ(p.test.Salta(), PasoAutoTest::MuestraAviso);
    EXPECT_EQ(p.test.ojo(), 2);
    EXPECT_DOUBLE_EQ(p.test.resultados()[1], 0.4);
    EXPECT_EQ(p.test.Salta(), s == Sesion::Estandar ? PasoAutoTest::GuardaYCierra : PasoAutoTest::MuestraTabla);
    EXPECT_TRUE(p.test.sinGuardar());
    EXPECT_EQ(p.test.Salta(), PasoAutoTest::Nada);
    EXPECT_EQ(p.Tecla(Qt::Key_C), PasoAutoTest::Nada);
  }
}

}  // namespace
}  // namespace zev::av
