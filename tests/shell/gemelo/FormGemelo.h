#pragma once

// One exercise's code built into two programs: the test exercise on the
// description of the program it was built as.

#include "FormEjercicio.h"

namespace zev::prueba {

DescripcionEjercicio DescripcionGemelo(const QString& ejecutable);

class FormGemelo final : public FormEjercicio {
 public:
  explicit FormGemelo(const QString& ejecutable, Entorno entorno = {})
      : FormEjercicio(DescripcionGemelo(ejecutable), std::move(entorno)) {}
};

}  // namespace zev::prueba
