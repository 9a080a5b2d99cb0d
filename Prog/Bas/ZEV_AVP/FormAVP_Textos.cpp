// The two yes/no questions of this program (save the preferences, print
// the screen): each line is right-aligned on a width of 31 characters.

#include "FormAVP.h"

#include <QLabel>

#include <algorithm>

namespace zev {

namespace {

constexpr int kAnchoPregunta = 31;

QString Alineada(const QString& linea) {
  return QString(std::max<qsizetype>(0, kAnchoPregunta - linea.size()), u' ') + linea;
}

}  // namespace

void FormAVP::EscribePreguntasAV() {
  const struct {
    const char* control;
    int linea1;
  } preguntas[] = {{"MensaF", 100}, {"MensaP", 102}};
  for (const auto& p : preguntas) {
    auto* mensa = findChild<QLabel*>(QString::fromLatin1(p.control));
    if (!mensa) continue;
    mensa->setTextFormat(Qt::PlainText);
    mensa->setText(u'\n' + Alineada(textos().Idioma(p.linea1)) + u'\n' + Alineada(textos().Idioma(p.linea1 + 1)));
  }
}

}  // namespace zev
