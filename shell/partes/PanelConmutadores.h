#pragma once

// The side column of toggles: the shell's letter-style, run and help
// toggles (those the exercise shows) and the exercise's own option
// toggles, each a button in its frame, in the order the exercise gives. The part keeps their values; a
// click on a shell toggle is reported for the form to act on, a click on
// an option toggle steps its value and reports the new one.

#include "DescripcionBarra.h"
#include "DescripcionConmutadores.h"
#include "Disposicion.h"

#include <QHash>
#include <QObject>
#include <QPixmap>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace zev {

struct MedidasTema;

class EtiquetaClic;
class TextosEjercicio;

class PanelConmutadores : public QObject {
  Q_OBJECT
 public:
  // The controls are made on the window; registra hands each to the form
  // (for its base fonts).
  PanelConmutadores(DescripcionConmutadores descripcion, QWidget* ventana,
                    const std::function<void(QWidget*)>& registra);

  QLabel* Celda(Conmutador c) const { return m_celdas[static_cast<int>(c)]; }
  EtiquetaClic* Boton(Conmutador c) const { return m_botones[static_cast<int>(c)]; }
  int valor(Conmutador c) const { return m_valores[static_cast<int>(c)]; }
  void FijaValor(Conmutador c, int valor) { m_valores[static_cast<int>(c)] = valor; }
  const std::array<int, kConmutadores>& valores() const { return m_valores; }
  void FijaValores(const std::array<int, kConmutadores>& valores) { m_valores = valores; }
  bool visible(Conmutador c) const;

  int numeroOpciones() const { return static_cast<int>(m_opciones.size()); }
  QLabel* CeldaOpcion(int k) const { return m_opciones[k].celda; }
  EtiquetaClic* BotonOpcion(int k) const { return m_opciones[k].boton; }
  QLabel* TipOpcion(int k) const { return m_opciones[k].tip; }
  int valorOpcion(int k) const { return m_opciones[k].valor; }
  // The picture an option toggle shows for a value in the language in
  // force (for other places that show the same state); empty before the
  // pictures are loaded or out of range.
  QPixmap ImagenOpcion(int k, int valor) const;
  // The picture a shell toggle shows for a value: the exercise's own where
  // it drew one, else the shell's.
  QPixmap Imagen(Conmutador c, int valor) const;
  // The language index the pictures are chosen for.
  void FijaLengua(int lengua);
  // A value out of the toggle's range is refused.
  bool FijaValorOpcion(int k, int valor);
  // An option toggle shown only while the exercise's state calls for it
  // (the centre toggle of the random mode); hidden, it leaves no gap.
  void FijaOpcionVisible(int k, bool visible);
  bool opcionVisible(int k) const { return k >= 0 && k < numeroOpciones() && !m_opciones[k].oculta; }

  // The option toggles' tips from the tables, their pictures from the
  // program's Graficos folder.
  void FijaTextos(const TextosEjercicio& textos);
  // An option toggle's tips, one per value, where they are not one Idioma
  // line each (names from other tables, a line with a number after it);
  // each stands as given.
  void FijaTipsOpcion(int k, const std::vector<QString>& tips);
  // The picture of one value of an option toggle, in every language, where
  // the state it shows changes what it looks like.
  void FijaImagenOpcion(int k, int valor, const QPixmap& imagen);
  void CargaImagenes(const QString& carpetaGraficos);
  // Reads and draws ahead what CargaImagenes will put on the option toggles
  // (their pictures from the folder and the text ones), while the start-up
  // timer leaves the event loop idle; CargaImagenes for the same folder then
  // takes them from here instead of decoding them on the start-up's path.
  void AnticipaImagenes(const QString& carpetaGraficos);
  void FijaCelda(const QPixmap& celda);
  // Makes ahead, after AnticipaImagenes, the pictures the shown toggles
  // and their frames will show stretched, in each value and in the
  // language lengua, at the sizes ColocaPorMedidas gives them (the frame
  // picture celda), so that the first paint finds them made
  // (ImagenAjustada). A picture drawn only when it is loaded is made then.
  void PreparaImagenes(const MedidasTema& m, const std::vector<ConmutadorEnBarra>& enBarra, const MedidasBarra& barra,
                       const QPixmap& celda, int lengua, qreal escala) const;
  // The option toggles' tips in the theme's text colour, on its panel colour.
  void FijaColorTips(const QColor& texto, const QColor& fondo);
  // A toggle's tip beside its frame, centred on it down the column (or,
  // where the description hangs tips under the frames, centred under it): on the
  // side of the column where the window has room, so that it never lies
  // under the next toggle.
  void ColocaTipJunto(QLabel* tip, const RectTw& celda) const;
  // The column: frames of side lado from arriba down, buttons of side
  // boton at margen inside them; hidden toggles leave no gap.
  void Coloca(double izquierda, double arriba, double lado, double boton, double margen);
  // The row of a shown toggle in the column; -1 when it is hidden.
  int fila(Conmutador c) const;
  // The whole layout from the theme's measures: the column where the
  // description puts it, each shown toggle's tip (line tips[k] of tip)
  // beside its frame, and the toggles on the toolbar's line (enBarra), from
  // one frame in at the left.
  void ColocaPorMedidas(const MedidasTema& m, const std::function<QLabel*(int)>& tip,
                        const std::array<int, kConmutadores>& tips, const std::vector<ConmutadorEnBarra>& enBarra,
                        const MedidasBarra& barra);
  void OcultaTips();
  // The whole column out of sight (a view without its options), and back
  // where it was last placed.
  void OcultaColumna();
  void MuestraColumna();

 signals:
  void Pulsado(Conmutador c);
  void OpcionCambiada(int k, int valor);
  // The pointer moved over a toggle (its own moves stop there, so the
  // window learns of them only through these).
  void Movido(Conmutador c);
  void OpcionMovida(int k);
  // The pointer left a toggle: its tip goes.
  void Salido();

 private:
  struct Opcion {
    QLabel* celda = nullptr;
    EtiquetaClic* boton = nullptr;
    QLabel* tip = nullptr;
    int valor = 0;
    std::vector<QPixmap> imagenes;
    std::vector<QPixmap> imagenesIngles;
    std::vector<QString> tips;
    bool oculta = false;
  };
  void MuestraOpcion(int k);
  // The picture CargaImagenes will give value j of option k in the
  // language lengua, from what AnticipaImagenes read and drew; null where
  // it is drawn only then.
  QPixmap ImagenAnticipada(int k, int j, int lengua) const;
  // The same for value j of a shell toggle.
  QPixmap ImagenAnticipada(Conmutador c, int valor, int lengua) const;
  // An option's tip under or beside its frame, at the column's common left
  // edge where the description lines the tips up.
  void ColocaTipOpcion(const Opcion& o) const;
  // The column's places from the top, from the description.
  std::vector<PuestoColumna> Columna() const;

  struct Lugar {
    double izquierda = 0, arriba = 0, lado = 0, boton = 0, margen = 0;
  };
  DescripcionConmutadores m_descripcion;
  std::vector<PuestoColumna> m_columna;
  std::optional<Lugar> m_lugar;
  // The option tips' common left edge, in twips, as the column was last
  // laid out (DescripcionConmutadores::tipsAlBordeDe).
  std::optional<double> m_bordeTips;
  std::array<QLabel*, kConmutadores> m_celdas{};
  std::array<EtiquetaClic*, kConmutadores> m_botones{};
  std::array<int, kConmutadores> m_valores{};
  std::vector<Opcion> m_opciones;
  // What AnticipaImagenes read, by file name (a null picture where none
  // read) and drawn, by text; emptied by the CargaImagenes that uses it.
  QString m_carpetaAnticipada;
  QHash<QString, QPixmap> m_leidasAntes;
  QHash<QString, QPixmap> m_textosAntes;
  // The fixed drawings made ahead, by option and value; the language index
  // 1's second.
  std::map<std::pair<int, int>, std::pair<QPixmap, QPixmap>> m_dibujosAntes;
  // The exercise's pictures of shell toggles, by value: the other
  // languages', then the language index 1's.
  std::array<std::vector<std::array<QPixmap, 2>>, kConmutadores> m_imagenesPropias;
  int m_lengua = 0;
};

}  // namespace zev
