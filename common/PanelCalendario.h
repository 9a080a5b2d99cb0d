#pragma once

// The month calendar that opens under the date of the administrator and of
// the family menu: month steps "<" and ">" around the month's name, the
// weekday row LblS(0..6), the days Dias(1..31) and the time LblHora. A
// click anywhere on it but on the month steps is reported, so the form can
// close it; the steps keep their clicks.

#include "Calendario.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace zev {

class PanelCalendario final : public QWidget {
  Q_OBJECT
 public:
  static constexpr double kAnchoTw = 3600;

  // Named "Agenda", grey and hidden.
  explicit PanelCalendario(QWidget* padre);

  // One month under its caption; `hoy` marks that day when given. The
  // panel takes the height of the month's weeks. A month outside 1..12 (a
  // calendar not opened yet) changes only the caption.
  void DibujaMes(const QString& titulo, int anio, int mes, InicioSemana inicio, std::optional<int> hoy);
  void FijaHora(const QString& hora);

 signals:
  void MesMas();
  void MesMenos();
  void Pulsado();

 private:
  QWidget* m_marco = nullptr;
  QLabel* m_mes = nullptr;
  QWidget* m_mesP = nullptr;
  QLabel* m_hora = nullptr;
  std::array<QLabel*, 32> m_dias{};  // Dias(1..31)
};

}  // namespace zev
