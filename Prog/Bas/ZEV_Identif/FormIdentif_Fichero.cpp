// The identification exercise's results file on the window: the run
// composed in its layout, a file read into the settings and results, the
// search's steps of this program, the snapshot's values, and the end of an
// automatic standard run with its summary.

#include "FormIdentif.h"

#include "PanelOpcionesIdentif.h"
#include "PanelResultadosIdentif.h"

#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "BuscaResultados.h"

#include "Decimales.h"

#include <QLabel>

namespace zev {
namespace {

using identif::kDatos;

QString Digito(const QString& texto, int i, QChar defecto) {
  return QString(i < texto.size() && texto[i].isDigit() ? texto[i] : defecto);
}

}  // namespace

identif::TextosInforme FormIdentif::TextosDeInforme(bool estandar) const {
  identif::TextosInforme t;
  t.titulo = tituloPrograma();
  t.aciertos = Texto(237);
  t.fallos = Texto(158);
  t.tiempoMedio = Texto(152);
  // The standard summary names the value option's caption, which the
  // program's own texts give in full.
  if (estandar && textosIncorporadosEnUso())
    t.tiempoMedio = textos().Propio("Tiempo medio de respuesta", "Average of response time");
  t.conFallos = Texto(415);
  t.sinFallos = Texto(414);
  return t;
}

QStringList FormIdentif::ComponeInforme() const {
  return identif::ComponeInforme(m_conjuntos, m_rejilla, m_divisiones, TextosDeInforme(false));
}

// A file brought to the current layout: its own grid, mask and values.
QStringList FormIdentif::InformeDe(const identif::ResultadoIdentif& r) const {
  identif::Mascara mascara{};
  mascara.fill(true);
  for (int k = 0; k < r.mascara.size() && k < 9; ++k) mascara[k + 1] = r.mascara[k] != u'0';
  const int puntos = static_cast<int>(r.datos[1].numero().value_or(1));
  return identif::ComponeInforme(r.conjuntos, r.rejilla, identif::MarcaDivisiones(r.rejilla, mascara, puntos),
                                 TextosDeInforme(false));
}

identif::ResultadoIdentif FormIdentif::ComponeCorrida() const {
  identif::ResultadoIdentif r;
  r.id = IDPaciente();
  r.nombre = ficheroResultados() + u'%';
  r.resumen = ComponeInforme();
  r.comun = LineaComunActual();
  for (int k = 0; k < kDatos; ++k) r.datos[k] = Valor::Numero(ValorDato(k));
  const QStringList blanco = {m_blanco.digito, m_blanco.letra, m_escala, QString::number(m_blanco.color),
                              QString::number(m_blanco.simbolo)};
  for (int k = 0; k < 5; ++k) r.blanco[k] = Valor::Texto(blanco[k]);
  const TablaColores& tabla = tablaColores();
  const int modo = std::clamp(modoColor(), 0, 2);
  for (int i = 0; i < 9; ++i) r.coloresModo[i] = tabla[modo][i];
  r.rejilla = m_rejilla;
  r.tipo = static_cast<int>(m_opciones.tipo);
  r.forma = static_cast<int>(m_opciones.forma);
  r.modoColor = modo;
  r.opciones = QString::number(m_sonido ? 1 : 0) + QString::number(std::clamp(codigoOjo(), 0, 2)) +
               QString::number(m_puntero ? 1 : 0);
  r.mascara = identif::MascaraDe(m_mascara).left(9);
  r.conjuntos = m_conjuntos;
  // A type without answers in a grid has no description there.
  for (int g = 0; g < 2; ++g)
    for (int t = 0; t < 4; ++t) {
      bool conRespuestas = false;
      for (const identif::CeldaResultado& c : m_conjuntos.de(g, t))
        conRespuestas = conRespuestas || c.aciertos + c.fallos > 0;
      if (!conRespuestas) r.conjuntos.descripcion[g][t].clear();
    }
  identif::ColoresIdent colores{};
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 9; ++i) colores[m][i] = tabla[m][i];
  r.colores = colores;
  return r;
}

// A file that does not read whole says so and changes nothing.
bool FormIdentif::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(textos().Propio("Error de lectura", "Read error") + u'\n' + ficheroResultados());
    return false;
  }
  AplicaFichero(identif::FormatoIdentif::DatosDe(*f));
  return true;
}

// The file's settings through the preferences' own steps, then its data
// fields as the file holds them, its results, and the type on show moved
// to one that has results.
void FormIdentif::AplicaFichero(const identif::ResultadoIdentif& r) {
  identif::PrefeIdent p = Recoge();
  for (int k = 0; k < 5; ++k) p.blanco[k] = r.blanco[k].texto();
  // The chart's scale is the automatic one; a target colour past the
  // palette is its tenth colour.
  p.blanco[2] = QStringLiteral("auto");
  if (Rdecimal(p.blanco[3]) > 11) p.blanco[3] = QStringLiteral("9");
  p.rejilla = r.rejilla;
  p.tipo = r.tipo;
  p.forma = r.forma;
  const QString sonido = Digito(r.opciones, 0, u'0') == QStringLiteral("0") ? QStringLiteral("0") : QStringLiteral("1");
  // The pointer option of a current file is not taken back; an older one's is.
  const QString puntero = r.viejo ? Digito(r.opciones, 2, u'1') : QString::number(m_puntero ? 1 : 0);
  p.sonidoPuntero = sonido + puntero;
  p.ojo = std::clamp(Digito(r.opciones, 1, u'0').toInt(), 0, 2);
  p.mascara = r.mascara;
  if (!r.viejo) {
    p.modoColor = r.modoColor;
    if (r.colores) p.colores = *r.colores;
    p.colores[r.modoColor] = r.coloresModo;
  } else {
    p.modoColor = 0;
  }
  FijaCargando(true);
  AplicaPrefe(p);
  FijaTextoDato(0, TextoLocal(Rdecimal(r.comun[2].texto(), kDecimalDoble).valor()));
  for (int k = 1; k < kDatos; ++k) FijaTextoDato(k, TextoLocal(r.datos[k].numero().value_or(0)));
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
  m_conjuntos = r.conjuntos;
  FijaCargando(false);
  AplicaCuadricula(r.rejilla);
  MuestraOjo();
  AplicaColores();
  if (PanelColores* colores = panelColores()) colores->OcultaPaletas();
  int tipo = static_cast<int>(m_opciones.tipo);
  if (identif::RespuestasTipo(m_conjuntos, m_rejilla, tipo, m_divisiones) == 0) {
    for (int t : {1, 2, 3, 0})
      if (identif::RespuestasTipo(m_conjuntos, m_rejilla, t, m_divisiones) > 0) {
        tipo = t;
        break;
      }
  }
  SeleccionaTipo(static_cast<identif::TipoEstimulo>(tipo));
  if (m_vista == 1) CambiaVista();
  FijaSinGrabar(false);
  m_vistaPrevia = false;
}

// The settings the snapshot keeps beside the shell's: the target, type,
// shape and grid, sound and pointer, the eye, the division flags 1..9
// (flags 10..13 stay as they are when it is put back) and the result sets.
void FormIdentif::ConservaEstado() {
  ConservaEnInstantanea(m_conjuntos);
  ConservaEnInstantanea(m_opciones);
  ConservaEnInstantanea(m_rejilla);
  ConservaEnInstantanea(m_blanco);
  ConservaEnInstantanea(m_escala);
  ConservaEnInstantanea(m_sonido);
  ConservaEnInstantanea(m_puntero);
  ConservaEnInstantanea([this] { return codigoOjo(); }, [this](int ojo) { FijaOjo(ojo); });
  ConservaEnInstantanea([this] { return m_mascara; },
                        [this](const identif::Mascara& m) {
                          for (int k = 1; k <= 9; ++k) m_mascara[k] = m[k];
                        });
}

void FormIdentif::CmdLee_Click() {
  const bool abierta = FrmBusca()->isVisible();
  FormEjercicio::CmdLee_Click();
  if (abierta || !FrmBusca()->isVisible()) return;
  m_fpunto->hide();
  m_vista = 1;
  CambiaVista();
}

void FormIdentif::CmdOKLee_Click() {
  FormEjercicio::CmdOKLee_Click();
  if (FrmBusca()->isVisible()) return;
  m_vista = 0;
  CambiaVista();
}

void FormIdentif::CmdCancelaBusca_Click() {
  FormEjercicio::CmdCancelaBusca_Click();
  m_vista = 0;
  CambiaVista();
}

// The summary in Standard first, then the run's results file; the program
// ends once both are written. With no answer of the type on show it ends
// writing nothing.
void FormIdentif::GrabaStandard() {
  if (metronomo()) metronomo()->Para();
  m_fpunto->hide();
  const auto lineas = identif::LineasEstandar(m_conjuntos, m_rejilla, static_cast<int>(m_opciones.tipo),
                                              m_divisiones, TextosDeInforme(true));
  if (!lineas) {
    FijaSinGrabar(false);
    Termina();
    return;
  }
  ResumenSesion resumen = CabeceraResumen();
  resumen.lineas = *lineas;
  if (GrabaSesionEstandar(resumen, QStringLiteral("Ide"), FinSesion::Orden::ResumenPrimero)) return;
  m_vista = 1;
  CambiaVista();
}

}  // namespace zev
