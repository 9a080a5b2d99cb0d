#pragma once

// The captions a program's language tables give, by target name: a text
// is kept under its target ("LabelN(3)", "Men(12)") and set on the control
// of that name when one exists, whatever kind of control it is. The
// administrator and the menu read every caption through one such table.

#include <QHash>
#include <QString>

class QWidget;

namespace zev {

class TablaCaptions {
 public:
  // Keeps the text; with a root, also sets it on the control of that name
  // below it. True when a control took it.
  bool Fija(QWidget* raiz, const QString& objetivo, const QString& texto);
  QString Caption(const QString& objetivo) const { return m_textos.value(objetivo); }
  // Entry indice of a table given as "tabla(indice)".
  QString Texto(const QString& tabla, int indice) const;

 private:
  QHash<QString, QString> m_textos;
};

}  // namespace zev
