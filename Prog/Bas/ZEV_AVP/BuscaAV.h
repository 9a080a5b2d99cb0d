#pragma once

// The acuity test's results search: the panel stands at the right beside
// the data panel and closes the large chart; a file of the list that does
// not read is offered for deletion; the file's date becomes the date of
// the results on show, and OK takes the list's ID for the patient. The
// snapshot holds the acuity table rather than the shell's settings.

#include "MedidasAV.h"

#include "BuscaEjercicio.h"

#include <QString>

#include <array>
#include <memory>

namespace zev {

class FormAVP;

namespace av {

class BuscaAV final : public BuscaEjercicio {
 public:
  explicit BuscaAV(FormAVP& form);
  ~BuscaAV() override;

  void Abre() override;
  void EligeFila(int fila) override;
  void Acepta() override;
  void Cancela() override;
  void GuardaEstado() override;
  void RestauraEstado() override;

 private:
  struct Estado;

  FormAVP& m_av;
  std::unique_ptr<Estado> m_estado;
};

}  // namespace av
}  // namespace zev
