#pragma once

// The results search: the files of one patient (or of all) in an
// exercise's results folder, newest first by the date and time in their
// names, and the search panel "FrmBusca" with its controls.

#include "FicheroResultados.h"

#include "Procedimientos.h"

#include "DescripcionPreguntas.h"
#include "Disposicion.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace zev {

class EtiquetaClic;

// How the results search runs its format pass. UnaVezLosViejos: the first
// search of every patient in a run of the program rewrites the older files
// it lists, once. MientrasBuscaTodos: a search of every patient (the "?"
// button, or Enter in the empty ID box) turns the rewrite of every listed
// file on, and it stays on until the search panel is opened again, so a
// progress chart opened meanwhile rewrites the patient's files too.
struct AjustesBusca {
  enum class Paso { UnaVezLosViejos, MientrasBuscaTodos };
  Paso paso = Paso::UnaVezLosViejos;
  // The help slides are put away when the list is made.
  bool ocultaAyuda = true;
  // Esc empties the file-name box, as it empties the ID box.
  bool escVaciaFichero = false;
  // UnaVezLosViejos: when older files are listed, only they are written
  // again, or every listed file that reads (each with its summary rebuilt).
  bool reescribeTodos = false;
  // UnaVezLosViejos: every search of all patients, not only the first,
  // writes every listed file that reads again, older or not.
  bool pasoEnCadaBusqueda = false;
  // The format pass names the listed files it left as they were because
  // they did not read whole.
  bool nombraIlegibles = false;
  // A click on a listed file also makes its patient the run's (the ID is
  // checked as every ID that can reach a file name).
  bool listaFijaPaciente = false;
  // OK over a run that was unsaved when the search opened asks first, so
  // that run is only given up when the user says so.
  bool preguntaSinGrabar = false;
  // A file of another patient than the one on show when the search opened
  // can be viewed, but OK does not take it as the current run.
  bool eligeSoloDelPaciente = false;
  // The panel stands at the screen's right edge level with the data
  // panel's top, not under the toolbar, on every opening.
  bool arribaConDatos = false;
  // With arribaConDatos: how far in from the screen's right edge (twips).
  double margenDerechoTw = 120;
  // The panel's top in twips where the toolbar leaves its column free; 0:
  // 1.5 units of the data panel.
  double arribaTw = 0;
  // The exercise field stays on show while the panel is open (a preview
  // that shows each file as it is clicked); false: it is put away until the
  // panel goes.
  bool dejaCampo = false;
  // The format pass's three messages (rewriting, please wait, done) are
  // messages k, k + 1 and k + 2 of the table.
  int mensajesPaso = 28;
  // The search panel's size (twips). The list takes what the panel gives
  // over the shell's 3255 x 5535; the boxes and buttons keep their places
  // from the panel's edges. A smaller size keeps the shell's.
  double anchoTwips = 3255;
  double altoTwips = 5535;
  // The padding of the file name in the delete question; none unless a
  // program aligns it.
  RellenoPregunta rellenoBorra{0, 1};
  // The ID box takes only the characters a patient ID may hold and those
  // of masCaracteresID ("ñ"); a key of any other character is refused.
  // The box only picks among the listed names, so what it allows never
  // makes a path. Off: it takes whatever is typed.
  bool filtraID = false;
  QString masCaracteresID{};
};

// Sorts names (and their IDs) 0..n newest first; equal keys keep their order.
void OrdenaFicheros(struct ListaFicheros& lista, int n);

struct Busqueda {
  struct ListaFicheros lista;
  int ultimo = -1;  // index of the last listed file; -1 when none
  QStringList Nombres() const;
};

// The files of the folder whose ID (the text before the first "(") equals
// id exactly, all of them when id is empty, newest first.
Busqueda BuscaEnCarpeta(const QString& carpeta, const QString& id);

// The search panel. Its controls are made when it is first shown or one of
// them is asked for; texts and settings given before are kept for them.
class PanelBusca : public QWidget {
  Q_OBJECT
 public:
  explicit PanelBusca(QWidget* padre);

  // Makes the controls now (once).
  void Construye() const;
  bool construido() const { return m_lblBusca != nullptr; }
  // Runs alHacer on the panel once its controls are made, before the texts
  // kept for them are put in: at once when they are made already.
  void AlConstruir(std::function<void(QWidget*)> alHacer);
  void setVisible(bool visible) override;

  QLineEdit* IDBusca() const { Construye(); return m_idBusca; }
  QLineEdit* FileBusca() const { Construye(); return m_fileBusca; }
  QListWidget* ListaFichBusca() const { Construye(); return m_lista; }
  EtiquetaClic* CmdOKLee() const { Construye(); return m_cmdOKLee; }
  EtiquetaClic* CmdBasura() const { Construye(); return m_cmdBasura; }
  EtiquetaClic* CmdCancelaBusca() const { Construye(); return m_cmdCancela; }
  QLabel* LblBusca() const { Construye(); return m_lblBusca; }
  QLabel* Label1() const { Construye(); return m_label1; }
  void FijaTextos(const QString& lblBusca, const QString& nombreFichero, const QString& ok, const QString& cancela);
  void MuestraLista(const QStringList& nombres);
  void HabilitaElegir(bool si);
  // Esc in the file-name box empties it.
  void FijaEscVaciaFichero(bool si);
  // The panel's size (twips), never under the design's; the list grows
  // with it and the controls under the list move down with its bottom.
  void FijaTamano(double anchoTw, double altoTw);
  // On a screen with no room for the panel at its size: as tall as
  // `altoTw`, never under AltoMinimoTw(); only the list gives up room.
  // FijaTamano gives the panel its size back.
  void Acorta(double altoTw);
  double AltoMinimoTw() const;
  // Its place (BuscaResultados_Lugar.cpp): at the screen's right edge, from
  // the right edge of the toolbar row's shown cells and a tip's height;
  // then, open, off what it would cover on the window but the pieces in
  // `fuera`, shortened where only a shorter band is free. Where the
  // toolbar leaves its column free it stands `arribaLibreTw` down (0: 1.5
  // units of the data panel).
  double Arriba(double derechaBarraTw, double altoTipTw, double arribaLibreTw = 0) const;
  // Level with the data panel instead: its top the one `arribaDatosTw`
  // gives when asked, `margenTw` in from the screen's right edge, whatever
  // the toolbar; an empty function gives the toolbar's rule back.
  void FijaJuntoADatos(std::function<double()> arribaDatosTw, double margenTw);
  double MargenDerechoTw() const { return m_arribaDatos ? m_margenDatosTw : 120; }
  void ColocaArriba(double derechaBarraTw, double altoTipTw, double arribaLibreTw = 0);
  RectTw LugarLibre(const std::vector<const QWidget*>& fuera) const;
  void ColocaLibre(const std::vector<const QWidget*>& fuera);
  // Hides a field on show while the panel is open; it shows again as the
  // panel is put away, whichever way it closes.
  void TapaMientrasAbierto(QWidget* w);

  static constexpr double kAnchoTw = 3255;
  static constexpr double kAltoTw = 5535;
  // The shortest list a shortened panel keeps (about five names).
  static constexpr double kListaMinimaTw = 1350;

 signals:
  void CmdIniciaBusca_Click();
  void CmdOKLee_Click();
  void CmdBasura_Click();
  void CmdCancelaBusca_Click();
  void ListaFichBusca_Click(int fila);
  // keyAscii 27 for Esc; set *tragada to keep the key from the box.
  void IDBusca_KeyPress(int keyAscii, bool* tragada);
  // The panel is hiding while one of its boxes holds the focus: the form
  // takes it back before the focus would move on to the next box.
  void OcultaConFoco();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void hideEvent(QHideEvent* evento) override;

 private:
  void CreaControles();
  void ColocaControles();
  void DestapaAlCerrar();

  double m_altoTw = kAltoTw;
  std::function<double()> m_arribaDatos;
  double m_margenDatosTw = 120;
  QPointer<QWidget> m_tapado;

  QStringList m_textos;
  std::vector<std::function<void(QWidget*)>> m_alConstruir;
  QLabel* m_lblBusca = nullptr;
  QLabel* m_label1 = nullptr;
  QLineEdit* m_idBusca = nullptr;
  QLineEdit* m_fileBusca = nullptr;
  bool m_escVaciaFichero = false;
  QListWidget* m_lista = nullptr;
  EtiquetaClic* m_cmdIniciaBusca = nullptr;
  EtiquetaClic* m_cmdOKLee = nullptr;
  EtiquetaClic* m_cmdBasura = nullptr;
  EtiquetaClic* m_cmdCancela = nullptr;
};

}  // namespace zev
