/*
 * A final FormLaberinto whose constructor supplies the maze's own variant.
 */
#pragma once

#include "FormLaberinto.h"

namespace zev {

class FormMaze final : public FormLaberinto {
  Q_OBJECT
 public:
  explicit FormMaze(Entorno entorno = {}, QWidget* padre = nullptr);
};

}  // namespace zev
