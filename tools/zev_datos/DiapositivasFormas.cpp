/*
 * Draws the four help slides of the size and shape exercise and hands DibujaDiapositivaFormas to
 * the shared help writer. Each slide starts as a page of bilingual text and then gets one drawing
 * painted over it, picked by the same index as the text. The drawings share the top edge
 * kArribaDibujo and the colours below it. Shapes and option pictures come from the shape and icon
 * code, so a change there shows in the help once the slides are written again.
 */
#include "DiapositivasFormas.h"

#include <QPainter>

#include <array>
#include <vector>

#include "PaginaAyuda.h"

#include "DibujoForma.h"
#include "IconosBarra.h"
#include "IconosOpciones.h"

namespace zev {
namespace {

// One entry a slide, in the order of the switch in DibujaDiapositivaFormas: moving an entry
// without its case puts the text over the wrong drawing. The languages break their lines at
// different words, so each must read well down its own column, not pair by pair.
const std::array<std::vector<LineaBilingue>, kDiapositivasFormas> kDiapositivas = {{
    {{"Tamaños y Formas", "Size and Shape"},
     {"En un lado se ve el modelo; en el otro, una copia de la", "A model shows on one side and a copy of the same shape"},
     {"misma forma a otro tamaño. Cambie la copia hasta igualarla", "at another size on the other. Change the copy until it"},
     {"al modelo y confírmela. Espacio muestra un modelo oculto.", "matches the model and confirm it. Space shows a hidden model."}},
    {{"Teclas y tablero", "Keys and pad"},
     {"Flechas u 8 2   más alta o baja      4 6   más estrecha o ancha", "Arrows or 8 2   taller or shorter      4 6   narrower or wider"},
     {"Intro u OK   confirma      Esc, Fin o la esquina   termina", "Enter or OK   confirms      Esc, End or the corner   ends"},
     {"El tablero aparece al llevar el ratón al borde; botón derecho: colores", "The pad shows at the screen's edge; right button: colours"}},
    {{"Calificación", "Grades"},
     {"El modelo se desliza sobre la copia y se ven los errores", "The model slides onto the copy and the horizontal and"},
     {"horizontal y vertical en %. Menos de 5 %: Excelente;", "vertical errors show in %. Under 5 %: Excelent;"},
     {"menos de 10 %: Bien; menos de 25 %: Regular; si no, Mal.", "under 10 %: Good; under 25 %: Fair; otherwise Bad."}},
    {{"Opciones", "Options"},
     {"Pausa, sonido, colores iguales u opuestos en cada lado,", "Pause, sound, equal or different colours on each side,"},
     {"borde, modelo a la izquierda o a la derecha y nivel", "border, model on the left or on the right, and level"},
     {"(básico: elipse y rectángulo; avanzado: las 15 formas).", "(basic: ellipse and rectangle; advanced: all 15 shapes)."}},
}};

// The four drawings measure y from here, so this value shifts them together. Slide text has to end
// above them, since they are painted later and would cover it.
constexpr int kArribaDibujo = 340;
const QColor kFondoCampo(37, 37, 37);
const QColor kRelleno(255, 255, 102);
const QColor kBorde(0, 204, 102);
const QColor kTinta(233, 237, 244);
// Text drawn on the page's light ground.
const QColor kTintaPagina(20, 20, 70);
const QColor kNota(0, 110, 60);

// Shape `codigo` drawn by the program's own code on an image of the box's
// size, half-sizes as fractions of the box.
QImage Forma(int codigo, QSize caja, double fw, double fh, bool borde) {
  QImage imagen(caja, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the ground is filled before the shape is drawn.
  imagen.fill(kFondoCampo);
  formas::Figura f;
  f.x = caja.width() / 2.0;
  f.y = caja.height() / 2.0;
  // Half-sizes: 0.30 of a box 300 wide gives 90, a shape 180 across. A fraction above 0.5 would
  // run past the box.
  f.w = fw * caja.width();
  f.h = fh * caja.height();
  f.relleno = kRelleno;
  f.borde = kBorde;
  formas::DibujaForma(imagen, 1, f, codigo, {true, borde, borde ? 4 : 1});
  return imagen;
}

// The field: the model on the left, the copy, smaller and wider, on the
// right, the halves parted by a dashed line.
void DibujaCampo(QPainter& p) {
  // The boxes meet at x = 480. With the fractions below, the model is 180 by about 166 and the
  // copy 228 by about 114, so the copy differs clearly in both directions.
  const QRect izquierda(180, kArribaDibujo + 20, 300, 260), derecha(480, kArribaDibujo + 20, 300, 260);
  p.drawImage(izquierda, Forma(5, izquierda.size(), 0.30, 0.32, true));
  p.drawImage(derecha, Forma(5, derecha.size(), 0.38, 0.22, true));
  // Drawn after both images, which would otherwise cover it: the line runs on their common edge.
  p.setPen(QPen(kTinta, 2, Qt::DashLine));
  p.drawLine(480, kArribaDibujo + 20, 480, kArribaDibujo + 280);
}

// Pen, brush and font stay changed on return. The label is centred in r but not shrunk, so a
// longer word needs a wider key, as Enter has.
void Tecla(QPainter& p, const QRectF& r, const QString& texto) {
  p.setPen(QPen(kTinta, 2));
  p.setBrush(QColor(71, 78, 112));
  p.drawRoundedRect(r, 8, 8);
  p.setFont(LetraAyuda(24, true));
  p.drawText(r, Qt::AlignCenter, texto);
}

// The arrow keys and Enter, beside the pad's cross with OK and Fin.
void DibujaTeclas(QPainter& p, int idioma) {
  // Keys 62 wide at steps of 70 leave gaps of 8. Enter runs from x = 410 to 520, clear of the pad,
  // which starts at 620.
  const double l = 62;
  const QPointF c(240, kArribaDibujo + 150);
  Tecla(p, QRectF(c.x(), c.y() - 70, l, l), QStringLiteral("\u2191"));
  Tecla(p, QRectF(c.x() - 70, c.y(), l, l), QStringLiteral("\u2190"));
  Tecla(p, QRectF(c.x(), c.y(), l, l), QStringLiteral("\u2193"));
  Tecla(p, QRectF(c.x() + 70, c.y(), l, l), QStringLiteral("\u2192"));
  Tecla(p, QRectF(c.x() + 170, c.y(), 110, l), idioma == 0 ? QStringLiteral("Intro") : QStringLiteral("Enter"));
  const QPointF t(620, kArribaDibujo + 40);
  const double s = 76;
  // Cells are column and row in a grid with steps of 76 + 6 = 82, so OK at (1, 1) lies at (702,
  // 462). The end key at (2, 2) is drawn apart because its label depends on the language.
  const std::array<std::pair<QPointF, const char*>, 5> celdas = {
      {{{1, 0}, "+"}, {{0, 1}, "\u2212"}, {{1, 1}, "OK"}, {{2, 1}, "+"}, {{1, 2}, "\u2212"}}};
  for (const auto& [celda, texto] : celdas)
    Tecla(p, QRectF(t.x() + celda.x() * (s + 6), t.y() + celda.y() * (s + 6), s, s), QString::fromUtf8(texto));
  Tecla(p, QRectF(t.x() + 2 * (s + 6), t.y() + 2 * (s + 6), s, s),
        idioma == 0 ? QStringLiteral("Fin") : QStringLiteral("End"));
}

// The comparison: the model's outline over the copy's, and the four grades.
void DibujaNotas(QPainter& p, int idioma) {
  QImage campo(300, 260, QImage::Format_RGB32);
  campo.fill(kFondoCampo);
  // Both figures share the centre of the 300 by 260 field, so only their sizes part the outlines.
  // The copy's half-sizes 96 and 84 are each 6 away from the model's 90, about 6.7 %, which the
  // list beside it grades as Bien.
  formas::Figura copia{150, 130, 96, 84, kBorde, kBorde};
  formas::Figura modelo{150, 130, 90, 90, kRelleno, kRelleno};
  formas::DibujaForma(campo, 1, copia, 1, {false, false, 3});
  formas::DibujaForma(campo, 1, modelo, 1, {false, false, 3});
  p.drawImage(QPoint(120, kArribaDibujo + 20), campo);
  const std::array<const char*, 4> es = {"Excelente", "Bien", "Regular", "Mal"};
  const std::array<const char*, 4> en = {"Excelent", "Good", "Fair", "Bad"};
  // The three lists run in step: limit k stands beside grade k.
  const std::array<const char*, 4> limite = {"< 5 %", "< 10 %", "< 25 %", "\u2265 25 %"};
  p.setFont(LetraAyuda(26, true));
  for (int k = 0; k < 4; ++k) {
    p.setPen(kTintaPagina);
    p.drawText(QRectF(500, kArribaDibujo + 40 + 56 * k, 200, 48), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8(limite[k]));
    p.setPen(kNota);
    p.drawText(QRectF(660, kArribaDibujo + 40 + 56 * k, 240, 48), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8(idioma == 0 ? es[k] : en[k]));
  }
}

// The option pictures as the side column shows them, in their on state.
void DibujaOpciones(QPainter& p, int idioma) {
  // QPixmap needs a QGuiApplication, so this slide can't be drawn before one exists.
  const std::array<QPixmap, 6> imagenes = {IconoConmutador(Conmutador::Pausa, 1, idioma), IconoAltavoz(1),
                                           IconoColoresOpuestos(1), IconoBorde(1),
                                           IconoModeloDerecha(1), IconoNivel(1, idioma)};
  // The whole pixmap is scaled to 96 by 96, whatever its own size. Steps of 126 leave gaps of 30,
  // and the sixth picture ends at x = 836.
  for (size_t k = 0; k < imagenes.size(); ++k)
    p.drawPixmap(QRectF(110 + k * 126.0, kArribaDibujo + 90, 96, 96), imagenes[k], QRectF(imagenes[k].rect()));
}

}  // namespace

QImage DibujaDiapositivaFormas(int j, int idioma) {
  // Wraps round: j = 5 gives the second slide. Text and drawing both use this k, so they can't
  // drift apart.
  const size_t k = static_cast<size_t>(j) % kDiapositivas.size();
  QImage imagen = DibujaDiapositivaBilingue(kDiapositivas[k], idioma, QColor(60, 60, 100));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  switch (k) {
    case 0: DibujaCampo(p); break;
    case 1: DibujaTeclas(p, idioma); break;
    case 2: DibujaNotas(p, idioma); break;
    default: DibujaOpciones(p, idioma); break;
  }
  return imagen;
}

Resultado GrabaDiapositivasFormas(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Formas"), kDiapositivasFormas,
                                DibujaDiapositivaFormas);
}

}  // namespace zev
