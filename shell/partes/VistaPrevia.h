#pragma once

// The toolbar's preview button: whether the preview on the settings screen
// is on, and what a press makes of it, as the description says. The form
// closes its panels before a press that acts; the exercise draws the
// preview on `pulsada`.

#include "DescripcionVistaPrevia.h"

#include <QObject>

#include <functional>
#include <optional>

namespace zev {

class VistaPrevia : public QObject {
  Q_OBJECT
 public:
  explicit VistaPrevia(DescripcionVistaPrevia descripcion, QObject* padre = nullptr)
      : QObject(padre), m_descripcion(descripcion) {}

  const DescripcionVistaPrevia& descripcion() const { return m_descripcion; }
  bool activa() const { return m_lee ? m_lee() : m_activa; }
  // Set by the exercise (a run starts, a file is read), without a signal.
  void Fija(bool activa) { m_activa = activa; }
  // Where the exercise keeps the state itself (a picture on show), the
  // part reads it from there.
  void LeeEstadoDe(std::function<bool()> lee) { m_lee = std::move(lee); }
  // Whether the preview applies now; unset: always.
  void FijaDisponible(std::function<bool()> disponible) { m_disponible = std::move(disponible); }
  bool disponible() const { return !m_disponible || m_disponible(); }

  // The state a press leads to; nullopt where the press does nothing.
  std::optional<bool> TrasPulsar() const;
  // A press that acts: the state becomes `activa`, then `pulsada`.
  void Pulsa(bool activa);

 signals:
  void pulsada(bool activa);

 private:
  DescripcionVistaPrevia m_descripcion;
  bool m_activa = false;
  std::function<bool()> m_lee;
  std::function<bool()> m_disponible;
};

}  // namespace zev
