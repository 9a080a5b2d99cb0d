#include "InformeTicTac.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::tictac {

InformeOperaciones CalculaInforme(const ResultadosTicTac& r) {
  InformeOperaciones filas{};
  for (const ResultadoPresentacion& p : r.registros) {
    FilaInforme& f = filas[std::clamp(p.operacion, 0, kOperaciones - 1)];
    ++f.pruebas;
    if (p.errores == 0) ++f.bien;
    else ++f.mal;
    f.repeticiones += p.repeticiones;
    f.sumaTiempo += p.tiempo;
  }
  for (FilaInforme& f : filas) {
    if (f.pruebas <= 0) continue;
    f.porcentajeMal = RedondeaPar(1000.0 * f.mal / f.pruebas) / 10;
    f.tiempoMedio = RedondeaPar(100.0 * f.sumaTiempo / f.pruebas) / 100;
  }
  return filas;
}

std::array<QString, 5> TextosFilaInforme(int operacion, const FilaInforme& f, QChar signo) {
  return {EtiquetaCorta(operacion), QStringLiteral("%1/%2").arg(f.bien).arg(f.pruebas),
          Formatea(f.porcentajeMal, QStringLiteral("##0.0"), signo), QString::number(f.repeticiones),
          Formatea(f.tiempoMedio, QStringLiteral("##0.00"), signo)};
}

QString LineaListado(int i, const ResultadoPresentacion& p, QChar signo) {
  return QStringLiteral("  ") + QString::number(i).rightJustified(3) + QStringLiteral("     ") +
         QString::number(p.objetivo) + QStringLiteral("      ") + QString::number(p.respuesta) +
         EtiquetaCorta(p.operacion).rightJustified(9) + QStringLiteral("       ") + QString::number(p.errores) +
         QString::number(p.repeticiones).rightJustified(6) +
         Formatea(p.tiempo, QStringLiteral("##0.00"), signo).rightJustified(10);
}

// The page's rows from the fifth: the ID with the title 15 columns on, a
// blank row, the date, two blank rows, the heading; then the trials.
QStringList LineasListado(const ResultadosTicTac& r, const QString& id, const QString& titulo,
                          const QString& fecha, const QString& cabecera, QChar signo) {
  QString primera = id.leftJustified(15);
  if (id.size() >= 15) primera += u' ';
  const QStringList encabezado = {primera + titulo, QString(), fecha, QString(), QString(), cabecera};
  QStringList lineas;
  const int n = static_cast<int>(r.registros.size());
  for (int k = 0; k < std::max(n, 1); ++k) {
    if (k % kFilasListado == 0) {
      // A page is its heading and kFilasListado rows: a short page is
      // filled so the next heading starts the next page.
      while (k > 0 && lineas.size() % (encabezado.size() + kFilasListado) != 0) lineas << QString();
      lineas << encabezado;
    }
    if (k < n) lineas << LineaListado(k + 1, r.registros[k], signo);
  }
  return lineas;
}

}  // namespace zev::tictac
