// The central tachistoscope's results files: the run on show in this
// program's layout, a file read back into the settings, colours and counts
// (the older layouts too), checked whole before anything is applied.

#include "FormZorIR.h"

#include "ResultadosZorIR.h"

#include "PanelConmutadores.h"

#include "Decimales.h"
#include "Numeros.h"

namespace zev {

using namespace zorir;

LineaComun FormZorIR::LineaComunZorIR() const {
  return {Valor::Texto(TextoLocal(kDivisorLetra)),          Valor::Numero(duracionPitidoMs()),
          Valor::Texto(TextoLocal(Rdecimal(TextoDato(0)))), Valor::Texto(TextoLocal(altoPantalla())),
          Valor::Booleano(enPulgadas()),                    Valor::Texto(QStringLiteral("1"))};
}

std::array<int, 6> FormZorIR::EsquinasZorIR() const {
  std::array<int, 6> e{};
  for (int j = 0; j < 6; ++j) e[j] = Opcion(kColoresPeriferia + j);
  return e;
}

DatosResultadosZorIR FormZorIR::CorridaZorIR() const {
  DatosResultadosZorIR d;
  d.id = IDPaciente();
  d.nombre = ficheroResultados();
  d.resumen = resumen();
  d.comun = LineaComunZorIR();
  // Field 0, the working distance, stands only in the common line.
  for (int k = 0; k < 8; ++k) d.p[k] = Valor::Texto(TextoDato(k + 1));
  d.p[8] = m_prefe.p[8];
  d.p[9] = Valor::Numero(m_indiceFuente);
  d.p[kVersion] = Valor::Texto(QStringLiteral("v3.0"));
  for (int j = 0; j < 6; ++j) d.p[kColoresPeriferia + j] = Valor::Numero(Opcion(kColoresPeriferia + j));
  d.p[17] = Valor::Numero(m_c.repeticiones);
  d.p[18] = Valor::Texto(QString());
  const std::array<int, 9> opciones = {Opcion(kAzar),
                                       conmutador(Conmutador::Negrita),
                                       conmutador(Conmutador::Capital),
                                       conmutador(Conmutador::Sonido),
                                       Opcion(kContenidoCentro),
                                       Opcion(kContenidoPeriferia),
                                       m_prefe.p[kMarcos].texto().startsWith(u'1') ? 1 : 0,
                                       Opcion(kModoColor),
                                       codigoOjo()};
  for (int i = 0; i < 9; ++i) d.p[kAzar + i] = Valor::Numero(opciones[i]);
  d.contadores = m_c;
  d.colores = m_prefe.colores;
  return d;
}

// The whole file is read and every value checked before anything is
// applied: a file that fails leaves the settings and the run as they were.
bool FormZorIR::LeeResultados() {
  const QString nombre = ficheroResultados();
  const auto leido = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), nombre);
  if (!leido) {
    AvisaError(QStringLiteral("Error de lectura\n\n") + nombre);
    OlvidaFicheroIlegible();
    return false;
  }
  AplicaResultadosZorIR(FormatoZorIR::DatosDe(*leido));
  return true;
}

void FormZorIR::AplicaResultadosZorIR(const DatosResultadosZorIR& d) {
  const ColoresLeidos colores = ColoresDe(d, m_prefe.colores, EsquinasZorIR());
  FijaCargando(true);
  const float distancia = static_cast<float>(Rdecimal(d.comun[2].texto()));
  FijaDistanciaTrabajo(distancia);
  FijaTextoDato(0, TextoLocal(RedondeaPar(distancia)));
  for (int i = 1; i < kDatos; ++i) {
    const auto n = Rdecimal(d.p[i - 1].texto(), kDecimalVacio).numero;
    FijaTextoDato(i, n ? TextoLocal(static_cast<float>(*n)) : QStringLiteral("0"));
  }
  const Valor& fuente = d.p[9];
  const auto indice = EnteroDe(fuente);
  if (indice && *indice >= 0 && *indice < static_cast<int>(m_fuentes.size())) {
    m_indiceFuente = *indice;
    m_letra = m_fuentes[*indice];
  } else if (!indice) {
    m_letra = fuente.texto();
    BuscaTipoLetra();
  }
  for (int k : {kAzar, kContenidoCentro, kContenidoPeriferia, kModoColor, kOjo}) m_prefe.p[k] = Valor::Numero(*EnteroDe(d.p[k]));
  // The frames flag is the first digit; the percentage box, which a
  // results file does not keep, the second.
  const QString marcos = m_prefe.p[kMarcos].texto();
  m_prefe.p[kMarcos] = Valor::Texto(QString::number(*EnteroDe(d.p[25]) == 1 ? 1 : 0) + marcos.mid(1, 1));
  conmutadores()->FijaValor(Conmutador::Negrita, *EnteroDe(d.p[20]) == 1 ? 1 : 0);
  conmutadores()->FijaValor(Conmutador::Capital, *EnteroDe(d.p[21]) == 1 ? 1 : 0);
  conmutadores()->FijaValor(Conmutador::Sonido, *EnteroDe(d.p[22]) == 1 ? 1 : 0);
  FijaOjo(*EnteroDe(d.p[kOjo]));
  m_prefe.colores = colores.tabla;
  for (int j = 0; j < 6; ++j) m_prefe.p[kColoresPeriferia + j] = Valor::Numero(colores.esquinas[j]);
  EnviaColoresAlPanel();
  // Only a "v3.0" file kept its repeats; the run of an older file had none counted.
  m_c = d.contadores;
  // The file keeps one central count for all its screens.
  m_c.centralesMostrados = static_cast<float>(Rdecimal(d.p[2].texto()) * m_c.pantallasCorregidas);
  FijaResumen(d.resumen);
  FijaCargando(false);
  LimitaDatos();
  ActualizaBotones();
  AplicaColores();
  CalculaResultados();
  FijaSinGrabar(false);
}

}  // namespace zev
