#include "DiapositivasFlechas.h"
#include "Graficos.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

const std::array<std::vector<LineaBilingue>, kDiapositivasFlechas> kDiapositivas = {{
    {{"Flechas de direccionalidad", "Directionality Arrows"},
     {"Se ve una flecha y el nombre de una operación:", "An arrow shows with the name of an operation:"},
     {"un giro de 0º, 90º, 180º o -90º, o una reflexión.", "a turn of 0º, 90º, 180º or -90º, or a reflection."},
     {"Hay que indicar dónde quedaría la punta de la flecha.", "Point where the arrow's tip would lie after it."}},
    {{"Respuesta", "Answering"},
     {"Pulse con el ratón en la zona de la pantalla de la punta,", "Click the region of the screen where the tip lies,"},
     {"o la tecla del teclado numérico de esa dirección (7 8 9 4 6 1 2 3),", "or the keypad key of that direction (7 8 9 4 6 1 2 3),"},
     {"o las flechas del teclado. Si se acaba el tiempo, cuenta como fallo.", "or the arrow keys. A time-out counts as wrong."}},
    {{"Opciones", "Options"},
     {"+  x  *   flechas ortogonales, diagonales o todas", "+  x  *   orthogonal, diagonal or all arrows"},
     {"Punta abierta o cerrada      pictograma de la operación", "Open or closed head      pictogram of the operation"},
     {"Sonido de acierto y fallo      puntero visible u oculto", "Right and wrong sounds      pointer shown or hidden"}},
    {{"Teclas de una serie", "Keys of a series"},
     {"Esc   termina la serie      botón derecho   salta la flecha", "Esc   ends the series      right button   skips the arrow"},
     {"F3   puntero      F5   pausa      F1   esta ayuda", "F3   pointer      F5   pause      F1   this help"},
     {"Esquina superior izquierda   termina la serie", "Top left corner   ends the series"}},
}};

const QColor kTinta(20, 20, 70);

// A mouse pointer, crossed out when hidden.
QImage Puntero(bool visible) {
  return DibujaConmutador([visible](QPainter& p) {
    QPainterPath flecha;
    flecha.moveTo(22, 10);
    flecha.lineTo(22, 48);
    flecha.lineTo(31, 39);
    flecha.lineTo(38, 54);
    flecha.lineTo(44, 51);
    flecha.lineTo(37, 37);
    flecha.lineTo(49, 37);
    flecha.closeSubpath();
    p.setPen(QPen(kTinta, 2));
    p.setBrush(Qt::white);
    p.drawPath(flecha);
    if (!visible) TachaConmutador(p);
  });
}

// A turning arc with its head, crossed out when off.
QImage Pictograma(bool con) {
  return DibujaConmutador([con](QPainter& p) {
    p.setPen(QPen(kTinta, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 14, 36, 36), 0, 270 * 16);
    p.drawLine(QPointF(50, 32), QPointF(44, 24));
    p.drawLine(QPointF(50, 32), QPointF(56, 24));
    if (!con) TachaConmutador(p);
  });
}

// Arrows from the centre: four orthogonal, four diagonal, or all eight.
QImage Direcciones(int tipo) {
  return DibujaConmutador([tipo](QPainter& p) {
    p.setPen(QPen(kTinta, 3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
      const bool diagonal = k % 2 == 1;
      if ((tipo == 0 && diagonal) || (tipo == 1 && !diagonal)) continue;
      const double a = k * std::numbers::pi / 4;
      const QPointF c(32, 32), punta(32 + 24 * std::cos(a), 32 - 24 * std::sin(a));
      p.drawLine(c, punta);
      for (double lado : {-1.0, 1.0}) {
        const double b = a + std::numbers::pi + lado * std::numbers::pi / 5;
        p.drawLine(punta, punta + QPointF(8 * std::cos(b), -8 * std::sin(b)));
      }
    }
  });
}

// An arrow with an open head or a closed one.
QImage Punta(bool cerrada) {
  return DibujaConmutador([cerrada](QPainter& p) {
    p.setPen(QPen(kTinta, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (!cerrada) {
      p.drawLine(10, 32, 54, 32);
      p.drawLine(54, 32, 40, 18);
      p.drawLine(54, 32, 40, 46);
      return;
    }
    p.drawLine(10, 32, 42, 32);
    p.setBrush(kTinta);
    p.drawPolygon(QPolygonF({QPointF(54, 32), QPointF(42, 24), QPointF(42, 40)}));
  });
}

}  // namespace

QImage DibujaDiapositivaFlechas(int j, int idioma) {
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(60, 60, 100));
}

Resultado GrabaDiapositivasFlechas(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Flechas"), kDiapositivasFlechas,
                                DibujaDiapositivaFlechas);
}

Resultado GrabaConmutadoresFlechas(const QString& carpeta) {
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  std::vector<std::pair<QString, QImage>> imagenes;
  for (int v = 0; v < 2; ++v) {
    imagenes.emplace_back(QStringLiteral("ImgPun%1.png").arg(v), Puntero(v == 1));
    imagenes.emplace_back(QStringLiteral("ImgHelp%1.png").arg(v), Pictograma(v == 1));
    imagenes.emplace_back(QStringLiteral("ImgFor%1.png").arg(v), Punta(v == 1));
  }
  for (int v = 0; v < 3; ++v) imagenes.emplace_back(QStringLiteral("ImgTipo%1.png").arg(v), Direcciones(v));
  for (const auto& [nombre, imagen] : imagenes) {
    const Resultado r = GrabaImagen(carpeta + u'/' + nombre, imagen, "PNG");
    if (!r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev
