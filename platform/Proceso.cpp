#include "Proceso.h"

#include <QFileInfo>
#include <QProcess>

namespace zev {
namespace {

class LanzadorSistema final : public Lanzador {
 public:
  Resultado Inicia(const QString& ruta, Foco) override {
    // The started program decides its own window; a window manager gives
    // the focus to a new window unless told otherwise, which a detached
    // process cannot be told portably.
    if (!EsEjecutable(ruta)) return Resultado::Fallo(CausaFallo::NoSeEncuentra, {ruta});
    QProcess proceso;
    proceso.setProgram(ruta);
    proceso.setWorkingDirectory(QFileInfo(ruta).absolutePath());
    if (!proceso.startDetached()) return Resultado::Fallo(CausaFallo::NoSeInicia, {ruta});
    return Resultado::Bien();
  }
};

LanzadorSistema g_sistema;
Lanzador* g_lanzador = nullptr;

}  // namespace

QString SufijoEjecutable() {
#ifdef Q_OS_WIN
  return QStringLiteral(".exe");
#else
  return {};
#endif
}

bool EsEjecutable(const QString& ruta) {
  const QFileInfo info(ruta);
  return info.isFile() && info.isExecutable();
}

Lanzador& Lanzador::Actual() { return g_lanzador ? *g_lanzador : g_sistema; }
void Lanzador::Instala(Lanzador* lanzador) { g_lanzador = lanzador; }

}  // namespace zev
