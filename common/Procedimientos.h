#pragma once

// Small procedures the menu and every exercise share: the sort of a name
// array, the growing file-name arrays of a results search, the press and
// release of the slider knob, the full-screen colour views and the two
// labellings of the syntonic palette.

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace zev {

// Sorts names 0..n in place, ascending by character codes, stable; n is the
// index of the last name.
void OrdenaNombres(std::vector<QString>& nombres, int n);

// The digits of a text sorted ascending, read as a whole number: "312"
// gives 123, "301" gives 13, an empty text 0. Only the first nine digits
// count, so the number always fits; other characters are passed over.
int Ordena(const QString& cadena);

// The names and patient IDs of the results files a search found. Both arrays
// start as 0..100 and grow together by 100.
struct ListaFicheros {
  int capacidad = 100;
  std::vector<QString> nombres = std::vector<QString>(101);
  std::vector<QString> ids = std::vector<QString>(101);

  // Grows both arrays by 100 entries, keeping their contents.
  void Redimensiona();
};

// The slider knob: pressed, it remembers where inside the knob it was
// taken; while held, the knob follows the mouse by the difference.
class ArrastreDeslizador {
 public:
  void MouseDown(double xTwips);
  void MouseUp() { m_arrastrando = false; }
  bool Arrastrando() const { return m_arrastrando; }
  int32_t PosicionPulsada() const { return m_posicionPulsada; }
  // The knob's new left edge for a mouse position inside the knob.
  double NuevaIzquierda(double izquierdaTwips, double xTwips) const {
    return izquierdaTwips + (xTwips - m_posicionPulsada);
  }

 private:
  bool m_arrastrando = false;
  int32_t m_posicionPulsada = 0;
};

// The full-screen colour view: the box covers the form and shows one colour;
// a click on it hides it again (the program's own handler).
void MuestraVistaColor(QWidget* vista, const QWidget* form, const QColor& color);

// The syntonic palette labels LbSyn(0..22), as filter codes or as the Greek
// letters of the Symbol font (drawn through the glyph table).
enum class VistaSyntonic { Codigos, LetrasGriegas };

struct EtiquetaSyntonic {
  const char* griega;
  const char* codigo;
};
// The 23 captions, by label index.
const std::vector<EtiquetaSyntonic>& EtiquetasSyntonic();
// The top of a label in twips for a view; -1 for a label that is not moved.
int ArribaEtiquetaSyntonic(int indice, VistaSyntonic vista);

void MuestraCodigos(const std::vector<QLabel*>& lbSyn);
void MuestraLetrasGriegas(const std::vector<QLabel*>& lbSyn);
// The view in force, recognised by the font of LbSyn(0).
VistaSyntonic VistaActual(const std::vector<QLabel*>& lbSyn);

}  // namespace zev
