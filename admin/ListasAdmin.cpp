/*
 * Builds the fixed-width text lines for patients, doctors and recorded changes, and sets finished
 * lines under a title and column heads for printing. Fields are padded with blanks to set widths,
 * so the columns line up only in a fixed-pitch font. Change records arrive encoded and are decoded
 * here, with some fields reduced to asterisks. Both print functions share one layout helper, and
 * the patients' one then puts its own head line in place of the helper's.
 */
#include "ListasAdmin.h"

#include "Codificador.h"

#include <algorithm>

namespace zev {
namespace {

constexpr qsizetype kAnchoID = 10;
constexpr qsizetype kFinCuenta = kFinCuentaPaciente;
constexpr qsizetype kAnchoCodigo = 5;
constexpr qsizetype kAnchoClave = 7;
constexpr qsizetype kAnchoNombreCambio = 25;

// One asterisk for each decoded character, so the length still shows.
QString Asteriscos(const QString& portador) { return QString(DescodificaClave(portador).size(), u'*'); }

QString Blancos(int n) { return QString(n, u' '); }

}  // namespace

// The count ends at column kFinCuenta. Padding never cuts, so a line too long for that keeps its
// whole name and the count follows it directly.
QString LineaPaciente(const Paciente& p) {
  const QString cuenta = QString::number(p.pruebas);
  QString linea = Blancos(2) + p.id.leftJustified(kAnchoID) + p.nombre;
  if (linea.size() + cuenta.size() < kFinCuenta) linea = linea.leftJustified(kFinCuenta - cuenta.size());
  return linea + cuenta;
}

QString LineaPacientePantalla(const Paciente& p, int columnas) {
  const qsizetype fin = std::min<qsizetype>(kFinCuenta, columnas);
  const QString cuenta = QString::number(p.pruebas);
  QString linea = Blancos(2) + p.id.leftJustified(kAnchoID) + p.nombre;
  // One blank at least between the name and the count, so that they never
  // run together as they do in the printout's line of a long name.
  const qsizetype sitio = fin - cuenta.size() - 1;
  // With fin = 40 and a count of 12, sitio is 37: a longer line keeps 36 characters plus the
  // ellipsis, is padded to 38, and the count ends at 40.
  if (linea.size() > sitio) linea = linea.left(std::max<qsizetype>(sitio - 1, 0)) + u'\u2026';
  return linea.leftJustified(fin - cuenta.size()) + cuenta;
}

QString LineaDoctor(const Doctor& d) {
  return Blancos(2) + d.codigo.rightJustified(kAnchoCodigo) +
         QString(d.clave.size(), u'*').rightJustified(kAnchoClave) + Blancos(3) + d.nombre;
}

QString LineaCambio(const RegistroCambio& r, const std::function<QString(int)>& nombreCambio) {
  const QString separa = QStringLiteral(" - ");
  QString detalle;
  // The code decides which fields are readable. One without its own case falls to the default,
  // which masks both fields.
  switch (r.codigo) {
    case 1:
    case 2:
    case 5:
    case 8:
      detalle = Descodifica(r.texto1) + separa + Descodifica(r.texto2);
      break;
    case 3:
    case 4:
    case 6:
      detalle = Descodifica(r.texto1) + separa + Asteriscos(r.texto2) + separa + Descodifica(r.texto3);
      break;
    case 7:
      detalle = Asteriscos(r.texto1) + separa + Asteriscos(r.texto2) + separa + Descodifica(r.texto3);
      break;
    default:
      detalle = Asteriscos(r.texto1) + separa + Asteriscos(r.texto2);
      break;
  }
  // A code outside 0 to 10 gets a blank name of the same width, so the detail keeps its column.
  const QString nombre = (r.codigo >= 0 && r.codigo <= 10) ? nombreCambio(r.codigo) : QString();
  return r.fecha + Blancos(2) + r.hora + Blancos(2) + nombre.leftJustified(kAnchoNombreCambio) + detalle;
}

namespace {

QStringList LineasImpresion(const CabeceraImpresion& c, const QStringList& lineas, int sangriaCabecera,
                            const QStringList& separaciones) {
  QStringList r{QString(), QString()};
  r << Blancos(sangriaCabecera) + c.titulo + Blancos(10) + c.fecha << QString();
  QString cabecera = Blancos(sangriaCabecera);
  for (qsizetype i = 0; i < c.columnas.size(); ++i) {
    if (i > 0) cabecera += separaciones.value(i - 1);
    cabecera += c.columnas[i];
  }
  r << cabecera;
  for (const QString& l : lineas) r << Blancos(8) + l;
  return r;
}

}  // namespace

// The heads are laid out as a list line is, so that each stands over its
// column: the ID and the name where they start, the count's head ending
// where the counts end.
QStringList LineasImpresionPacientes(const CabeceraImpresion& c, const QStringList& lineas) {
  QStringList r = LineasImpresion(c, lineas, 8, {Blancos(2), Blancos(15)});
  const QString cuenta = c.columnas.value(2);
  QString cabecera = Blancos(2) + c.columnas.value(0).leftJustified(kAnchoID) + c.columnas.value(1);
  if (cabecera.size() + cuenta.size() < kFinCuenta) cabecera = cabecera.leftJustified(kFinCuenta - cuenta.size());
  // Index 4 is the head line because the helper puts two blank lines, the title and another blank
  // before it; a line added there would shift it.
  r[4] = Blancos(8) + cabecera + cuenta;
  return r;
}

QStringList LineasImpresionDoctores(const CabeceraImpresion& c, const QStringList& lineas) {
  return LineasImpresion(c, lineas, 12, {Blancos(2), Blancos(2)});
}

}  // namespace zev
