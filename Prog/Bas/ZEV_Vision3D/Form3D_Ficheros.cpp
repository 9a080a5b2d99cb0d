// The marked view, its results files, the search over them and the
// control screen's results panel.

#include "Form3D.h"

#include "BuscaEjercicio.h"
#include "BuscaResultados.h"
#include "ListaModos3D.h"
#include "PanelDatos.h"
#include "PanelResultadosEjercicio.h"
#include "PanelTeclado3D.h"

#include "PanelMensaje.h"
#include "Decimales.h"
#include "Numeros.h"

#include <QLabel>

namespace zev {

using namespace vision3d;

// The shell's search with the viewer's own steps around it.
class BuscaVision3D final : public BuscaEjercicio {
 public:
  explicit BuscaVision3D(Form3D& form) : BuscaEjercicio(form), m_form(form) {}
  void Abre() override {
    BuscaEjercicio::Abre();
    if (m_form.FrmBusca()->isVisible()) m_form.AlAbrirBusca();
  }
  void Acepta() override {
    BuscaEjercicio::Acepta();
    if (!m_form.FrmBusca()->isVisible()) m_form.AlAceptarBusca();
  }
  void Cancela() override {
    BuscaEjercicio::Cancela();
    m_form.AlCancelarBusca();
  }

 private:
  Form3D& m_form;
};

void Form3D::TomaMedida() {
  m_medida.x = m_x;
  m_medida.y = m_y;
  m_medida.disparidadX = m_disparidad.x;
  m_medida.disparidadY = m_disparidad.y;
  m_medida.distancia = m_distancia;
  m_medida.modo = m_modo;
  m_medida.paso = m_paso;
  m_medida.porcentaje = m_porcentaje;
  m_medida.equilibrio = m_equilibrio ? 1 : 0;
  m_medida.nivel = m_nivel;
  m_medida.figura = m_figura;
}

void Form3D::AnotaMedida() {
  TomaMedida();
  MuestraResultados();
}

void Form3D::MuestraResultados() {
  const TextosFichero3D t = TextosFichero();
  for (int k = 0; k < 3; ++k) LabelR(k)->setText(textos().Idioma(95 + k));
  LabelR(3)->setText(textos().Idioma(79) + QStringLiteral(" (%)"));
  Resul(0)->setText(QString::number(m_medida.distancia));
  LabelR(4)->setText(t.nivel + u' ' + QString::number(m_medida.nivel) + QStringLiteral(" - ") + t.figura + u' ' +
                     QString::number(m_medida.figura));
  LabelR(5)->setText(m_medida.modo >= 0 && m_medida.modo <= 8 ? t.modos[m_medida.modo] : QString());
  const bool ver = m_resultadosVistos;
  Resul(1)->setText(ver ? TextoLocal(static_cast<float>(m_medida.disparidadX)) : QString());
  Resul(2)->setText(ver ? TextoLocal(static_cast<float>(m_medida.disparidadY)) : QString());
  Resul(3)->setText(ver ? TextoLocal(static_cast<float>(m_medida.porcentaje)) : QString());
}

void Form3D::BorraResultados() {
  FormEjercicio::BorraResultados();
  FijaCaptionPrograma(tituloPrograma());
  AnotaMedida();
  m_marcada = false;
}

void Form3D::CmdBorra_Click() {
  m_resultadosVistos = false;
  FormEjercicio::CmdBorra_Click();
}

TextosFichero3D Form3D::TextosFichero() const {
  const TextosEjercicio& t = textos();
  TextosFichero3D f;
  f.programa = tituloPrograma();
  f.distancia = t.Idioma(23);
  f.nivel = t.Idioma(47);
  f.figura = t.Idioma(48);
  f.etiquetaX = t.Idioma(96);
  f.etiquetaY = t.Idioma(97);
  for (int k = 0; k < 8; ++k) f.modos[k] = t.Idioma(56 + k);
  f.modos[8] = QStringLiteral("Dubois");
  return f;
}

Fichero3D Form3D::ComponeFichero() const {
  Fichero3D f;
  f.id = IDPaciente();
  f.nombre = ficheroResultados();
  f.medida = m_medida;
  f.lineas = LineasFichero3D(TextosFichero(), m_medida, TextoDato(0), false);
  return f;
}

// The shell writes the mark atomically through the format; a failed write
// is told and the view stays marked.
bool Form3D::GrabaResultados() {
  const bool marcada = m_marcada;
  if (!FormEjercicio::GrabaResultados()) {
    FijaSinGrabar(marcada);
    return false;
  }
  return true;
}

void Form3D::CmdOKGraba_Click() {
  AnotaMedida();
  FormEjercicio::CmdOKGraba_Click();
  panelMensaje()->raise();
}

// Saves the view at once, under a new name; whether the view is marked
// stays as it was. No patient, no file.
void Form3D::CmdSaveF_Click() {
  if (IDPaciente().isEmpty()) {
    AvisaError(Mensaje(1));
    return;
  }
  AnotaMedida();
  ComponeNombreFichero();
  const bool marcada = m_marcada;
  if (!PuedeGrabar()) return;
  const bool grabado = GrabaResultados();
  FijaSinGrabar(marcada);
  if (!grabado) return;
  MuestraMensaje(Mensaje(4), {}, ficheroResultados());
  panelMensaje()->raise();
}

// A file that does not read whole is told and changes nothing on screen.
bool Form3D::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  const Fichero3D& d = FormatoVision3D::DatosDe(*f);
  Medida3D m = d.medida;
  m_distancia = m.distancia;
  m_modo = m.modo;
  m.nivel = std::min(m.nivel, std::max(m_conteo.nivelMaximo, 1));
  m.nivel = std::max(m.nivel, 1);
  const int figuraMaxima = m_conteo.figuras[std::clamp(m.nivel, 0, kNivelMaximo)];
  if (m.figura <= 0) m.figura = 1;
  if (m.figura > figuraMaxima && figuraMaxima > 0) m.figura = figuraMaxima;
  m_nivel = m.nivel;
  m_figura = m.figura;
  m_x = m.x;
  m_y = m.y;
  m_paso = m.paso;
  m_disparidad = {m.disparidadX, m.disparidadY};
  m_equilibrio = m.equilibrio != 0;
  FijaDistanciaTrabajo(static_cast<float>(m_distancia));
  CargaPareja();
  if (d.disposicion != Disposicion3D::Completa) m.porcentaje = PorcentajeDePaso(m_imagenI.width(), m.paso);
  m_porcentaje = static_cast<int>(RedondeaPar(m.porcentaje));
  m_medida = m;
  // The list marks the stored mode; a side-by-side or unknown mode opens as
  // the original pair.
  m_seleccion->Marca(m_modo);
  if (m_modo > Optimizado || m_modo < 0) m_modo = Original;
  AplicaFiltros();
  ActualizaBotones();
  m_resultadosVistos = true;
  AnotaMedida();
  m_medida.porcentaje = m.porcentaje;
  m_medida.disparidadX = m.disparidadX;
  m_medida.disparidadY = m.disparidadY;
  MuestraResultados();
  FijaSinGrabar(false);
  return true;
}

void Form3D::AlAbrirBusca() {
  OcultaDeslizador();
  if (m_modo > Optimizado) {
    m_modo = Optimizado;
    AplicaFiltros();
    MuestraVista();
  }
}

void Form3D::AlAceptarBusca() {
  m_marcada = true;
  FijaSinGrabar(true);
  ColocaPizarra();
  AnotaMedida();
}

// The snapshot gave the viewer back its values; the pair they name is
// loaded again.
void Form3D::AlCancelarBusca() {
  ColocaPizarra();
  CargaPareja();
  AplicaFiltros();
  MarcaModo();
  m_resultadosVistos = false;
  ActualizaBotones();
  MuestraResultados();
}

std::unique_ptr<BuscaEjercicio> CreaBuscaVision3D(Form3D& form) { return std::make_unique<BuscaVision3D>(form); }

void Form3D::Pizarra_Click() { m_pizarra->hide(); }

}  // namespace zev
