// The tangram's results: the results panel, the run as its results file
// (composed for the shell's save and rewrite), a stored file read back into
// the settings and the run, what the search's snapshot keeps, the erase,
// the search list and the return to the menu.

#include "FormTangram.h"

#include "DibujoTangram.h"
#include "ResultadosTangram.h"

#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelResultadosEjercicio.h"
#include "TableroPixel.h"

#include "Sonido.h"

#include <QLabel>

#include <algorithm>

namespace zev {

using tangram::CorridaTangram;
using tangram::FormatoTangram;
using tangram::ResultadoTangram;

class FormTangram::Resultados {
 public:
  // The run on show in the file's terms: each line with the latest time of
  // its figure.
  static CorridaTangram Corrida(const FormTangram& f) {
    const Registro& g = f.m_registro;
    CorridaTangram c;
    c.total = g.total;
    c.presentadas = g.presentadas;
    c.resueltas = g.resueltas;
    c.ultimo = f.m_ultimaFigura;
    c.suma = g.suma;
    for (const EntradaFigura& e : g.lista) {
      const auto t = g.tiempos.find({e.grupo, e.figura});
      c.lista.push_back({e.grupo, e.figura, t != g.tiempos.end() ? t->second : e.tiempo});
    }
    return c;
  }

  // Total time, figures presented, figures solved and the mean solving
  // time, the sum of the solving times over the figures solved (0:00
  // without one), as the play screen shows it. The lines cannot be counted
  // instead: a figure shown and later solved in one run has two lines that
  // both carry its solving time, yet was solved once.
  static std::array<QString, 4> Valores(const CorridaTangram& c) {
    return {TextoTiempo(c.total), QString::number(c.presentadas), QString::number(c.resueltas),
            TextoTiempo(c.resueltas > 0 ? c.suma / static_cast<double>(c.resueltas) : 0)};
  }

  // Summary 1: the title and the colour mode; summary 2: the panel's
  // captions and values, the times followed by their unit.
  static QStringList Resumen(const FormTangram& f, const CorridaTangram& c, int modo) {
    static const std::array<std::array<const char*, 3>, 2> kModosIncorporados = {
        {{"Color Normal", "Color Anaglifo", "Fototerapia"}, {"Normal Color", "Anaglyph Color", "Phototerapy"}}};
    const int m = std::clamp(modo, 0, 2);
    const QString nombreModo = f.textosIncorporadosEnUso()
                                   ? QString::fromUtf8(kModosIncorporados[f.lengua() == 0 ? 0 : 1][m])
                                   : f.Texto(std::array<int, 3>{165, 60, 166}[m]);
    const auto v = Valores(c);
    const auto caption = [&f](int k) {
      const QLabel* l = f.FrmResultados() ? f.LabelR(k) : nullptr;
      return l ? l->text() : QString();
    };
    const QString unidad = u' ' + f.Texto(184);
    const QString dos = QStringLiteral("  ");
    return {f.tituloPrograma() + u'.' + nombreModo,
            dos + caption(0) + QStringLiteral(": ") + v[0] + unidad + dos + caption(2) + QStringLiteral(": ") + v[2] +
                QStringLiteral(" / ") + v[1] + dos + caption(3) + QStringLiteral(": ") + v[3] + unidad};
  }

  static ResultadoTangram Compone(const FormTangram& f) {
    tangram::AjustesCorrida a;
    a.minutos = f.m_ajustes.minutos;
    a.tamano = f.m_ajustes.tamano;
    a.grupo = f.m_ajustes.grupo;
    a.figura = f.m_ajustes.figura;
    a.modoColor = std::clamp(f.modoColor(), 0, 2);
    a.sonido = f.conmutadores()->valorOpcion(Sonido);
    a.ojo = std::clamp(f.codigoOjo(), 0, 2);
    a.centro = f.centro();
    const tangram::ColoresTablero t = f.coloresTablero();
    std::array<int, tangram::kRoles> colores{};
    const std::array<QColor, tangram::kRoles> roles = {t.fondo, t.piezas, t.punto, t.modelo, t.borde};
    for (int k = 0; k < tangram::kRoles; ++k)
      colores[k] = tangram::ValorRGB(roles[k].red(), roles[k].green(), roles[k].blue());
    const CorridaTangram c = Corrida(f);
    ResultadoTangram r = tangram::ComponeResultado(f.IDPaciente(), f.ficheroResultados(), Resumen(f, c, a.modoColor),
                                                   a, colores, c, f.m_registro.tiempos);
    r.ajustes[5] = f.m_reservado;
    return r;
  }

  // Everything the file holds was checked as it was read: the settings go
  // into the fields and toggles, the run replaces the one on show.
  static void Aplica(FormTangram& f, const ResultadoTangram& r) {
    const tangram::AjustesCorrida a = r.ajustesCorrida();
    const CorridaTangram c = r.corrida();
    // Loading: the field handlers and the preview keep quiet meanwhile (at
    // start-up the shell is loading already and stays so).
    const bool cargando = f.cargando();
    f.FijaCargando(true);
    PanelDatos* datos = f.panelDatos();
    datos->EscribeValor(0, a.minutos);
    datos->EscribeValor(1, a.tamano);
    datos->EscribeValor(2, a.grupo);
    const int g = std::clamp(a.grupo, 1, tangram::kGrupos);
    datos->FijaLimites(3, {static_cast<double>(std::max(1, f.m_figuras[g - 1])), 1});
    datos->EscribeValor(3, a.figura);
    f.FijaModoColor(a.modoColor);
    f.FijaOjo(a.ojo);
    f.MuestraOjo();
    PanelConmutadores* k = f.conmutadores();
    k->FijaValorOpcion(Sonido, a.sonido >= 1 ? 1 : 0);
    k->FijaValorOpcion(Centro, a.centro >= 1 ? 1 : 0);
    Registro g2;
    g2.total = c.total;
    g2.presentadas = c.presentadas;
    g2.resueltas = c.resueltas;
    g2.suma = c.suma;
    for (const tangram::LineaFigura& l : c.lista) {
      g2.lista.push_back({l.grupo, l.figura, l.tiempo});
      g2.tiempos[{l.grupo, l.figura}] = l.tiempo;
    }
    f.m_registro = std::move(g2);
    f.m_ultimaFigura = c.ultimo;
    f.m_reservado = r.ajustes[5];
    f.FijaResumen(r.resumen);
    f.FijaCargando(cargando);
    f.ActualizaBotones();
    f.AplicaColores();
    f.MuestraResultados();
    f.FijaSinGrabar(false);
  }
};

void FormTangram::ConectaResultados() {
  auto formato = std::make_unique<FormatoTangram>();
  formato->FijaCorrida([this] { return Resultados::Compone(*this); });
  // A rewritten file's summary from its own records, in the language in force.
  formato->FijaResumen([this](const ResultadoTangram& r) {
    return Resultados::Resumen(*this, r.corrida(), r.ajustesCorrida().modoColor);
  });
  usaFormatoResultados(std::move(formato));
  // What a viewed file changes and Cancel must bring back; the shell keeps
  // the fields, the toggles, the colour mode and table, the summary and the
  // unsaved flag.
  ConservaEnInstantanea(m_registro);
  ConservaEnInstantanea(m_ajustes);
  ConservaEnInstantanea(m_ultimaFigura);
  ConservaEnInstantanea(m_reservado);
  ConservaEnInstantanea([this] { return codigoOjo(); }, [this](int v) { FijaOjo(v); });
  CreaPizarra();
}

void FormTangram::MuestraResultados() {
  if (Metronomo* m = metronomo()) m->Para();
  if (QLabel* teclas = Funciones()) teclas->hide();
  PanelResultadosEjercicio* r = FrmResultados();
  if (!r) return;
  const auto valores = Resultados::Valores(Resultados::Corrida(*this));
  for (int k = 0; k < 4; ++k)
    if (QLabel* l = r->Resul(k)) l->setText(valores[k]);
}

void FormTangram::CalculaResultados() { MuestraResultados(); }

bool FormTangram::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  Resultados::Aplica(*this, FormatoTangram::DatosDe(*f));
  return true;
}

void FormTangram::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_registro = {};
  m_ultimaFigura = 0;
  // Erasing the run also clears the figure marks, their cells in the
  // figure-times panel and the selection mode.
  BorraMarcas();
}

// The file of the row on show at once, the board put away.
void FormTangram::ListaFichBusca_Click(int fila) {
  FormEjercicio::ListaFichBusca_Click(fila);
  if (m_tablero) m_tablero->hide();
}

// Every sound still open is closed before the end dialog or the end.
void FormTangram::CmdVuelve_Click() {
  OcultaPaneles();
  Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
  OcultaDiapositivas();
  if (QLabel* teclas = Funciones()) teclas->hide();
  FormEjercicio::CmdVuelve_Click();
}

}  // namespace zev
