#pragma once

// The central tachistoscope's results search: a row of the list shows that
// file's settings, colours and counts; Cancel, or closing the panel any
// other way, brings back everything a file read changes and the run that
// was on show, with its unsaved mark.

#include "PrefeZorIR.h"
#include "RespuestaZorIR.h"

#include "BuscaEjercicio.h"
#include "DescripcionEjercicio.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zev {

class FormZorIR;

class BuscaZorIR final : public BuscaEjercicio {
 public:
  explicit BuscaZorIR(FormZorIR& form);
  // The search opens on the results view; OK keeps the file and Cancel
  // brings back the run, each on the settings view.
  void Abre() override;
  void EligeFila(int fila) override;
  void Acepta() override;
  void Cancela() override;
  void GuardaEstado() override;
  void RestauraEstado() override;

 private:
  FormZorIR& m_zorir;
  struct Estado {
    QString id;
    QString caption;
    QString fichero;
    QStringList datos;
    zorir::PrefeZorIR prefe;
    std::array<int, kConmutadores> conmutadores{};
    int indiceFuente = 0;
    QString letra;
    int ojo = 0;
    float distancia = 0;
    zorir::ContadoresZorIR contadores;
    QStringList resumen;
    bool sinGrabar = false;
  };
  Estado m_estado;
};

}  // namespace zev
