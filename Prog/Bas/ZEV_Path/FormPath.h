/*
 * Declares the final form that reuses FormLaberinto, differing only in constructor settings.
 */
#pragma once

#include "FormLaberinto.h"

namespace zev {

class FormPath final : public FormLaberinto {
  Q_OBJECT
 public:
  explicit FormPath(Entorno entorno = {}, QWidget* padre = nullptr);
};

}  // namespace zev
