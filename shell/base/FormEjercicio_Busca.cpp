// The results search panel: listing a patient's files newest first,
// deleting one, and the format pass over older files. Opening the panel,
// a row, OK, Cancel and the snapshot are the search part's (BuscaEjercicio).

#include "FormEjercicio.h"

#include "CaracteresID.h"

#include "Disposicion.h"

#include "AyudaEjercicio.h"
#include "BarraHerramientas.h"
#include "CajaEntrada.h"

#include "PanelConmutadores.h"

#include "BuscaEjercicio.h"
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

// Placed as it opens at its size, once the exercise has laid its own
// panels out, and moved off what the opening left on show (a results view,
// a program's own button), shortened where a small screen leaves it no
// other free place.
void FormEjercicio::CmdLee_Click() {
  const bool abierta = m_frmBusca->isVisible();
  if (!abierta) {
    m_frmBusca->FijaTamano(m_descripcion.busca.anchoTwips, m_descripcion.busca.altoTwips);
    MueveTw(m_frmBusca, GeometriaTw(m_frmBusca).izquierda,
            m_frmBusca->Arriba(m_barra->DerechaVisibleTw(), GeometriaTw(m_texCmd[0]).alto, m_descripcion.busca.arribaTw));
  }
  m_busca->Abre();
  if (abierta || !m_frmBusca->isVisible()) return;
  // The header strip, the passing message and the input box are not in its way.
  m_frmBusca->ColocaLibre({m_cabeza, static_cast<const QWidget*>(m_mensaje), static_cast<const QWidget*>(m_entra)});
  ApartaResultados();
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
  const bool cadaVez = m_descripcion.busca.pasoEnCadaBusqueda;
  if (m_formatoRevisado && !cadaVez) return;
  m_formatoRevisado = true;
  const QStringList nombres = m_busqueda.Nombres();
  if (nombres.isEmpty()) return;
  if (!cadaVez && !HayFicherosViejos(*m_formato, CarpetaResultadosEjercicio(), nombres)) return;
  const int k = m_descripcion.busca.mensajesPaso;
  m_mensaje->Muestra(Mensaje(k), {}, Mensaje(k + 1));
  m_mensaje->repaint();
  const InformeFormato paso = PasaAFormatoActual(*m_formato, CarpetaResultadosEjercicio(), nombres,
                                                 m_descripcion.busca.reescribeTodos || cadaVez ? Reescritura::Todos : Reescritura::Viejos);
  m_mensaje->Muestra(
      {}, QStringLiteral("%1 (%2 / %3)").arg(Mensaje(k + 2)).arg(paso.reescritos.size()).arg(paso.viejos), {});
  m_mensaje->repaint();
  // The count alone would not say which files kept their older layout.
  QStringList problemas = paso.fallos;
  if (m_descripcion.busca.nombraIlegibles)
    for (const QString& n : paso.ilegibles) problemas << Mensaje(5) + QStringLiteral(": ") + n;
  if (!problemas.isEmpty()) AvisaError(QStringLiteral("Error\n") + problemas.join(u'\n'));
}

// Enter searches every patient only where the search is set to; it is
// swallowed there whatever the box holds.
bool FormEjercicio::IDBusca_KeyPress(int keyAscii) {
  if (keyAscii == 27) {
    m_frmBusca->IDBusca()->clear();
    return true;
  }
  const AjustesBusca& busca = m_descripcion.busca;
  if (busca.filtraID && keyAscii >= 32 && keyAscii != 127) {
    const QString c(QChar(static_cast<char16_t>(keyAscii)));
    if (!EsIDSeguro(c) && !busca.masCaracteresID.contains(c)) return true;
  }
  if (keyAscii != 13 || m_descripcion.busca.paso != AjustesBusca::Paso::MientrasBuscaTodos) return false;
  if (BuscaTodos()) {
    m_reescribe = true;
    BuscaFicheros();
  }
  return true;
}

void FormEjercicio::ListaFichBusca_Click(int fila) { m_busca->EligeFila(fila); }
void FormEjercicio::CmdOKLee_Click() { m_busca->Acepta(); }

void FormEjercicio::CmdBasura_Click() {
  const QString nombre = m_ficheroResultados;
  if (Pregunta(Mensaje(0) + u'\r' + m_descripcion.busca.rellenoBorra.Aplica(nombre) + u'?')) BorraFicheroListado(nombre);
  BuscaFicheros();
}

// Only a file of the results folder is deleted; a failure is said.
void FormEjercicio::BorraFicheroListado(const QString& nombre) {
  if (ListaFicheros(CarpetaResultadosEjercicio()).contains(nombre) &&
      !QFile::remove(RutaEn(CarpetaResultadosEjercicio(), nombre)))
    AvisaError(QStringLiteral("Error\n") + nombre);
}

void FormEjercicio::CmdCancelaBusca_Click() { m_busca->Cancela(); }
// The settings and the run are copies of the values the shell, the
// preferences format and the exercise named; what the controls show goes
// back through them.
void FormEjercicio::GuardaEstado() {
  EstadoEjercicio& e = m_estado;
  e.id = m_idPaciente;
  e.captionPrograma = m_cmdPrograma->text();
  e.datos.clear();
  for (int k = 0; k < m_panelDatos->campos(); ++k) e.datos << TextoDato(k);
  e.conmutador = m_conmutadores->valores();
  e.opciones.clear();
  for (int k = 0; k < m_conmutadores->numeroOpciones(); ++k) e.opciones.push_back(m_conmutadores->valorOpcion(k));
  e.modoColor = modoColor();
  e.resumen = m_resumen;
  e.sinGrabar = m_sinGrabar;
  e.colores = tablaColores();
  m_instantanea.Toma();
}

void FormEjercicio::RestauraEstado() {
  const EstadoEjercicio& e = m_estado;
  m_cargando = true;
  FijaIDPaciente(e.id);
  m_instantanea.Repone();
  for (int k = 0; k < e.datos.size() && k < m_panelDatos->campos(); ++k) FijaTextoDato(k, e.datos[k]);
  if (m_modosColor) {
    m_modosColor->tabla() = e.colores;
    m_modosColor->FijaModo(e.modoColor);
  }
  // The exercise's controls follow its values, over the boxes and the
  // colours; the toggles then show what they showed before.
  m_formatoPrefe->Repuesto();
  m_conmutadores->FijaValores(e.conmutador);
  for (int k = 0; k < static_cast<int>(e.opciones.size()); ++k) m_conmutadores->FijaValorOpcion(k, e.opciones[k]);
  ColocaTipoLetra();
  MuestraOjo();
  MuestraPeriferia();
  AplicaColores();
  CalculaResultados();
  m_resumen = e.resumen;
  m_cargando = false;
  m_sinGrabar = e.sinGrabar;
  FijaCaptionPrograma(e.captionPrograma);
  ActualizaBotones();
}

void FormEjercicio::usaBusca(std::unique_ptr<BuscaEjercicio> busca) {
  if (busca) m_busca = std::move(busca);
}

}  // namespace zev
