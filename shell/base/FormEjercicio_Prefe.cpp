// The exercise's preferences: Pref/Prefe<code> read at start-up (or the
// built-in defaults, written back one second later), applied to the
// controls, and written on the preferences panel's OK.

#include "FormEjercicio.h"
#include "AjustesPrefe.h"

#include "PanelConmutadores.h"

#include "CuadroFinal.h"
#include "PanelPregunta.h"

#include "PanelDatos.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelMensaje.h"
#include "SelectorLetra.h"

#include "Decimales.h"
#include "FicheroDanado.h"
#include "EtiquetaClic.h"
#include "Fuentes.h"
#include "Numeros.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace zev {

// Takes ownership of the format; a null pointer leaves the current one in place. The previous
// object is destroyed here, so no reference to it may be held across this call, as LeePreferencias
// holds one while it reads.
void FormEjercicio::usaFormatoPrefe(std::unique_ptr<FormatoPrefe> formato) {
  if (!formato) return;
  m_formatoPrefe = std::move(formato);
  m_formatoPrefe->Conserva(m_instantanea);
}

// The file is parsed whole before anything is put in force. A file that
// was there but gave no settings is copied aside before the defaults are
// written over it; when the copy fails it is left alone. The defaults of a
// preset the link file named are never written over the plain preferences
// file.
void FormEjercicio::LeePreferencias() {
  // Stays set until the last statement; an early return added in between would have to clear it.
  m_cargando = true;
  BorraResultados();
  CargaFuentes();
  FormatoPrefe& formato = *m_formatoPrefe;
  formato.AntesDeLeer(CargaServicios());
  const QString ruta = rutaPreferencias();
  QFile fichero(ruta);
  // The chain stops at the first failure: an unopened file is not parsed, and Aplica runs only
  // after Lee has accepted the bytes.
  const bool bien = fichero.open(QIODevice::ReadOnly) && formato.Lee(fichero.readAll()) && formato.Aplica();
  fichero.close();
  if (!bien) {
    // The copy stands first in the condition, so it is attempted whatever the destination, and
    // before the defaults take over.
    const bool conserva =
        !GuardaDanado(ruta) || (formato.destino() == FormatoPrefe::Destino::Propio && ruta != RutaPrefePropia());
    formato.PonDefecto();
    formato.Aplica();
    m_defecto = true;
    m_conservaPrefe = conserva;
  }
  formato.TrasLeer();
  m_cargando = false;
}

QString FormEjercicio::RutaPrefePropia() const {
  return m_carpetas.pref + NombrePrefe(m_descripcion.codigoPrefe);
}

// LeeAjustesPrefe checks the values before any control changes, so false means nothing was
// applied; AplicaResultados relies on this and restores only m_distancia. The caller sets
// m_distancia beforehand, because field 0 is filled from it and not from p.
bool FormEjercicio::AplicaPreferencias(const ValoresPrefe& p) {
  const auto a = LeeAjustesPrefe(p);
  if (!a) return false;
  FijaTextoDato(0, TextoReal(m_distancia));
  for (int k = 1; k < m_panelDatos->campos(); ++k) {
    const int slot = m_descripcion.panelDatos.campos[k].slot;
    // A negative slot marks a field with no place in p; its text is left alone.
    if (slot >= 0) FijaTextoDato(k, TextoReal(Rdecimal(p[slot].texto())));
  }
  m_indiceLetra = a->indiceLetra;
  m_conmutadores->FijaValor(Conmutador::Italica, a->italica);
  // Settings that carry no bold value leave that toggle as it stands.
  if (a->negrita) m_conmutadores->FijaValor(Conmutador::Negrita, *a->negrita);
  m_conmutadores->FijaValor(Conmutador::Capital, a->capital);
  m_orden = a->orden;
  m_conmutadores->FijaValor(Conmutador::Pausa, a->pausa);
  m_modoEjercicio = a->modo;
  m_conmutadores->FijaValor(Conmutador::Sonido, a->sonido);
  m_conmutadores->FijaValor(Conmutador::Dislexia, a->dislexia);
  m_ojo = a->ojo;
  MuestraOjo();
  FijaCambioColores(a->cambio);
  if (m_modosColor) m_modosColor->FijaModo(a->modoColor);
  ColocaTipoLetra();
  MuestraPeriferia();
  return true;
}

void FormEjercicio::CargaFuentes() {
  if (!m_selector) return;
  const auto fuentes = LeeFuentes(m_carpetas.pref + QStringLiteral("Fuentes"));
  m_selector->FijaFuentes(fuentes ? *fuentes : FuentesIniciales());
}

// The order is positional: AplicaResultados reads the distance back from index 2. It is taken here
// from the text box, not from m_distancia.
LineaComun FormEjercicio::LineaComunActual() const {
  return {Valor::Texto(TextoReal(14.33)), Valor::Numero(static_cast<int32_t>(duracionPitidoMs())),
          Valor::Texto(TextoReal(Rdecimal(TextoDato(0)))), Valor::Texto(TextoReal(anchoPantalla())),
          Valor::Booleano(enPulgadas()), Valor::Texto(QStringLiteral("1"))};
}

// The inverse of AplicaPreferencias, slot by slot; it also refreshes m_distancia from its box.
void FormEjercicio::RellenaPrefe(ValoresPrefe& p) {
  m_distancia = Rdecimal(TextoDato(0));
  for (int k = 1; k < m_panelDatos->campos(); ++k) {
    const int slot = m_descripcion.panelDatos.campos[k].slot;
    if (slot >= 0) p[slot] = Valor::Texto(TextoDato(k));
  }
  // AplicaResultados reads slots 10 to 18 as nine colours when a file is not in the current
  // format. Here slot 10 holds the format tag and the other eight are blank.
  p[10] = Valor::Texto(kEtiquetaFormato);
  for (int i = 11; i <= 18; ++i) p[i] = Valor::Texto(QString());
  const auto digito = [this](Conmutador c) { return QString::number(conmutador(c)); };
  p[19] = Valor::Texto(QString::number(m_indiceLetra));
  // One digit per toggle, told apart by position: italic 1, bold 0 and capital 1 give "101".
  p[20] = Valor::Texto(digito(Conmutador::Italica) + digito(Conmutador::Negrita) + digito(Conmutador::Capital));
  p[21] = Valor::Numero(m_orden);
  p[22] = Valor::Numero(conmutador(Conmutador::Pausa));
  p[23] = Valor::Numero(m_modoEjercicio);
  p[24] = Valor::Texto(digito(Conmutador::Sonido) + digito(Conmutador::Dislexia));
  p[25] = Valor::Numero(m_ojo);
  p[26] = Valor::Numero(cambioColores() ? 1 : 0);
  p[27] = Valor::Numero(modoColor());
}

bool FormEjercicio::GrabaPreferencias() {
  const QByteArray bytes = m_formatoPrefe->Bytes();
  const QString ruta = m_formatoPrefe->destino() == FormatoPrefe::Destino::Propio ? RutaPrefePropia() : rutaPreferencias();
  const Resultado r = GuardaBytes(ruta, bytes);
  if (!r) {
    AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
    return false;
  }
  // Reached only once the bytes are written; after a failure the format is not told and the panels
  // stay as they were.
  m_formatoPrefe->Grabado();
  MuestraMensaje({}, m_formatoPrefe->TextoGrabado().value_or(Mensaje(10)), {});
  m_frmPrefe->hide();
  m_frmGraba->hide();
  return true;
}

void FormEjercicio::CmdPrefe_Click() {
  // Taken before OcultaPaneles can change it, so a press with the panel open does not show it
  // again.
  const bool visible = m_frmPrefe->isVisible();
  OcultaPaneles();
  if (!visible) {
    m_frmPrefe->show();
    m_frmPrefe->raise();
  }
}

void FormEjercicio::CmdOKPrefe_Click() { GrabaPreferencias(); }
void FormEjercicio::CmdCancelPrefe_Click() { m_frmPrefe->hide(); }

}  // namespace zev
