// The results files of the Worth test, the snapshot taken while other
// files are browsed, and the search panel's steps of this program.

#include "FormWorth.h"

#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"
#include "SistemaFicheros.h"

#include <QLabel>

namespace zev {

bool FormWorth::GrabaResultados() {
  RellenaValores(m_valores, false, true);
  worth::ResultadoWorth r;
  r.id = IDPaciente();
  r.nombre = ficheroResultados();
  r.resumen = {tituloPrograma(), Mensaje(6) + QStringLiteral(" = ") + Resul(0)->text() + QStringLiteral(" mm"),
               Mensaje(7) + QStringLiteral(" = ") + Resul(1)->text()};
  r.comun = {Valor::Numero(14.33, Precision::Simple), Valor::Numero(duracionPitidoMs(), Precision::Simple),
             Valor::Numero(m_distanciaCm, Precision::Simple), Valor::Numero(anchoPantalla(), Precision::Simple),
             Valor::Booleano(enPulgadas()), Valor::Numero(altoPantalla(), Precision::Simple)};
  r.p = m_valores;
  r.mm = m_medida.mm;
  r.dp = m_medida.dp;
  r.separacion = m_luces.separacion;
  const auto& formato = static_cast<const worth::FormatoWorth&>(formatoResultados());
  const Resultado escrito = GuardaBytes(CarpetaResultadosEjercicio() + u'/' + ficheroResultados(), formato.BytesResultado(r));
  if (!escrito) {
    AvisaError(QStringLiteral("Error\n") + escrito.mensaje);
    return false;
  }
  FijaResumen(r.resumen);
  FijaSinGrabar(false);
  return true;
}

// A file that does not read whole changes nothing and says so.
bool FormWorth::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5).isEmpty() ? QStringLiteral("Error\n") + ficheroResultados() : Mensaje(5));
    return false;
  }
  const worth::ResultadoWorth& r = worth::FormatoWorth::DatosDe(*f);
  m_valores = r.p;
  AplicaValores(r.p, false);
  FijaResumen(r.resumen);
  const bool sinDibujo = m_sinDibujo;
  ActualizaBotones();
  m_sinDibujo = sinDibujo;
  m_luces.separacion = r.separacion;
  m_medida = {r.mm, r.dp};
  const QChar signo = SignosActuales().local;
  Resul(0)->setText(Formatea(RedondeaPar(r.mm), QStringLiteral("####0"), signo));
  Resul(1)->setText(Formatea(r.dp, QStringLiteral("##0.00"), signo));
  FijaSinGrabar(false);
  return true;
}

void FormWorth::GuardaEstado() {
  Estado& e = m_estado;
  e.id = IDPaciente();
  e.caption = CmdPrograma()->text();
  e.fichero = ficheroResultados();
  e.datos.clear();
  for (int k = 0; k < 6; ++k) e.datos << TextoDato(k);
  RellenaValores(m_valores, true, true);
  e.p = m_valores;
  e.color1 = m_color1;
  e.opcionCirculo = m_opcionCirculo;
  for (int k = 0; k < 5; ++k) e.opciones[k] = conmutadores()->valorOpcion(k);
  e.medida = m_medida;
  e.separacion = m_luces.separacion;
  e.resumen = resumen();
  e.sinGrabar = resultadosSinGrabar();
  e.resul0 = Resul(0)->text();
  e.resul1 = Resul(1)->text();
}

// The run that was on show comes back whole, with its separation and its
// unsaved mark.
void FormWorth::RestauraEstado() {
  const Estado& e = m_estado;
  FijaIDPaciente(e.id);
  FijaCaptionPrograma(e.caption);
  FijaFicheroResultados(e.fichero);
  for (int k = 0; k < 6; ++k) FijaTextoDato(k, e.datos[k]);
  m_valores = e.p;
  m_color1 = e.color1;
  m_opcionCirculo = e.opcionCirculo;
  for (int k = 0; k < 5; ++k) conmutadores()->FijaValorOpcion(k, e.opciones[k]);
  m_distanciaCm = Rdecimal(TextoDato(0));
  m_medida = e.medida;
  m_luces.separacion = e.separacion;
  FijaResumen(e.resumen);
  Resul(0)->setText(e.resul0);
  Resul(1)->setText(e.resul1);
  FijaSinGrabar(e.sinGrabar);
}

void FormWorth::CmdOKLee_Click() {
  FormEjercicio::CmdOKLee_Click();
  if (FrmBusca()->isVisible()) return;
  Campo()->show();
  m_reinicia = true;
  PreparaCampo(false);
}

void FormWorth::CmdCancelaBusca_Click() {
  RestauraEstado();
  FrmBusca()->hide();
  panelDatos()->OcultaDeslizador();
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(0), m_textosCirculo[m_opcionCirculo == 1 ? 1 : 0]);
  Campo()->show();
  PreparaCampo(false);
}

}  // namespace zev
