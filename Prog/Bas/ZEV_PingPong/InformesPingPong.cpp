/*
 * Ranks the saved games and lays them out as fixed-pitch text. LeeDiezMejores passes each readable
 * game to EntraEnDiez, which keeps the array sorted by points, and LineasDiez turns that array
 * into lines. FilaInforme and CabeceraInforme build the report's rows and header separately.
 * Nothing is kept between calls.
 */
#include "InformesPingPong.h"

#include "Decimales.h"
#include "Numeros.h"
#include "SistemaFicheros.h"

#include <algorithm>
#include <cmath>

namespace zev::pingpong {
namespace {

// A negative count gives no blanks, so a title longer than 50 columns simply starts at the left
// edge.
QString Blancos(qsizetype n) { return QString(std::max<qsizetype>(0, n), u' '); }

// Pads but does not cut: a longer text pushes the columns after it to the right.
QString Derecha(const QString& texto, int columnas) { return texto.rightJustified(columnas, u' '); }

QString Numero(double x) { return TextoNumeroEscrito(x, Precision::Simple); }

}  // namespace

void EntraEnDiez(DiezMejores& diez, const ResultadoPingPong& r) {
  const double puntos = r.puntos();
  if (puntos == 0 || r.minutos() == 0) return;
  // Unused places hold 0 points, so any positive score can take one. With 900, 500, 500 ranked, a
  // new 500 goes fourth.
  const auto lugar = std::find_if(diez.begin(), diez.end(), [&](const PuestoDiez& p) { return p.puntos < puntos; });
  if (lugar == diez.end()) return;
  // The ranges overlap, so the copy runs from the back; the tenth place is overwritten.
  std::move_backward(lugar, diez.end() - 1, diez.end());
  *lugar = {puntos, r.porMinuto(), r.id};
}

DiezMejores LeeDiezMejores(const FormatoResultados& formato, const QString& carpeta) {
  DiezMejores diez{};
  for (const QString& nombre : ListaFicheros(carpeta)) {
    if (!nombre.contains(u'(')) continue;
    const auto f = LeeFichero(formato, carpeta, nombre);
    if (f) EntraEnDiez(diez, FormatoPingPong::DatosDe(*f));
  }
  return diez;
}

QStringList LineasDiez(const DiezMejores& diez, const QString& titulo, const QString& cabecera) {
  QStringList l = {QString(), Blancos(5) + titulo, QString(), Blancos(5) + cabecera};
  const QChar signo = SignosActuales().local;
  for (int k = 0; k < 10; ++k) {
    const PuestoDiez& p = diez[k];
    if (!(p.puntos > 0)) continue;
    l << Derecha(QString::number(k + 1), 2) + Blancos(3) + p.id.leftJustified(9, u' ') +
             Derecha(Formatea(p.puntos, QStringLiteral("#####0"), signo), 7) +
             Derecha(Formatea(p.porMinuto, QStringLiteral("#####0"), signo), 9);
  }
  return l;
}

QString FilaInforme(const QString& nombre, const std::optional<ResultadoPingPong>& r) {
  // With the bracket at index 8 the date is characters 9 to 18, 19 is skipped and the hour is 20
  // to 25.
  const qsizetype p = nombre.indexOf(u'(');
  const QString fila = nombre.mid(p + 1, 10).leftJustified(10, u' ') + Blancos(3) + nombre.mid(p + 12, 6).leftJustified(6, u' ');
  if (!r) return fila + Blancos(8 + 9 + 9);
  const double t = r->segundos();
  // Rounding comes before the division, so 119.7 s counts as minute 2, not as 1:60.
  const double m = std::floor(RedondeaPar(t) / 60);
  const double ss = RedondeaPar(t - 60 * m);
  const QString tiempo = QString::number(static_cast<int64_t>(m)) + u':' +
                         Formatea(ss, QStringLiteral("00"), SignosActuales().local);
  return fila + Derecha(Numero(r->puntos()), 8) + Derecha(tiempo, 9) + Derecha(Numero(r->porMinuto()), 9);
}

QStringList CabeceraInforme(const QString& titulo, const QString& id, const QString& fechaHoy, const QString& columnas) {
  return {Blancos((50 - titulo.size()) / 2) + titulo,
          QStringLiteral("ID: ") + id + Blancos(42 - (fechaHoy.size() + id.size())) + fechaHoy, columnas};
}

}  // namespace zev::pingpong
