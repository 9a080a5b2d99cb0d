#pragma once

// The acuity test's results search: the panel stands at the right beside
// the data panel and closes the large chart; a file of the list that does
// not read is offered for deletion; the file's date becomes the date of
// the results on show, and OK takes the list's ID for the patient.

#include "BuscaEjercicio.h"

namespace zev {

class FormAVP;

namespace av {

class BuscaAV final : public BuscaEjercicio {
 public:
  explicit BuscaAV(FormAVP& form);

  void Abre() override;
  void EligeFila(int fila) override;
  void Acepta() override;
  void Cancela() override;

 private:
  FormAVP& m_av;
};

}  // namespace av
}  // namespace zev
