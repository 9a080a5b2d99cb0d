#pragma once

// The binaural sounds: the list "Binaurales" of the wave files in the
// installation's Binaural folder, opened under the toolbar's button, and
// the sound that plays looped until it is stopped.

#include "Binaural.h"
#include "Disposicion.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QListWidget;
class QWidget;

namespace zev {

// alternaLista: the toolbar button shows the list when it is hidden and
// hides it when it shows, and stops a sound that plays (every device
// closed) on either click; otherwise it stops a sound that plays or else
// opens the list. cierraAlSalir: leaving the program (or asking to) stops
// a sound that plays, every device closed.
// respaldo: whether a file the multimedia layer cannot open is handed to
// the looping wave playback.
struct AjustesBinaural {
  bool alternaLista = false;
  bool cierraAlSalir = false;
  ConRespaldoOnda respaldo = ConRespaldoOnda::Si;
};

class ListaBinaural : public QObject {
  Q_OBJECT
 public:
  ListaBinaural(AjustesBinaural ajustes, QWidget* ventana);

  // The sounds of the folder, read anew at each start; nothing plays then.
  void CargaSonidos(const QString& carpeta);
  // The theme's text and background of the list's rows, kept for a list
  // not yet made.
  void Colorea(const QColor& texto, const QColor& fondo);
  // The line the list shows when there are no sounds.
  void FijaTextoNinguno(const QString& texto) { m_ninguno = texto; }
  // The list, made when it is first shown or asked for, at its place.
  QListWidget* Lista();
  bool sonando() const { return m_sonando; }
  bool visible() const;
  // Centred under the toolbar's frame `celda`, its top at arribaTw, kept on
  // the screen.
  void Coloca(const RectTw& celda, double arribaTw);
  void Oculta();
  // The toolbar's button, after the form put its panels away; `mostrada`:
  // the list was on show before.
  void Boton_Click(bool mostrada);
  // A sound of the list plays, looped; the list closes.
  void Fila_Click(int fila);
  // A sound that plays stops, every device closed.
  void Cierra();
  // The program ends or is asked to.
  void AlSalir();
  const AjustesBinaural& ajustes() const { return m_ajustes; }
  // Where a chosen sound's commands go (tests record them).
  void FijaCanal(CanalSonido canal) { m_canal = std::move(canal); }

 signals:
  void filaPulsada(int fila);

 private:
  void Llena();
  void Muestra();

  AjustesBinaural m_ajustes;
  QWidget* m_ventana = nullptr;
  QListWidget* m_lista = nullptr;
  std::vector<QString> m_rutas;
  QString m_ninguno;
  std::optional<RectTw> m_lugar;
  std::optional<std::pair<QColor, QColor>> m_colores;
  std::optional<CanalSonido> m_canal;
  bool m_sonando = false;
};

}  // namespace zev
