// The programs' start-up as a clinic sees it: each executable started from
// a copy of the built installation tree, from the start of its process to
// the first paint of its first interactive screen, and its peak memory,
// paired run by run with a bare full-screen Qt window measured the same way.
// Every program runs on an empty installation and on a large one that this
// benchmark builds (2,000 patients, 50,000 results files over the test
// folders). The programs mark the paint on a logging category of their own
// ("zev.pantalla.<program>"), off by default and switched on here.
//
// Every exercise found in the tree's Prog/Exe runs too. Peak memory is read
// over the first two seconds after the first paint. The programs run
// offscreen on a screen of 1920 x 1080, or on the platform the benchmark is
// given in QT_QPA_PLATFORM (xcb with DISPLAY set, on a virtual X display),
// whose server the benchmark keeps from resetting between runs.
//
//   bench_primera_pantalla [pairs] [tree] [program ...]
//
// 20 pairs a row by default. The tree is the built installation tree
// unless another is given (a copy of an older build, to set its figures
// beside these, run by run in turn on one machine). Programs named after
// it: only those run.
//
//   ZEV_ARBOLES_EN=<folder> bench_primera_pantalla [pairs] [tree]
//
// makes the two installations in that folder (vacia/, grande/), keeps them
// and measures nothing: a profiler or a trace of system calls can then start
// the programs in the very trees the benchmark measures.

#include "CarpetasFamilias.h"
#include "Enlace.h"
#include "Pacientes.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kPacientes = 2000;
constexpr int kFicheros = 50000;
constexpr int kMargenMs = 30;
constexpr double kMargenMiB = 40;
// Memory is read over the first two seconds after the first paint.
constexpr int kTrasPinturaMs = 2000;
constexpr int kCorridasMemoria = 2;

struct Medida {
  double ms = 0;
  double mib = 0;
  std::optional<int> intervaloMs;  // the start-up timer the program states
};

// The start-up timer an exercise states on its mark category before its
// first paint ("reloj de inicio 50 ms").
std::optional<int> IntervaloDicho(const QByteArray& salida) {
  const QByteArray clave("reloj de inicio ");
  const qsizetype k = salida.indexOf(clave);
  if (k < 0) return std::nullopt;
  bool bien = false;
  const int ms = salida.mid(k + clave.size()).split(' ').value(0).toInt(&bien);
  return bien ? std::optional<int>(ms) : std::nullopt;
}

// The platform the programs run on: the benchmark's own QT_QPA_PLATFORM
// (xcb with a DISPLAY, for a virtual X display), offscreen when unset.
// Offscreen, the programs get a screen of 1920 x 1080 at 96 dpi, the size
// of the virtual X display they are measured on too: left to itself the
// offscreen platform has a screen of 800 x 800, and every program would lay
// out, scale and paint a third of the pixels it does on a clinic's screen.
// A platform given with its own options ("offscreen:configfile=...") is
// taken as given.
QByteArray Plataforma() {
  static const QByteArray plataforma = [] {
    const QByteArray p = qgetenv("QT_QPA_PLATFORM");
    if (!p.isEmpty() && p != "offscreen") return p;
    static QTemporaryDir carpeta;
    const QString ruta = carpeta.path() + QStringLiteral("/pantalla.json");
    QFile f(ruta);
    if (!carpeta.isValid() || !f.open(QIODevice::WriteOnly) ||
        f.write(R"({"screens": [{"name": "Pantalla", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0 ||
        !f.flush()) {
      std::fprintf(stderr, "the offscreen screen's settings could not be written; the screen is 800 x 800\n");
      return QByteArrayLiteral("offscreen");
    }
    return QByteArrayLiteral("offscreen:configfile=") + QFile::encodeName(ruta);
  }();
  return plataforma;
}

// The platform's name as the report gives it.
QByteArray NombrePlataforma() {
  const QByteArray p = Plataforma();
  return p.startsWith("offscreen:configfile=") && qgetenv("QT_QPA_PLATFORM") != p
             ? QByteArrayLiteral("offscreen 1920 x 1080")
             : p;
}

// Under an X display the benchmark keeps a connection of its own open for
// the whole run, as a desktop session's window manager and panels do. A
// display server left with no client resets itself: it reloads its fonts
// and extensions and compiles its keymap again in a child process. Each
// start would then wait, at its connection, for the reset the end of the
// run before it caused, by a varying amount, and the first image after it
// would land in server memory the child's fork left to be copied on
// write. Opened through the system's libxcb, present wherever Qt's xcb
// platform is; false where there is no display or it cannot be reached.
bool SostienePantalla() {
  if (!Plataforma().startsWith("xcb") || qEnvironmentVariableIsEmpty("DISPLAY")) return false;
  void* xcb = dlopen("libxcb.so.1", RTLD_LAZY);
  if (!xcb) return false;
  using Conecta = void* (*)(const char*, int*);
  using Error = int (*)(void*);
  auto conecta = reinterpret_cast<Conecta>(dlsym(xcb, "xcb_connect"));
  auto error = reinterpret_cast<Error>(dlsym(xcb, "xcb_connection_has_error"));
  if (!conecta || !error) return false;
  // Kept until the process ends.
  void* conexion = conecta(nullptr, nullptr);
  return conexion && error(conexion) == 0;
}

// Starts the program in its folder with the marks switched on, waits for
// the mark, lets it run trasMs more (what it does once its screen shows
// counts in its memory), ends it and reads its peak resident memory from
// the system's accounting. nullopt when the mark never came.
std::optional<Medida> Mide(const QString& programa, const QString& carpeta, int trasMs = 0) {
  int tubo[2];
  if (pipe2(tubo, O_CLOEXEC) != 0) return std::nullopt;
  const QByteArray ruta = QFile::encodeName(programa);
  const QByteArray dir = QFile::encodeName(carpeta);
  // Made here: the child after the fork only sets it and starts the program.
  const QByteArray plataforma = Plataforma();
  QElapsedTimer reloj;
  reloj.start();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(tubo[1], STDERR_FILENO);
    const int nulo = open("/dev/null", O_WRONLY);
    dup2(nulo, STDOUT_FILENO);
    if (chdir(dir.constData()) != 0) _exit(127);
    setenv("QT_QPA_PLATFORM", plataforma.constData(), 1);
    setenv("QT_LOGGING_RULES", "zev.pantalla.*.info=true", 1);
    execl(ruta.constData(), ruta.constData(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(tubo[1]);
  std::optional<Medida> medida;
  QByteArray salida;
  pollfd espera{tubo[0], POLLIN, 0};
  while (poll(&espera, 1, 20000) > 0) {
    char bloque[4096];
    const ssize_t n = read(tubo[0], bloque, sizeof bloque);
    if (n <= 0) break;
    salida.append(bloque, n);
    if (salida.contains("pantalla pintada")) {
      medida = Medida{reloj.nsecsElapsed() / 1e6, 0, IntervaloDicho(salida)};
      break;
    }
  }
  if (medida && trasMs > 0) {
    // What the program logs meanwhile is read, so that it never blocks on
    // a full pipe.
    QElapsedTimer tras;
    tras.start();
    for (qint64 queda = trasMs; queda > 0; queda = trasMs - tras.elapsed()) {
      if (poll(&espera, 1, static_cast<int>(queda)) <= 0) continue;
      char bloque[4096];
      if (read(tubo[0], bloque, sizeof bloque) <= 0) break;
    }
  }
  kill(pid, SIGKILL);
  int estado = 0;
  rusage uso{};
  wait4(pid, &estado, 0, &uso);
  close(tubo[0]);
  if (medida) medida->mib = uso.ru_maxrss / 1024.0;
  return medida;
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

bool CopiaArbol(const QString& origen, const QString& destino) {
  QDirIterator it(origen, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = it.next();
    const QString copia = destino + QDir(origen).relativeFilePath(ruta).prepend(u'/');
    QDir().mkpath(QFileInfo(copia).path());
    if (!QFile::copy(ruta, copia)) return false;
  }
  return true;
}

// A copy of the installation tree with a patient handed over to the
// exercises.
bool PreparaInstalacion(const QString& origen, const QString& base) {
  if (!CopiaArbol(origen, base)) return false;
  return static_cast<bool>(
      zev::GrabaEnlace(base + QStringLiteral("/Pref/Enlace"), {QStringLiteral("P7"), {}, false, QStringLiteral("V")}));
}

// The large installation: 2,000 patients with 25 runs each, one a day,
// spread over the test folders, named in the current date order.
bool LlenaInstalacion(const QString& base) {
  const QString resultados = base + QStringLiteral("/Resul");
  std::vector<zev::Paciente> pacientes;
  for (int i = 0; i < kPacientes; ++i)
    pacientes.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("Paciente %1").arg(i)});
  // The administrator's first start writes the first-run files.
  if (!Mide(base + QStringLiteral("/ZEV_Admin"), base)) return false;
  if (!zev::GrabaPacientes(resultados + QStringLiteral("/Pacientes"), pacientes)) return false;
  const QStringList carpetas = zev::NombresCarpetasPrueba({true, false, false, false, false});
  for (const QString& c : carpetas) QDir().mkpath(resultados + u'/' + c);
  for (int k = 0; k < kFicheros; ++k) {
    const QString nombre =
        QStringLiteral("P%1(2024-05-%2)10h30m").arg(k % kPacientes).arg(1 + k / kPacientes, 2, 10, QChar(u'0'));
    QFile f(resultados + u'/' + carpetas[k % carpetas.size()] + u'/' + nombre);
    if (!f.open(QIODevice::WriteOnly)) return false;
  }
  return true;
}

struct Programa {
  QString nombre;
  QString relativa;    // the executable inside the tree
  int intervaloMs;     // the start-up timer, where the program does not state its own
};

struct Fila {
  QString programa;
  QString instalacion;
  int intervaloMs = 0;
  double ms = 0, vaciaMs = 0, diferenciaMs = 0;
  double mib = 0, vaciaMib = 0;
  int fallos = 0;
};

Fila MideFila(const Programa& p, const QString& base, const QString& instalacion, const QString& ventana, int pares) {
  Fila fila{p.nombre, instalacion, p.intervaloMs};
  const QString ejecutable = base + u'/' + p.relativa;
  const QString carpeta = QFileInfo(ejecutable).path();
  // One start not counted: the first start of a new tree writes its
  // first-run files, and the system's caches warm up.
  Mide(ejecutable, carpeta);
  Mide(ventana, carpeta);
  std::vector<double> ms, vaciaMs, diferencias, mib, vaciaMib;
  for (int i = 0; i < pares; ++i) {
    const auto vacia = Mide(ventana, carpeta);
    const auto medida = Mide(ejecutable, carpeta);
    if (!vacia || !medida) {
      ++fila.fallos;
      continue;
    }
    if (medida->intervaloMs) fila.intervaloMs = *medida->intervaloMs;
    ms.push_back(medida->ms);
    vaciaMs.push_back(vacia->ms);
    diferencias.push_back(medida->ms - vacia->ms);
    mib.push_back(medida->mib);
    vaciaMib.push_back(vacia->mib);
  }
  // Memory over the first seconds of the screen, with what the program
  // decodes or reads once it shows; each run against a bare window's run.
  mib.clear();
  vaciaMib.clear();
  for (int i = 0; i < kCorridasMemoria; ++i) {
    const auto vacia = Mide(ventana, carpeta, kTrasPinturaMs);
    const auto medida = Mide(ejecutable, carpeta, kTrasPinturaMs);
    if (!vacia || !medida) {
      ++fila.fallos;
      continue;
    }
    mib.push_back(medida->mib);
    vaciaMib.push_back(vacia->mib);
  }
  fila.ms = Mediana(ms);
  fila.vaciaMs = Mediana(vaciaMs);
  fila.diferenciaMs = Mediana(diferencias);
  if (!mib.empty()) {
    fila.mib = *std::max_element(mib.begin(), mib.end());
    fila.vaciaMib = *std::max_element(vaciaMib.begin(), vaciaMib.end());
  }
  return fila;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int pares = argc > 1 ? std::clamp(atoi(argv[1]), 1, 100) : 20;
  // A tree named relative to the working folder is taken from there, as a
  // user means it; the copies are made from its absolute path.
  const QString origen = QFileInfo(argc > 2 && argv[2][0] != '\0' ? QString::fromLocal8Bit(argv[2])
                                                                   : QStringLiteral(ZEV_INSTALACION_CONSTRUIDA))
                             .absoluteFilePath();
  if (!QFileInfo(origen + QStringLiteral("/ZEV_Admin")).isExecutable()) {
    std::fprintf(stderr, "%s is not an installation tree\n", qPrintable(origen));
    return 1;
  }
  if (const QString arboles = qEnvironmentVariable("ZEV_ARBOLES_EN"); !arboles.isEmpty()) {
    const QString vacia = arboles + QStringLiteral("/vacia");
    const QString grande = arboles + QStringLiteral("/grande");
    if (!PreparaInstalacion(origen, vacia) || !PreparaInstalacion(origen, grande) || !LlenaInstalacion(grande)) {
      std::fprintf(stderr, "the installation trees could not be made in %s\n", qPrintable(arboles));
      return 1;
    }
    std::printf("%s\n%s\n", qPrintable(vacia), qPrintable(grande));
    return 0;
  }
  const QString ventana = QStringLiteral(ZEV_VENTANA_VACIA_EXE);
  const bool sostenida = SostienePantalla();
  QTemporaryDir vacia, grande;
  if (!PreparaInstalacion(origen, vacia.path()) || !PreparaInstalacion(origen, grande.path()) ||
      !LlenaInstalacion(grande.path())) {
    std::fprintf(stderr, "the installation trees could not be made\n");
    return 1;
  }
  std::vector<Programa> programas{
      {QStringLiteral("ZEV_Admin"), QStringLiteral("ZEV_Admin"), 20},
      {QStringLiteral("ZEV_Vision"), QStringLiteral("ZEV_Vision"), 20},
  };
  // Every exercise of the tree; each states the start-up timer its design
  // gives it as it shows its window (the shell's 40 ms unless it says
  // otherwise). The modules beside them are not programs.
  QStringList ejercicios =
      QDir(vacia.path() + QStringLiteral("/Prog/Exe")).entryList({QStringLiteral("ZEV_*")}, QDir::Files | QDir::Executable);
  ejercicios.sort(Qt::CaseInsensitive);
  for (const QString& e : ejercicios) {
    const QString sufijo = QFileInfo(e).suffix();
    if (sufijo.isEmpty() || sufijo.compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0)
      programas.push_back({e, QStringLiteral("Prog/Exe/") + e, 40});
  }
  QStringList elegidos;
  for (int k = 3; k < argc; ++k) elegidos << QString::fromLocal8Bit(argv[k]);
  std::vector<Fila> filas;
  for (const Programa& p : programas) {
    if (!elegidos.isEmpty() && !elegidos.contains(p.nombre)) continue;
    filas.push_back(MideFila(p, vacia.path(), QStringLiteral("empty"), ventana, pares));
    filas.push_back(MideFila(p, grande.path(), QStringLiteral("large"), ventana, pares));
  }

  double carga[3] = {0, 0, 0};
  getloadavg(carga, 3);
  std::printf("%s\nMedians of %d pairs, platform %s%s, load %.1f at the end (%.1f over 5 minutes); memory is the largest "
              "peak of %d runs over %d ms after the first paint.\n\n",
              qPrintable(origen), pares, NombrePlataforma().constData(),
              sostenida                            ? " (display held open by the benchmark)"
              : Plataforma().startsWith("xcb") ? " (display not held open: the server resets between runs)"
                                                 : "",
              carga[0], carga[1], kCorridasMemoria, kTrasPinturaMs);
  std::printf("| program | installation | first screen painted | bare window | difference (goal) | peak memory | bare "
              "window |\n|---|---|---|---|---|---|---|\n");
  bool cumple = true;
  for (const Fila& f : filas) {
    const double limite = kMargenMs + f.intervaloMs;
    const bool bien = f.fallos == 0 && f.diferenciaMs <= limite && f.mib <= f.vaciaMib + kMargenMiB;
    cumple &= bien;
    std::printf("| %s | %s | %.0f ms | %.0f ms | %.0f ms (<= %.0f) | %.0f MiB | %.0f MiB |%s\n", qPrintable(f.programa),
                qPrintable(f.instalacion), f.ms, f.vaciaMs, f.diferenciaMs, limite, f.mib, f.vaciaMib,
                f.fallos ? " runs without a mark" : bien ? "" : " over");
  }
  if (filas.size() >= 2 && filas[0].programa == QLatin1String("ZEV_Admin") && filas[0].ms > 0) {
    const double proporcion = filas[1].ms / filas[0].ms;
    cumple &= proporcion <= 1.5;
    std::printf("\nZEV_Admin, large against empty installation: %.2f (goal <= 1.5)\n", proporcion);
  }
  std::printf("%s\n", cumple ? "every goal met" : "a goal is not met");
  return 0;
}
