#pragma once

// The shell's own preferences layout (FicheroPrefe): the 28 values, the
// colour table and the data fields' limits, in the lines the description's
// layout gives. It is the form's format unless a program hands it another;
// a program that keeps this layout but composes its values or its defaults
// in its own way derives from it and replaces those two steps.

#include "FormEjercicio.h"

#include "FicheroPrefe.h"
#include "FormatoPrefe.h"

#include <optional>

namespace zev {

class FormEjercicio::PrefeComun : public FormatoPrefe {
 public:
  explicit PrefeComun(FormEjercicio& form) : m_form(form) {}
  bool Lee(const QByteArray& bytes) override;
  void PonDefecto() override { m_leido.reset(); }
  bool Aplica() override;
  QByteArray Bytes() override;
  void TrasLeer() override;
  Destino destino() const override { return Destino::Propio; }

 protected:
  // The built-in defaults into force: the description's values, the shell's
  // colours and the fields' own limits.
  virtual void AplicaDefecto();
  // The values the controls hold now, over those held.
  virtual void Rellena(ValoresPrefe& p);
  // The file of the values p with the common line, the colours and the
  // limits in force.
  FicheroPrefe FicheroActual(const ValoresPrefe& p) const;

 private:
  bool AplicaFichero(const FicheroPrefe& f);

  FormEjercicio& m_form;
  std::optional<FicheroPrefe> m_leido;
};

}  // namespace zev
