/*
 * Makes the identification exercise's help slides, which are text only, and the pictures of its
 * shape, type and grid toggles. Each toggle picture is a lambda painting on a cell that the shared
 * celda code prepares, so the pictures have a common ground and size. GrabaConmutadoresIdentif
 * draws the ten of them first and then writes them, each file name ending in the state it was
 * drawn for.
 */
#include "DiapositivasIdentif.h"

#include "CeldaConmutador.h"
#include "PaginaAyuda.h"

#include <QDir>
#include <QPainter>

#include <array>
#include <vector>

namespace zev {
namespace {

// The target, the divisions, the table and chart, the standard sessions.
const std::array<std::vector<LineaBilingue>, kDiapositivasIdentif> kDiapositivas = {{
    {{"Identificación y coordinación", "Identification - Coordination"},
     {"Una figura, el blanco, está en una casilla de la pantalla;", "One figure, the target, stands in a cell of the screen;"},
     {"hasta cinco distracciones saltan de casilla en casilla.", "up to five distractors jump from cell to cell."},
     {"Pulse sobre el blanco tan rápido como pueda:", "Click on the target as fast as you can:"},
     {"entonces salta a su casilla siguiente.", "it then moves to its next cell."},
     {"Pulsar en otro sitio, o dejar pasar el tiempo máximo, es un fallo.", "A click elsewhere, or the maximum wait running out, is wrong."}},
    {{"Blanco y divisiones", "Target and divisions"},
     {"Tipo: símbolos, colores, números o letras; el blanco se elige", "Type: symbols, colours, numbers or letters; choose the target"},
     {"con < y > en «Elige blanco» y se ve en la muestra.", "with < and > under “Select target”; the preview shows it."},
     {"La pantalla se divide en 2x2 o 3x3 cuadrantes;", "The screen is cut into 2x2 or 3x3 quadrants;"},
     {"en «Cuadrantes» se marcan los que toman parte.", "mark under “Quadrants” the ones that take part."},
     {"El blanco visita cada cuadrante marcado por rondas.", "The target visits every marked quadrant in rounds."}},
    {{"Resultados", "Results"},
     {"La tabla da por cuadrante el tiempo medio, aciertos y fallos;", "The table gives each quadrant's mean time, right and wrong;"},
     {"«Incluye fallos» cuenta también el tiempo de los fallos.", "“Mistakes included” counts the time of mistakes too."},
     {"El gráfico lleva el tiempo de cada cuadrante en su dirección.", "The chart draws each quadrant's time in its direction."},
     {"Un clic en el gráfico engruesa la línea, el botón derecho la afina.", "A click on the chart thickens its line, the right button thins it."},
     {"Un clic en el título de la tabla pasa al tipo siguiente.", "A click on the table's title shows the next type."}},
    {{"Teclas y sesiones estándar", "Keys and standard sessions"},
     {"F1   empieza de nuevo el recorrido      F5   pausa", "F1   starts the plan again      F5   pause"},
     {"F3   puntero      Esc   termina la prueba", "F3   pointer      Esc   ends the test"},
     {"En una sesión estándar los ajustes son los de la sesión;", "In a standard session the settings are the session's;"},
     {"al terminar se graban el resumen y los resultados", "at the end the summary and the results are saved"},
     {"y el programa vuelve al menú.", "and the program goes back to the menu."}},
}};

// Passed to each toggle cell by Celda below, so changing it recolours the ten pictures together.
const QColor kEncendido(52, 92, 120);

// The drawing functions below set the brush but no pen: their lines use the pen the painter
// arrives with.
QImage Celda(const std::function<void(QPainter&)>& dibuja) { return celda::Celda(kEncendido, true, dibuja); }

}  // namespace

QImage DibujaDiapositivaIdentif(int j, int idioma) {
  // The index wraps, so an index past the last slide starts again at the first.
  const std::vector<LineaBilingue>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  return DibujaDiapositivaBilingue(d, idioma, QColor(52, 85, 125));
}

Resultado GrabaDiapositivasIdentif(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Identif"), kDiapositivasIdentif,
                                DibujaDiapositivaIdentif, QStringLiteral(".jpg"));
}

// States 0 to 2 are drawn filled; any other value gives the empty frame, so there is no invalid
// forma.
QImage ImagenFormaIdentif(int forma) {
  return Celda([forma](QPainter& p) {
    // The filled shapes share this box, centred on (48, 48), so the picture doesn't jump when the
    // toggle changes state.
    const QRectF caja(26, 26, 44, 44);
    p.setBrush(celda::kTinta);
    if (forma == 0) p.drawEllipse(caja);
    else if (forma == 1) p.drawRect(caja);
    else if (forma == 2) p.drawRoundedRect(caja, 11, 11);
    else {
      // No shape: an empty frame, crossed.
      p.setBrush(Qt::NoBrush);
      // Brush cleared first: with the fill still set, the diagonal would vanish into a solid
      // square.
      p.drawRect(caja);
      p.drawLine(caja.topLeft(), caja.bottomRight());
    }
  });
}

// tipo must be 0 to 3, since it indexes textos directly.
QImage ImagenTipoIdentif(int tipo) {
  return Celda([tipo](QPainter& p) {
    if (tipo == 1) {
      // Three colours.
      const std::array<QColor, 3> colores = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 0, 255)};
      for (int k = 0; k < 3; ++k) {
        // Circles 22 wide at x = 14, 38 and 62 leave gaps of 2 between them.
        p.setBrush(colores[k]);
        p.drawEllipse(QRectF(14 + k * 24, 36, 22, 22));
      }
      // The colours type has no text, so it leaves before the text is drawn.
      return;
    }
    // The empty entry at 1 is not drawn; it keeps 2 and 3 lined up with numbers and letters. Type
    // 0 is a star and a triangle, set a little larger than the characters.
    const char* textos[] = {"\u2605\u25B2", "", "123", "ABC"};
    celda::Texto(p, QRectF(0, 0, celda::kLado, celda::kLado), QString::fromUtf8(textos[tipo]), tipo == 0 ? 34 : 30);
  });
}

QImage ImagenRejillaIdentif(int rejilla) {
  return Celda([rejilla](QPainter& p) {
    // State 1 means three cells a side and any other value two.
    const int n = rejilla == 1 ? 3 : 2;
    const QRectF caja(22, 22, 52, 52);
    p.setBrush(Qt::NoBrush);
    p.drawRect(caja);
    // Just the inner lines are drawn here, as the frame is already there. For n = 3 they fall at
    // about 17.3 and 34.7 of the 52, for n = 2 at 26; the width is a double, so the thirds aren't
    // cut to whole pixels.
    for (int k = 1; k < n; ++k) {
      const double d = caja.width() * k / n;
      p.drawLine(QPointF(caja.left() + d, caja.top()), QPointF(caja.left() + d, caja.bottom()));
      p.drawLine(QPointF(caja.left(), caja.top() + d), QPointF(caja.right(), caja.top() + d));
    }
  });
}

Resultado GrabaConmutadoresIdentif(const QString& carpeta) {
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create ") + carpeta);
  std::vector<std::pair<QString, QImage>> imagenes;
  // Shape and type have four states each, the grid below two. A new state needs its loop limit
  // raised as well as its drawing, or its file is not written.
  for (int k = 0; k < 4; ++k) {
    imagenes.emplace_back(QStringLiteral("IdeFor%1.png").arg(k), ImagenFormaIdentif(k));
    imagenes.emplace_back(QStringLiteral("IdeTip%1.png").arg(k), ImagenTipoIdentif(k));
  }
  for (int k = 0; k < 2; ++k) imagenes.emplace_back(QStringLiteral("IdeM2o3_%1.png").arg(k), ImagenRejillaIdentif(k));
  for (const auto& [nombre, imagen] : imagenes) {
    // The first failure ends the run and is returned as it is; pictures written before it stay in
    // the folder.
    const Resultado r = GrabaImagen(carpeta + u'/' + nombre, imagen, "PNG");
    if (!r) return r;
  }
  return Resultado::Bien();
}

}  // namespace zev
