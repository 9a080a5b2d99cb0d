#pragma once

// A launcher that records each start and starts the executable for real,
// offscreen, from a test installation; and the copy of a built executable
// into that installation.

#include "InstalacionPrueba.h"

#include "Proceso.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace zev::prueba {

// Records each start and then starts the executable for real.
class LanzadorReal final : public Lanzador {
 public:
  LanzadorReal() { Lanzador::Instala(this); }
  ~LanzadorReal() override {
    Lanzador::Instala(nullptr);
    for (auto& p : m_procesos) {
      p->kill();
      p->waitForFinished(5000);
    }
  }
  Resultado Inicia(const QString& ruta, Foco) override {
    rutas << ruta;
    auto proceso = std::make_unique<QProcess>();
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    proceso->setProcessEnvironment(entorno);
    proceso->setProgram(ruta);
    proceso->start();
    if (!proceso->waitForStarted(10000)) return Resultado::Fallo(QStringLiteral("no arranca ") + ruta);
    m_procesos.push_back(std::move(proceso));
    return Resultado::Bien();
  }
  // Ends the last program started, once it did what shows its start-up.
  bool TerminaCuando(const std::function<bool()>& arrancado) {
    QDeadlineTimer limite(15000);
    while (!arrancado() && !limite.hasExpired()) QTest::qWait(50);
    const bool ok = arrancado();
    m_procesos.back()->kill();
    m_procesos.back()->waitForFinished(5000);
    return ok;
  }
  QStringList rutas;

 private:
  std::vector<std::unique_ptr<QProcess>> m_procesos;
};

inline void CopiaEjecutable(const InstalacionPrueba& inst, const QString& desde, const QString& hasta) {
  QFile::copy(prueba::InstalacionConstruida() + u'/' + desde, inst.Ruta(hasta));
  QFile::setPermissions(inst.Ruta(hasta), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace zev::prueba
