// The texts of the exercise: the language tables read once at start-up,
// the message table, the captions of the common controls, and the help
// pictures.

#include "FormEjercicio.h"

#include "LetrasAnticipadas.h"

#include "AyudaEjercicio.h"

#include "CuadroFinal.h"
#include "PanelDatos.h"
#include "ModosColor.h"
#include "BuscaResultados.h"
#include "GraficoProgreso.h"
#include "PanelColores.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "TablasIdioma.h"
#include "PanelPregunta.h"
#include "SelectorLetra.h"

#include "EtiquetaClic.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace zev {
namespace {

// Idioma lines of the message table: message k from line kLineasMensaje[k]
// (0 for the messages the tables do not give).
constexpr std::array<int, kMensajesEjercicio> kLineasMensaje = {36, 37, 38, 39, 40, 41, 42, 0,  0,  0,   51,
                                                0,  0,  0,  173, 322, 52, 430, 327, 0, 260,
                                                114, 115, 167, 50, 0, 0, 0, 0, 0, 0};

// Idioma lines of the two tips of each toggle (value 0, value 1).
constexpr std::array<std::array<int, 2>, kConmutadores> kLineasConmutador = {
    {{246, 247}, {145, 35}, {252, 253}, {248, 249}, {250, 251}, {254, 255}, {201, 202}, {330, 74}}};

// Idioma lines of the tips of the toolbar buttons, by Boton.
constexpr std::array<int, kBotonesBarra> kLineasTip = {65, 118, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};

QString Acolchado(const QString& texto) { return u' ' + texto + u' '; }

// The help folder a table names must be one folder of the program folder:
// a name with no separator but one at its end, never "." or "..".
bool EsCarpetaSimple(QString nombre) {
  if (nombre.endsWith(u'/') || nombre.endsWith(u'\\')) nombre.chop(1);
  return !nombre.isEmpty() && !nombre.contains(u'/') && !nombre.contains(u'\\') && !nombre.contains(u':') &&
         nombre != QLatin1String(".") && nombre != QLatin1String("..");
}

}  // namespace

// Text boxes and command buttons in plain Arial; labels, check boxes,
// option buttons and plain frames in bold Arial; other kinds of control
// keep their font.
void FormEjercicio::TipoComando() {
  const LetraControles& d = m_descripcion.letra;
  if (d.puntos > 0) setFont(LetraVentanaConPuntos(font(), d.puntos));
  if (d.alcance != LetraControles::Alcance::TodaLaVentana) {
    for (QWidget* w : m_controles) AplicaLetra(w);
    return;
  }
  // Every control of the window: the palettes, the search and the
  // progress chart, which nothing on the first screen shows, take the
  // setting when their controls are made (on first show or first accessor
  // call).
  const auto alHacer = [this](QWidget* panel) {
    for (QWidget* w : panel->findChildren<QWidget*>()) AplicaLetra(w);
  };
  if (m_panelColores && !m_panelColores->construido()) m_panelColores->AlConstruir(alHacer);
  if (!m_frmBusca->construido()) m_frmBusca->AlConstruir(alHacer);
  if (!m_progreso->construido()) m_progreso->AlConstruir(alHacer);
  for (QWidget* w : findChildren<QWidget*>()) AplicaLetra(w);
}

void FormEjercicio::AplicaLetra(QWidget* w) const {
  const LetraControles& d = m_descripcion.letra;
  const QString nombre = w->objectName();
  if (std::any_of(d.excepciones.begin(), d.excepciones.end(), [&](const QString& e) { return nombre.startsWith(e); }))
    return;
  const bool sencilla = qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w);
  const bool negrita = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
                       w->metaObject() == &QFrame::staticMetaObject;
  if (!sencilla && !negrita) return;
  QFont letra = d.puntos > 0 ? QFont(QStringLiteral("Arial")) : w->font();
  letra.setFamily(QStringLiteral("Arial"));
  if (d.puntos > 0) letra.setPointSizeF(d.puntos);
  letra.setBold(negrita || (d.botonesNegrita && qobject_cast<QPushButton*>(w)));
  w->setFont(letra);
}

void FormEjercicio::FijaLetrasPaneles(LetraPrograma programa, const QString& letraPaletas) {
  const auto letra = [](QWidget* w, const QString& familia, double puntos) {
    QFont f = w->font();
    f.setFamily(familia);
    if (puntos > 0) f.setPointSizeF(puntos);
    w->setFont(f);
  };
  const QString arial = QStringLiteral("Arial"), tahoma = QStringLiteral("Tahoma");
  for (PanelPregunta* p : {m_frmPrefe, m_frmGraba, m_frmImprime}) {
    if (!p) continue;
    letra(p->Mensa(), arial, 12);
    PintaTexto(p->Mensa(), QColor(0, 0, 128));
    for (QWidget* w : {static_cast<QWidget*>(p->BotonOK()), static_cast<QWidget*>(p->BotonCancela())})
      letra(w, arial, 12);
  }
  if (programa == LetraPrograma::Tahoma) letra(m_cmdPrograma, tahoma, 0);
  // The search panel is made when first shown: its buttons take the letter
  // then, after the window's letter setting, as when it is made now.
  m_frmBusca->AlConstruir([this, letra, arial](QWidget*) {
    for (QWidget* w : {m_frmBusca->CmdCancelaBusca(), m_frmBusca->CmdOKLee()}) letra(w, arial, 12);
  });
  if (m_panelColores) m_panelColores->FijaLetraBotones(letraPaletas, 14);
}

bool FormEjercicio::CargaIdioma() {
  auto textos = LeeTextosEjercicio(m_carpetas.pref, m_valoresComunes.idioma, m_descripcion.minimoGeneral, m_descripcion.minimoIdioma);
  // A table that cannot be read gives the program's own texts, where it
  // carries them; one that reads but lacks a line ends the program. A
  // Grupos table with fewer texts than the program reads counts as one
  // that cannot be read; the texts it holds stay for the program.
  const TextosIncorporados& propios = m_descripcion.textosIncorporados;
  std::optional<QStringList> grupos;
  if (m_descripcion.minimoGrupos > 0)
    grupos = LeeTablaTextos(m_carpetas.pref + NombreTabla(QStringLiteral("Grupos"), m_valoresComunes.idioma));
  const bool gruposCortos = m_descripcion.minimoGrupos > 0 && (!grupos || grupos->size() < m_descripcion.minimoGrupos);
  // A table read above is readable: it is not read a second time to tell.
  QStringList porProbar = propios.tablas;
  if (textos) {
    porProbar.removeAll(QStringLiteral("General"));
    porProbar.removeAll(QStringLiteral("Idioma"));
  }
  if (grupos) porProbar.removeAll(QStringLiteral("Grupos"));
  const bool legibles = TablasLegibles(m_carpetas.pref, m_valoresComunes.idioma, porProbar);
  m_textosIncorporados = propios.textos && (gruposCortos || !legibles || (propios.cortaComoIlegible && !textos));
  if (m_textosIncorporados && legibles && !gruposCortos && !propios.avisoCorta.isEmpty())
    AvisaError(propios.avisoCorta);
  if (m_textosIncorporados) textos = propios.textos(m_valoresComunes.idioma);
  if (!textos) return false;
  m_grupos.clear();
  if (gruposCortos && !m_textosIncorporados) return false;
  if (grupos) m_grupos = *grupos;
  AdoptaTextos(std::move(*textos));
  FijaCaptions();
  FijaCaptionsServicios();
  CargaAyuda();
  if (m_defecto && !m_formatoPrefe->DiceDefecto()) MuestraMensaje({}, Mensaje(16), {});
  return true;
}

void FormEjercicio::AdoptaTextos(TextosEjercicio textos) {
  m_textos = std::move(textos);
  for (const TextoPropio& t : m_descripcion.textosPropios) {
    const QString texto = m_textos.Propio(t.espanol, t.ingles);
    if (t.tabla == TextoPropio::Tabla::General) m_textos.SustituyeGeneral(t.linea, texto);
    else m_textos.SustituyeIdioma(t.linea, texto);
  }
  // A help folder that would lead elsewhere gives the language's own.
  const QString ayuda = m_textos.Idioma(2);
  m_carpetaAyuda = m_carpetas.programa + (EsCarpetaSimple(ayuda) ? ayuda : m_textos.Propio("Ayuda", "Help"));
  m_titulo = m_textos.General(m_descripcion.lineaTitulo);
  FijaMensajes();
  m_nombresOjo = {m_textos.Idioma(34), m_textos.Idioma(32), m_textos.Idioma(33)};
}

void FormEjercicio::FijaMensajes() {
  for (size_t k = 0; k < kLineasMensaje.size(); ++k)
    m_mensajes[k] = kLineasMensaje[k] ? m_textos.Idioma(kLineasMensaje[k]) : QString();
  m_mensajes[8] = m_textos.Idioma(227) + u'\r' + m_textos.Idioma(228);
  m_mensajes[9] = m_textos.Idioma(229) + u'\r' + m_textos.Idioma(230);
  m_mensajes[11] = m_textos.Idioma(231) + u' ';
  m_mensajes[12] = m_textos.Idioma(232) + u' ';
  m_mensajes[28] = m_textos.General(307);
  m_mensajes[29] = m_textos.General(284);
  m_mensajes[30] = m_textos.General(306);
}

QString FormEjercicio::TextoConmutador(Conmutador c, int valor) const {
  return Acolchado(m_textos.Idioma(kLineasConmutador[static_cast<int>(c)][valor == 1 ? 1 : 0]));
}

void FormEjercicio::FijaCaptions() {
  const TextosEjercicio& t = m_textos;
  for (int i = 0; i < kBotonesBarra; ++i)
    m_texCmd[i]->setText(i == 0 ? t.Idioma(kLineasTip[i]) : Acolchado(t.Idioma(kLineasTip[i])));
  m_texCmd[20]->setText(Acolchado(t.Idioma(150)));
  m_texCmd[21]->setText(Acolchado(t.Idioma(130)));
  m_panelDatos->FijaTextos(t);
  if (m_modosColor) {
    const DescripcionModosColor& d = m_modosColor->descripcion();
    std::vector<QString> captions;
    for (const RolColor& r : d.roles)
      captions.push_back((r.mensajeCaption >= 0 ? Mensaje(r.mensajeCaption) : t.Idioma(r.lineaCaption)) + r.sufijo);
    m_modosColor->FijaTextos({t.Idioma(d.lineasModo[0]), t.Idioma(d.lineasModo[1]), t.Idioma(d.lineasModo[2])},
                             captions);
  }
  if (m_selector) m_selector->FijaTextos(t.Idioma(235), t.Idioma(90), t.Idioma(93));
  m_frmResultados->FijaTextos(t);
  m_frmGraba->BotonOK()->setText(t.Idioma(90));
  m_frmPrefe->BotonOK()->setText(t.Idioma(91));
  for (PanelPregunta* p : {m_frmPrefe, m_frmGraba}) p->BotonCancela()->setText(t.Idioma(93));
  m_conmutadores->FijaLengua(lengua());
  m_conmutadores->FijaTextos(t);
  m_cuadroFinal->FijaTextos(t.Idioma(88), t.Idioma(89), t.Idioma(91), t.Idioma(93));
  const RellenoPregunta& derecha = m_descripcion.rellenoPreguntas;
  m_frmPrefe->EscribeLineas(derecha.Aplica(t.Idioma(100)), derecha.Aplica(t.Idioma(101)));
}

// Start-up only counts the help slides; their pictures are read when help
// is first asked for.
void FormEjercicio::CargaAyuda() { m_ayuda->Cuenta(m_carpetaAyuda); }

int FormEjercicio::numeroDiapositivas() const { return m_ayuda->numeroDiapositivas(); }
int FormEjercicio::diapositiva() const { return m_ayuda->siguiente(); }
void FormEjercicio::FijaDiapositiva(int indice) { m_ayuda->FijaSiguiente(indice); }
EtiquetaClic* FormEjercicio::PaginaAyuda(int j) const { return m_ayuda->Pagina(j); }

// A missing picture leaves its page blank and is reported; the exercise
// still runs.
void FormEjercicio::PreparaPaginasAyuda() {
  const QStringList faltan = m_ayuda->Carga();
  if (!faltan.isEmpty())
    AvisaError(m_textos.Propio("Faltan imágenes de la ayuda:\n", "Help pictures are missing:\n") + faltan.join(u'\n'));
}

}  // namespace zev
