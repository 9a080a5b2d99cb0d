#pragma once

// The group tachistoscope's results search: a row of the list shows that
// file's settings and counts; Cancel, or closing the panel any other way,
// brings back the run that was on show, with its counts and its unsaved
// mark. The eye stays that of the last file viewed.

#include "PrefeZodivu.h"
#include "RespuestaZodivu.h"

#include "BuscaEjercicio.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

namespace zev {

class FormZodivu;

class BuscaZodivu final : public BuscaEjercicio {
 public:
  explicit BuscaZodivu(FormZodivu& form);
  void Abre() override;
  void GuardaEstado() override;
  void RestauraEstado() override;

 private:
  FormZodivu& m_zodivu;
  struct Estado {
    QString id;
    QString caption;
    QString fichero;
    QStringList datos;
    QString letra;
    zodivu::AjustesPrefe ajustes;
    std::array<int, 4> estilo{};  // bold, capitals, pause, sound
    int nivel = 0;
    zodivu::ContadoresZodivu contadores;
    zodivu::ColoresZodivu colores{};
    std::array<Valor, 28> p;
    int modoColor = 0;
    bool sinGrabar = false;
  };
  Estado m_estado;
};

}  // namespace zev
