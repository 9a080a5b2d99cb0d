#pragma once

namespace zev {

// How the window's print fills its page: Proporcionada keeps the window's
// proportions instead of stretching it over the whole printable area.
struct AjustesImpresion {
  enum class Pagina { Estirada, Proporcionada };
  Pagina pagina = Pagina::Estirada;
};

}  // namespace zev
