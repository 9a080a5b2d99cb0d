#pragma once

// The controls and the state of the menu's patient manager, its tests and
// sessions lists, the report board, the calendar and the help slides: the
// form keeps them in one member, so that its header stays short.

#include "InformeVision.h"
#include "ListasSesiones.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace zev {

class EtiquetaClic;
class PizarraInforme;

struct ControlesGestion {
  // Patient manager (frame FrmID).
  QLineEdit* nombre1 = nullptr;
  QListWidget* listaID = nullptr;
  std::array<QRadioButton*, 2> optOrden{};
  QLabel* label12 = nullptr;
  QLabel* lbl3 = nullptr;
  // The "ID" captions over the ID boxes DNI2 (0) and DNI1 (1).
  std::array<QLabel*, 2> label3{};
  QWidget* botones3 = nullptr;
  EtiquetaClic* cmdBusca = nullptr;
  EtiquetaClic* cmdBuscaNom = nullptr;
  EtiquetaClic* cmdNuevo = nullptr;
  EtiquetaClic* cmdListaID = nullptr;
  EtiquetaClic* cmdEditor = nullptr;
  EtiquetaClic* cmdAyuda = nullptr;
  EtiquetaClic* cmdVale = nullptr;
  EtiquetaClic* cmdActualiza = nullptr;
  EtiquetaClic* cmdBorra = nullptr;
  EtiquetaClic* cmdCambiaID = nullptr;
  EtiquetaClic* cmdAyuda2 = nullptr;
  EtiquetaClic* cmdExit = nullptr;
  bool edicionActiva = false;
  bool editorPermitido = false;
  bool confirmaCambio = false;
  bool listaCompleta = false;
  bool idValido = false;
  QString nombreActual;

  // New patient (panel NuevoPaciente, frame FrmNuevo).
  QLineEdit* nombre2 = nullptr;
  QPushButton* cmdIncluye = nullptr;
  QPushButton* cmdCancelN = nullptr;
  std::array<QLabel*, 3> label8{};  // 1 and 2
  QLabel* lbl0 = nullptr;
  QLabel* noVale = nullptr;
  QLabel* yaEsta = nullptr;
  QTimer* relojYaesta = nullptr;

  // ID change (panel Cambia).
  QWidget* cambia = nullptr;
  QLabel* id1 = nullptr;
  QLineEdit* id2 = nullptr;
  std::array<QLabel*, 6> label8x{};  // Label80 to Label85
  QPushButton* cmdCambia = nullptr;
  QPushButton* cmdCancelC = nullptr;

  // Deletion question.
  QWidget* frmElimina = nullptr;
  QLabel* lblElimina = nullptr;
  QPushButton* cmdSiElimina = nullptr;
  QPushButton* cmdNoElimina = nullptr;

  // Tests and sessions lists (frame FrmGestion).
  QListWidget* listaPruebas = nullptr;
  QListWidget* listaSesiones = nullptr;
  std::array<EtiquetaClic*, 3> lbl{};  // Lbl(1) "Sesiones", Lbl(2) "Pruebas"
  std::array<QPushButton*, 2> cmdCambio{};
  EtiquetaClic* cmdInforme = nullptr;
  EtiquetaClic* cmdPrinter = nullptr;
  std::vector<EntradaEnlace> tablaEnlaces;
  QStringList listaFechas;
  std::vector<int> filasPruebas;
  int pruebaElegida = 0;
  int posicionFecha = -1;
  QString fechaElegida;
  bool modoSesiones = false;
  bool ordenPorHora = true;

  // Report board.
  PizarraInforme* pizarra = nullptr;
  Informe informe;
  int paginaInforme = 1;

  // Calendar and change log.
  int anioAgenda = 0;
  int mesAgenda = 0;
  int diaAgenda = 0;
  QString ficheroCambios;

  // Help slides.
  std::vector<QLabel*> ayuda;
  int ultimaAyuda = -1;
  int ayudaActual = 0;
  bool ayudaAbierta = false;
};

}  // namespace zev
