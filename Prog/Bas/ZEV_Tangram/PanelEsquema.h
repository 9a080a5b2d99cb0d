#pragma once

// The figure-times panel `Informe`: over the whole window, one column per
// figure group with the group's name on top (`LGru`), and under it one row
// per figure, its number cell (`LFig`) with its time cell (`LSi`) directly
// right of it, white or, for a marked figure, yellow. The cells are one
// drawn grid (600 rows at most), not a label each; a press on either cell
// of a row reports the row. Made at start-up for the figures the library
// holds; hidden until it is opened.

#include <QFont>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;

namespace zev {
class EtiquetaClic;
}

namespace zev::tangram {

// The most figure rows the panel holds.
inline constexpr int kMaxCeldasEsquema = 600;

// One drawn cell: its place on the panel in pixels and its text.
struct CeldaDibujada {
  QRect rect;
  QString texto;
  QRect geometry() const { return rect; }
  QString text() const { return texto; }
  int x() const { return rect.x(); }
  int y() const { return rect.y(); }
  int width() const { return rect.width(); }
  int height() const { return rect.height(); }
};

class PanelEsquema final : public QWidget {
  Q_OBJECT
 public:
  explicit PanelEsquema(QWidget* ventana);

  // The cells for these figure counts on a window of anchoTw x altoTw,
  // the group labels named by `nombres` (1..16 in order); made anew each
  // time.
  void Crea(const std::array<int, 16>& cuenta, const QStringList& nombres, double anchoTw, double altoTw);
  // The group names again (another language), each in letters small
  // enough for its longest word to fit its column.
  void Nombra(const QStringList& nombres);
  // The two lines printed above the columns (messages 12 and 7).
  void FijaLeyendas(const QString& izquierda, const QString& centro);
  // Where each is drawn (0 the left one, 1 the middle one), in letters
  // small enough for the left one to end before the middle and the middle
  // one before the exit.
  QRect RectLeyenda(int k) const { return k == 0 ? m_rectIzquierda : m_rectCentro; }

  // g = 1..16; i = 1..total, the figures of all groups numbered in order.
  QLabel* LGru(int g) const { return g >= 1 && g <= 16 ? m_grupos[g - 1] : nullptr; }
  const CeldaDibujada* LFig(int i) const { return i >= 1 && i <= total() ? &m_filas[i - 1].figura : nullptr; }
  const CeldaDibujada* LSi(int i) const { return i >= 1 && i <= total() ? &m_filas[i - 1].tiempo : nullptr; }
  int total() const { return static_cast<int>(m_filas.size()); }
  // Whether Crea has laid the panel out.
  bool hecho() const { return m_grupos[0] != nullptr; }
  EtiquetaClic* IconoSalida() const { return m_salida; }

  void FijaTiempo(int i, const QString& texto);
  // Both cells of row i yellow (marked) or white.
  void FijaMarca(int i, bool marcada);
  bool Amarilla(int i) const { return i >= 1 && i <= total() && m_filas[i - 1].marcada; }
  // The row whose number or time cell holds the point (pixels); 0 for none.
  int FilaEn(QPoint p) const;
  // The exit icon at (the window's width - its width - 40, 40).
  void ColocaSalida(double anchoVentanaTw, double ladoTw);

 signals:
  // A press on row i's number or time cell.
  void CeldaPulsada(int i);
  // A press on the panel away from its cells and its controls.
  void Pulsado();
  void Mueve();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  struct Fila {
    CeldaDibujada figura;
    CeldaDibujada tiempo;
    bool marcada = false;
  };
  std::array<QLabel*, 16> m_grupos{};
  std::vector<Fila> m_filas;
  EtiquetaClic* m_salida = nullptr;
  QFont m_letraCelda;
  QFont m_letraLeyenda;
  QString m_leyendaIzquierda;
  QString m_leyendaCentro;
  QFont m_letraLeyendaAjustada;
  QRect m_rectIzquierda, m_rectCentro;
  void AjustaLeyendas();
  // The group names' letters before a name is fitted to its column.
  int m_letraGrupoPx = 8;
};

}  // namespace zev::tangram
