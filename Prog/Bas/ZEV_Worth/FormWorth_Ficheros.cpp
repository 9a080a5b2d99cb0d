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
#include <QLineEdit>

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
  if (!GrabaBytesResultados(formato.BytesResultado(r))) return false;
  FijaResumen(r.resumen);
  return true;
}

// A file that does not read whole changes no setting and says so, naming
// itself; no other file's results stay on show under its name.
bool FormWorth::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError((Mensaje(5).isEmpty() ? QStringLiteral("Error") : Mensaje(5)) + u'\n' + ficheroResultados());
    OlvidaFicheroIlegible();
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

BuscaWorth::BuscaWorth(FormWorth& form) : BuscaEjercicio(form), m_worth(form) {}

void BuscaWorth::Acepta() {
  BuscaEjercicio::Acepta();
  if (!m_worth.FrmBusca()->isVisible()) m_worth.VuelveAlCampo(FormWorth::Separacion::Reinicia);
}

// The run that was on show comes back whole, with its separation and its
// unsaved mark; the option row and the slider follow it.
void BuscaWorth::Cancela() {
  m_worth.RestauraEstado();
  m_worth.FrmBusca()->hide();
  m_worth.VuelveAlCampo(FormWorth::Separacion::Conserva);
}

}  // namespace zev
