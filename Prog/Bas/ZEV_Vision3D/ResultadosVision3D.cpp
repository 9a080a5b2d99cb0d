#include "ResultadosVision3D.h"

#include "FicheroResultados.h"
#include "Numeros.h"
#include "Registro.h"

#include <algorithm>

namespace zev::vision3d {
namespace {

// A file holds a few text lines; a count beyond this is no count.
constexpr int kMaximoLineas = 100;

}  // namespace

QStringList LineasFichero3D(const TextosFichero3D& t, const Medida3D& m, const QString& textoDistancia,
                            bool reescrito) {
  const QString modo = m.modo >= 0 && m.modo < static_cast<int>(t.modos.size()) ? t.modos[m.modo] : QString();
  const QString gris = m.equilibrio == 1 ? (reescrito ? QStringLiteral("-G") : QStringLiteral("G")) : QString();
  return {t.programa + QStringLiteral(". ") + t.distancia + QStringLiteral(" = ") + textoDistancia +
              QStringLiteral(" cm."),
          QStringLiteral("  ") + modo + gris + QStringLiteral(".  ") + t.nivel + u' ' + QString::number(m.nivel) +
              QStringLiteral(",  ") + t.figura + u' ' + QString::number(m.figura),
          QStringLiteral("  ") + t.etiquetaX + QStringLiteral(" = ") + QString::number(m.x) + QStringLiteral(", ") +
              t.etiquetaY + QStringLiteral(" = ") + QString::number(m.y)};
}

double PorcentajeDePaso(int ancho, int paso) {
  if (ancho <= 0) return 100;
  return RedondeaPar(100.0 * (ancho + paso) / ancho);
}

// Every field is read before anything is kept: a file that stops inside
// a layout, or holds a text where a number stands, does not read.
std::optional<Fichero3D> FormatoVision3D::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  Fichero3D f;
  auto lineas = LeeLineasCabecera(l, {.maximoResumen = kMaximoLineas});
  if (!lineas) return std::nullopt;
  f.id = std::move(lineas->id);
  f.nombre = std::move(lineas->nombre);
  f.lineas = std::move(lineas->resumen);
  Medida3D& m = f.medida;
  const auto distancia = l.LeeEntero(), modo = l.LeeEntero(), nivel = l.LeeEntero(), figura = l.LeeEntero();
  if (!distancia || !modo || !nivel || !figura) return std::nullopt;
  m.distancia = *distancia;
  m.modo = *modo;
  m.nivel = *nivel;
  m.figura = *figura;
  f.disposicion = Disposicion3D::Cuatro;
  if (f.lineas.size() > 1) {
    const auto x = l.LeeEntero(), y = l.LeeEntero(), paso = l.LeeEntero(), equilibrio = l.LeeEntero();
    if (!x || !y || !paso || !equilibrio) return std::nullopt;
    m.x = *x;
    m.y = *y;
    m.paso = *paso;
    m.equilibrio = *equilibrio;
    f.disposicion = Disposicion3D::SinDisparidad;
    if (!l.AlFinal()) {
      const auto dx = l.LeeNumero(), dy = l.LeeNumero();
      if (!dx || !dy) return std::nullopt;
      m.disparidadX = *dx;
      m.disparidadY = *dy;
      f.disposicion = Disposicion3D::SinPorcentaje;
    }
  } else {
    m.paso = 100;
  }
  if (!l.AlFinal()) {
    const auto porcentaje = l.LeeNumero();
    if (!porcentaje) return std::nullopt;
    m.porcentaje = *porcentaje;
    if (f.disposicion == Disposicion3D::SinPorcentaje) f.disposicion = Disposicion3D::Completa;
    else return std::nullopt;  // a size where the layout has none
  }
  if (!l.AlFinal()) return std::nullopt;
  return f;
}

QByteArray FormatoVision3D::BytesDe(const Fichero3D& f) const {
  const Medida3D& m = f.medida;
  EscritorRegistros e;
  EscribeLineasCabecera(e, f.id, f.nombre, f.lineas);
  e.Entero(m.distancia).Entero(m.modo).Entero(m.nivel).Entero(m.figura);
  if (f.disposicion != Disposicion3D::Cuatro) e.Entero(m.x).Entero(m.y).Entero(m.paso).Entero(m.equilibrio);
  e.FinLinea();
  if (f.disposicion == Disposicion3D::SinPorcentaje || f.disposicion == Disposicion3D::Completa) {
    e.Numero(m.disparidadX, Precision::Simple).Numero(m.disparidadY, Precision::Simple);
    if (f.disposicion == Disposicion3D::Completa) e.Numero(m.porcentaje, Precision::Simple);
    e.FinLinea();
  }
  return e.Bytes();
}

// The file's own ID and name stay; the level is lowered to the highest
// level and a figure below 1 becomes 1; a size the file lacks comes from
// the picture on show; the text lines are composed again from the view.
void FormatoVision3D::ActualizaDe(Fichero3D& f, const QString&) const {
  const EntornoFichero3D entorno = m_entorno ? m_entorno() : EntornoFichero3D{};
  Medida3D& m = f.medida;
  if (entorno.nivelMaximo > 0) m.nivel = std::min(m.nivel, entorno.nivelMaximo);
  if (m.figura <= 0) m.figura = 1;
  if (f.disposicion != Disposicion3D::Completa) m.porcentaje = PorcentajeDePaso(entorno.anchoFigura, m.paso);
  f.lineas = LineasFichero3D(entorno.textos, m, QString::number(m.distancia), true);
  f.disposicion = Disposicion3D::Completa;
}

}  // namespace zev::vision3d
