#pragma once

// How a question's lines are padded, and the save question's settings.

#include <QString>
#include <QtGlobal>

namespace zev {

// The blanks before a line of a question: base - length / divisor, never
// negative. The shell centres its save question on 20 columns (20, 2);
// right alignment on n columns is (n, 1).
struct RellenoPregunta {
  int base = 20;
  int divisor = 2;
  int Blancos(qsizetype largo) const;
  QString Aplica(const QString& linea) const;
};

// The save question: how its two lines (the question and the file name)
// are padded, whether saving needs a patient ID (without one nothing is
// asked and nothing is written), and the program caption once the file is
// saved.
struct PreguntaGrabar {
  RellenoPregunta pregunta{20, 2};
  RellenoPregunta nombre{20, 2};
  bool requiereID = false;
  // The file name is followed by " ?".
  bool interrogacion = true;
  // Between the title and the file's name in the program caption once the
  // file is saved, and once the search's OK takes a file.
  QString separadorFichero = QStringLiteral(" - ");
};

// The question on leaving with unsaved results: the shell's end panel, or
// a Yes/No/Cancel box of a line break, two blanks, the save question, two
// line breaks and the padded file name with " ?" (Yes saves and ends, No
// ends, Cancel stays).
struct PreguntaSalida {
  bool cajaSiNo = false;
  // YES in the end dialog saves, shows the saved message and ends the
  // program only when that message hides.
  bool terminaTrasMensaje = false;
  RellenoPregunta nombre{28, 1};
};

}  // namespace zev
