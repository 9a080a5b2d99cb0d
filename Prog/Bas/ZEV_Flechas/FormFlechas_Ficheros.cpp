// The results files of the arrows exercise: the run on show as a file,
// the summary lines of a rewritten file, and a file read back onto the
// screen.

#include "FormFlechas.h"

#include "FicherosFlechas.h"

#include "PanelDatos.h"
#include "PanelGiro.h"

#include "Numeros.h"

#include <QLabel>

namespace zev {

flechas::TextosResumen FormFlechas::TextosResumenBase() const {
  flechas::TextosResumen t;
  t.programa = tituloPrograma();
  t.palabraGiro = m_palabraGiro;
  t.presentaciones = Texto(240);
  t.aciertos = LabelR(0)->text();
  t.fallos = LabelR(1)->text();
  t.medio = LabelR(3)->text();
  return t;
}

// A rewritten file's lines from its own values: its operation and number
// of presentations, its counts, and its mean time to two decimals.
QStringList FormFlechas::ComponeResumen(const flechas::ResultadoFlechas& r) const {
  flechas::TextosResumen t = TextosResumenBase();
  t.operacion = captionOperacion(r.operacion());
  t.numero = r.p[1].texto();
  t.resulAciertos = QString::number(r.aciertos());
  t.resulFallos = QString::number(r.fallos());
  t.resulMedio = Formatea(r.medio(), QStringLiteral("##0.00"), SignosActuales().local);
  return flechas::LineasResumen(t);
}

flechas::ResultadoFlechas FormFlechas::ComponeCorrida() const {
  flechas::ResultadoFlechas r;
  r.id = IDPaciente();
  r.nombre = ficheroResultados();
  const flechas::Puntuacion p = flechas::Puntua(m_cuentas);
  r.resumen = resumen();
  if (r.resumen.size() != 3) {
    // A run without answers (cleared, or not yet run) still heads its file
    // with the three lines.
    flechas::TextosResumen t = TextosResumenBase();
    t.operacion = captionOperacion(m_giro->opcion());
    t.numero = TextoDato(1);
    t.resulAciertos = QString::number(m_cuentas.aciertos);
    t.resulFallos = QString::number(m_cuentas.fallos);
    t.resulMedio = TextoNumero(static_cast<float>(p.medioCentesimas));
    r.resumen = flechas::LineasResumen(t);
  }
  r.comun = LineaComunActual();
  for (int k = 0; k < flechas::kDatos; ++k) r.p[k] = Valor::Texto(TextoDato(k));
  const auto uno = [](bool si) { return Valor::Texto(si ? QStringLiteral("1") : QStringLiteral("0")); };
  r.p[5] = Valor::Texto(QString::number(m_giro->opcion()));
  r.p[6] = Valor::Texto(QString::number(m_ajustes.direcciones) + QString::number(codigoOjo()));
  r.p[7] = Valor::Texto(QString::number(modoColor()));
  r.p[8] = uno(cambioColores());
  r.p[9] = uno(m_ajustes.sonido == 1);
  r.p[10] = Valor::Texto(flechas::kVersionFichero);
  for (int k = 11; k < flechas::kValoresFichero; ++k) r.p[k] = Valor::Texto(QString());
  r.registro = flechas::RegistroDe(m_cuentas.aciertos, m_cuentas.fallos, m_cuentas.tiempo, p.medio, p.porcentaje);
  flechas::ColoresFlechas c{};
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) c[modo][i] = tabla[modo][i];
  r.colores = c;
  return r;
}

// A file that does not read whole says so and changes nothing on screen.
// Otherwise its data fields, options, eye, colours and counts are put in
// force and the scores computed again from the counts; the pointer shows.
bool FormFlechas::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  const flechas::ResultadoFlechas& r = flechas::FormatoFlechas::DatosDe(*f);
  m_ocupado = true;
  flechas::PrefeFlechas p = Recoge();
  for (int k = 0; k < flechas::kDatos; ++k) p.datos[k] = r.p[k].texto();
  flechas::AjustesFlechas a = m_ajustes;
  a.operacion = r.operacion();
  a.direcciones = r.direcciones();
  a.modoColor = r.modoColor();
  a.cambio = r.cambio();
  a.sonido = r.sonido();
  a.puntero = 1;
  p.opciones = flechas::OpcionesDe(a);
  p.ojo = r.ojo();
  p.colores = r.ColoresSobre(p.colores);
  AplicaPrefe(p);
  FijaOjo(p.ojo);
  MuestraOjo();
  m_cuentas = {r.aciertos(), r.fallos(), r.tiempo()};
  m_ocupado = false;
  AplicaColores();
  CalculaResultados();
  ActualizaBotones();
  DibujaMuestra();
  FijaSinGrabar(false);
  return true;
}

}  // namespace zev
