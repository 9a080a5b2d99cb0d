#pragma once

// The acuity program started on a test installation whose Comunes gives a
// screen 40 cm wide of the test screen's shape, so the chart is drawn in
// horizontal millimetres and the sample measured in vertical ones with the
// same scale; and the chart started as the operator starts it.

#include "FormAVP.h"

#include "ArranqueEjercicioPrueba.h"
#include "InstalacionPrueba.h"

#include "Azar.h"
#include "Twips.h"

#include <gtest/gtest.h>

#include <memory>

namespace zev::prueba {

inline void EscribePantalla40(const InstalacionPrueba& inst) {
  const double alto = 40.0 * AltoPantallaTwips() / AnchoPantallaTwips();
  inst.Escribe(QStringLiteral("Pref/Comunes"), "\"40\",\"" + QByteArray::number(alto, 'f', 3) +
                                                   "\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
}

class FormAVPPrueba : public ::testing::Test {
 protected:
  // The random letters of the charts follow `semilla`.
  void ArrancaForm(uint64_t semilla) {
    Azar::Actual().FijaSemilla(semilla);
    EscribePantalla40(inst);
    arranque = std::make_unique<ArranqueEjercicio<FormAVP>>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  void IniciaCarta() {
    form().CmdInicio_Click();
    ASSERT_TRUE(form().cartaActiva());
    ASSERT_FALSE(form().tablaAV().aviso);
  }
  FormAVP& form() { return *arranque->form; }

  InstalacionPrueba inst;
  std::unique_ptr<ArranqueEjercicio<FormAVP>> arranque;
};

}  // namespace zev::prueba
