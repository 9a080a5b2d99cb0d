#pragma once

// The report board's picture box: it paints the head (the family name, the
// patient and in the by-date report the date) and the lines of one page,
// and reports mouse presses. Sizes follow the board's height: a line is a
// 68th of it.

#include "InformeVision.h"

#include <QPushButton>
#include <QWidget>

#include <vector>

namespace zev {

class PizarraInforme final : public QWidget {
  Q_OBJECT
 public:
  explicit PizarraInforme(QWidget* padre = nullptr);

  // The head line "ID: <id>", padded so that the date's "(" stands at the
  // same column for any ID up to 32 characters; no date by test.
  static QString LineaID(const QString& id, const QString& fecha);

  void Muestra(const QString& lineaID, std::vector<LineaInforme> lineas);
  const std::vector<LineaInforme>& Lineas() const { return m_lineas; }
  const QString& LineaIDMostrada() const { return m_lineaID; }
  QPushButton* CmdPagina() const { return m_cmdPagina; }

 signals:
  void MouseDown(Qt::MouseButton boton);

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  QPushButton* m_cmdPagina = nullptr;
  QString m_lineaID;
  std::vector<LineaInforme> m_lineas;
};

}  // namespace zev
