/*
 * Builds a panel with sixteen clickable font names in two columns, a frame that marks one of them
 * and two picture buttons, and turns clicks into signals without acting on them. SitioFuente gives
 * the place of name k to both the labels and the marker, so the two stay aligned. The panel starts
 * hidden with empty names; FijaFuentes fills them, and the marker gets its place from MueveMarca.
 */
#include "SelectorLetra.h"

#include "PaletaTema.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"

#include <QLabel>

#include <tuple>
#include <utility>

namespace zev {
namespace {

// Names 0 to 7 fill the left column and 8 to 15 the right: k = 10 lands at 3720 across and 840 +
// 480 × 2 = 1800 down.
RectTw SitioFuente(int k) {
  return k < 8 ? RectTw{240, 840.0 + 480 * k, 3360, 450} : RectTw{3720, 840.0 + 480 * (k - 8), 3360, 450};
}

}  // namespace

SelectorLetra::SelectorLetra(QWidget* form) : QObject(form) {
  m_frmLetra = new PanelPulsable(QStringLiteral("FrmLetra"), form);
  DimensionaTw(m_frmLetra, 8775, 5055);
  m_texLetra = new QLabel(m_frmLetra);
  m_texLetra->setObjectName(QStringLiteral("TexLetra"));
  m_texLetra->setAlignment(Qt::AlignCenter);
  ColocaTw(m_texLetra, {0, 240, 8775, 450});
  m_marcaLetra = new QWidget(m_frmLetra);
  m_marcaLetra->setObjectName(QStringLiteral("MarcaLetra"));
  m_marcaLetra->setStyleSheet(QStringLiteral("border:2px solid rgb(255,255,0);"));
  m_marcaLetra->setAttribute(Qt::WA_StyledBackground);
  // The marker lies over the name it frames, so it must let clicks through to the label beneath.
  m_marcaLetra->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int k = 0; k < kFuentesSelector; ++k) {
    m_letraLoca[k] = new EtiquetaClic(m_frmLetra);
    m_letraLoca[k]->setObjectName(QStringLiteral("LetraLoca%1").arg(k));
    ColocaTw(m_letraLoca[k], SitioFuente(k));
    connect(m_letraLoca[k], &EtiquetaClic::Click, this, [this, k] { emit LetraLoca_Click(k); });
  }
  // OK and Cancel are pictures with their captions over them; a click on
  // a caption acts as one on its picture.
  const auto boton = [this](const QString& nombre, const QString& caption, double arriba, auto senal) {
    auto* imagen = new EtiquetaClic(m_frmLetra);
    imagen->setObjectName(nombre);
    imagen->setScaledContents(true);
    ColocaTw(imagen, {7200, arriba, 1500, 600});
    auto* texto = new EtiquetaClic(imagen);
    texto->setObjectName(caption);
    texto->setAlignment(Qt::AlignCenter);
    ColocaTw(texto, {0, 0, 1500, 600});
    connect(imagen, &EtiquetaClic::Click, this, senal);
    connect(texto, &EtiquetaClic::Click, this, senal);
    return std::pair{imagen, texto};
  };
  std::tie(m_cmdOKL, m_lblOKL) = boton(QStringLiteral("CmdOKL"), QStringLiteral("LblOKL"), 960, &SelectorLetra::CmdOKL_Click);
  std::tie(m_cmdCancelL, m_lblCancelL) =
      boton(QStringLiteral("CmdCancelL"), QStringLiteral("LblCancelL"), 1800, &SelectorLetra::CmdCancelL_Click);
  // Created before the labels, the marker would otherwise be stacked beneath them.
  m_marcaLetra->raise();
  m_frmLetra->hide();
}

void SelectorLetra::FijaFuentes(const std::vector<QString>& fuentes) {
  for (int k = 0; k < kFuentesSelector; ++k) {
    // A list shorter than sixteen blanks the remaining names, clearing those of an earlier call;
    // entries past the sixteenth are ignored.
    m_fuentes[k] = k < static_cast<int>(fuentes.size()) ? fuentes[k] : QString();
    m_letraLoca[k]->setText(m_fuentes[k]);
    QFont letra(m_fuentes[k]);
    letra.setPointSizeF(12);
    m_letraLoca[k]->setFont(letra);
  }
}

void SelectorLetra::FijaTextos(const QString& titulo, const QString& ok, const QString& cancela) {
  m_texLetra->setText(titulo);
  m_lblOKL->setText(ok);
  m_lblCancelL->setText(cancela);
}

void SelectorLetra::AplicaTema(const QColor& fondo, const QColor& texto) {
  m_frmLetra->FijaColor(fondo);
  PintaTexto(m_texLetra, texto);
  for (auto* l : m_letraLoca) PintaTexto(l, texto);
  // Light on the frames' dark picture, in either theme.
  PintaTexto(m_lblOKL, QColor(233, 237, 244));
  PintaTexto(m_lblCancelL, QColor(233, 237, 244));
}

void SelectorLetra::FijaCelda(const QPixmap& celda) {
  m_cmdOKL->setPixmap(celda);
  m_cmdCancelL->setPixmap(celda);
}

void SelectorLetra::MueveMarca(int k) {
  if (k < 0 || k >= kFuentesSelector) return;
  RectTw r = SitioFuente(k);
  // The frame stands out 60 twips on both sides, 180 to 3660 in the left column and 3660 to 7140
  // in the right, so it touches neither the other column's names nor the buttons at 7200.
  r.izquierda -= 60;
  r.ancho += 120;
  ColocaTw(m_marcaLetra, r);
}

}  // namespace zev
