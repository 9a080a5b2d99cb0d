#pragma once

// The group tachistoscope's results search: the shell's steps, with the
// panel placed at the right edge.

#include "BuscaEjercicio.h"

namespace zev {

class FormZodivu;

class BuscaZodivu final : public BuscaEjercicio {
 public:
  explicit BuscaZodivu(FormZodivu& form);
  void Abre() override;

 private:
  FormZodivu& m_zodivu;
};

}  // namespace zev
