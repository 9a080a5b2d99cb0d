// The parquetry's pieces on screen, driven with real events: the preview
// and the model picture drawn from the figure file in the model's colours
// and as a silhouette; in the work field the piece buttons, picking by the
// pixel's colour, dragging, turning, snapping with the mouse, nudging with
// the keys and buttons, removing and centring with Ctrl; the model editor
// saving a new figure, stepping figures and groups, and a save that fails;
// the transformation animation ending on the expected answer.

#include "FormParquetry.h"
#include "ModeloParquetry.h"
#include "TextosParquetry.h"
#include "PrefeParquetry.h"

#include "ArranqueEjercicioPrueba.h"
#include "EventosPrueba.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"

#include "SistemaFicheros.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormParquetry>;
using parquetry::PrefeParquetry;
using parquetry::TipoPieza;

// Two squares side by side, in file units.
const QByteArray kDosCuadrados = "2\r\n-750,0,0,255,0,0\r\n750,0,0,65280,0,1\r\n";

class CampoParquetry : public ::testing::Test {
 protected:
  ~CampoParquetry() override { a.reset(); }
  void Arranca(int grupo = 3, int silueta = 0, int opcionGiro = 0, double tamano = 100) {
    PrefeParquetry p = parquetry::PrefeDefecto();
    p.tamanoPiezas = tamano;
    p.grupo = grupo;
    p.figura = 1;
    p.modoSilueta = silueta;
    p.sonido = 0;
    p.opcionGiro = opcionGiro;
    inst.Escribe(QStringLiteral("Pref/PrefeParquetry"), parquetry::BytesPrefeParquetry(p));
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormParquetry& f() { return *a->form; }
  TableroPixel* c() { return f().CampoJuego(); }
  static QPoint Px(QPointF tw) { return QPoint(APixeles(tw.x()), APixeles(tw.y())); }
  void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
  }
  void Pulsa(QPointF tw, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mousePress(c(), b, m, Px(tw));
  }
  void Mueve(QPointF tw) {
    QMouseEvent e(QEvent::MouseMove, Px(tw), c()->mapToGlobal(Px(tw)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c(), &e);
  }
  void Suelta(QPointF tw, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(c(), b, {}, Px(tw)); }
  // A piece's centre in twips of the field.
  QPointF Centro(int i) {
    const auto& p = f().construccion().piezas()[i];
    return QPointF(f().construccion().cx() + p.x, f().construccion().cy() + p.y);
  }
  int Rgb(const QColor& q) { return parquetry::ValorRGB(q.red(), q.green(), q.blue()); }
  void Escribe(int k, const QString& texto) { prueba::EscribeDato(*f().panelDatos(), k, texto); }
  QByteArray Lee(const QString& ruta) { return inst.Lee(ruta); }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

// The preview shows the figure in the model's colours, which come from the
// four piece colours, and as one silhouette colour once the toggle says so;
// a damaged figure gives an empty model and a message naming the file.
TEST_F(CampoParquetry, LaMuestraEnSusColoresYComoSilueta) {
  inst.Escribe(QStringLiteral("Prog/Parquetry/P3/F1"), kDosCuadrados);
  inst.Escribe(QStringLiteral("Prog/Parquetry/P3/F2"), "5\r\n1,2\r\n");
  // Pieces of a fifth of the size, so the figure fits the small test screen's preview.
  Arranca(3, 0, 0, 20);
  ASSERT_EQ(f().modelo().size(), 2u);
  EXPECT_EQ(f().modelo()[0].xGuardado, -160);
  TableroPixel* m = f().Muestra();
  ASSERT_TRUE(m->isVisible());
  const double cx = std::floor(m->Ancho() / 2), cy = std::floor(m->Alto() / 2);
  const auto& piezas = f().coloresPiezas().piezas;
  const int izquierda = Rgb(m->ColorEn(cx - 160, cy));
  const int derecha = Rgb(m->ColorEn(cx + 160, cy));
  EXPECT_EQ(izquierda, f().modelo()[0].color);
  EXPECT_EQ(derecha, f().modelo()[1].color);
  EXPECT_NE(izquierda, derecha);
  for (int k : {izquierda, derecha}) EXPECT_TRUE(std::find(piezas.begin(), piezas.end(), k) != piezas.end());
  EXPECT_EQ(Rgb(m->ColorEn(cx + 600, cy)), f().coloresPiezas().fondo);
  EXPECT_EQ(Rgb(m->ColorEn(cx, cy)), f().coloresPiezas().perfil);
  Clic(f().conmutadores()->BotonOpcion(FormParquetry::Silueta));
  ASSERT_EQ(f().modoSilueta(), 1);
  const int silueta = f().coloresPiezas().silueta;
  EXPECT_EQ(Rgb(m->ColorEn(cx - 160, cy)), silueta);
  EXPECT_EQ(Rgb(m->ColorEn(cx, cy)), silueta);
  EXPECT_TRUE(a->errores.isEmpty());
  Escribe(5, QStringLiteral("2"));
  EXPECT_TRUE(f().modelo().empty());
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].contains(QStringLiteral("P3/F2"))) << a->errores[0].toStdString();
  EXPECT_EQ(Rgb(m->ColorEn(cx - 160, cy)), f().coloresPiezas().fondo);
}

// Pieces come from their buttons, are picked by the colour under the
// pointer, dragged, snapped to one another, turned when pressed near a
// corner, nudged with the arrows and removed; Ctrl with a press centres.
TEST_F(CampoParquetry, LasPiezasConElRaton) {
  Arranca();
  Clic(f().barra()->BotonDe(Boton::Inicio));
  ASSERT_TRUE(c()->isVisible());
  Clic(f().BotonPieza(TipoPieza::Cuadrado, 0));
  ASSERT_EQ(f().construccion().numero(), 1);
  const parquetry::Punto reposo = f().construccion().Entrada(11, true, false);
  EXPECT_EQ(f().construccion().piezas()[0].x, reposo.x);
  EXPECT_EQ(f().construccion().piezas()[0].y, reposo.y);
  EXPECT_EQ(Rgb(c()->ColorEn(Centro(0).x(), Centro(0).y())), f().tonosPiezas()[0][1]);
  EXPECT_TRUE(f().figuraTrabajada());
  Clic(f().BotonPieza(TipoPieza::Cuadrado, 1));
  ASSERT_EQ(f().construccion().numero(), 2);
  EXPECT_EQ(Rgb(c()->ColorEn(Centro(1).x(), Centro(1).y())), f().tonosPiezas()[1][1]);
  // The second one, on top, is dragged beside the first and snaps.
  const QPointF desde = Centro(1);
  Pulsa(desde);
  EXPECT_TRUE(f().construccion().arrastrando());
  Mueve(desde - QPointF(900, 0));
  Mueve(desde - QPointF(1700, 60));
  Suelta(desde - QPointF(1700, 60));
  EXPECT_FALSE(f().construccion().arrastrando());
  EXPECT_EQ(f().construccion().piezas()[1].x, f().construccion().piezas()[0].x - 1600);
  EXPECT_EQ(f().construccion().piezas()[1].y, f().construccion().piezas()[0].y);
  EXPECT_EQ(Rgb(c()->ColorEn(Centro(1).x(), Centro(1).y())), f().tonosPiezas()[1][1]);
  EXPECT_EQ(Rgb(c()->ColorEn(Centro(0).x(), Centro(0).y())), f().tonosPiezas()[0][1]);
  // A press on the background picks nothing.
  Pulsa(QPointF(300, 300));
  EXPECT_FALSE(f().construccion().arrastrando());
  Suelta(QPointF(300, 300));
  // Near a corner the first one turns, left a step on, right a step back.
  Pulsa(Centro(0) + QPointF(690, -690));
  Suelta(Centro(0) + QPointF(690, -690));
  EXPECT_EQ(f().construccion().piezas()[0].giro, 1);
  EXPECT_EQ(f().construccion().seleccionada(), 0);
  Pulsa(Centro(0), Qt::LeftButton);
  Suelta(Centro(0));
  Clic(f().BotonG(1));
  EXPECT_EQ(f().construccion().piezas()[0].giro, 0);
  Clic(f().BotonG(0));
  Clic(f().BotonG(1));
  // The arrow keys and the nudge buttons move it a / 32.
  const int x = f().construccion().piezas()[0].x, y = f().construccion().piezas()[0].y;
  ASSERT_TRUE(f().Entra()->hasFocus());
  QTest::keyClick(f().Entra(), Qt::Key_Left);
  EXPECT_EQ(f().construccion().piezas()[0].x, x - 50);
  QTest::keyClick(f().Entra(), Qt::Key_Down);
  EXPECT_EQ(f().construccion().piezas()[0].y, y + 50);
  Clic(f().BotonM(1));
  Clic(f().BotonM(2));
  EXPECT_EQ(f().construccion().piezas()[0].x, x);
  EXPECT_EQ(f().construccion().piezas()[0].y, y);
  // Ctrl with a press centres the construction.
  Pulsa(QPointF(300, 300), Qt::LeftButton, Qt::ControlModifier);
  Suelta(QPointF(300, 300));
  const auto& pz = f().construccion().piezas();
  EXPECT_NEAR((pz[0].x + pz[1].x) / 2.0, 0, 1);
  EXPECT_NEAR(pz[0].y, 0, 1);
  // "Quita" removes the selected one; the one after it is selected.
  Clic(f().Boton(FormParquetry::CmdQuita));
  ASSERT_EQ(f().construccion().numero(), 1);
  EXPECT_EQ(f().construccion().seleccionada(), 0);
  EXPECT_EQ(f().construccion().piezas()[0].ranura, 1);
  Clic(f().Boton(FormParquetry::CmdQuita));
  EXPECT_EQ(f().construccion().numero(), 0);
  Clic(f().Boton(FormParquetry::CmdQuita));
  QTest::keyClick(f().Entra(), Qt::Key_Left);
  EXPECT_EQ(Rgb(c()->ColorEn(c()->Ancho() / 2, c()->Alto() / 2)), f().coloresPiezas().fondo);
}

// The editor loads the figure into the field with its stored shades, makes
// a new figure after the last, saves it into the library, where "Fig +",
// the data field and the preview find it.
TEST_F(CampoParquetry, ElEditorGrabaUnaFiguraNueva) {
  inst.Escribe(QStringLiteral("Prog/Parquetry/P1/F1"), kDosCuadrados);
  Arranca(4);
  Clic(f().barra()->BotonDe(Boton::Ajustes));
  ASSERT_TRUE(f().editorActivo());
  EXPECT_TRUE(c()->isVisible());
  EXPECT_FALSE(f().Dibujo()->isVisible());
  EXPECT_EQ(f().ajustes().grupo, 1);
  EXPECT_EQ(f().Estamos()->text(), "Nivel 1 Fig 1");
  ASSERT_EQ(f().construccion().numero(), 2);
  EXPECT_EQ(f().construccion().piezas()[1].color, 65280);
  EXPECT_EQ(Rgb(c()->ColorEn(Centro(1).x(), Centro(1).y())), 65280);
  Clic(f().Boton(FormParquetry::CmdNuevo));
  EXPECT_EQ(f().ajustes().figura, 2);
  EXPECT_TRUE(f().Aviso()->isVisible());
  EXPECT_EQ(f().Aviso()->text(), "Nueva figura");
  EXPECT_EQ(f().construccion().numero(), 0);
  Clic(f().BotonPieza(TipoPieza::Triangulo, 2));
  Clic(f().BotonPieza(TipoPieza::Rombo, 3));
  EXPECT_EQ(f().Boton(FormParquetry::CmdGrabaModelo)->text(), "Graba");
  Clic(f().Boton(FormParquetry::CmdGrabaModelo));
  EXPECT_TRUE(a->errores.isEmpty());
  const auto guardada = parquetry::LeeFiguraParquetry(Lee(QStringLiteral("Prog/Parquetry/P1/F2")));
  ASSERT_TRUE(guardada);
  ASSERT_EQ(guardada->size(), 2u);
  EXPECT_EQ((*guardada)[0].tipo, 2);
  EXPECT_EQ((*guardada)[1].ranura, 3);
  EXPECT_EQ((*guardada)[1].color, f().tonosPiezas()[3][1]);
  EXPECT_EQ(f().figurasPorGrupo()[0], 2);
  EXPECT_EQ(f().panelDatos()->limites(5).maximo, 2);
  EXPECT_FALSE(f().Aviso()->isVisible());
  Clic(f().Boton(FormParquetry::CmdAnterior));
  EXPECT_EQ(f().construccion().numero(), 2);
  EXPECT_EQ(f().construccion().piezas()[0].tipo, TipoPieza::Cuadrado);
  Clic(f().Boton(FormParquetry::CmdNuevo));
  EXPECT_EQ(f().ajustes().figura, 2);
  EXPECT_FALSE(f().Aviso()->isVisible());
  EXPECT_EQ(f().construccion().piezas()[0].tipo, TipoPieza::Triangulo);
  Clic(f().Boton(FormParquetry::CmdTermina));
  EXPECT_FALSE(f().Tablero()->isVisible());
  EXPECT_FALSE(f().editorActivo());
  Escribe(5, QStringLiteral("2"));
  ASSERT_EQ(f().modelo().size(), 2u);
  EXPECT_EQ(f().modelo()[1].tipo, TipoPieza::Rombo);
}

// The level label steps 1, 5, 6, ... and back to 1; a save that cannot be
// written says so, counts no figure and leaves the library as it was.
TEST_F(CampoParquetry, ElNivelYUnaGrabacionFallida) {
  inst.Escribe(QStringLiteral("Prog/Parquetry/P1/F1"), kDosCuadrados);
  Arranca(1);
  Clic(f().barra()->BotonDe(Boton::Ajustes));
  std::vector<int> grupos;
  for (int k = 0; k < 6; ++k) {
    Clic(f().Estamos());
    grupos.push_back(f().ajustes().grupo);
  }
  EXPECT_EQ(grupos, (std::vector<int>{5, 6, 7, 8, 9, 1}));
  EXPECT_EQ(f().construccion().numero(), 2);
  Clic(f().Boton(FormParquetry::CmdNuevo));
  ASSERT_TRUE(QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Parquetry/P1/F2"))));
  Clic(f().BotonPieza(TipoPieza::Cuadrado, 0));
  Clic(f().Boton(FormParquetry::CmdGrabaModelo));
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].contains(QStringLiteral("P1/F2")));
  EXPECT_EQ(f().figurasPorGrupo()[0], 1);
  EXPECT_EQ(Lee(QStringLiteral("Prog/Parquetry/P1/F1")), kDosCuadrados);
  // Saving the first figure again writes the construction as it stands.
  Clic(f().Boton(FormParquetry::CmdAnterior));
  Clic(f().Boton(FormParquetry::CmdGrabaModelo));
  EXPECT_EQ(a->errores.size(), 1);
  EXPECT_EQ(parquetry::LeeFiguraParquetry(Lee(QStringLiteral("Prog/Parquetry/P1/F1")))->size(), 2u);
}

// Each transformation's animation ends on the expected answer: the corners
// of its last frame are those of the pieces at their expected centres and
// rotations, and the expected centre shows the piece's colour.
TEST_F(CampoParquetry, LaAnimacionTerminaEnLaRespuesta) {
  inst.Escribe(QStringLiteral("Prog/Parquetry/P3/F1"), "2\r\n-750,0,0,255,0,0\r\n750,-375,3,65280,2,1\r\n");
  for (int codigo = 1; codigo <= 5; ++codigo) {
    SCOPED_TRACE(codigo);
    Arranca(3, 0, codigo);
    Clic(f().barra()->BotonDe(Boton::Inicio));
    ASSERT_EQ(f().codigoTransformacion(), codigo);
    EXPECT_FALSE(f().Figurita()->pixmap().isNull());
    EXPECT_EQ(f().findChild<QLabel*>(QStringLiteral("Cartel"))->text(), parquetry::NombreTransformacion(codigo));
    f().AnimaTransformacion();
    EXPECT_TRUE(f().transformacionMostrada());
    TableroPixel* d = f().Dibujo();
    const int cx = static_cast<int>(std::floor(d->Ancho() / 2)), cy = static_cast<int>(std::floor(d->Alto() / 2));
    parquetry::Modelo esperado = f().modelo();
    parquetry::CalculaVerticesRespuesta(esperado, f().medidas(), cx, cy);
    for (size_t i = 0; i < esperado.size(); ++i) {
      const auto& dibujados = f().modelo()[i].vertices;
      for (const parquetry::Punto& v : esperado[i].vertices) {
        const bool hallado = std::any_of(dibujados.begin(), dibujados.end(), [&](const parquetry::Punto& w) {
          return std::abs(w.x - v.x) <= 2 && std::abs(w.y - v.y) <= 2;
        });
        EXPECT_TRUE(hallado) << i << ": " << v.x << "," << v.y;
      }
      EXPECT_EQ(Rgb(d->ColorEn(cx + esperado[i].xEsperado, cy + esperado[i].yEsperado)), esperado[i].color);
    }
  }
}


// In the editor "↔" puts the strip on the other side and the field beside
// it; in play "V" and "H" keep the construction centred in the new field.
TEST_F(CampoParquetry, LosCambiosDeLado) {
  inst.Escribe(QStringLiteral("Prog/Parquetry/P1/F1"), kDosCuadrados);
  Arranca(1);
  Clic(f().barra()->BotonDe(Boton::Ajustes));
  ASSERT_TRUE(f().distribucion().ladoComandos);
  EXPECT_EQ(c()->x(), 0);
  EXPECT_EQ(f().Comandos()->x(), c()->width());
  EXPECT_EQ(ATwips(c()->width()), 4 * std::floor((ATwips(f().width()) - parquetry::kAnchoComandosTw) / 4));
  Clic(f().Boton(FormParquetry::CmdLado));
  EXPECT_FALSE(f().distribucion().ladoComandos);
  EXPECT_EQ(f().Comandos()->x(), 0);
  EXPECT_EQ(c()->x(), f().Comandos()->width());
  EXPECT_EQ(f().construccion().numero(), 2);
  EXPECT_EQ(Rgb(c()->ColorEn(Centro(1).x(), Centro(1).y())), 65280);
  Clic(f().Boton(FormParquetry::CmdTermina));
  Clic(f().barra()->BotonDe(Boton::Inicio));
  Clic(f().BotonPieza(TipoPieza::Cuadrado, 0));
  Clic(f().BotonPieza(TipoPieza::Triangulo, 1));
  for (QPushButton* b : {f().Boton(FormParquetry::CmdHorizontal), f().Boton(FormParquetry::CmdVertical)}) {
    ASSERT_TRUE(b->isVisible());
    Clic(b);
    const auto& k = f().construccion();
    EXPECT_EQ(k.cx(), static_cast<int>(std::floor(ATwips(c()->width()) / 2)));
    int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30);
    for (const auto& p : k.piezas())
      for (int j = 0; j < parquetry::NumeroVertices(p.tipo); ++j) {
        minX = std::min(minX, p.puntos[j].x);
        maxX = std::max(maxX, p.puntos[j].x);
        minY = std::min(minY, p.puntos[j].y);
        maxY = std::max(maxY, p.puntos[j].y);
      }
    EXPECT_NEAR((minX + maxX) / 2.0, k.cx(), 1);
    EXPECT_NEAR((minY + maxY) / 2.0, k.cy(), 1);
    // The triangle, drawn last over the square it came in on, shows at
    // its centre.
    EXPECT_EQ(Rgb(c()->ColorEn(Centro(1).x(), Centro(1).y())), f().tonosPiezas()[1][1]);
  }
}

}  // namespace
}  // namespace zev
