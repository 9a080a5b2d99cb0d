#pragma once

// The pictures of the peripheral vision exercise in the installation's
// Fotos folder: the target icons (every name holding ".ico", in the
// folder's listing order) and the background photos (every name holding
// "Foto", numbered by the two digits after it; set s is photos
// 10 (s - 1) to 10 (s - 1) + 9). The folder is listed and each picture's
// header checked at start-up; the icons are small and read then, the
// photos are decoded ahead of need on worker threads, a set at a time
// (when it is chosen or a run starts; at start-up only the photo a run
// shows first).

#include "ImagenDiferida.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace zev::visperi {

inline constexpr int kFotos = 100;

struct ListadoFotos {
  std::vector<QString> iconos;     // full paths
  std::array<QString, kFotos> fotos;  // full path by photo number; empty where none
  int numeroFotos = 0;
  // The file (or the folder) that could not be read, a photo name whose two
  // characters after "Foto" are no number or a number given twice; empty
  // when everything was read.
  QString fallo;
};

// The folder listed and every picture's header checked.
ListadoFotos ListaFotos(const QString& carpeta);

class FotosVisPeri {
 public:
  // The listing taken and the icons read; false when an icon cannot be
  // decoded (its name is then in fallo()).
  bool Carga(ListadoFotos listado);
  const QString& fallo() const { return m_listado.fallo; }
  int numeroIconos() const { return static_cast<int>(m_iconos.size()); }
  int numeroFotos() const { return m_listado.numeroFotos; }
  const QImage& Icono(int k) const;
  // Starts decoding the ten photos of a set (1..10) on worker threads.
  void AnticipaGrupo(int grupo) const;
  // Starts decoding photo j (0..9) of a set on a worker thread.
  void AnticipaFoto(int grupo, int j) const;
  // Photo j (0..9) of set `grupo`; empty where the set lacks it.
  QPixmap Foto(int grupo, int j) const;
  // Whether photo j of a set is held decoded, or being decoded ahead.
  bool Decodificada(int grupo, int j) const;

 private:
  ListadoFotos m_listado;
  std::vector<QImage> m_iconos;
  std::array<ImagenDiferida, kFotos> m_fotos;
};

}  // namespace zev::visperi
