#pragma once

// The tachistoscope's results search: the shell's steps; a row hides the
// field, and OK brings the settings view forward.

#include "BuscaEjercicio.h"

namespace zev {

class FormZedU;

class BuscaZedU final : public BuscaEjercicio {
 public:
  explicit BuscaZedU(FormZedU& form);
  void EligeFila(int fila) override;
  void Acepta() override;

 private:
  FormZedU& m_zedu;
};

}  // namespace zev
