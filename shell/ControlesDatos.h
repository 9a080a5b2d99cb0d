#pragma once

// The controls of the data panel and its slider, kept together by the
// form (internal to the shell).

#include "FormEjercicio.h"

#include "FiltroEventos.h"

#include <QEvent>
#include <QObject>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

namespace zev {

class EtiquetaClic;

struct FormEjercicio::ControlesDatos {
  EtiquetaClic* lblDatos = nullptr;
  std::array<QWidget*, 9> shD{};
  std::array<EtiquetaClic*, 8> labelD{};
  std::array<QLineEdit*, kNumeroDatos> dato{};
  QWidget* linDes = nullptr;
  QWidget* deslizador = nullptr;
  EtiquetaClic* datMas = nullptr;
  EtiquetaClic* datMenos = nullptr;
  EtiquetaClic* lblMin = nullptr;
  EtiquetaClic* lblMax = nullptr;
  QWidget* valorMin = nullptr;
  QWidget* valorMax = nullptr;
  QLineEdit* minValor = nullptr;
  QLineEdit* maxValor = nullptr;
  std::array<QLabel*, 2> labelM{};
};

}  // namespace zev
