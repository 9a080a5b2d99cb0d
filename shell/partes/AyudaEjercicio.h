#pragma once

// The help of an exercise: the slides Diapositiva<n><extension> of its
// sub-folder of the help folder, shown one page at a time over the window,
// each labelled "page / pages", and the function-key picture that F1 shows.
// Start-up only counts the slides; the pictures are read once, when the
// exercise asks for them, each slide when its page is first shown.

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QWidget;

namespace zev {

class EtiquetaClic;

enum class FormaAyuda {
  // The slides, then the function-key picture Funciones.bmp of the help
  // folder as an extra last page.
  ConFunciones,
  // The slides only; F1 shows Funciones.bmp.
  SoloDiapositivas,
  // The slides only; the last slide is also the function-key picture.
  UltimaEsFunciones,
};

// How a click on the page on show steps the help.
enum class PasoAyuda {
  // A left click shows the next page; the right button hides the page.
  AlSoltar,
  // Any press shows the next page; the right button closes the help.
  AlPulsar,
};

struct DescripcionAyuda {
  QString subcarpeta;  // "ZEV_Marca", inside the help folder
  FormaAyuda forma = FormaAyuda::ConFunciones;
  QString extension = QStringLiteral(".jpg");
  PasoAyuda paso = PasoAyuda::AlSoltar;
  // A click on the bare window hides the page on show; with repiteTrasClic
  // the next help click shows that same page again instead of the next.
  bool repiteTrasClic = false;
  // The last slide stands aside: the pages are the slides before it, and
  // it is shown only as the first page of a program that asks for it
  // (FijaPrimeraDeUltima), a picture set with its own first slide.
  bool ultimaAparte = false;
  // The help button steps through the first this many pages only, then
  // closes the help (0: through all of them); a press on a page still goes
  // on to the page after it.
  int paginasBoton = 0;
};

class AyudaEjercicio : public QObject {
  Q_OBJECT
 public:
  // The pages are hidden children of the window named Ayuda<j>, centred in
  // it; the function-key picture goes to the label funciones.
  AyudaEjercicio(QWidget* ventana, QLabel* funciones, DescripcionAyuda descripcion);

  const DescripcionAyuda& descripcion() const { return m_descripcion; }
  // Counts the files of <carpetaAyuda>/<sub-folder> whose names begin with
  // "Diapo"; pages read before are dropped.
  void Cuenta(const QString& carpetaAyuda);
  // Makes the pages, once after each count, with the function-key picture;
  // each slide's picture is read when its page is first shown or asked
  // for. A missing or unreadable one leaves a blank page; gives the paths
  // that could not be read.
  QStringList Carga();
  bool cargada() const { return m_cargada; }
  // Loads the picture reader of the slides' format (a plugin the first
  // reader of that format would otherwise load while the start waits).
  void PreparaLector() const;

  int numeroDiapositivas() const { return m_diapositivas; }
  // With the last slide aside: the first page shows it instead of slide 1.
  // Taken at the next Carga.
  void FijaPrimeraDeUltima(bool si) { m_primeraDeUltima = si; }
  int numeroPaginas() const { return static_cast<int>(m_paginas.size()); }
  EtiquetaClic* Pagina(int j) const;
  // Puts the function-key picture on its label if it is still to be read
  // (the last-slide form reads it with that slide).
  void LeeFunciones() const;
  bool EsPagina(const QWidget* w) const;
  bool mostrada() const;

  // The page the next step shows.
  int siguiente() const { return m_siguiente; }
  void FijaSiguiente(int j) { m_siguiente = j; }
  // Shows the next page; past the last one, or when closing, none shows
  // and the next step starts again at the first.
  void Avanza(bool cierra = false);
  // The help button's step: as Avanza, past the button's last page too.
  void AvanzaBoton();
  // Hides every page; the next step shows the page after the one hidden.
  void Oculta();

 signals:
  // A left click on a page.
  void PaginaPulsada();

 private:
  EtiquetaClic* CreaPagina(int j);
  // Page j is the last slide of the last-slide form, the function keys.
  bool EsFunciones(int j) const;
  // Puts the slide's picture on page j if it is not there yet.
  void LeePagina(int j) const;

  QWidget* m_ventana;
  QLabel* m_funciones;
  DescripcionAyuda m_descripcion;
  QString m_carpeta;
  int m_diapositivas = 0;
  int m_siguiente = 0;
  bool m_cargada = false;
  bool m_primeraDeUltima = false;
  // The slides that make pages: all, or all but the last one held aside.
  int DiapositivasEnPaginas() const;
  std::vector<EtiquetaClic*> m_paginas;
  // The slide each page still has to read; empty once read.
  mutable std::vector<QString> m_porLeer;
};

}  // namespace zev
