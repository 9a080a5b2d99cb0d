/*
 * Keeps each caption under its target name and puts it on the matching control. While a Pasada
 * lives, Fija looks names up in an index built once per root, and falls back on FijaTextoControl's
 * tree search when the index cannot settle the name.
 */
#include "TablaCaptions.h"

#include "TextoControl.h"

namespace zev {
namespace {

// The control findChild<QWidget*> gives for each name below padre: one of
// the direct children first, then the first found below each child in turn.
QHash<QString, QWidget*> IndiceNombres(const QObject* padre) {
  QHash<QString, QWidget*> indice;
  for (QObject* o : padre->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->objectName().isEmpty() && !indice.contains(w->objectName())) indice.insert(w->objectName(), w);
  }
  // insert would replace an existing entry, so the contains check is what lets the shallower or
  // earlier control win.
  for (QObject* o : padre->children()) {
    const QHash<QString, QWidget*> debajo = IndiceNombres(o);
    for (auto it = debajo.cbegin(); it != debajo.cend(); ++it)
      if (!indice.contains(it.key())) indice.insert(it.key(), it.value());
  }
  return indice;
}

}  // namespace

TablaCaptions::Pasada::~Pasada() {
  m_tabla.m_arbolFijo = m_fijoAntes;
  // Passes can nest: the index is dropped only when the count returns to zero.
  if (--m_tabla.m_pasadas > 0) return;
  m_tabla.m_indice.clear();
  m_tabla.m_raizIndice = nullptr;
}

bool TablaCaptions::Fija(QWidget* raiz, const QString& objetivo, const QString& texto) {
  // Stored before the root is checked, so Caption and Texto find it even without a control.
  m_textos.insert(objetivo, texto);
  if (!raiz) return false;
  if (m_pasadas > 0) {
    if (m_raizIndice != raiz) {
      m_indice.clear();
      const QHash<QString, QWidget*> indice = IndiceNombres(raiz);
      for (auto it = indice.cbegin(); it != indice.cend(); ++it) m_indice.insert(it.key(), it.value());
      m_raizIndice = raiz;
    }
    const auto it = m_indice.constFind(objetivo);
    if (it == m_indice.cend() && m_arbolFijo) return false;
    const QPointer<QWidget> control = it == m_indice.cend() ? nullptr : *it;
    // The QPointer is null once the control is deleted, and a renamed one fails the name
    // comparison.
    if (control && control->objectName() == objetivo) {
      FijaTexto(control, texto);
      return true;
    }
  }
  return FijaTextoControl(raiz, objetivo, texto);
}

QString TablaCaptions::Texto(const QString& tabla, int indice) const {
  return m_textos.value(tabla + u'(' + QString::number(indice) + u')');
}

}  // namespace zev
