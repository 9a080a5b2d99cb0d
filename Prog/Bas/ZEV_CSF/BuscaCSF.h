#pragma once

// The results search of the contrast test: the shell's steps, with the
// graph put away while the list is open and drawn again when it closes.

#include "BuscaEjercicio.h"

namespace zev {

class FormCSF;

class BuscaCSF final : public BuscaEjercicio {
 public:
  explicit BuscaCSF(FormCSF& form);
  void Abre() override;
  void Cancela() override;

 private:
  FormCSF& m_csf;
};

}  // namespace zev
