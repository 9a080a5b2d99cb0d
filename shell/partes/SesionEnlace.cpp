/*
 * Turns the parsed link file into the session a program starts with, and sees to the preset file
 * of a session code. InterpretaSesion returns early at each case, so the fields it has not reached
 * keep their defaults. SiembraPreset works on disk and takes its target and its sibling sources
 * from RutaPreset.
 */
#include "SesionEnlace.h"

#include "CaracteresID.h"
#include "Registro.h"
#include "SistemaFicheros.h"

#include <QFile>
#include <QStringList>

namespace zev {

SesionEnlace InterpretaSesion(const Enlace& enlace) {
  SesionEnlace s;
  if (!EsIDSeguro(enlace.paciente)) {
    s.rechazo = SesionEnlace::Rechazo::Paciente;
    return s;
  }
  s.paciente = enlace.paciente;
  if (enlace.cuartoCampo) return s;
  s.llamador = enlace.llamador;
  if (!enlace.marca1) {
    if (enlace.carga) s.fichero = enlace.fichero;
    return s;
  }
  if (!EsIDSeguro(enlace.llamador)) {
    s.rechazo = SesionEnlace::Rechazo::Codigo;
    // The refused text is kept in codigo, with sesion still false, so rechazo has to be looked at
    // before codigo goes into a path.
    s.codigo = enlace.llamador;
    if (enlace.carga) s.fichero = enlace.fichero;
    return s;
  }
  s.sesion = true;
  s.estandar = enlace.marca2;
  s.codigo = enlace.llamador;
  return s;
}

QString RutaPreset(const QString& carpetaPref, const QString& etiqueta, const QString& codigo) {
  // carpetaPref needs its closing separator: "Pref/", "X" and "B3" give "Pref/Sta/StaXB3".
  return carpetaPref + QStringLiteral("Sta/Sta") + etiqueta + codigo;
}

Resultado SiembraPreset(const QString& carpetaPref, const QString& etiqueta, const QString& codigo,
                        const QString& ficheroDefecto) {
  const QString destino = RutaPreset(carpetaPref, etiqueta, codigo);
  if (ExisteFichero(destino)) return Resultado::Bien();
  const QString sta = carpetaPref + QStringLiteral("Sta");
  if (!ExisteCarpeta(sta)) {
    const Resultado r = CreaCarpeta(sta);
    if (!r) return r;
  }
  QStringList candidatos;
  const QString primera = codigo.left(1);
  // For code B3 this puts B1 to B5 ahead of the full run from A1 to Z5.
  for (int n = 1; n <= 5; ++n) candidatos << RutaPreset(carpetaPref, etiqueta, primera + QString::number(n));
  for (char l = 'A'; l <= 'Z'; ++l)
    for (int n = 1; n <= 5; ++n)
      candidatos << RutaPreset(carpetaPref, etiqueta, QChar::fromLatin1(l) + QString::number(n));
  candidatos << carpetaPref + ficheroDefecto;
  for (const QString& origen : candidatos) {
    if (origen == destino || !ExisteFichero(origen)) continue;
    QFile f(origen);
    // The first source found decides: if it cannot be opened, the later ones are not tried.
    if (!f.open(QIODevice::ReadOnly)) return Resultado::Fallo(QStringLiteral("cannot read ") + origen);
    return GuardaBytes(destino, f.readAll());
  }
  return Resultado::Fallo(QStringLiteral("no preset to copy for ") + destino);
}

}  // namespace zev
