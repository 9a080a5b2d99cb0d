#pragma once

// Small helpers of the menu's tests: typing into the focused widget and a
// patients file (the recording launcher is in LanzadorPrueba.h).

#include "Pacientes.h"
#include "Proceso.h"

#include "InstalacionPrueba.h"
#include "LanzadorPrueba.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace zev::prueba {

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
