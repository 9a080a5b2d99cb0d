#pragma once

// Printing of text lines and pictures on pages, in the manner the programs
// print: a current position that each printed line moves down, a user scale
// of the page, a font by name, size and weight, the printed width of a text,
// a picture at a place and size, and the end of the document. Positions and
// sizes are in the user units of the scale (twips until a scale is set).
// Prints on the system's default printer, or on the printer a test installs.
// Each document is titled "<program> – <what it prints>" in the print queue
// (the executable's name, and the patient where the print is of one),
// and is reported printed only when the queue accepted its job. The printer
// comes from the printing module (Modulos.h); where it cannot be loaded
// nothing opens and Termina reports that the program cannot print.

#include "Impresora.h"
#include "Resultado.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;

namespace zev {

class Impresion {
 public:
  // The printer installed for tests, else the system's default printer.
  explicit Impresion(Orientacion orientacion = Orientacion::Vertical, const QString& que = QString());
  // A given printer, not owned (tests give a PDF printer).
  explicit Impresion(QPrinter* impresora);
  ~Impresion();
  Impresion(const Impresion&) = delete;
  Impresion& operator=(const Impresion&) = delete;

  // False when no printer could be opened; Termina then reports why.
  bool Abierta() const { return m_pintor.isActive(); }

  // The page's printable width and height become that many user units.
  void FijaEscala(double ancho, double alto);
  void FijaFuente(const QString& nombre, double puntos, bool negrita = false);

  double AnchoTexto(const QString& texto) const;
  double AltoTexto() const;
  double X() const { return m_x; }
  double Y() const { return m_y; }
  void FijaPosicion(double x, double y);

  // Prints the text at the current position and moves to the start of the
  // next line; a line that would not fit goes to a new page.
  void Imprime(const QString& texto);
  void ImprimeImagen(const QImage& imagen, double x, double y, double ancho, double alto);
  void NuevaPagina();
  // Ends the document and sends it; the outcome the user must see: a job
  // the queue refused or holds is a failure that says so.
  Resultado Termina();

  // Tests give a PDF printer here (not owned); nullptr restores the default.
  static void InstalaImpresora(QPrinter* impresora);

 private:
  void Abre(const QString& que);
  double APuntosX(double unidades) const { return unidades * m_escalaX; }
  double APuntosY(double unidades) const { return unidades * m_escalaY; }

  std::unique_ptr<Impresora> m_impresora;
  QPaintDevice* m_dispositivo = nullptr;
  bool m_porDefecto = false;  // the system's default printer: its queue is asked
  QPainter m_pintor;
  QFont m_fuente;
  double m_escalaX = 1;  // device pixels per user unit
  double m_escalaY = 1;
  double m_x = 0;
  double m_y = 0;
  Orientacion m_orientacion = Orientacion::Vertical;
  bool m_terminada = false;
  int m_ultimoTrabajo = 0;  // the queue's newest job before this document
  CausaFallo m_error = CausaFallo::NoSeImprime;
};

// One page holding the picture stretched over the whole printable area, as
// the programs print a captured window; the outcome the user must see.
Resultado ImprimeImagenPagina(const QImage& imagen, Orientacion orientacion = Orientacion::Apaisada,
                              const QString& que = QString());

// The title of a document in the print queue: the executable's name, then
// what is printed.
QString TituloTrabajo(const QString& que);

// Width over height of the default printer's page, upright; an A4 page's
// where the printer or the printing module cannot tell.
double ProporcionPaginaImpresora();

}  // namespace zev
