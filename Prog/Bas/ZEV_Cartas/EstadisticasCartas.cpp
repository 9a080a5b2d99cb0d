/*
 * Turns play records into texts ready to show. FilasInforme joins each play with its score from
 * PuntuaJugadas, while CalculaEstadisticas first gathers counts, wrong answers and times in Cuenta
 * and formats the averages afterwards. Both get the attributes from AtributosDeCodigo, and an
 * empty text stands for nothing to report.
 */
#include "EstadisticasCartas.h"

#include "PuntuacionCartas.h"

#include "Decimales.h"
#include "Numeros.h"

namespace zev::cartas {
namespace {

struct Cuenta {
  int numero = 0;
  int fallos = 0;
  double tiempo = 0;
  void Suma(int f, double t) {
    ++numero;
    fallos += f;
    tiempo += t;
  }
};

QString Nombre(const NombresAtributos& n, int a) { return a >= 1 && a <= 4 ? n[a] : QString(); }

// The row 1..6 of the pair a, b in either order; 0 for none.
int FilaPar(int a, int b) {
  // Sorting the digits lets 3, 1 find "13", row 2. A pair with a 0 or with equal attributes
  // matches no code and gives 0.
  const QString codigo = QString::number(std::min(a, b)) + QString::number(std::max(a, b));
  const auto& lista = ListaCondiciones();
  for (int k = 0; k < 6; ++k)
    if (lista[k] == codigo) return k + 1;
  return 0;
}

QString Tiempo(double t, QChar signo) { return t > 0 ? Formatea(t, QStringLiteral("0.0"), signo) : QString(); }

}  // namespace

std::vector<FilaInforme> FilasInforme(const std::vector<Jugada>& jugadas, const NombresAtributos& nombres,
                                      QChar signo) {
  const Puntuacion p = PuntuaJugadas(jugadas);
  std::vector<FilaInforme> filas;
  for (size_t i = 0; i < jugadas.size(); ++i) {
    const Jugada& j = jugadas[i];
    const auto [a, b] = AtributosDeCodigo(j.codigo);
    FilaInforme f;
    f.num = QString::number(i + 1);
    f.con = Nombre(nombres, a);
    if (b != 0) f.con += QStringLiteral(" + ") + Nombre(nombres, b);
    if (j.bloqueosMal >= 1) f.rBlo = QString::number(j.bloqueosMal);
    f.lBlo = Tiempo(j.tiempoBloqueo, signo);
    if (j.triosMal >= 1) f.rTri = QString::number(j.triosMal);
    f.lTri = Tiempo(j.tiempoTrio, signo);
    // porJugada is read with the play's own index, so it must hold one entry per play in the same
    // order.
    f.sol = p.porJugada[i].solucion ? QStringLiteral(" X ") : QString();
    f.pts = QString::number(p.porJugada[i].puntos);
    f.tot = QString::number(p.porJugada[i].acumulado);
    filas.push_back(f);
  }
  return filas;
}

Estadisticas CalculaEstadisticas(const std::vector<Jugada>& jugadas, int nivel, const NombresAtributos& nombres,
                                 QChar signo) {
  // Index 0 is unused; from level 1, rows 1 to 6 are the pairs and 7 to 10 the single attributes.
  std::array<Cuenta, 11> trios{};
  std::array<Cuenta, 11> bloqueos{};
  Estadisticas e{};
  if (nivel == 0) {
    for (const Jugada& j : jugadas) {
      const int a = AtributosDeCodigo(j.codigo).first;
      if (a >= 1 && a <= 4) trios[a].Suma(j.triosMal, j.tiempoTrio);
    }
    for (int k = 1; k <= 4; ++k) {
      FilaEstadistica& f = e[k];
      f.visible = true;
      f.con = Nombre(nombres, k);
      f.num = QString::number(trios[k].numero);
      if (trios[k].numero > 0) {
        f.fal = QString::number(trios[k].fallos);
        // The mean is cut to hundredths, not rounded: 20 s over 3 plays gives 666 / 100 = 6.66.
        f.tie = TextoNumero(Int(100 * trios[k].tiempo / trios[k].numero) / 100.0, Precision::Simple);
      }
    }
    return e;
  }
  for (const Jugada& j : jugadas) {
    const auto [a, b] = AtributosDeCodigo(j.codigo);
    const int par = FilaPar(a, b);
    // Leaving here also protects the indices below: a matched pair has both attributes in 1..4, so
    // 6 + a and 6 + b stay within 7..10.
    if (par == 0) continue;
    // Code "13" adds to rows 2, 7 and 9, so the rows of a column add up to more than the number of
    // plays.
    for (int fila : {par, 6 + a, 6 + b}) {
      // Without a trio time the play's wrong trios are left out too, and likewise for blocks.
      if (j.tiempoTrio > 0) trios[fila].Suma(j.triosMal, j.tiempoTrio);
      if (j.tiempoBloqueo > 0) bloqueos[fila].Suma(j.bloqueosMal, j.tiempoBloqueo);
    }
  }
  const auto& lista = ListaCondiciones();
  for (int k = 1; k <= 10; ++k) {
    const QString con = k <= 6 ? Nombre(nombres, lista[k - 1].at(0).digitValue()) + QStringLiteral(" + ") +
                                     Nombre(nombres, lista[k - 1].at(1).digitValue())
                               : Nombre(nombres, k - 6);
    for (auto [fila, c] : {std::pair{k, &trios[k]}, std::pair{k + 11, &bloqueos[k]}}) {
      FilaEstadistica& f = e[fila];
      f.visible = true;
      f.con = con;
      f.num = QString::number(c->numero);
      if (c->numero > 0) {
        f.fal = QString::number(c->fallos);
        // Rounded to tenths, unlike level 0: 20 s over 3 gives 66.7, then 67, shown as 6.7.
        f.tie = Formatea(RedondeaPar(10 * c->tiempo / c->numero) / 10, QStringLiteral("##0.0"), signo);
      }
    }
  }
  return e;
}

}  // namespace zev::cartas
