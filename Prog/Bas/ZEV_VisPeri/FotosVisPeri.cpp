/*
 * Turns a folder of picture files into numbered slots and hands them out by set and position.
 * ListaFotos runs first and stops at the first unusable name, recording it in fallo; Carga then
 * takes that listing, reads the icons and prepares one deferred image per photo. The remaining
 * methods only look up those slots.
 */
#include "FotosVisPeri.h"

#include "SistemaFicheros.h"

#include <QDir>
#include <QImageReader>

namespace zev::visperi {
namespace {

// Takes the size from the reader without decoding the pixels, so a picture whose size cannot be
// told is refused as well.
bool Legible(const QString& ruta) {
  QImageReader lector(ruta);
  return lector.canRead() && lector.size().isValid();
}

}  // namespace

ListadoFotos ListaFotos(const QString& carpeta) {
  ListadoFotos l;
  if (!QDir(carpeta).exists()) {
    l.fallo = carpeta;
    return l;
  }
  const QStringList nombres = ListaFicheros(carpeta);
  const QString base = QDir(carpeta).path() + u'/';
  for (const QString& n : nombres) {
    if (!n.contains(QStringLiteral(".ico"))) continue;
    if (!Legible(base + n)) {
      l.fallo = n;
      return l;
    }
    l.iconos.push_back(base + n);
  }
  for (const QString& n : nombres) {
    const qsizetype i = n.indexOf(QStringLiteral("Foto"));
    if (i < 0) continue;
    const QString cifras = n.mid(i + 4, 2);
    bool numero = cifras.size() == 2 && cifras.at(0).isDigit() && cifras.at(1).isDigit();
    const int k = numero ? cifras.toInt() : -1;
    // The number test must come first: k is -1 without one and would index outside the array.
    // "Foto37" fills slot 37, and a second 37 ends the listing.
    if (!numero || !l.fotos[k].isEmpty() || !Legible(base + n)) {
      l.fallo = n;
      return l;
    }
    l.fotos[k] = base + n;
    ++l.numeroFotos;
  }
  return l;
}

bool FotosVisPeri::Carga(ListadoFotos listado) {
  m_listado = std::move(listado);
  m_iconos.clear();
  for (const QString& ruta : m_listado.iconos) {
    QImage icono(ruta);
    if (icono.isNull()) {
      m_listado.fallo = QDir(ruta).dirName();
      return false;
    }
    m_iconos.push_back(std::move(icono));
  }
  for (int k = 0; k < kFotos; ++k)
    m_fotos[k] = m_listado.fotos[k].isEmpty() ? ImagenDiferida() : ImagenDiferida(m_listado.fotos[k]);
  // A failure carried in from the listing still gives false here, though the icons were read.
  return m_listado.fallo.isEmpty();
}

const QImage& FotosVisPeri::Icono(int k) const {
  // Static, so the returned reference stays valid for an index out of range.
  static const QImage vacio;
  return k >= 0 && k < numeroIconos() ? m_iconos[k] : vacio;
}

void FotosVisPeri::AnticipaGrupo(int grupo) const {
  if (grupo < 1 || grupo > kFotos / 10) return;
  for (int j = 0; j < 10; ++j) m_fotos[10 * (grupo - 1) + j].Anticipa();
}

void FotosVisPeri::AnticipaFoto(int grupo, int j) const {
  if (grupo < 1 || grupo > kFotos / 10 || j < 0 || j > 9) return;
  m_fotos[10 * (grupo - 1) + j].Anticipa();
}

QPixmap FotosVisPeri::Foto(int grupo, int j) const {
  if (grupo < 1 || grupo > kFotos / 10 || j < 0 || j > 9) return {};
  // Set 4, photo 7 is slot 10 * 3 + 7 = 37.
  const ImagenDiferida& f = m_fotos[10 * (grupo - 1) + j];
  return f.Vacia() ? QPixmap() : f.Pixmap();
}

bool FotosVisPeri::Decodificada(int grupo, int j) const {
  return grupo >= 1 && grupo <= kFotos / 10 && j >= 0 && j <= 9 && m_fotos[10 * (grupo - 1) + j].Decodificada();
}

}  // namespace zev::visperi
