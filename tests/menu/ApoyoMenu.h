#pragma once

// Small helpers of the menu's tests: a launcher that records the starts, a
// stand-in executable, typing into the focused widget, and a patients file.

#include "Pacientes.h"
#include "Proceso.h"

#include "InstalacionPrueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace zev::prueba {

class LanzadorGrabado final : public Lanzador {
 public:
  LanzadorGrabado() { Lanzador::Instala(this); }
  ~LanzadorGrabado() override { Lanzador::Instala(nullptr); }
  Resultado Inicia(const QString& ruta, Foco foco) override {
    rutas << ruta;
    focos.push_back(foco);
    return Resultado::Bien();
  }
  QStringList rutas;
  std::vector<Foco> focos;
};

inline void CreaEjecutable(const InstalacionPrueba& inst, const QString& relativa) {
  inst.Escribe(relativa, "#!/bin/sh\n");
  QFile::setPermissions(inst.Ruta(relativa), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

inline void Teclea(const QString& texto) {
  for (QChar c : texto) {
    QWidget* foco = QApplication::focusWidget();
    if (!foco) return;
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(foco, &pulsa);
  }
}

inline void EscribePacientes(const InstalacionPrueba& inst, const std::vector<QString>& ids) {
  QDir().mkpath(inst.Resultados());
  std::vector<Paciente> tabla;
  for (const QString& id : ids) tabla.push_back({id, QStringLiteral("Nombre ") + id, 0});
  GrabaPacientes(inst.Resultados(QStringLiteral("Pacientes")), tabla);
}

}  // namespace zev::prueba
