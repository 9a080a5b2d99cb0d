// The ping-pong top ten over a results folder of 5,000 games of 200
// patients: every file read and ranked, and the list filled and shown, as
// a click on the program's title does it. Goal: under 0.5 s.
//   bench_diez_mejores [repeats]

#include "InformesPingPong.h"
#include "ResultadosPingPong.h"

#include "Registro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int repeticiones = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  QTemporaryDir dir;
  const QString carpeta = dir.path();
  zev::pingpong::FormatoPingPong formato;
  for (int p = 0; p < 200; ++p)
    for (int k = 0; k < 25; ++k) {
      zev::pingpong::JugadaPingPong j;
      j.id = QStringLiteral("P%1").arg(p);
      j.nombre = j.id + QStringLiteral("(2024-%1-%2)10h%3m").arg(1 + k / 12, 2, 10, QLatin1Char('0'))
                            .arg(1 + k % 12, 2, 10, QLatin1Char('0')).arg(k, 2, 10, QLatin1Char('0'));
      j.resumen = {QStringLiteral("Ping Pong. Color anaglifo"), QStringLiteral("Tiempo = 5:00 (m:s). 1000 Puntos.")};
      j.puntos = (p * 37 + k * 11) % 2000 + 1;
      j.segundos = 300;
      j.porMinuto = j.puntos / 5;
      if (!zev::GuardaBytes(carpeta + u'/' + j.nombre, formato.BytesResultado(zev::pingpong::ResultadoDe(j)))) return 1;
    }
  QListWidget lista;
  lista.resize(600, 400);
  lista.show();
  double mejor = 1e9, suma = 0;
  for (int r = 0; r < repeticiones; ++r) {
    QElapsedTimer t;
    t.start();
    lista.clear();
    lista.addItems(zev::pingpong::LineasDiez(zev::pingpong::LeeDiezMejores(formato, carpeta), QStringLiteral("10"),
                                             QStringLiteral("ID")));
    lista.repaint();
    const double s = t.nsecsElapsed() / 1e9;
    mejor = std::min(mejor, s);
    suma += s;
  }
  std::printf("top ten over 5000 games of 200 patients: best %.3f s, mean %.3f s over %d (goal < 0.5 s)\n", mejor,
              suma / repeticiones, repeticiones);
  return 0;
}
