/*
 * Plays a file in a loop under the alias music1 by sending text commands through a CanalSonido,
 * with the looping wave call as a fallback when the open command gives a nonzero result.
 */
#include "Binaural.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zev {

CanalSonido CanalSonido::DelPrograma() {
  return {[](const QString& orden) { return Sonido::Actual().EnviaOrden(orden); },
          [](const QString& ruta, ModoOnda modo) { return Sonido::Actual().ReproduceOnda(ruta, modo); }};
}

QString AcortaRuta(const QString& ruta) {
  return !ruta.isEmpty() && QFileInfo::exists(ruta) ? ruta : QString();
}

int ReproduceBinaural(const QString& fichero, TerminacionOrden fin, ConRespaldoOnda respaldo,
                      const CanalSonido& canal) {
  const QString rutaCorta = AcortaRuta(fichero);
  const QString cierra = QStringLiteral("close music1 ");
  // An alias left from an earlier call is closed first, so that the open can take the name again.
  canal.enviaOrden(cierra);
  QString abre = QStringLiteral("open ") + rutaCorta + QStringLiteral(" TYPE MPEGVideo alias music1");
  if (fin == TerminacionOrden::BlancoFinal) abre += QLatin1Char(' ');
  int resultado = canal.enviaOrden(abre);
  if (resultado != 0 && respaldo == ConRespaldoOnda::Si) {
    // A failed open leaves no alias behind.
    canal.enviaOrden(cierra);
    resultado = canal.reproduceOnda(rutaCorta, ModoOnda::Bucle) ? 1 : 0;
  } else {
    canal.enviaOrden(QStringLiteral("set music1 volume to 300"));
    resultado = canal.enviaOrden(QStringLiteral("play music1 repeat"));
  }
  // Pending events run here, so their handlers may be entered before this call returns.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  return resultado;
}

}  // namespace zev
