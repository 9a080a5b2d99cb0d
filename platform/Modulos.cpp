/*
 * Finds the sound and printing modules on disk, checks their version and keeps one function table
 * for each. ModuloSonido, ModuloImpresion and the Anticipa functions go through Obtiene, where the
 * first caller loads and others wait; the result is kept for the process, a failure included. A
 * table given through Instala takes precedence over the loaded one.
 */
#include "Modulos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QThreadPool>

#include <atomic>
#include <mutex>

namespace zev {
namespace {

template <typename Funciones>
struct Modulo {
  const char* fichero;
  const char* entrada;
  std::once_flag carga{};
  const Funciones* cargadas = nullptr;  // written once, under carga
  // Kept apart from the pointer because nullptr is itself a valid installed value, meaning no
  // module.
  std::atomic<bool> instalado{false};
  std::atomic<const Funciones*> instaladas{nullptr};
};

Modulo<FuncionesSonido> g_sonido{ZEV_MODULO_SONIDO, kEntradaModuloSonido};
Modulo<FuncionesImpresion> g_impresion{ZEV_MODULO_IMPRESION, kEntradaModuloImpresion};

// Asked on the GUI thread: the application's own path is cached unguarded.
QStringList CarpetasPrograma() {
  // Without an application object there is no folder to search, and a first load made then settles
  // on nullptr for good.
  if (!QCoreApplication::instance()) return {};
  return CarpetasModulos(QCoreApplication::applicationDirPath());
}

template <typename Funciones>
const Funciones* Carga(const QStringList& carpetas, const char* fichero, const char* entrada) {
  for (const QString& carpeta : carpetas) {
    const QString ruta = carpeta + u'/' + QString::fromLatin1(fichero);
    if (!QFileInfo(ruta).isFile()) continue;
    QLibrary biblioteca(ruta);
    // The module's threads and objects live as long as the process.
    biblioteca.setLoadHints(QLibrary::PreventUnloadHint);
    if (!biblioteca.load()) {
      qWarning("%s cannot be loaded: %s", qPrintable(ruta), qPrintable(biblioteca.errorString()));
      continue;
    }
    using Entrada = const Funciones* (*)(int);
    const auto da = reinterpret_cast<Entrada>(biblioteca.resolve(entrada));
    if (!da) {
      qWarning("%s is no module of the suite: it gives no %s", qPrintable(ruta), entrada);
      continue;
    }
    const Funciones* funciones = da(kVersionModulos);
    // The version is checked on both sides: with kVersionModulos at 2, a module that answers
    // nullptr and one that hands back a table marked 1 are both passed over, and the next folder
    // is tried.
    if (funciones && funciones->version == kVersionModulos) return funciones;
    qWarning("%s belongs to another build of the suite", qPrintable(ruta));
  }
  qWarning("%s: no module of this build beside the program", fichero);
  return nullptr;
}

template <typename Funciones>
const Funciones* Obtiene(Modulo<Funciones>& m, const QStringList* carpetas) {
  if (m.instalado.load()) return m.instaladas.load();
  std::call_once(m.carga, [&] {
    m.cargadas = Carga<Funciones>(carpetas ? *carpetas : CarpetasPrograma(), m.fichero, m.entrada);
  });
  return m.cargadas;
}

template <typename Funciones>
void Instala(Modulo<Funciones>& m, const Funciones* funciones) {
  // The pointer goes in before the flag; in the other order another thread could see instalado set
  // and still read the old pointer.
  m.instaladas.store(funciones);
  m.instalado.store(true);
}

}  // namespace

QStringList CarpetasModulos(const QString& carpetaEjecutable) {
  return {carpetaEjecutable, carpetaEjecutable + QStringLiteral("/Prog/Exe")};
}

// Searches afresh at each call, neither using nor changing the table that ModuloSonido keeps or an
// installed one.
const FuncionesSonido* CargaModuloSonido(const QStringList& carpetas) {
  return Carga<FuncionesSonido>(carpetas, g_sonido.fichero, g_sonido.entrada);
}

const FuncionesImpresion* CargaModuloImpresion(const QStringList& carpetas) {
  return Carga<FuncionesImpresion>(carpetas, g_impresion.fichero, g_impresion.entrada);
}

const FuncionesSonido* ModuloSonido() { return Obtiene(g_sonido, nullptr); }

const FuncionesImpresion* ModuloImpresion() { return Obtiene(g_impresion, nullptr); }

void AnticipaModulos() {
  // Worked out on the calling thread and copied into the task, so the worker does not ask for the
  // application's path.
  const QStringList carpetas = CarpetasPrograma();
  QThreadPool::globalInstance()->start([carpetas] {
    Obtiene(g_sonido, &carpetas);
    Obtiene(g_impresion, &carpetas);
  });
}

void AnticipaModuloSonido() {
  const QStringList carpetas = CarpetasPrograma();
  QThreadPool::globalInstance()->start([carpetas] { Obtiene(g_sonido, &carpetas); });
}

void AnticipaModuloImpresion() {
  const QStringList carpetas = CarpetasPrograma();
  QThreadPool::globalInstance()->start([carpetas] { Obtiene(g_impresion, &carpetas); });
}

// Nothing clears instalado afterwards, so passing nullptr gives no module rather than a return to
// the loaded one.
void InstalaModuloSonido(const FuncionesSonido* funciones) { Instala(g_sonido, funciones); }

void InstalaModuloImpresion(const FuncionesImpresion* funciones) { Instala(g_impresion, funciones); }

}  // namespace zev
