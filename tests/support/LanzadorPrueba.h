#pragma once

// A launcher for tests that records the programs started instead of
// starting them, and a stand-in executable file for a program a form looks
// for before it starts it.

#include "InstalacionPrueba.h"

#include "Proceso.h"

#include <QFile>
#include <QStringList>

#include <vector>

namespace zev::prueba {

class LanzadorGrabado final : public Lanzador {
 public:
  LanzadorGrabado() { Lanzador::Instala(this); }
  ~LanzadorGrabado() override { Lanzador::Instala(nullptr); }
  LanzadorGrabado(const LanzadorGrabado&) = delete;
  LanzadorGrabado& operator=(const LanzadorGrabado&) = delete;

  Resultado Inicia(const QString& ruta, Foco foco) override {
    rutas << ruta;
    focos.push_back(foco);
    return falla ? Resultado::Fallo(QStringLiteral("no")) : Resultado::Bien();
  }
  QStringList rutas;
  std::vector<Foco> focos;
  // Every start fails when set.
  bool falla = false;
};

inline void CreaEjecutable(const InstalacionPrueba& inst, const QString& relativa) {
  inst.Escribe(relativa, "#!/bin/sh\n");
  QFile::setPermissions(inst.Ruta(relativa), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace zev::prueba
