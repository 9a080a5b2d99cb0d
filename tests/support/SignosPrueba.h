#pragma once

// Sets the decimal signs of the run for one test and puts the earlier ones
// back when the test ends.

#include "Decimales.h"

namespace zev::prueba {

class Signos {
 public:
  explicit Signos(QChar local) : m_antes(SignosActuales()) {
    FijaSignos(local == u'.' ? SignosDecimales{u'.', u','} : SignosDecimales{u',', u'.'});
  }
  ~Signos() { FijaSignos(m_antes); }
  Signos(const Signos&) = delete;
  Signos& operator=(const Signos&) = delete;

 private:
  SignosDecimales m_antes;
};

}  // namespace zev::prueba
