#pragma once

// The central tachistoscope's results search: the shell's steps, the
// results view on show while it is open.

#include "BuscaEjercicio.h"

namespace zev {

class FormZorIR;

class BuscaZorIR final : public BuscaEjercicio {
 public:
  explicit BuscaZorIR(FormZorIR& form);
  // The search opens on the results view; OK keeps the file and Cancel
  // brings back the run, each on the settings view.
  void Abre() override;
  void EligeFila(int fila) override;
  void Acepta() override;
  void Cancela() override;

 private:
  FormZorIR& m_zorir;
};

}  // namespace zev
