// The exercise's preferences: Pref/Prefe<code> read at start-up (or the
// built-in defaults, written back one second later), applied to the
// controls, and written on the preferences panel's OK.

#include "FormEjercicio.h"
#include "PrefeComun.h"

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
namespace {

// A whole number where the programs convert a value to an integer; nullopt
// where that conversion would fail.
std::optional<int> EnteroDe(const QString& texto) {
  const QString t = CambiaSigno(texto.trimmed(), SignosActuales());
  const auto n = LeeNumero(t, SignosActuales().local);
  if (!n) return std::nullopt;
  const auto e = AEntero16(*n);
  if (!e) return std::nullopt;
  return *e;
}

std::optional<int> EnteroDe(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) {
    const auto e = AEntero16(*v.numero());
    if (!e) return std::nullopt;
    return *e;
  }
  return EnteroDe(v.texto());
}

std::optional<int> DigitoEn(const QString& texto, int posicion) { return EnteroDe(texto.mid(posicion, 1)); }

int Conmuta(int valor) { return valor == 1 ? 1 : 0; }

// The settings a preference array gives, checked whole before any is used.
struct AjustesLeidos {
  int indiceLetra = 0;
  int italica = 0;
  std::optional<int> negrita;
  int capital = 0;
  int orden = 0;
  int pausa = 0;
  int modo = 0;
  int sonido = 0;
  int dislexia = 0;
  int ojo = 0;
  bool cambio = false;
  int modoColor = 0;
};

std::optional<AjustesLeidos> LeeAjustes(const ValoresPrefe& p) {
  AjustesLeidos a;
  const auto letra = EnteroDe(p[19]);
  const QString estilo = p[20].texto();
  const auto italica = DigitoEn(estilo, 0);
  const auto orden = EnteroDe(p[21]);
  const QString pausaTexto = p[22].texto();
  const auto pausa = pausaTexto.size() > 1 ? DigitoEn(pausaTexto, 1) : EnteroDe(p[22]);
  const auto modo = EnteroDe(p[23]);
  const QString sonidoTexto = p[24].texto();
  const auto sonido = DigitoEn(sonidoTexto, 0);
  const auto ojo = EnteroDe(p[25]);
  if (!letra || !italica || !orden || !pausa || !modo || !sonido || !ojo || *ojo < 0 || *ojo > 2)
    return std::nullopt;
  if (estilo.size() > 1) {
    a.negrita = DigitoEn(estilo, 1);
    if (!a.negrita) return std::nullopt;
  }
  std::optional<int> capital = estilo.size() > 2 ? DigitoEn(estilo, 2) : 0;
  std::optional<int> dislexia = sonidoTexto.size() > 1 ? DigitoEn(sonidoTexto, 1) : 0;
  if (!capital || !dislexia) return std::nullopt;
  a.indiceLetra = *letra;
  a.italica = Conmuta(*italica);
  if (a.negrita) a.negrita = Conmuta(*a.negrita);
  a.capital = Conmuta(*capital);
  a.orden = Conmuta(*orden);
  a.pausa = Conmuta(*pausa);
  a.modo = *modo;
  a.sonido = Conmuta(*sonido);
  a.dislexia = Conmuta(*dislexia);
  a.ojo = *ojo;
  const auto cambio = EnteroDe(p[26]);
  a.cambio = cambio && *cambio == 1;
  const auto modoColor = EnteroDe(p[27]);
  a.modoColor = !modoColor ? 0 : (*modoColor < 0 || *modoColor > 2) ? 1 : *modoColor;
  return a;
}

}  // namespace

bool FormEjercicio::PrefeComun::Lee(const QByteArray& bytes) {
  auto leido = LeeFicheroPrefe(bytes, m_form.m_descripcion.disposicionPrefe);
  if (!leido) return false;
  m_leido = std::move(leido);
  return true;
}

bool FormEjercicio::PrefeComun::Aplica() {
  if (!m_leido) {
    AplicaDefecto();
    return true;
  }
  return m_form.AplicaFicheroPrefe(*m_leido);
}

QByteArray FormEjercicio::PrefeComun::Bytes() {
  Rellena(m_form.m_p);
  return BytesFicheroPrefe(m_form.FicheroPrefeActual(m_form.m_p), m_form.m_descripcion.disposicionPrefe);
}

void FormEjercicio::PrefeComun::TrasLeer() { m_form.TrasLeerPrefe(); }
void FormEjercicio::PrefeComun::AplicaDefecto() { m_form.AplicaDefectoPrefe(); }
void FormEjercicio::PrefeComun::Rellena(ValoresPrefe& p) { m_form.RellenaPrefe(p); }

std::unique_ptr<FormatoPrefe> FormEjercicio::CreaPrefeComun() { return std::make_unique<PrefeComun>(*this); }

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
  m_cargando = true;
  BorraResultados();
  CargaFuentes();
  FormatoPrefe& formato = *m_formatoPrefe;
  formato.AntesDeLeer(CargaServicios());
  const QString ruta = rutaPreferencias();
  QFile fichero(ruta);
  const bool bien = fichero.open(QIODevice::ReadOnly) && formato.Lee(fichero.readAll()) && formato.Aplica();
  fichero.close();
  if (!bien) {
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

bool FormEjercicio::AplicaFicheroPrefe(const FicheroPrefe& f) {
  const DisposicionPrefe& disposicion = m_descripcion.disposicionPrefe;
  if (m_descripcion.idDesdePrefe && m_idPaciente.isEmpty()) FijaIDPaciente(f.id);
  m_distancia = Rdecimal(f.comun[2].texto());
  TablaColores tabla = ColoresDefecto();
  // The shell's own layout takes the frames back only with the limits.
  const bool marcos = disposicion.colores == DisposicionPrefe::Colores::PorModo || f.conLimites;
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < (marcos ? 12 : 9); ++i) tabla[modo][i] = f.colores[modo][i];
  if (m_modosColor) m_modosColor->tabla() = tabla;
  m_panelDatos->RestableceLimites();
  m_limitesSinCampo = disposicion.limitesSinCampo;
  if (f.conLimites) {
    for (int k = 0; k < static_cast<int>(f.limites.size()); ++k) {
      if (k < m_panelDatos->campos()) m_panelDatos->FijaLimites(k, f.limites[k]);
      else if (const size_t j = k - m_panelDatos->campos(); j < m_limitesSinCampo.size())
        m_limitesSinCampo[j] = f.limites[k];
    }
  }
  m_p = f.p;
  return AplicaPreferencias(m_p);
}

void FormEjercicio::TrasLeerPrefe() {
  CalculaMedidas();
  FijaCambioColores(true);
  m_cargando = false;
  m_campo->hide();
  MuestraPeriferia();
  m_vistaPrevia = true;
  m_corriendo = false;
}

QString FormEjercicio::RutaPrefePropia() const {
  return m_carpetas.pref + NombrePrefe(m_descripcion.codigoPrefe);
}

void FormEjercicio::AplicaDefectoPrefe() {
  m_p = m_descripcion.prefeDefecto;
  if (m_modosColor) m_modosColor->tabla() = ColoresDefecto();
  m_panelDatos->RestableceLimites();
  m_limitesSinCampo = m_descripcion.disposicionPrefe.limitesSinCampo;
  AplicaPreferencias(m_p);
}

bool FormEjercicio::AplicaPreferencias(const ValoresPrefe& p) {
  const auto a = LeeAjustes(p);
  if (!a) return false;
  FijaTextoDato(0, TextoReal(m_distancia));
  for (int k = 1; k < m_panelDatos->campos(); ++k) {
    const int slot = m_descripcion.panelDatos.campos[k].slot;
    if (slot >= 0) FijaTextoDato(k, TextoReal(Rdecimal(p[slot].texto())));
  }
  m_indiceLetra = a->indiceLetra;
  m_conmutadores->FijaValor(Conmutador::Italica, a->italica);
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

LineaComun FormEjercicio::LineaComunActual() const {
  return {Valor::Texto(TextoReal(14.33)), Valor::Numero(static_cast<int32_t>(duracionPitidoMs())),
          Valor::Texto(TextoReal(Rdecimal(TextoDato(0)))), Valor::Texto(TextoReal(anchoPantalla())),
          Valor::Booleano(enPulgadas()), Valor::Texto(QStringLiteral("1"))};
}

void FormEjercicio::RellenaPrefe(ValoresPrefe& p) {
  m_distancia = Rdecimal(TextoDato(0));
  for (int k = 1; k < m_panelDatos->campos(); ++k) {
    const int slot = m_descripcion.panelDatos.campos[k].slot;
    if (slot >= 0) p[slot] = Valor::Texto(TextoDato(k));
  }
  p[10] = Valor::Texto(kEtiquetaFormato);
  for (int i = 11; i <= 18; ++i) p[i] = Valor::Texto(QString());
  const auto digito = [this](Conmutador c) { return QString::number(conmutador(c)); };
  p[19] = Valor::Texto(QString::number(m_indiceLetra));
  p[20] = Valor::Texto(digito(Conmutador::Italica) + digito(Conmutador::Negrita) + digito(Conmutador::Capital));
  p[21] = Valor::Numero(m_orden);
  p[22] = Valor::Numero(conmutador(Conmutador::Pausa));
  p[23] = Valor::Numero(m_modoEjercicio);
  p[24] = Valor::Texto(digito(Conmutador::Sonido) + digito(Conmutador::Dislexia));
  p[25] = Valor::Numero(m_ojo);
  p[26] = Valor::Numero(cambioColores() ? 1 : 0);
  p[27] = Valor::Numero(modoColor());
}

FicheroPrefe FormEjercicio::FicheroPrefeActual(const ValoresPrefe& p) const {
  FicheroPrefe f;
  f.id = m_idPaciente;
  f.comun = LineaComunActual();
  f.p = p;
  f.colores = tablaColores();
  f.conMarcos = true;
  f.conLimites = true;
  // A pair no field uses keeps what was read, or max 1 and min 0: equal
  // limits would read back as no limits and put every field to its defaults.
  for (int k = 0; k < m_descripcion.disposicionPrefe.paresLimites; ++k) {
    const int j = k - m_panelDatos->campos();
    f.limites.push_back(j < 0 ? m_panelDatos->limites(k)
                        : j < static_cast<int>(m_limitesSinCampo.size()) ? m_limitesSinCampo[j]
                                                                          : Limites{1, 0});
  }
  return f;
}

bool FormEjercicio::GrabaPreferencias() {
  const QByteArray bytes = m_formatoPrefe->Bytes();
  const QString ruta = m_formatoPrefe->destino() == FormatoPrefe::Destino::Propio ? RutaPrefePropia() : rutaPreferencias();
  const Resultado r = GuardaBytes(ruta, bytes);
  if (!r) {
    AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
    return false;
  }
  m_formatoPrefe->Grabado();
  MuestraMensaje({}, m_formatoPrefe->TextoGrabado().value_or(Mensaje(10)), {});
  m_frmPrefe->hide();
  m_frmGraba->hide();
  return true;
}

void FormEjercicio::CmdPrefe_Click() {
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
