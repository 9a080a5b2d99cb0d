/*
 * Guesses, loads and filters the first stereo pair off the calling thread, then gives it out in
 * two steps. Anticipa starts Prepara on a worker; Toma waits for its result and hands over the
 * pictures if the key matches; TomaFiltradas then hands over the filtering made from those same
 * pictures. Toma has to succeed first, because it records the cache keys that TomaFiltradas
 * compares. LeePareja does the loading for the worker and can also be called directly.
 */
#include "ParejaAnticipada.h"

#include "FigurasVision3D.h"
#include "PrefeVision3D.h"

#include "Enlace.h"
#include "SistemaFicheros.h"

#include <QFile>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace zev::vision3d {
namespace {

// The pictures keep their pixels: whatever their names say, the format is
// read from the content (the "N" set has no extension at all).
QImage LeeImagen(const QString& ruta) {
  QImageReader lector(ruta);
  lector.setDecideFormatFromContent(true);
  const QImage im = lector.read();
  return im.isNull() ? im : im.convertToFormat(QImage::Format_RGB32);
}

QString Ruta(const QString& carpeta, const QString& extension, int nivel, int figura, bool derecha) {
  return RutaEn(carpeta, NombrePareja(nivel, figura, derecha, extension));
}

// The pair the start-up will load, guessed as it does: the preferences in
// force (the defaults when they do not read), the set of the link file's
// caller letter, level and figure held to the set's counts.
ParejaAnticipada::Preparada Prepara(const OrigenPareja& origen) {
  ParejaAnticipada::Preparada p;
  Prefe3D prefe = Prefe3DDefecto();
  QFile fichero(origen.rutaPrefe);
  if (fichero.open(QIODevice::ReadOnly))
    if (const auto leido = LeePrefe3D(fichero.readAll())) prefe = *leido;
  const auto enlace = LeeEnlace(origen.rutaEnlace);
  const ConjuntoFiguras conjunto = ConjuntoDeLetra(enlace ? enlace->llamador : QString());
  const QString carpeta = origen.carpetaPrograma + conjunto.carpeta;
  const ConteoFiguras conteo = CuentaFiguras(ListaFicheros(carpeta));
  // Returning with no key set makes the result match no request, so Toma answers nullopt.
  if (conteo.nivelMaximo <= 0) return p;
  const int nivel = std::clamp(prefe.nivel, 0, conteo.nivelMaximo);
  // The level is clamped first because it indexes the figure counts: a stored level 12 in a set
  // whose highest is 8 becomes 8, and the figure is then held to figuras[8].
  const int figura = std::clamp(prefe.figura, 0, conteo.figuras[nivel]);
  p.clave = ClavePareja{carpeta, conjunto.extension, nivel, figura};
  p.leida.pareja = LeePareja(carpeta, conjunto.extension, nivel, figura);
  const ParejaImagenes& par = p.leida.pareja;
  // The key is already set here, so Toma can still hand over a pair with a null picture, but
  // without computed gains or filtering.
  if (par.izquierda.isNull() || par.derecha.isNull()) return p;
  p.leida.ganancias = EquilibraCanales(par.derecha, par.izquierda);
  p.modo = prefe.modo;
  p.equilibrio = prefe.equilibrio;
  if (prefe.modo >= RojoCian && prefe.modo <= Optimizado)
    p.filtradas = AplicaFiltros(par.izquierda, par.derecha, prefe.modo, prefe.equilibrio, true);
  return p;
}

}  // namespace

ParejaImagenes LeePareja(const QString& carpeta, const QString& extension, int nivel, int figura) {
  ParejaImagenes p;
  p.izquierda = LeeImagen(Ruta(carpeta, extension, nivel, figura, false));
  if (p.izquierda.isNull()) p.izquierda = LeeImagen(Ruta(carpeta, extension, 1, 1, false));
  p.derecha = LeeImagen(Ruta(carpeta, extension, nivel, figura, true));
  if (p.derecha.isNull()) p.derecha = LeeImagen(Ruta(carpeta, extension, 1, 1, true));
  return p;
}

void ParejaAnticipada::Anticipa(const OrigenPareja& origen) {
  Suelta();
  // The origin is captured by copy, so the worker touches neither the caller's object nor this
  // one's members.
  m_futuro = QtConcurrent::run([origen] { return Prepara(origen); });
}

std::optional<ParejaLeida> ParejaAnticipada::Toma(const ClavePareja& clave) {
  // Emptying the future as its result is taken means a later call reuses m_preparada instead of
  // waiting again.
  if (m_futuro.isValid()) m_preparada = std::exchange(m_futuro, {}).result();
  if (!m_preparada || m_preparada->clave != clave) return std::nullopt;
  ParejaLeida leida = std::move(m_preparada->leida);
  // Clearing only the key makes a second Toma fail while the filtering stays for TomaFiltradas.
  m_preparada->clave.reset();
  m_claveI = leida.pareja.izquierda.cacheKey();
  m_claveD = leida.pareja.derecha.cacheKey();
  return leida;
}

std::optional<Filtradas> ParejaAnticipada::TomaFiltradas(const QImage& izquierda, const QImage& derecha, int modo,
                                                        bool equilibrio, bool paralelo) {
  if (!m_preparada || !m_preparada->filtradas || m_claveI == 0) return std::nullopt;
  // Copies of a QImage share a cache key until one is modified, so equal keys mean the same pixels
  // without comparing them.
  if (izquierda.cacheKey() != m_claveI || derecha.cacheKey() != m_claveD || modo != m_preparada->modo ||
      equilibrio != m_preparada->equilibrio || !paralelo)
    return std::nullopt;
  std::optional<Filtradas> f = std::move(m_preparada->filtradas);
  Suelta();
  return f;
}

void ParejaAnticipada::Suelta() {
  m_futuro = {};
  m_preparada.reset();
  m_claveI = 0;
  m_claveD = 0;
}

}  // namespace zev::vision3d
