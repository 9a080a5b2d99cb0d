#pragma once

// The captions a program's language tables give, by target name: a text
// is kept under its target ("LabelN(3)", "Men(12)") and set on the control
// of that name when one exists, whatever kind of control it is. The
// administrator and the menu read every caption through one such table.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zev {

class TablaCaptions {
 public:
  // While the object it gives lives, a caption set below a root finds its
  // control in one index of that root's named controls, made at the first
  // caption and ordered as findChild searches (the direct children first,
  // then below each child in turn), instead of searching the whole tree for
  // every caption. A name the index lacks, or a control renamed or gone
  // since, is searched for as without it.
  //
  // Arbol::Fijo states that no control is made or renamed below the root
  // while the pass lives: a name the index lacks then has no control and is
  // not searched for again (a language's table names many texts that are
  // not controls, such as the message lines).
  enum class Arbol { Cambiante, Fijo };
  class Pasada {
   public:
    explicit Pasada(TablaCaptions& tabla, Arbol arbol = Arbol::Cambiante) : m_tabla(tabla), m_fijoAntes(tabla.m_arbolFijo) {
      ++m_tabla.m_pasadas;
      m_tabla.m_arbolFijo = m_fijoAntes || arbol == Arbol::Fijo;
    }
    ~Pasada();
    Pasada(const Pasada&) = delete;
    Pasada& operator=(const Pasada&) = delete;

   private:
    TablaCaptions& m_tabla;
    bool m_fijoAntes;
  };
  [[nodiscard]] Pasada IniciaPasada(Arbol arbol = Arbol::Cambiante) { return Pasada(*this, arbol); }

  // Keeps the text; with a root, also sets it on the control of that name
  // below it. True when a control took it.
  bool Fija(QWidget* raiz, const QString& objetivo, const QString& texto);
  QString Caption(const QString& objetivo) const { return m_textos.value(objetivo); }
  // Entry indice of a table given as "tabla(indice)".
  QString Texto(const QString& tabla, int indice) const;

 private:
  QHash<QString, QString> m_textos;
  int m_pasadas = 0;
  bool m_arbolFijo = false;
  QPointer<QWidget> m_raizIndice;
  QHash<QString, QPointer<QWidget>> m_indice;
};

}  // namespace zev
