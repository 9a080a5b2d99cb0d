#pragma once

// The two screens of a forced-vergence curve run: the prism chooser that
// waits between measurements (the prism and its step, "Medida", "Fin"),
// and the curve screen (the point table, the disparity without prism and
// the slope, the units, the graph and its buttons). Both are plain
// widgets the form fills and lays out; they report what was clicked.

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

namespace zev {

class EtiquetaClic;

class EligePrismas final : public QWidget {
  Q_OBJECT
 public:
  explicit EligePrismas(QWidget* padre = nullptr);

  // Full screen on a form of W x H twips, each caption where it goes.
  void Coloca(double anchoTw, double altoTw);
  void FijaColores(const QColor& fondo, const QColor& texto);

  QLabel* LabelC0() const { return m_titulo; }
  EtiquetaClic* LblPon() const { return m_lblPon; }
  EtiquetaClic* Mpon() const { return m_mpon; }
  EtiquetaClic* LblPrisma() const { return m_lblPrisma; }
  EtiquetaClic* Pmas() const { return m_pmas; }
  EtiquetaClic* Pmenos() const { return m_pmenos; }
  QLabel* LblVaria() const { return m_lblVaria; }
  EtiquetaClic* Vmas() const { return m_vmas; }
  EtiquetaClic* Vmenos() const { return m_vmenos; }
  EtiquetaClic* LblFin() const { return m_lblFin; }
  EtiquetaClic* Mfin() const { return m_mfin; }

 signals:
  void Medida();
  void MideOtraVez();
  void Fin();
  void CambiaPrisma(int signo);
  void CambiaPaso(int signo);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void PonLetras();

  bool m_signosPuestos = false;
  bool m_letrasPuestas = false;
  QLabel* m_titulo;
  EtiquetaClic* m_lblPon;
  EtiquetaClic* m_mpon;
  EtiquetaClic* m_lblPrisma;
  EtiquetaClic* m_pmas;
  EtiquetaClic* m_pmenos;
  QLabel* m_lblVaria;
  EtiquetaClic* m_vmas;
  EtiquetaClic* m_vmenos;
  EtiquetaClic* m_lblFin;
  EtiquetaClic* m_mfin;
};

class FrmCurva final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kFilas = 31;

  explicit FrmCurva(QWidget* padre = nullptr);

  // The screen of W x H twips: the box of the results round the table,
  // the picture of the graph right of it.
  void Coloca(double anchoTw, double altoTw);
  // The disparity title, turned to read upwards, left of the graph.
  void FijaTituloVertical(const QString& titulo);
  // The title's place on Curva: the start of its baseline as the rotated
  // text is written (left of the graph, centred on it).
  QPointF posicionTitulo() const { return m_posTitulo; }
  QString tituloVertical() const { return m_titulo; }

  EtiquetaClic* CmdCloseG() const { return m_cierra; }
  EtiquetaClic* CmdPrintG() const { return m_imprime; }
  QLabel* TipCierra() const { return m_tipCierra; }
  QLabel* TipImprime() const { return m_tipImprime; }
  QWidget* Picture1() const { return m_picture1; }
  QLabel* Label6() const { return m_label6; }
  QLabel* Label7() const { return m_label7; }
  QRadioButton* OptMinutos(int k) const { return m_optMinutos[k]; }
  QLabel* Label3(int k) const { return m_label3[k]; }
  QLabel* GPrism(int i) const { return m_gPrism[i]; }
  QLabel* GDispar(int i) const { return m_gDispar[i]; }
  QWidget* Curva() const { return m_curva; }
  QWidget* MarcoCabecera() const { return m_marco; }
  QLabel* Label4() const { return m_label4; }
  QRadioButton* OptCurva(int k) const { return m_optCurva[k]; }
  QLabel* Grafico() const { return m_grafico; }
  QLabel* Label5() const { return m_label5; }

 signals:
  void Cierra();
  void Imprime();
  void Unidades(int indice);
  void Eje(int indice);

 protected:
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  class Lienzo;

  EtiquetaClic* m_cierra;
  EtiquetaClic* m_imprime;
  QLabel* m_tipCierra;
  QLabel* m_tipImprime;
  QWidget* m_picture1;
  QLabel* m_label6;
  QLabel* m_label7;
  std::array<QRadioButton*, 2> m_optMinutos{};
  std::array<QLabel*, 2> m_label3{};
  std::array<QLabel*, kFilas> m_gPrism{};
  std::array<QLabel*, kFilas> m_gDispar{};
  QWidget* m_curva;
  QWidget* m_marco;
  QLabel* m_label4;
  std::array<QRadioButton*, 2> m_optCurva{};
  QLabel* m_grafico;
  QLabel* m_label5;
  QString m_titulo;
  QPointF m_posTitulo;
};

}  // namespace zev
