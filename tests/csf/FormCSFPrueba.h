#pragma once

// The contrast test started on a test installation whose Comunes gives a
// screen 40 cm wide of the test screen's shape, with a patient handed
// over in Enlace, as the menu starts it.

#include "FormCSF.h"

#include "ArranqueEjercicioPrueba.h"
#include "InstalacionPrueba.h"

#include "Twips.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace zev::prueba {

inline void EscribePantallaCSF(const InstalacionPrueba& inst) {
  const double alto = 40.0 * AltoPantallaTwips() / AnchoPantallaTwips();
  inst.Escribe(QStringLiteral("Pref/Comunes"), "\"40\",\"" + QByteArray::number(alto, 'f', 3) +
                                                   "\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
}

inline void EscribeEnlaceCSF(const InstalacionPrueba& inst, const QByteArray& linea2 = "\"V\",#FALSE#,#FALSE#") {
  inst.Escribe(QStringLiteral("Pref/Enlace"), "\"P01\",\"\",#FALSE#\r\n" + linea2 + "\r\n");
}

class FormCSFPrueba : public ::testing::Test {
 protected:
  void Arranca(const QByteArray& linea2 = "\"V\",#FALSE#,#FALSE#") {
    // The installed tree holds no PrefeCSF, unless the program was run from it.
    QFile::remove(inst.Pref(QStringLiteral("PrefeCSF")));
    EscribePantallaCSF(inst);
    EscribeEnlaceCSF(inst, linea2);
    arranque = std::make_unique<ArranqueEjercicio<FormCSF>>(inst);
    ASSERT_TRUE(form().arrancado());
  }
  FormCSF& form() { return *arranque->form; }

  InstalacionPrueba inst;
  std::unique_ptr<ArranqueEjercicio<FormCSF>> arranque;
};

}  // namespace zev::prueba
