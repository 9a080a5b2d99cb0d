#include "TablaCaptions.h"

#include "TextoControl.h"

namespace zev {

bool TablaCaptions::Fija(QWidget* raiz, const QString& objetivo, const QString& texto) {
  m_textos.insert(objetivo, texto);
  return raiz && FijaTextoControl(raiz, objetivo, texto);
}

QString TablaCaptions::Texto(const QString& tabla, int indice) const {
  return m_textos.value(tabla + u'(' + QString::number(indice) + u')');
}

}  // namespace zev
