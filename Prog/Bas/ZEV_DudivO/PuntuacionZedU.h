#pragma once

// The scoring of the tachistoscope: the check of one screen character by
// character, group by group, at each position; the counts that add up
// over runs; and the results panel, summary lines and chart values they
// give. Plain values, so every rule is tested without a window.

#include "CampoZedU.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zev::zedu {

struct ContadoresRuvev {
  // Per position 0..9 (0..7 used).
  std::array<int, 10> caracteresBien{};
  std::array<int, 10> caracteresMal{};
  std::array<int, 10> gruposBien{};
  std::array<int, 10> gruposMal{};
  int totalCaracteresBien = 0;
  int totalCaracteresMal = 0;
  int totalGruposBien = 0;
  int totalGruposMal = 0;
  int pantallasBien = 0;
  int pantallasMal = 0;
  int pantallasContestadas = 0;
  int repeticiones = 0;
  double tiempoUltima = 0;  // seconds
  double tiempoTotal = 0;
  double tiempoMedio = 0;
};

// The screen checked: per box whether it was right, and the verdict.
struct Comprobacion {
  std::vector<bool> cajaBien;
  bool pantallaBien = true;
};

// Compares box b = i × n + j with what was shown, as exact texts (capital
// and small letters differ; an empty box differs), and adds the screen to
// the counts with its answer time.
Comprobacion CompruebaGrupos(ContadoresRuvev& c, const ListaPosiciones& lista, int n,
                             const std::vector<QString>& escritos, const std::vector<QString>& mostrados,
                             double tiempoSegundos);

// The results panel: Resul(0..40) and the three per cents, and which
// positions are active.
struct PanelResultados {
  std::array<QString, 41> resul;
  std::array<bool, 41> visible{};
  QString pctPantallas;
  QString pctGrupos;
  QString pctCaracteres;
  std::array<bool, 9> activa{};
};

// With no screen answered every text is empty.
PanelResultados CalculaPanel(ContadoresRuvev& c, const ListaPosiciones& lista, QChar signoDecimal);

// The five summary lines: the title, then right characters, right screens,
// right groups, and the mean time with the repeats, the captions ending in
// one column. captions: LabelR(0..4).
QStringList TextoResumen(const QString& titulo, const std::array<QString, 5>& captions, const PanelResultados& panel);

// The per cent of right characters at each position for the chart; 0 for
// an inactive position or one without characters.
std::array<int, 8> PorCientoPosiciones(const ContadoresRuvev& c, const std::array<bool, 9>& activa);

}  // namespace zev::zedu
