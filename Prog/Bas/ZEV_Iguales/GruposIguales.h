#pragma once

// The screens of the equal and different groups exercises as plain data:
// the character sets, the groups of a screen with the right one, how many
// groups fit in which arrangement, where each slot stands, which slot a
// click hits, and the result sets per character type.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace zev::iguales {

// The 27 symbol-font codes by which the symbol set "a".."z" is drawn: the
// character c stands for the code kTablaSimbolos[c - 'a'].
inline constexpr std::array<int, 27> kTablaSimbolos = {88, 89, 90, 91, 77, 78, 79, 81,  82, 83, 84, 54, 56, 76,
                                                       74, 73, 66, 39, 75, 85, 175, 37, 123, 93, 87, 67, 80};

enum class TipoCaracter { Letras = 0, Numeros = 1, Simbolos = 2 };

// The set the groups are drawn from: letters in capitals or lower case,
// the dyslexia letters, the digits, or the symbol base.
QString JuegoActivo(TipoCaracter tipo, bool capitales, bool dislexia);
// The symbol-font code a character of the symbol base is drawn as.
QChar CodigoSimbolo(QChar c);

// A number in [0, 1), drawn afresh each call.
using Sorteo = std::function<double()>;

// One screen: the model (group 0) and the groups 1..n; `respuesta` is the
// right group.
struct Pantalla {
  QStringList grupos;
  int respuesta = 0;
};

// Groups of `largo` characters of `juego`. Equal mode: the answer is the
// model, every other group a wrong one; different mode the other way
// round. A wrong group differs from the model: in exactly one character
// with the similar level, else anywhere. The answer never stands where the
// last screen's stood when there are two groups or more.
Pantalla GeneraGrupos(const QString& juego, int n, int largo, bool igual, bool similar, int respuestaAnterior,
                      const Sorteo& azar);

// How many groups stand on a line and how many lines there are.
struct Disposicion {
  bool hallada = false;  // false: no arrangement (the groups do not fit)
  int porLinea = 0;
  int lineas = 0;
  int maximo = 0;  // the most groups the screen takes (at most 100)
};

// Lines needed for n groups of i a line: ceil(n / i).
int LineasNecesarias(int n, int i);
// n groups with room for c a line (at most 6) on N lines: among the
// groups a line up to c that fit, the one nearest a square block. When no
// count of groups a line up to 6 fits, fewer groups are tried, down to c,
// for the arrangement the screen would take; the groups asked for are then
// refused (hallada false), as they are when only wider lines than c fit.
Disposicion CalculaDisposicion(int n, int c, int N);

// A slot of a screen: where its text starts and its frame's top left.
struct Ranura {
  double x = 0;
  double y = 0;
  double izquierda = 0;
  double arriba = 0;
};

struct Medidas {
  double W = 0;            // the screen, twips
  double H = 0;
  double celda = 0;        // width of one character cell
  double altoLinea = 0;    // height of a line of text
  int largo = 0;           // characters per group
};

// The slots of every line of the arrangement, line by line; `cabe` false
// when a slot would start left of the screen or its row end past the right
// edge.
struct Colocacion {
  std::vector<Ranura> ranuras;
  double altoLinea = 0;
  double paso = 0;  // the line pitch
  bool cabe = true;
};
Colocacion ColocaRanuras(const Medidas& m, const Disposicion& d);

// The pitch of one character as drawn (the widest letter plus the point
// size as twips) and the frame and centre of a group drawn at a slot.
struct Marco {
  double izquierda = 0;
  double arriba = 0;
  double derecha = 0;
  double abajo = 0;
  double cx = 0;
  double cy = 0;
};
Marco MarcoGrupo(const Ranura& r, int largo, double pasoCaracter, double anchoGrupo, double altoLinea,
                 double pasoLinea);

// The last group 1..n whose frame's half sizes around its centre hold the
// point; 0 for none. The model (index 0) is never hit.
int GrupoEn(const std::vector<Marco>& marcos, double medioAncho, double medioAlto, double x, double y);

// A result set of one character type.
struct Serie {
  int pantallas = 0;
  int aciertos = 0;
  int fallos = 0;
  double tiempoTotal = 0;  // seconds
  double tiempoMedio = 0;
  bool operator==(const Serie&) const = default;
};
using Series = std::array<Serie, 3>;

// The panel's texts of a set: right, wrong, mean time ("##0.00"), total
// time m:ss; the first three empty before any screen, the total empty at 0.
std::array<QString, 4> TextosSerie(const Serie& s, QChar signo);

}  // namespace zev::iguales
