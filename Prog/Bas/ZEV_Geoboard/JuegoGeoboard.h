#pragma once

// The attempts of the geoboard's working periods, out of the form: a
// figure shown, the attempt opened by its first check (or help), the area
// checked, the figure closed when another is shown, the period's length,
// and the totals of the results panel and the two summary lines. Times are
// seconds on the monotonic clock the caller reads, so a period across
// midnight counts right.

#include "PrefeGeoboard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zev::geoboard {

struct IntentoFigura {
  int figura = 0;
  float tiempo = 0;
  bool resuelto = false;
  int errores = 0;
  QString ayudas;  // "P", "A", "S"
  QString gomas;   // the band summary
  bool operator==(const IntentoFigura&) const = default;
};

// A result of the results panel and file: Valor(0..5) and the two summary
// lines.
struct ResultadosGeoboard {
  std::array<QString, 6> valor;
  QString resumen1, resumen2;
};

class JuegoGeoboard {
 public:
  static constexpr int kMaximoIntentos = 100;
  enum class Veredicto { Nada, Bien, Mal, Lleno };

  // A play period starts on a figure: its clock and the period's start.
  void Empieza(double ahora, int figura);
  // Another figure is shown: the open one closed (its time and band
  // summary kept when unsolved), the new one's clock started.
  void CambiaFigura(double ahora, int figura, const QString& gomas);
  // The attempt of the figure shown, opened when it is not; false when a
  // results set already holds the most attempts (nothing is overwritten).
  bool Abre();
  // The first band laid on a figure opens its attempt and starts its clock
  // again; an open attempt is left as it is.
  bool AbreConGoma(double ahora);
  // The typed answer against the true area: right below 0.1 square pegs.
  // A solved figure earns nothing more.
  Veredicto Comprueba(double ahora, float area, float respuesta, const QString& gomas);
  // The true area shown: the attempt opened (a solved one keeps its state).
  bool Calcula();
  // A help letter the first time or every time, on the figure's attempt.
  bool AnotaAyuda(QChar letra, bool cadaVez);
  // The period ends: its length added once.
  void Termina(double ahora);
  // Everything cleared (the erase button).
  void Borra();
  // The records of a file read: no period on, the stored total taken as
  // the last period's length, so that CalculaResultados rebuilds the
  // totals from it and the records.
  void Carga(const std::vector<IntentoFigura>& intentos, double total);

  ResultadosGeoboard CalculaResultados(int columnas, int filas, const QStringList& captions);

  // The mean time per attempt of the last results computed.
  double media() const { return m_media; }
  const std::vector<IntentoFigura>& intentos() const { return m_intentos; }
  bool abierta() const { return m_abierta; }
  bool resuelta() const { return m_resuelta; }
  int resueltos() const { return m_resueltos; }
  int errores() const { return m_errores; }
  double totalTrabajo() const { return m_total; }
  bool enPeriodo() const { return m_enPeriodo; }
  int figura() const { return m_figura; }
  // The time a figure has been shown, for a test.
  double inicioFigura() const { return m_inicioFigura; }

 private:
  IntentoFigura* Actual();
  std::vector<IntentoFigura> m_intentos;
  int m_figura = 0;
  bool m_abierta = false;
  bool m_resuelta = false;
  bool m_enPeriodo = false;
  int m_resueltos = 0;
  int m_errores = 0;
  double m_inicioPeriodo = 0;
  double m_inicioFigura = 0;
  double m_ultimoPeriodo = 0;
  double m_total = 0;
  double m_media = 0;
};

}  // namespace zev::geoboard
