#pragma once

// For the life of the object the program runs as where its sound or its
// printing module cannot be loaded; the module the tests use comes back
// after.

#include "Modulos.h"

namespace zev::prueba {

class SinModuloSonido {
 public:
  SinModuloSonido() { InstalaModuloSonido(nullptr); }
  ~SinModuloSonido() { InstalaModuloSonido(m_antes); }
  SinModuloSonido(const SinModuloSonido&) = delete;
  SinModuloSonido& operator=(const SinModuloSonido&) = delete;

 private:
  const FuncionesSonido* m_antes = ModuloSonido();
};

class SinModuloImpresion {
 public:
  SinModuloImpresion() { InstalaModuloImpresion(nullptr); }
  ~SinModuloImpresion() { InstalaModuloImpresion(m_antes); }
  SinModuloImpresion(const SinModuloImpresion&) = delete;
  SinModuloImpresion& operator=(const SinModuloImpresion&) = delete;

 private:
  const FuncionesImpresion* m_antes = ModuloImpresion();
};

}  // namespace zev::prueba
