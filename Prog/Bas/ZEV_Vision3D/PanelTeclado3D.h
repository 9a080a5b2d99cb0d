#pragma once

// The control panel "Teclado" of the viewing screen: 3015 x 11415 twips at
// the left or right edge, with the buttons that move, scale and step the
// pair, the size slider (track "LinDes", knob "Deslizador") and the second
// binaural list's place. A click on a button reports it; the knob reports
// its press, moves and release in its own coordinates.

#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace zev {

class EtiquetaClic;

class PanelTeclado3D final : public QWidget {
  Q_OBJECT
 public:
  enum Boton {
    CmdExit, CmdBina, CmdSaveF, NivelMenos, NivelMas, FiguraMenos, FiguraMas, Command1, CmdCentro,
    CmdUp, CmdDer, CmdDown, CmdIzq, CmdFit, CmdCien, CmdGrises, CmdSwap, CmdLado, kBotones
  };
  static constexpr double kAnchoTw = 3015;
  static constexpr double kAltoTw = 11415;
  // The pointer over the level's plus button hides tips 13 and 14 only.
  static constexpr int kOcultaSalirYGrabar = 0;

  explicit PanelTeclado3D(QWidget* padre);

  EtiquetaClic* boton(Boton b) const { return m_botones[b]; }
  QLabel* LabelN() const { return m_labelN; }
  QLabel* LabelF() const { return m_labelF; }
  QLabel* LabelSize() const { return m_labelSize; }
  QWidget* LinDes() const { return m_linDes; }
  QWidget* Deslizador() const { return m_deslizador; }
  // Tips 13 (exit), 14 (save) and 15 (binaural).
  QLabel* Tip(int k) const { return m_tips[k - 13]; }
  // The captions and tips, put on the panel when it shows.
  void FijaTextos(const QString& nivel, const QString& figura, const QString& tamano, const QString& grises,
                  const std::array<QString, 3>& tips);
  void Colorea(const QColor& fondo);

 signals:
  void Pulsado(int boton);
  void Deslizador_MouseDown(int x);
  void Deslizador_MouseMove(int x);
  void Deslizador_MouseUp();
  // The pointer over the panel (-1), the exit, save or binaural button (its
  // tip, 13 to 15), or the level's plus button (kOcultaSalirYGrabar).
  void MouseMove(int tip);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  struct Textos {
    QString nivel, figura, tamano, grises;
    std::array<QString, 3> tips;
  };
  void Viste();
  void PonTextos();

  bool m_vestido = false;
  std::optional<Textos> m_textos;
  std::array<EtiquetaClic*, kBotones> m_botones{};
  std::array<QLabel*, 3> m_tips{};
  QLabel* m_labelN = nullptr;
  QLabel* m_labelF = nullptr;
  QLabel* m_labelSize = nullptr;
  QWidget* m_linDes = nullptr;
  QWidget* m_deslizador = nullptr;
};

// The picture a button of the panel shows (the exit, binaural and save
// buttons the toolbar's; the signs and arrows drawn at twice the button's
// size); none for a button with a caption.
QPixmap ImagenTeclado3D(PanelTeclado3D::Boton b);

}  // namespace zev
