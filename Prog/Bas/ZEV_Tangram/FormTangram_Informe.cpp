// The tangram's figure report on the shell's report page: every figure
// line of the patient's results files, newest first, forty lines a page,
// stepped by its page button and printed a page at a time.

#include "FormTangram.h"

#include "DisenosTangram.h"
#include "EsquemaPaciente.h"
#include "InformeTangram.h"

#include "PaginaInforme.h"
#include "PanelMensaje.h"

#include "EtiquetaClic.h"

#include <QLabel>

namespace zev {

// Sixty units across the printed page and fifty on the screen's, the
// heading at rows 2, 4 and 6 and the entries from row 7 on the screen.
void FormTangram::CreaPizarra() {
  DescripcionInforme d;
  d.pantalla = {50, 50, 8, 2, 2, 7, 1, {40, 48}, QStringLiteral("Courier New"), 11};
  d.botonPagina = true;
  m_pizarra = new PaginaInforme(d, this);
  m_pizarra->CmdPrintReport()->FijaImagen(tangram::ImagenImprimeInforme());
  m_pizarra->FijaImagenPagina(tangram::ImagenPagina());
  connect(m_pizarra, &PaginaInforme::Pulsada, this, &FormTangram::Pizarra_Click);
  connect(m_pizarra, &PaginaInforme::ImprimePulsado, this, &FormTangram::CmdPrintReport_Click);
  connect(m_pizarra, &PaginaInforme::PaginaPulsada, this, &FormTangram::CmdPagina_Click);
  connect(m_pizarra, &PaginaInforme::PunteroEncima, this, &FormTangram::Form_MouseMove);
  connect(CmdInforme(), &EtiquetaClic::Click, this, &FormTangram::CmdInforme_Click);
}

bool FormTangram::CompilaInforme() {
  const bool incorporados = textosIncorporadosEnUso();
  // Read again at each opening, so the run just saved is listed.
  *m_listaInforme = tangram::LeeEsquemaPaciente(CarpetaResultadosEjercicio(), IDPaciente()).entradas;
  const auto& entradas = *m_listaInforme;
  if (entradas.empty()) {
    // Message 11.
    MuestraMensaje({}, Texto(514), {});
    panelMensaje()->raise();
    return false;
  }
  tangram::TextosInforme t;
  // Message 10, the title; message 9, the column heading.
  t.titulo = incorporados ? (lengua() == 0 ? QStringLiteral("Informe de Tangram") : QStringLiteral("Tangram Report"))
                          : Texto(144) + QStringLiteral(". ") + tituloPrograma();
  t.columnas = QString(9, u' ') + Texto(584);
  t.id = IDPaciente();
  t.hoy = fechaHoy();
  const tangram::InformeTangram informe = tangram::CompilaInforme(entradas, t);
  // Tips 16 and 17 keep the board's own texts where the tables are not read.
  m_pizarra->TipPrint()->setText(incorporados ? QStringLiteral("Imprime ") : Texto(150));
  m_pizarra->TipPagina()->setText(incorporados ? QStringLiteral(" Page ") : Texto(22));
  TextoInforme texto;
  texto.cabecera = informe.cabecera;
  texto.filas = informe.lineas;
  m_pizarra->Muestra(std::move(texto));
  return true;
}

void FormTangram::DibujaPaginaInforme() {
  m_pizarra->Coloca();
  m_pizarra->show();
  m_pizarra->raise();
  m_pizarra->update();
}

// Shown from its first page when it was hidden; a second press leaves it
// as it is (a click on the board puts it away).
void FormTangram::CmdInforme_Click() {
  const bool visible = m_pizarra->isVisible();
  OcultaPaneles();
  if (visible) return;
  if (!CompilaInforme()) return;
  DibujaPaginaInforme();
  TexCmd(kTipInforme)->hide();
}

void FormTangram::CmdPagina_Click() {
  m_pizarra->PaginaSiguiente();
  DibujaPaginaInforme();
}

Resultado FormTangram::ImprimeInforme() { return m_pizarra->Imprime(QStringLiteral("report ") + IDPaciente()); }

void FormTangram::CmdPrintReport_Click() {
  m_pizarra->TipPrint()->hide();
  const Resultado r = ImprimeInforme();
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  // Message 2.
  MuestraMensaje({}, Texto(38), {});
  panelMensaje()->raise();
}

void FormTangram::Pizarra_Click() { m_pizarra->hide(); }

}  // namespace zev
