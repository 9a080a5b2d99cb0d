// The results search panel: listing a patient's files newest first,
// viewing one, opening it, deleting it; the format pass over older files;
// and the settings snapshot taken before other files are shown.

#include "FormEjercicio.h"

#include "AyudaEjercicio.h"

#include "PanelConmutadores.h"

#include "BuscaResultados.h"
#include "PanelDatos.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelMensaje.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "SistemaFicheros.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace zev {

void FormEjercicio::CmdLee_Click() {
  const bool visible = m_frmBusca->isVisible();
  m_reescribe = false;
  OcultaPaneles();
  if (visible) return;
  m_frmBusca->show();
  m_frmBusca->raise();
  m_campo->hide();
  GuardaEstado();
  m_frmBusca->FileBusca()->clear();
  m_frmBusca->IDBusca()->setText(IDPaciente());
  m_frmBusca->IDBusca()->setFocus();
  BuscaFicheros();
}

bool FormEjercicio::BuscaTodos() const {
  return m_descripcion.busca.paso == AjustesBusca::Paso::MientrasBuscaTodos && m_frmBusca->IDBusca()->text().isEmpty();
}

void FormEjercicio::CmdIniciaBusca_Click() {
  if (BuscaTodos()) m_reescribe = true;
  BuscaFicheros();
}

void FormEjercicio::BuscaFicheros() {
  LlenaListaBusca();
  if (m_descripcion.busca.ocultaAyuda) m_ayuda->Oculta();
  if (m_descripcion.busca.paso == AjustesBusca::Paso::MientrasBuscaTodos) {
    if (m_reescribe) ActualizaInforme();
  } else if (m_frmBusca->IDBusca()->text().isEmpty()) {
    ActualizaInforme();
  }
}

void FormEjercicio::LlenaListaBusca() {
  m_frmBusca->HabilitaElegir(false);
  m_frmBusca->FileBusca()->clear();
  m_busqueda = BuscaEnCarpeta(CarpetaResultadosEjercicio(), m_frmBusca->IDBusca()->text());
  m_frmBusca->MuestraLista(m_busqueda.Nombres());
}

// Older files are rewritten once per run of the program, on the first
// search of all patients that lists one; files already current and files
// that do not read back whole are left untouched.
void FormEjercicio::ActualizaInforme() {
  if (m_formatoRevisado) return;
  m_formatoRevisado = true;
  const QStringList nombres = m_busqueda.Nombres();
  if (!HayFicherosViejos(*m_formato, CarpetaResultadosEjercicio(), nombres)) return;
  m_mensaje->Muestra(Mensaje(28), {}, Mensaje(29));
  m_mensaje->repaint();
  const InformeFormato paso = PasaAFormatoActual(*m_formato, CarpetaResultadosEjercicio(), nombres,
                                                 m_descripcion.busca.reescribeTodos ? Reescritura::Todos : Reescritura::Viejos);
  m_mensaje->Muestra(
      {}, QStringLiteral("%1 (%2 / %3)").arg(Mensaje(30)).arg(paso.reescritos.size()).arg(paso.viejos), {});
  m_mensaje->repaint();
}

// Enter searches every patient only where the search is set to; it is
// swallowed there whatever the box holds.
bool FormEjercicio::IDBusca_KeyPress(int keyAscii) {
  if (keyAscii == 27) {
    m_frmBusca->IDBusca()->clear();
    return true;
  }
  if (keyAscii != 13 || m_descripcion.busca.paso != AjustesBusca::Paso::MientrasBuscaTodos) return false;
  if (BuscaTodos()) {
    m_reescribe = true;
    BuscaFicheros();
  }
  return true;
}

void FormEjercicio::ListaFichBusca_Click(int fila) {
  if (fila < 0 || fila > m_busqueda.ultimo) return;
  m_frmBusca->IDBusca()->setText(m_busqueda.lista.ids[fila]);
  m_frmBusca->FileBusca()->setText(m_busqueda.lista.nombres[fila]);
  m_ficheroResultados = m_busqueda.lista.nombres[fila];
  m_frmBusca->HabilitaElegir(true);
  LeeResultados();
}

// A typed name is taken only when it is one of the files of the results
// folder, so nothing outside it is ever read.
void FormEjercicio::CmdOKLee_Click() {
  const QString nombre = m_frmBusca->FileBusca()->text();
  if (!ListaFicheros(CarpetaResultadosEjercicio()).contains(nombre)) {
    AvisaError(Mensaje(5));
    return;
  }
  m_ficheroResultados = nombre;
  if (!LeeResultados()) return;
  FijaCaptionPrograma(m_titulo + QStringLiteral(" - ") + nombre);
  m_frmBusca->hide();
}

void FormEjercicio::CmdBasura_Click() {
  const QString nombre = m_ficheroResultados;
  if (Pregunta(Mensaje(0) + u'\r' + nombre + u'?')) {
    if (ListaFicheros(CarpetaResultadosEjercicio()).contains(nombre) &&
        !QFile::remove(CarpetaResultadosEjercicio() + u'/' + nombre))
      AvisaError(QStringLiteral("Error\n") + nombre);
  }
  BuscaFicheros();
}

// Cancel puts back the settings and the run that were there before the
// search: an unsaved run stays, still unsaved.
void FormEjercicio::CmdCancelaBusca_Click() {
  RestauraEstado();
  m_frmBusca->hide();
  DibujaMuestra();
}

void FormEjercicio::GuardaEstado() {
  EstadoEjercicio& e = m_estado;
  e.id = m_idPaciente;
  e.captionPrograma = m_cmdPrograma->text();
  e.ficheroResultados = m_ficheroResultados;
  e.datos.clear();
  for (int k = 0; k < m_panelDatos->campos(); ++k) e.datos << TextoDato(k);
  e.p = m_p;
  e.indiceLetra = m_indiceLetra;
  e.conmutador = m_conmutadores->valores();
  e.orden = m_orden;
  e.modoEjercicio = m_modoEjercicio;
  e.modoColor = modoColor();
  e.ojo = m_ojo;
  e.distancia = m_distancia;
  e.series = m_series;
  e.resumen = m_resumen;
  e.sinGrabar = m_sinGrabar;
  e.colores = tablaColores();
}

void FormEjercicio::RestauraEstado() {
  const EstadoEjercicio& e = m_estado;
  m_cargando = true;
  FijaIDPaciente(e.id);
  for (int k = 0; k < e.datos.size() && k < m_panelDatos->campos(); ++k) FijaTextoDato(k, e.datos[k]);
  m_p = e.p;
  if (m_modosColor) {
    m_modosColor->tabla() = e.colores;
    m_modosColor->FijaModo(e.modoColor);
  }
  m_conmutadores->FijaValores(e.conmutador);
  m_indiceLetra = e.indiceLetra;
  ColocaTipoLetra();
  m_orden = e.orden;
  m_modoEjercicio = e.modoEjercicio;
  m_ojo = e.ojo;
  MuestraOjo();
  m_distancia = e.distancia;
  m_series = e.series;
  m_ficheroResultados = e.ficheroResultados;
  AplicaColores();
  CalculaResultados();
  m_resumen = e.resumen;
  m_cargando = false;
  m_sinGrabar = e.sinGrabar;
  FijaCaptionPrograma(e.captionPrograma);
  ActualizaBotones();
}

}  // namespace zev
