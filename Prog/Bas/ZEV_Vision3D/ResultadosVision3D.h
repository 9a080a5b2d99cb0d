#pragma once

// The viewer's results files, <results>/Vision3D/<name>: one marked view a
// file. Line 1 the patient ID, the file's name and the count n of text
// lines; the n text lines (the program and the distance; the mode, level
// and figure; the offsets); the distance, mode, level, figure, offset X,
// offset Y, size step and balance; the disparities X and Y and the size in
// percent. Older files have one text line and only the first four values,
// or stop before the disparities, or before the size; a file read is
// written back in the layout it was read in, and brought to the current one
// with what it lacks filled in.

#include "FormatoResultados.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zev::vision3d {

// The marked view: what a results file stores.
struct Medida3D {
  int x = 0;
  int y = 0;
  double disparidadX = 0;
  double disparidadY = 0;
  int distancia = 0;
  int modo = 0;
  int nivel = 1;
  int figura = 1;
  int paso = 0;
  double porcentaje = 100;
  int equilibrio = 0;
  bool operator==(const Medida3D&) const = default;
};

// The layouts, oldest first: how far the values of a file go.
enum class Disposicion3D { Cuatro, SinDisparidad, SinPorcentaje, Completa };

struct Fichero3D {
  QString id;
  QString nombre;
  QStringList lineas;
  Medida3D medida;
  Disposicion3D disposicion = Disposicion3D::Completa;
};

// The words of the text lines.
struct TextosFichero3D {
  QString programa;
  QString distancia;  // before " = " on line 2
  QString nivel;
  QString figura;
  QString etiquetaX;  // the captions of the offsets on line 4
  QString etiquetaY;
  std::array<QString, 9> modos;  // 8 is built in: "Dubois"
};

// The three text lines of a marked view. `textoDistancia` is the distance
// as line 2 shows it; `reescrito` marks the balance as "-G" (the rewrite
// pass) instead of "G".
QStringList LineasFichero3D(const TextosFichero3D& t, const Medida3D& m, const QString& textoDistancia,
                            bool reescrito);

// Size in percent of a picture `ancho` pixels wide shown with the size step.
double PorcentajeDePaso(int ancho, int paso);

// What the rewrite pass needs from the program: the words, the highest
// level and the width of the picture on show.
struct EntornoFichero3D {
  TextosFichero3D textos;
  int nivelMaximo = 0;
  int anchoFigura = 0;
};

class FormatoVision3D final : public FormatoDe<Fichero3D> {
 public:
  void FijaEntorno(std::function<EntornoFichero3D()> entorno) { m_entorno = std::move(entorno); }

 protected:
  std::optional<Fichero3D> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const Fichero3D& f) const override;
  bool EsViejoDe(const Fichero3D& f) const override { return f.disposicion != Disposicion3D::Completa; }
  void ActualizaDe(Fichero3D& f, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const Fichero3D&, const QString&) const override { return std::nullopt; }

 private:
  std::function<EntornoFichero3D()> m_entorno;
};

}  // namespace zev::vision3d
