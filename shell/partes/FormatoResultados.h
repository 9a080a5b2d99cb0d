#pragma once

// A program's results file layout behind one interface: read a file, give
// its bytes, tell an older layout, bring it to the current layout, give its
// progress-chart session, compose the run on show and write a file. The
// shell's save, the format pass, the search and the progress chart are
// written once against it; each program with a layout of its own adds one
// format class (FormatoDe<its data>).

#include "Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zev {

// One session of the progress chart: its label and one value per series.
struct SesionProgreso {
  QString etiqueta;  // " yyyy-mm-dd - HHhMMm"
  std::vector<double> valores;
  bool elegida = true;
  bool operator==(const SesionProgreso&) const = default;
};

// " " + the date of a results file name + " - " + its time.
QString EtiquetaSesion(const QString& nombre);

// A file read whole, in its format's own terms.
class FicheroLeido {
 public:
  virtual ~FicheroLeido() = default;
};

class FormatoResultados {
 public:
  virtual ~FormatoResultados() = default;
  // nullptr when a field is missing or not of the kind its place needs.
  virtual std::unique_ptr<FicheroLeido> Lee(const QByteArray& bytes) const = 0;
  virtual QByteArray Bytes(const FicheroLeido& f) const = 0;
  virtual bool EsViejo(const FicheroLeido& f) const = 0;
  // The file in the current layout, as the file `nombre`; what it holds is kept.
  virtual void AFormatoActual(FicheroLeido& f, const QString& nombre) const = 0;
  // nullopt for a file that gives the chart no point.
  virtual std::optional<SesionProgreso> Sesion(const FicheroLeido& f, const QString& nombre) const = 0;
  // The run on show in this layout, as the exercise composes it; nullptr
  // when no one told the format how (the shell then saves nothing).
  virtual std::unique_ptr<FicheroLeido> Corrida() const = 0;

  // Writes f as <carpeta>/<nombre> (found whatever its letter case),
  // atomically; refused for a name that is not a plain file name.
  Resultado Graba(const FicheroLeido& f, const QString& carpeta, const QString& nombre) const;
};

// The interface for a layout read into a value of type Datos: the format
// implements the five operations on Datos, and DatosDe gives a caller that
// knows the format the value back. DatosDe is only for a file this same
// format read: the file's kind is not checked.
template <class Datos>
class FormatoDe : public FormatoResultados {
 public:
  static const Datos& DatosDe(const FicheroLeido& f) { return static_cast<const Leido&>(f).datos; }

  std::unique_ptr<FicheroLeido> Lee(const QByteArray& bytes) const final {
    auto d = LeeDatos(bytes);
    if (!d) return nullptr;
    auto f = std::make_unique<Leido>();
    f->datos = std::move(*d);
    return f;
  }
  QByteArray Bytes(const FicheroLeido& f) const final { return BytesDe(DatosDe(f)); }
  bool EsViejo(const FicheroLeido& f) const final { return EsViejoDe(DatosDe(f)); }
  void AFormatoActual(FicheroLeido& f, const QString& nombre) const final {
    ActualizaDe(static_cast<Leido&>(f).datos, nombre);
  }
  std::optional<SesionProgreso> Sesion(const FicheroLeido& f, const QString& nombre) const final {
    return SesionDe(DatosDe(f), nombre);
  }
  std::unique_ptr<FicheroLeido> Corrida() const final {
    if (!m_corrida) return nullptr;
    auto f = std::make_unique<Leido>();
    f->datos = m_corrida();
    return f;
  }
  // How the exercise composes its run on show in this layout.
  void FijaCorrida(std::function<Datos()> corrida) { m_corrida = std::move(corrida); }

 protected:
  virtual std::optional<Datos> LeeDatos(const QByteArray& bytes) const = 0;
  virtual QByteArray BytesDe(const Datos& d) const = 0;
  virtual bool EsViejoDe(const Datos& d) const = 0;
  virtual void ActualizaDe(Datos& d, const QString& nombre) const = 0;
  virtual std::optional<SesionProgreso> SesionDe(const Datos& d, const QString& nombre) const = 0;

 private:
  struct Leido : FicheroLeido {
    Datos datos;
  };
  std::function<Datos()> m_corrida;
};

// Reads <carpeta>/<nombre> (found whatever its letter case); nullptr when
// the name is not a plain file name of the folder or the file does not read
// whole.
std::unique_ptr<FicheroLeido> LeeFichero(const FormatoResultados& formato, const QString& carpeta,
                                         const QString& nombre);

// Which listed files the format pass writes again: the older ones only,
// or every one that reads (so that each header names its own file).
enum class Reescritura { Viejos, Todos };

struct InformeFormato {
  int viejos = 0;           // older files found
  QStringList reescritos;
  QStringList ilegibles;    // left as they are
  QStringList fallos;       // write failures, with their message
};

bool HayFicherosViejos(const FormatoResultados& formato, const QString& carpeta, const QStringList& nombres);
// Each file keeps its own ID, common line and values; a file that does not
// read whole is left untouched and listed; every write is atomic.
InformeFormato PasaAFormatoActual(const FormatoResultados& formato, const QString& carpeta, const QStringList& nombres,
                                  Reescritura cuales);

struct LecturaSesiones {
  std::vector<SesionProgreso> sesiones;  // in the order of the names
  QStringList ilegibles;
  std::unique_ptr<FicheroLeido> ultimo;  // the last file that read whole
};
LecturaSesiones LeeSesiones(const FormatoResultados& formato, const QString& carpeta, const QStringList& nombres);

}  // namespace zev
