// The shell's own search steps and snapshot: those of the reference
// exercise.

#include "BuscaEjercicio.h"

#include "BuscaResultados.h"
#include "FormEjercicio.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "SistemaFicheros.h"

#include <QLabel>
#include <QLineEdit>

namespace zev {

void BuscaEjercicio::FijaFichero(const QString& nombre) { m_form.FijaFicheroResultados(nombre); }
void BuscaEjercicio::FijaCaption(const QString& texto) { m_form.FijaCaptionPrograma(texto); }
void BuscaEjercicio::Avisa(const QString& texto) { m_form.AvisaError(texto); }
void BuscaEjercicio::ApagaReescritura() { m_form.ApagaReescritura(); }

void BuscaEjercicio::Abre() {
  FormEjercicio& f = m_form;
  PanelBusca* busca = f.FrmBusca();
  const bool visible = busca->isVisible();
  f.ApagaReescritura();
  f.OcultaPaneles();
  if (visible) return;
  busca->show();
  busca->raise();
  busca->TapaMientrasAbierto(f.descripcion().busca.dejaCampo ? nullptr : f.Campo());
  FijaAlAbrir(f.IDPaciente(), f.resultadosSinGrabar());
  f.GuardaEstado();
  busca->FileBusca()->clear();
  busca->IDBusca()->setText(f.IDPaciente());
  busca->IDBusca()->setFocus();
  f.BuscaFicheros();
}

void BuscaEjercicio::EligeFila(int fila) {
  FormEjercicio& f = m_form;
  const Busqueda& b = f.busqueda();
  if (fila < 0 || fila > b.ultimo) return;
  f.FrmBusca()->IDBusca()->setText(b.lista.ids[fila]);
  if (f.descripcion().busca.listaFijaPaciente) f.FijaIDPaciente(b.lista.ids[fila]);
  f.FrmBusca()->FileBusca()->setText(b.lista.nombres[fila]);
  f.FijaFicheroResultados(b.lista.nombres[fila]);
  f.FrmBusca()->HabilitaElegir(true);
  f.LeeResultados();
}

// A typed name is taken only when it is one of the files of the results
// folder, so nothing outside it is ever read.
void BuscaEjercicio::Acepta() {
  FormEjercicio& f = m_form;
  const QString nombre = f.FrmBusca()->FileBusca()->text();
  if (!ListaFicheros(f.CarpetaResultadosEjercicio()).contains(nombre)) {
    f.AvisaError(f.Mensaje(5));
    return;
  }
  if (!PuedeElegir(nombre)) return;
  f.FijaFicheroResultados(nombre);
  if (!f.LeeResultados()) return;
  m_sinGrabarAlAbrir = false;
  f.FijaCaptionPrograma(f.tituloPrograma() + f.descripcion().preguntaGrabar.separadorFichero + nombre);
  f.FrmBusca()->hide();
}

void BuscaEjercicio::FijaAlAbrir(const QString& id, bool sinGrabar) {
  m_idAlAbrir = id;
  m_sinGrabarAlAbrir = sinGrabar;
}

// The patient of a file is the text before the first "(" of its name, as
// the list takes it.
bool BuscaEjercicio::PuedeElegir(const QString& nombre) {
  FormEjercicio& f = m_form;
  const AjustesBusca& a = f.descripcion().busca;
  if (a.eligeSoloDelPaciente && nombre.section(u'(', 0, 0) != m_idAlAbrir) {
    f.AvisaError(f.textos().Propio("El fichero es de otro paciente: puede verse, pero no tomarse como la sesión actual",
                                   "The file is another patient's: it can be viewed, not taken as the current run"));
    return false;
  }
  if (a.preguntaSinGrabar && m_sinGrabarAlAbrir &&
      !f.Pregunta(f.textos().Propio("Los resultados de la sesión no están grabados. ¿Abrir el fichero igualmente?",
                                    "The session's results are not saved. Open the file anyway?")))
    return false;
  return true;
}

// Cancel puts back the settings and the run that were there before the
// search: an unsaved run stays, still unsaved.
void BuscaEjercicio::Cancela() {
  m_form.RestauraEstado();
  m_form.FrmBusca()->hide();
  m_form.DibujaMuestra();
}

}  // namespace zev
