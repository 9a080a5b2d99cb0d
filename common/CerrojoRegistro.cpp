#include "CerrojoRegistro.h"

namespace zev {

QString RutaCerrojo(const QString& ruta) { return ruta + QStringLiteral(".lck"); }

CerrojoRegistro::CerrojoRegistro(const QString& ruta, int esperaMs) : m_cerrojo(RutaCerrojo(ruta)) {
  m_cerrojo.setStaleLockTime(kCerrojoViejoMs);
  m_tomado = m_cerrojo.tryLock(esperaMs);
}

}  // namespace zev
