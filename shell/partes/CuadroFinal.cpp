#include "CuadroFinal.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QLabel>

namespace zev {

CuadroFinal::CuadroFinal(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CuadroFinal"));
  setAttribute(Qt::WA_StyledBackground);
  DimensionaTw(this, 4695, 2535);
  hide();
  for (int i = 0; i < 3; ++i) {
    m_lineas[i] = new QLabel(this);
    m_lineas[i]->setObjectName(QStringLiteral("Linea%1").arg(i + 3));
    ColocaTw(m_lineas[i], {120, 120.0 + 420 * i, 4455, 400});
  }
  m_lineas[2]->setAlignment(Qt::AlignCenter);
  const auto boton = [this](const char* nombre, int i) {
    auto* b = new EtiquetaClic(this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAlignment(Qt::AlignCenter);
    b->setCursor(Qt::PointingHandCursor);
    ColocaTw(b, {240.0 + 1500 * i, 1620, 1260, 560});
    return b;
  };
  m_si = boton("CmdSiF", 0);
  m_no = boton("CmdNoF", 1);
  m_cancela = boton("CmdCancelF", 2);
  m_no->setText(QStringLiteral("NO"));
  connect(m_si, &EtiquetaClic::Click, this, &CuadroFinal::Si);
  connect(m_no, &EtiquetaClic::Click, this, &CuadroFinal::No);
  connect(m_cancela, &EtiquetaClic::Click, this, &CuadroFinal::Cancela);
}

void CuadroFinal::FijaTextos(const QString& linea0, const QString& linea1, const QString& si,
                             const QString& cancela) {
  m_lineas[0]->setText(linea0);
  m_lineas[1]->setText(linea1);
  m_si->setText(si);
  m_cancela->setText(cancela);
}

void CuadroFinal::Pregunta(const QString& fichero) {
  m_lineas[2]->setText(fichero + QStringLiteral(" ?"));
  show();
  raise();
}

}  // namespace zev
