// Start-up, settings, texts, the data and colour panels and the toggles
// of the maze and the path.

#include "FormLaberinto.h"

#include "FicheroLaberinto.h"
#include "MesaLaberinto.h"
#include "PanelResultadosLaberinto.h"
#include "RejillaLaberinto.h"

#include "MarcoPuzle.h"

#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Numeros.h"

#include <QDir>
#include <QLabel>
#include <QFileInfo>

#include <algorithm>

namespace zev {
namespace {

using laberinto::PrefeLaberinto;

int Entero(double x) { return static_cast<int>(RedondeaPar(x)); }

// Every working setting into its field's limits, as the fields take them.
std::vector<double> AcotaALimites(std::vector<double> v, const std::vector<Limites>& limites) {
  for (size_t k = 0; k < v.size() && k < limites.size(); ++k)
    v[k] = std::clamp(v[k], std::min(limites[k].minimo, limites[k].maximo), limites[k].maximo);
  return v;
}

}  // namespace

// PrefeMaze or PrefePath read and written by the shell.
class FormLaberinto::Prefe final : public FormatoPrefeDe<PrefeLaberinto> {
 public:
  explicit Prefe(FormLaberinto& form) : m_form(form) {}
  bool DiceDefecto() const override { return false; }
  void Repuesto() override { m_form.ActualizaBotones(); }

 protected:
  std::optional<PrefeLaberinto> LeeDe(const QByteArray& bytes) const override {
    return laberinto::LeePrefeLaberinto(m_form.m_variante.programa, bytes);
  }
  QByteArray BytesDe(const PrefeLaberinto& p) const override { return laberinto::BytesPrefeLaberinto(p); }
  PrefeLaberinto Defecto() const override { return laberinto::PrefeDefecto(m_form.m_variante.programa); }
  bool AplicaDe(const PrefeLaberinto& p) override {
    FormLaberinto& f = m_form;
    const laberinto::VarianteLaberinto& v = f.m_variante;
    PanelDatos* datos = f.panelDatos();
    for (int k = 0; k < datos->campos(); ++k) datos->FijaLimites(k, p.limites[k]);
    datos->EscribeValores(AcotaALimites(laberinto::ValoresDatos(p), p.limites));
    if (ModosColor* modos = f.modosColor()) {
      TablaColores tabla = modos->tabla();
      for (int modo = 0; modo < 3; ++modo) {
        for (int i = 0; i < 12; ++i) tabla[modo][i] = p.colores[modo][i];
        for (int i = 0; i < 6; ++i) f.m_propios[modo][i] = p.colores[modo][12 + i];
      }
      modos->tabla() = tabla;
    }
    f.FijaModoColor(p.modoColor);
    // The maze's eye starts at A.O. whatever the file keeps; the path
    // starts without sound; the entry position always starts at random.
    f.FijaOjo(v.ojoAlArrancar ? 0 : p.ojo);
    PanelConmutadores* c = f.conmutadores();
    c->FijaValorOpcion(Sonido, v.sonidoEnPrefe ? p.sonido : 0);
    if (v.conEntrada) c->FijaValorOpcion(Entrada, 0);
    f.LeeDatos();
    return true;
  }
  PrefeLaberinto Recoge() const override {
    const FormLaberinto& f = m_form;
    PrefeLaberinto p = estado();
    p.programa = f.m_variante.programa;
    p.id = f.IDPaciente();
    laberinto::FijaValoresDatos(p, f.panelDatos()->LeeValores());
    p.limites.resize(f.panelDatos()->campos());
    for (int k = 0; k < f.panelDatos()->campos(); ++k) p.limites[k] = f.panelDatos()->limites(k);
    p.modoColor = f.modoColor();
    p.ojo = f.codigoOjo();
    if (f.m_variante.sonidoEnPrefe) p.sonido = f.sonido();
    p.entrada = f.entrada();
    const TablaColores& tabla = f.tablaColores();
    for (int modo = 0; modo < 3; ++modo) {
      for (int i = 0; i < 12; ++i) p.colores[modo][i] = tabla[modo][i];
      for (int i = 0; i < 6; ++i) p.colores[modo][12 + i] = f.m_propios[modo][i];
    }
    return p;
  }

 private:
  FormLaberinto& m_form;
};

FormLaberinto::FormLaberinto(laberinto::VarianteLaberinto variante, Entorno entorno, QWidget* padre)
    : FormEjercicio(laberinto::DescripcionLaberinto(variante), std::move(entorno), padre),
      m_variante(std::move(variante)) {
  auto formato = std::make_unique<Prefe>(*this);
  m_formato = formato.get();
  usaFormatoPrefe(std::move(formato));
  usaArregloPaneles(ArregloPuzle());
  // Its results files are its own layout: the shell's format pass never
  // takes one for an older layout of another.
  auto resultados = std::make_unique<laberinto::FormatoLaberinto>(m_variante.programa);
  resultados->FijaCorrida([this] { return DatosCorrida(); });
  usaFormatoResultados(std::move(resultados));
  usaPanelResultados(std::make_unique<laberinto::PanelResultadosLaberinto>(
      m_variante.programa == laberinto::Programa::Maze, m_variante.lineaTitulo, this));
  const auto& defecto = laberinto::ColoresDefecto(m_variante.programa);
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 6; ++i) m_propios[modo][i] = defecto[modo][12 + i];
  ConservaEnInstantanea(m_propios);
  ConservaEnInstantanea(m_contadores);
  // The results panel shows again what it showed before a file was viewed.
  ConservaEnInstantanea(
      [this] {
        std::array<QString, 10> textos;
        if (auto* r = qobject_cast<laberinto::PanelResultadosLaberinto*>(FrmResultados()))
          for (int i = 0; i < 10; ++i) textos[i] = r->Valor(i)->text();
        return textos;
      },
      [this](const std::array<QString, 10>& textos) {
        if (auto* r = qobject_cast<laberinto::PanelResultadosLaberinto*>(FrmResultados()))
          for (int i = 0; i < 10; ++i) r->Valor(i)->setText(textos[i]);
      });
  if (ModosColor* modos = modosColor())
    modos->FijaColorPropio({{}, {}, [this](int rol, int modo) { return ColorRol(modo, rol); },
                            [this](int rol, const QColor& color, bool) {
                              if (rol < 4 || rol > 5) return;
                              auto& c = m_propios[qBound(0, modoColor(), 2)];
                              c[3 * (rol - 4)] = color.red();
                              c[3 * (rol - 4) + 1] = color.green();
                              c[3 * (rol - 4) + 2] = color.blue();
                            }});
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this] { ActualizaBotones(); });
  PanelDatos* datos = panelDatos();
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] {
      LeeDatos();
      DibujaMuestra();
    });
  CreaJuego();
}

FormLaberinto::~FormLaberinto() = default;

const PrefeLaberinto& FormLaberinto::prefe() const { return m_formato->estado(); }
int FormLaberinto::sonido() const { return conmutadores()->valorOpcion(Sonido); }
int FormLaberinto::entrada() const { return m_variante.conEntrada ? conmutadores()->valorOpcion(Entrada) : 0; }

QColor FormLaberinto::ColorRol(int modo, int r) const {
  modo = qBound(0, modo, 2);
  if (r >= 0 && r < 4) {
    const auto& fila = tablaColores()[modo];
    return QColor(fila[3 * r], fila[3 * r + 1], fila[3 * r + 2]);
  }
  if (r < 0 || r > 5) return {};
  const auto& c = m_propios[modo];
  return QColor(c[3 * (r - 4)], c[3 * (r - 4) + 1], c[3 * (r - 4) + 2]);
}

void FormLaberinto::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

// No built-in texts: the help's slides and its function-key page belong to
// the installation as the tables do, and a help folder without them ends
// the program as a table that cannot be read does.
bool FormLaberinto::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  const QString carpeta = carpetaAyuda();
  if (numeroDiapositivas() < 1 || !QFileInfo::exists(carpeta + QStringLiteral("/Funciones.bmp"))) return false;
  FijaTextosLaberinto();
  return true;
}

void FormLaberinto::FijaTextosLaberinto() {
  const TextosEjercicio& t = textos();
  panelDatos()->FijaCaption(1, t.Idioma(167) + QStringLiteral(" (min)"));
  // The summary's captions right-aligned on the longest of the three, three
  // blanks wider, each followed by ": ".
  const std::array<int, 3> lineas = {121, 364, 433};
  qsizetype ancho = 0;
  for (int linea : lineas) ancho = std::max(ancho, t.Idioma(linea).size());
  ancho += 3;
  for (int k = 0; k < 3; ++k) {
    const QString texto = t.Idioma(lineas[k]);
    FijaMensaje(17 + k, QString(ancho - texto.size(), u' ') + texto + QStringLiteral(": "));
  }
  FijaMensaje(20, t.Idioma(184) + QStringLiteral(". "));
  // The counters read "A: 10 - F: 20" with the usual lines.
  m_prefijoAciertos = t.Idioma(237).left(1) + QStringLiteral(": ");
  m_prefijoFallos = QStringLiteral(" - ") + t.Idioma(158).left(1) + QStringLiteral(": ");
  FijaTextosJuego();
}

void FormLaberinto::AplicaTema() {
  m_conservaMuestra = true;
  FormEjercicio::AplicaTema();
  m_conservaMuestra = false;
  // The layout may move the results panel: the preview follows it with
  // the board it shows.
  PintaMuestra(false);
}

void FormLaberinto::LeeDatos() {
  PanelDatos* datos = panelDatos();
  if (!datos) return;
  const auto v = datos->LeeValores();
  const int k = laberinto::FilaFilas(m_variante);
  if (static_cast<int>(v.size()) < k + 3) return;
  const bool path = m_variante.programa == laberinto::Programa::Path;
  m_ajustes.distancia = v[0];
  m_ajustes.minutos = path ? RedondeaPar(v[1]) : v[1];
  m_ajustes.tamano = RedondeaPar(v[2]);
  m_ajustes.anchoCamino = path ? RedondeaPar(v[3]) : 0;
  m_ajustes.filas = laberinto::HazImpar(Entero(v[k]));
  m_ajustes.columnas = laberinto::HazImpar(Entero(v[k + 1]));
  m_ajustes.salidas = laberinto::LimitaSalidas(Entero(v[k + 2]), m_ajustes.filas, m_ajustes.columnas);
  const std::array<int, 3> escritos = {m_ajustes.filas, m_ajustes.columnas, m_ajustes.salidas};
  for (int j = 0; j < 3; ++j)
    if (v[k + j] != escritos[j]) datos->EscribeValor(k + j, escritos[j]);
}

void FormLaberinto::ActualizaBotones() {
  m_conservaMuestra = true;
  FormEjercicio::ActualizaBotones();
  m_conservaMuestra = false;
  LeeDatos();
  // A toggle or the theme: the board on show in the new look.
  PintaMuestra(false);
}

}  // namespace zev
