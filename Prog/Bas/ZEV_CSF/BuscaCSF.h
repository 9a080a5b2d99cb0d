#pragma once

// The results search of the contrast test: the shell's steps, with the
// graph put away while the list is open and drawn again when it closes,
// and a snapshot of what this program keeps: the settings and tables, the
// result rows and the score table, the summary, the file name, the
// caption and the unsaved mark.

#include "BiseccionCSF.h"
#include "PrefeCSF.h"

#include "BuscaEjercicio.h"

#include <QString>
#include <QStringList>

namespace zev {

class FormCSF;

class BuscaCSF final : public BuscaEjercicio {
 public:
  explicit BuscaCSF(FormCSF& form);
  void Abre() override;
  void Cancela() override;
  void GuardaEstado() override;
  void RestauraEstado() override;

 private:
  FormCSF& m_csf;
  struct Estado {
    QString id;
    QString caption;
    QString fichero;
    QStringList datos;
    csf::PrefeCSF prefe;
    csf::BiseccionCSF resultados;
    QStringList resumen;
    bool sinGrabar = false;
    double mmPorTwip = 0;
  };
  Estado m_estado;
};

}  // namespace zev
