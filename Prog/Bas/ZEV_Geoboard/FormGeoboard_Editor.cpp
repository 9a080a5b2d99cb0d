// The figure editor: the live board with no band, where the pointer
// reshapes the model; the figure buttons, the save over the current figure
// and as a new one into the installed library, the side button and the
// end. A save writes 3 to 20 vertices of the centred model, atomically; a
// failure says so and changes nothing else.

#include "FormGeoboard.h"

#include "MesaGeoboard.h"

#include "CajaEntrada.h"
#include "PanelDatos.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zev {

using namespace geoboard;

void FormGeoboard::CreaEditor() {
  MesaGeoboard& m = *m_mesa;
  connect(m.Command2, &QPushButton::clicked, this, &FormGeoboard::Command2_Click);
  connect(m.Command1, &QPushButton::clicked, this, &FormGeoboard::Command1_Click);
  connect(m.CmdActualiza, &QPushButton::clicked, this, &FormGeoboard::CmdActualiza_Click);
  connect(m.CmdAnade, &QPushButton::clicked, this, &FormGeoboard::CmdAnade_Click);
  connect(m.Command3, &QPushButton::clicked, this, &FormGeoboard::Command3_Click);
  connect(m.CmdLado2, &QPushButton::clicked, this, &FormGeoboard::CmdLado2_Click);
}

void FormGeoboard::CmdAjustes_Click() {
  if (!m_tablero || m_vivo) return;
  OcultaDiapositivas();
  PreparaTablero();
  m_editando = true;
  MesaGeoboard& m = *m_mesa;
  m.Comandos->hide();
  m.Nfigura->hide();
  m.Command3->setText(Texto(130));
  m.Command2->setEnabled(true);
  m.Command1->setEnabled(true);
  m.Editor->move(m.Editor->x(), static_cast<int>(height() / 10));
  ColocaComandos();
  m.Editor->show();
  m.Editor->raise();
  // Every press on the board acts on the model.
  m_gomas.Vacia(true);
  MuestraFigura();
  m_gomas.Prepara(m_colores, DerivaColores(m_colores), m_modelo);
  m.NumFigura->setText(QStringLiteral("Fig ") + QString::number(m_ajustes.figura));
  ActualizaRotulos();
  if (sonido() == 1) Suena(QStringLiteral("Claj.wav"));
  if (CajaEntrada* entra = Entra()) entra->setFocus();
}

void FormGeoboard::Command2_Click() {
  if (!m_editando) return;
  int n = m_ajustes.figura - 1;
  if (n < 1) {
    n = 1;
    m_mesa->Command2->setEnabled(false);
  }
  m_mesa->Command1->setEnabled(true);
  m_ajustes.figura = n;
  panelDatos()->EscribeValor(7, n);
  CargaFigura();
  m_mesa->NumFigura->setText(QStringLiteral("Fig ") + QString::number(n));
  ActualizaRotulos();
  MuestraFigura();
}

void FormGeoboard::Command1_Click() {
  if (!m_editando) return;
  int n = m_ajustes.figura + 1;
  if (n > std::max(1, m_figuras)) {
    n = std::max(1, m_figuras);
    m_mesa->Command1->setEnabled(false);
  }
  m_mesa->Command2->setEnabled(true);
  m_ajustes.figura = n;
  panelDatos()->EscribeValor(7, n);
  CargaFigura();
  m_mesa->NumFigura->setText(QStringLiteral("Fig ") + QString::number(n));
  ActualizaRotulos();
  MuestraFigura();
}

// The centred model into figure `numero`: refused outside 3..20 vertices,
// a failed write told; true once the file is written.
bool FormGeoboard::GuardaFigura(int numero) {
  const int k = static_cast<int>(m_modelo.vertices.size());
  if (k < kMinimoVertices || k > kMaximoVertices) {
    AvisaError(lengua() == 0
                   ? QStringLiteral("La figura debe tener de 3 a 20 vértices (tiene %1): no se ha grabado.").arg(k)
                   : QStringLiteral("A figure needs 3 to 20 vertices (it has %1): not saved.").arg(k));
    return false;
  }
  m_modelo.vertices = CentraModelo(m_modelo.vertices, m_paso, m_ajustes.columnas, m_ajustes.filas);
  DibujaTablero();
  const Resultado r = geoboard::GrabaFigura(carpetas().programa, numero,
                                            BytesFigura(m_modelo.vertices, m_paso, m_ajustes.columnas, m_ajustes.filas));
  if (!r) {
    AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
    return false;
  }
  return true;
}

void FormGeoboard::CmdActualiza_Click() {
  if (!m_editando) return;
  if (GuardaFigura(m_ajustes.figura)) m_figuraCargada = m_ajustes.figura;
}

// The count and the figure number's maximum rise only once the file is
// written.
void FormGeoboard::CmdAnade_Click() {
  if (!m_editando) return;
  const int n = m_figuras + 1;
  if (!GuardaFigura(n)) return;
  m_figuras = n;
  m_ajustes.figura = n;
  m_figuraCargada = n;
  PanelDatos* datos = panelDatos();
  datos->FijaLimites(7, {static_cast<double>(n), 1});
  datos->EscribeValor(7, n);
  m_mesa->NumFigura->setText(QStringLiteral("Fig ") + QString::number(n));
  m_mesa->Command1->setEnabled(true);
  ActualizaRotulos();
}

// Edits not saved are dropped: the figure read again, the preview back.
void FormGeoboard::Command3_Click() {
  if (!m_editando) return;
  m_editando = false;
  m_vivo = false;
  m_gomas.CortaArrastre();
  m_tablero->hide();
  m_mesa->Oculta();
  m_campo->hide();
  CargaFigura();
  DibujaMuestra();
}

void FormGeoboard::CmdLado2_Click() {
  if (!m_editando) return;
  m_derecha = !m_derecha;
  ColocaComandos();
}

void FormGeoboard::ActualizaRotulos() {
  MesaGeoboard& m = *m_mesa;
  // The captions end in a figure number: a face small enough for
  // "Graba nueva figura  100" to fit the panel, whatever the faces by
  // control type gave them.
  for (QPushButton* b : {m.CmdActualiza, m.CmdAnade}) {
    QFont letra = b->font();
    letra.setPointSize(8);
    b->setFont(letra);
  }
  m.CmdActualiza->setText(Texto(361) + u' ' + QString::number(m_ajustes.figura));
  m.CmdAnade->setText(Texto(362) + u' ' + QString::number(m_figuras + 1));
  m.RArea->clear();
  m.RPerimetro->clear();
  for (QLineEdit* e : m.Entrada) e->clear();
  m.Pick->clear();
  m.ResulSuma->clear();
  m.Sumatorio->hide();
}

}  // namespace zev
