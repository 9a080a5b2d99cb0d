#pragma once

// The tachistoscope's results search: a row of the list shows that file's
// settings and counts; OK keeps it and brings the settings view forward;
// Cancel, or closing the panel any other way, brings back the run that was
// on show, with its counts and its unsaved mark.

#include "PrefeZedU.h"
#include "PuntuacionZedU.h"

#include "BuscaEjercicio.h"

#include "Registro.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zev {

class FormZedU;

class BuscaZedU final : public BuscaEjercicio {
 public:
  explicit BuscaZedU(FormZedU& form);
  void EligeFila(int fila) override;
  void Acepta() override;
  void GuardaEstado() override;
  void RestauraEstado() override;

 private:
  FormZedU& m_zedu;
  // Everything a results file read changes, and the run as it was.
  struct Estado {
    QString id;
    QString caption;
    QString fichero;
    QStringList datos;
    QString letra;
    int modoColor = 0;
    bool azar = false;
    bool marcos = false;
    std::array<int, 4> estilo{};  // bold, capitals, beeps, pause
    int conjunto = 0;
    int contenido = 0;
    int ojo = 0;
    float distancia = 0;
    zedu::ColoresZedU colores{};
    std::array<Valor, 28> p;
    zedu::ContadoresRuvev contadores;
    bool sinGrabar = false;
  };
  Estado m_estado;
};

}  // namespace zev
