/*
 * Runs a field of two shapes whose list in the canvas is the shared state: the start button fills
 * it, each animation frame shifts the target in it, and the picture is repainted whole from it.
 * Drag moves only trigger that repaint, while a drop is also recorded in a list that outlives a
 * restart, since starting again does not clear it.
 */
#pragma once

// A test exercise played on the field with the pointer: a piece the patient
// drags onto a target, and the target moving by itself across the field at a
// fixed speed. Its start button lays out the field and starts the motion.

#include "EjercicioPrueba.h"

#include "AnimacionCampo.h"
#include "ArrastreCampo.h"
#include "FormasCampo.h"
#include "LienzoEjercicio.h"

#include "Twips.h"

#include <QPainter>

#include <vector>

namespace zev::prueba {

class EjercicioCampo final : public FormEjercicio {
 public:
  static constexpr int kPieza = 1;
  static constexpr int kDiana = 2;
  static constexpr double kVelocidadTwipsPorS = 1000;
  static inline const QColor kColorPieza{255, 0, 0};
  static inline const QColor kColorDiana{0, 0, 255};
  static inline const QColor kColorFondo{0, 0, 0};

  struct Soltada {
    int id = 0;
    QPointF posicionTwips;
    int destino = 0;  // the shape under the pointer at the drop
  };

  explicit EjercicioCampo(Entorno entorno) : FormEjercicio(DescripcionPrueba(), std::move(entorno)) {
    LienzoEjercicio* campo = Campo();
    connect(&campo->Arrastre(), &ArrastreCampo::Movida, this, [this] { DibujaCampo(); });
    connect(&campo->Arrastre(), &ArrastreCampo::Soltada, this, [this](int id, QPointF posicion, QPointF punto) {
      // The destination is looked up at the pointer, not at the piece's position, so the two can
      // differ when the piece is held off centre.
      soltadas.push_back({id, posicion, Campo()->Formas().FormaEn(punto, id)});
      DibujaCampo();
    });
    connect(&campo->Animacion(), &AnimacionCampo::Fotograma, this, &EjercicioCampo::MueveDiana);
  }

  void CmdInicio_Click() override {
    LienzoEjercicio* campo = Campo();
    ColocaTwips(campo, 0, 0, 9000, 6000);
    campo->show();
    campo->raise();
    FormasCampo& formas = campo->Formas();
    formas.Vacia();
    // Boxes are relative to the shape's position: this one spans 3900 to 5100 across and 2400 to
    // 3600 down, centred in the 9000 x 6000 field.
    formas.Pon(FormaCampo::Elipse(kDiana, {-600, -600, 1200, 1200}, {4500, 3000}));
    formas.Pon(FormaCampo::Rectangulo(kPieza, {-300, -300, 600, 600}, {1500, 1500}));
    DibujaCampo();
    campo->Animacion().Arranca();
  }

  std::vector<Soltada> soltadas;

 private:
  // The step is added to the current position, so the argument counts as time since the previous
  // frame: 16 ms moves the target 16 twips right. Nothing here stops it at the field's edge.
  void MueveDiana(double transcurridoMs) {
    FormasCampo& formas = Campo()->Formas();
    const FormaCampo* diana = formas.Forma(kDiana);
    if (!diana) return;
    formas.Mueve(kDiana, diana->posicionTwips + QPointF(kVelocidadTwipsPorS * transcurridoMs / 1000, 0));
    DibujaCampo();
  }

  // Width and height are converted on their own, not as differences of rounded edges, so a shape
  // keeps its pixel size as it moves.
  static QRect EnPixeles(const QRectF& caja, QPointF posicion) {
    const QRectF r = caja.translated(posicion);
    return QRect(APixeles(r.left()), APixeles(r.top()), APixeles(r.width()), APixeles(r.height()));
  }

  void DibujaCampo() {
    LienzoEjercicio* campo = Campo();
    campo->Limpia(kColorFondo);
    QPainter p(&campo->Imagen());
    p.setPen(Qt::NoPen);
    for (const FormaCampo& f : campo->Formas().formas()) {
      p.setBrush(f.id == kPieza ? kColorPieza : kColorDiana);
      if (f.tipo == FormaCampo::Tipo::Elipse) p.drawEllipse(EnPixeles(f.caja, f.posicionTwips));
      else p.drawRect(EnPixeles(f.caja, f.posicionTwips));
    }
    p.end();
    campo->update();
  }

  void DibujaMuestra() override {}
  void CalculaMedidas() override {}
  void MuestraPeriferia() override {}
  void CreaResultados() override {}
  void CalculaResultados() override {}
};

}  // namespace zev::prueba
