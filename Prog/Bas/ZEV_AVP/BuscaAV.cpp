#include "BuscaAV.h"

#include "FicherosAV.h"
#include "FormAVP.h"
#include "PanelCurvaAV.h"

#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace zev::av {

BuscaAV::BuscaAV(FormAVP& form) : BuscaEjercicio(form), m_av(form) {}

void BuscaAV::Abre() {
  PanelBusca* busca = m_av.FrmBusca();
  const bool visible = busca->isVisible();
  ApagaReescritura();
  m_av.OcultaDeslizador();
  m_av.OcultaPaneles();
  busca->setVisible(!visible);
  m_av.Campo()->hide();
  busca->move(m_av.width() - busca->width() - APixeles(240), m_av.FrmDatos()->y());
  if (visible) return;
  busca->raise();
  m_av.CierraVistaGrande();
  m_av.Formulario()->hide();
  busca->IDBusca()->setText(m_av.IDPaciente());
  m_av.GuardaEstado();
  busca->IDBusca()->setFocus();
  m_av.BuscaFicheros();
}

// A file that cannot be read is offered for deletion.
void BuscaAV::EligeFila(int fila) {
  const Busqueda& b = m_av.busqueda();
  if (fila < 0 || fila > b.ultimo) return;
  const QString nombre = b.lista.nombres[fila];
  m_av.FrmBusca()->IDBusca()->setText(b.lista.ids[fila]);
  m_av.FrmBusca()->FileBusca()->setText(nombre);
  FijaFichero(nombre);
  m_av.FrmBusca()->HabilitaElegir(true);
  if (!form().LeeResultados()) {
    m_av.CmdBasura_Click();
    return;
  }
  m_av.FijaFechaDeFichero(nombre);
}

// A typed name is taken only when it is one of the files of the results
// folder, and the header takes the ID only when it can name a file.
void BuscaAV::Acepta() {
  const QString nombre = m_av.FrmBusca()->FileBusca()->text();
  if (!ListaFicheros(m_av.CarpetaResultadosEjercicio()).contains(nombre)) {
    Avisa(QStringLiteral("Reading data error\n") + nombre);
    return;
  }
  FijaFichero(nombre);
  m_av.FrmBusca()->hide();
  if (!form().LeeResultados()) return;
  m_av.FijaFechaDeFichero(nombre);
  const QString id = m_av.FrmBusca()->IDBusca()->text();
  if (!id.isEmpty()) m_av.FijaIDPaciente(id);
  FijaCaption(m_av.tituloPrograma() + QStringLiteral(" - ") + nombre);
}

void BuscaAV::Cancela() {
  m_av.FrmBusca()->hide();
  m_av.RestauraEstado();
  m_av.MuestraResultados();
  m_av.ActualizaBotones();
}

}  // namespace zev::av
