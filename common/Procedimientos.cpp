/*
 * Sorts names and digits, grows the file lists, starts the slider's drag, covers a form with a
 * colour and labels the syntonic palette. For the palette, MuestraCodigos and MuestraLetrasGriegas
 * walk the labels by index, taking captions from EtiquetasSyntonic and tops from kFilas, and write
 * them through Etiqueta. Etiqueta leaves the font's name in a property of the label, and
 * VistaActual reads it back from label 0, so the view in force is stored nowhere else.
 */
#include "Procedimientos.h"

#include "Glifos.h"
#include "Numeros.h"
#include "OrdenaBurbuja.h"
#include "Twips.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <array>

namespace zev {

// Sorts a copy of entries 0..n and moves it back, so entries after n keep their place. An n past
// the end is cut to the last index (5 with three names becomes 2); an empty list gives -1 and
// returns at once.
void OrdenaNombres(std::vector<QString>& nombres, int n) {
  n = std::min(n, static_cast<int>(nombres.size()) - 1);
  if (n <= 0) return;
  std::vector<QString> parte(nombres.begin(), nombres.begin() + n + 1);
  OrdenaBurbuja(parte, [](const QString& s) -> const QString& { return s; });
  std::move(parte.begin(), parte.end(), nombres.begin());
}

int Ordena(const QString& cadena) {
  std::vector<int> digitos;
  // The limit applies in text order, before sorting: "9876543210" loses its final 0 and gives
  // 123456789.
  for (QChar c : cadena)
    if (c >= u'0' && c <= u'9' && digitos.size() < 9) digitos.push_back(c.unicode() - u'0');
  std::sort(digitos.begin(), digitos.end());
  int n = 0;
  for (int d : digitos) n = 10 * n + d;
  return n;
}

void ListaFicheros::Redimensiona() {
  capacidad += 100;
  // One more than the capacity, because index `capacidad` is itself valid: after the first growth
  // the entries are 0..200.
  nombres.resize(capacidad + 1);
  ids.resize(capacidad + 1);
}

void ArrastreDeslizador::MouseDown(double xTwips) {
  m_arrastrando = true;
  // The grip point is kept as a whole number of twips, and NuevaIzquierda subtracts it: gripped at
  // 40, with the mouse now at 55, a knob at 300 moves to 315.
  m_posicionPulsada = static_cast<int32_t>(RedondeaPar(xTwips));
}

void MuestraVistaColor(QWidget* vista, const QWidget* form, const QColor& color) {
  // The position is relative to the view's parent, so the view covers the form only as the form's
  // direct child. The size is taken once and does not follow a later resize.
  vista->setGeometry(0, 0, form->width(), form->height());
  QPalette p = vista->palette();
  p.setColor(QPalette::Window, color);
  vista->setPalette(p);
  vista->setAutoFillBackground(true);
  vista->show();
  vista->raise();
}

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kSymbol = QStringLiteral("Symbol");

// Rows of the palette: the labels of each row, their top in the code view,
// and the label of the row that stays in Arial in the Greek view.
struct FilaSyntonic {
  std::vector<int> etiquetas;
  int arriba;
  int arial;
};
const std::array<FilaSyntonic, 3> kFilas = {{
    {{11, 0, 12, 13, 1, 2, 7}, 360, 7},
    {{15, 14, 10, 17, 16, 3, 6}, 1080, 6},
    {{5, 18, 20, 19, 9, 4, 21, 8}, 1800, 8},
}};

void Etiqueta(QLabel* l, const QString& fuente, const char* texto, int arribaTwips) {
  QFont f = l->font();
  f.setFamily(fuente == kSymbol ? FuenteSustituta(kSymbol) : fuente);
  l->setFont(f);
  // Records the font asked for, not the family set, since FuenteSustituta may put another family
  // in place of Symbol and VistaActual compares with the asked name.
  l->setProperty("fuenteZev", fuente);
  const QString t = QString::fromLatin1(texto);
  l->setText(fuente == kSymbol ? TextoGlifos(kSymbol, t) : t);
  if (arribaTwips >= 0) l->move(l->x(), APixeles(arribaTwips));
}

}  // namespace

const std::vector<EtiquetaSyntonic>& EtiquetasSyntonic() {
  static const std::vector<EtiquetaSyntonic> tabla = {
      {"a", "a"},   {"d", "b"},   {"q", "c"},   {"p", "3"},   {"w", "0"},   {"u", "1"},
      {"D", "D"},   {"S", "S"},   {"N", "N"},   {"l", "2"},   {"m", "x"},   {"aw", "a0"},
      {"ad", "ab"}, {"aq", "ac"}, {"mq", "xc"}, {"md", "xb"}, {"mu", "x1"}, {"mp", "x3"},
      {"pu", "31"}, {"uw", "10"}, {"pw", "30"}, {"w", "0"},   {"N", "N"}};
  return tabla;
}

// The Greek view raises a row by 45 twips except for its Arial label: label 0 stands at 360 with
// codes and at 315 with Greek letters, label 7 at 360 in both.
int ArribaEtiquetaSyntonic(int indice, VistaSyntonic vista) {
  for (const FilaSyntonic& fila : kFilas) {
    for (int e : fila.etiquetas) {
      if (e != indice) continue;
      if (vista == VistaSyntonic::Codigos || e == fila.arial) return fila.arriba;
      return fila.arriba - 45;
    }
  }
  return -1;
}

void MuestraCodigos(const std::vector<QLabel*>& lbSyn) {
  const auto& tabla = EtiquetasSyntonic();
  for (int i = 0; i < static_cast<int>(lbSyn.size()) && i < 22; ++i)
    Etiqueta(lbSyn[i], kArial, tabla[i].codigo, ArribaEtiquetaSyntonic(i, VistaSyntonic::Codigos));
  // The label of no row takes its font as the others do, so a style sheet
  // set on the palette later leaves its letters as they are.
  if (lbSyn.size() > 22) Etiqueta(lbSyn[22], kArial, tabla[22].codigo, -1);
}

void MuestraLetrasGriegas(const std::vector<QLabel*>& lbSyn) {
  const auto& tabla = EtiquetasSyntonic();
  for (int i = 0; i < static_cast<int>(lbSyn.size()) && i < 22; ++i) {
    // These are the `arial` labels of kFilas, whose captions are the same in both views; the two
    // lists must agree, or a label gets the font of one kind and the height of the other.
    const bool arial = i == 6 || i == 7 || i == 8;
    Etiqueta(lbSyn[i], arial ? kArial : kSymbol, tabla[i].griega,
             ArribaEtiquetaSyntonic(i, VistaSyntonic::LetrasGriegas));
  }
  if (lbSyn.size() > 22) Etiqueta(lbSyn[22], kArial, tabla[22].griega, -1);
}

// An empty list, or a label 0 not yet written by Etiqueta, counts as the code view.
VistaSyntonic VistaActual(const std::vector<QLabel*>& lbSyn) {
  if (!lbSyn.empty() && lbSyn[0]->property("fuenteZev").toString() == kSymbol) return VistaSyntonic::LetrasGriegas;
  return VistaSyntonic::Codigos;
}

}  // namespace zev
