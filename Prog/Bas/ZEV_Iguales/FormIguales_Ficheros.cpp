// The results file of the run on show, its reading back, and the settings
// the search panel puts back when it closes.

#include "FormIguales.h"

#include "ResultadosIguales.h"

#include "BuscaResultados.h"
#include "ModosColor.h"

#include "Decimales.h"

namespace zev {

using namespace iguales;

TextosResumen FormGrupos::TextosInforme() const {
  const TextosEjercicio& t = textos();
  TextosResumen r;
  r.titulo = tituloPrograma();
  r.grupos = t.Idioma(463);
  r.caracteres = t.Idioma(419);
  r.tipos = {t.Idioma(135), t.Idioma(157), t.Idioma(408)};
  r.aciertos = t.Idioma(237);
  r.fallos = t.Idioma(158);
  r.tiempo = t.Idioma(153);
  r.signo = SignosActuales().local;
  return r;
}

void FormGrupos::UsaFicheroResultados() {
  auto formato = std::make_unique<FormatoIguales>([this] { return TextosInforme(); },
                                                  [this](int k) { return FuenteDeIndice(k); });
  formato->FijaCorrida([this] { return FicheroCorrida(); });
  usaFormatoResultados(std::move(formato));
}

// The summary takes size, groups and characters from the values being
// saved, so that it agrees with the settings lines of the same file.
FicheroIgualdad FormGrupos::FicheroCorrida() const {
  const PrefeGrupos p = Recoge();
  FicheroIgualdad f;
  f.id = zev::Valor::Texto(IDPaciente());
  f.nombre = zev::Valor::Texto(ficheroResultados());
  f.resumen = ComponeInforme(TextosInforme(), fuenteLetra(), p.ajustes, m_series);
  const LineaComun comun = LineaComunActual();
  std::copy(comun.begin(), comun.end(), f.comun.begin());
  f.ajustes = AjustesEscritos(p.ajustes);
  f.resultados = ResultadosDe(m_series);
  f.colores = ColoresDe(p.colores);
  return f;
}

bool FormGrupos::GrabaResultados() {
  FijaDistanciaTrabajo(Rdecimal(TextoDato(0)));
  if (!FormEjercicio::GrabaResultados()) return false;
  FijaResumen(FicheroCorrida().resumen);
  return true;
}

// A file that does not read whole, or whose settings are no numbers,
// changes nothing on screen.
bool FormGrupos::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  const auto v = f ? ValoresDeFichero(FormatoIguales::DatosDe(*f)) : std::nullopt;
  if (!v) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  PrefeGrupos p = Recoge();
  p.ajustes = v->ajustes;
  p.colores = v->colores;
  FijaCargando(true);
  AplicaPrefe(p);
  for (int k = 0; k < kDatos; ++k) FijaTextoDato(k, TextoLocal(v->datos[k]));
  FijaDistanciaTrabajo(static_cast<float>(v->datos[kDistancia]));
  m_series = v->series;
  FijaResumen(FormatoIguales::DatosDe(*f).resumen);
  ColocaTipoLetra();
  MuestraOjo();
  AplicaColores();
  CalculaResultados();
  FijaCargando(false);
  ActualizaBotones();
  FijaSinGrabar(false);
  return true;
}

}  // namespace zev
