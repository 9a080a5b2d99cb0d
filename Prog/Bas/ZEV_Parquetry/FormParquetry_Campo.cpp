// The parquetry's model and work field: the figure read into the model and
// drawn, its colours, the transformation and its animation; the piece
// buttons, picking by colour, turning, dragging, snapping, nudging,
// removing and centring the construction.

#include "FormParquetry.h"

#include "DibujosParquetry.h"
#include "PintaParquetry.h"

#include "CajaEntrada.h"
#include "PanelConmutadores.h"
#include "TableroPixel.h"

#include "Azar.h"
#include "Espera.h"
#include "Registro.h"
#include "SistemaFicheros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace zev {
namespace {

using parquetry::TipoPieza;

// A frame of the animation waits this long (per piece for the turns).
constexpr int64_t kEsperaFotogramaNs = 5'000'000;

int Mitad(double v) { return static_cast<int>(std::floor(v / 2)); }

}  // namespace

parquetry::ColoresDibujo FormParquetry::ColoresPintura() const {
  return {ColorRGB(m_colores.fondo), ColorRGB(m_colores.silueta), ColorRGB(m_colores.perfil)};
}

bool FormParquetry::SiluetaEnVigor() const { return m_enJuego ? m_siluetaJuego : modoSilueta() == 1; }

// The program's sounds play with the sound on and no binaural sound
// playing.
void FormParquetry::Suena(const char* onda) const {
  if (sonido() != 1 || sonandoBinaural()) return;
  const QString carpeta = carpetas().Sonidos();
  const QString nombre = QLatin1String(onda);
  Sonido::Actual().ReproduceOnda(carpeta + BuscaNombre(carpeta, nombre).value_or(nombre), ModoOnda::Asincrono);
}

int FormParquetry::FigurasDelGrupo(int grupo) const {
  return grupo >= 1 && grupo <= static_cast<int>(m_figuras.size()) ? m_figuras[grupo - 1] : 0;
}

// Figure n of a group, its folder and file found whatever their case; an
// empty path for a group without a plain folder name.
QString FormParquetry::RutaFigura(int grupo, int figura) const {
  if (grupo < 1 || grupo >= m_grupos.carpetas.size() || !parquetry::EsCarpetaSimple(m_grupos.carpetas[grupo]))
    return QString();
  const QString carpeta = RutaEn(carpetaFiguras(), BuscaNombre(carpetaFiguras(), m_grupos.carpetas[grupo])
                                                       .value_or(m_grupos.carpetas[grupo]));
  const QString nombre = QStringLiteral("F") + QString::number(figura);
  return RutaEn(carpeta, BuscaNombre(carpeta, nombre).value_or(nombre));
}

// Read again only when the group, the figure or the piece size changed
// (or the editor saved it); each reading takes new colours.
void FormParquetry::LeeFigura() {
  const std::array<double, 3> clave = {double(m_ajustes.grupo), double(m_ajustes.figura), m_ajustes.tamanoPiezas};
  if (clave == m_figuraLeida) return;
  m_figuraLeida = clave;
  m_modelo.clear();
  const QString ruta = RutaFigura(m_ajustes.grupo, m_ajustes.figura);
  if (ruta.isEmpty() || !ExisteFichero(ruta)) return;
  QFile fichero(ruta);
  const auto piezas = fichero.open(QIODevice::ReadOnly) ? parquetry::LeeFiguraParquetry(fichero.readAll())
                                                        : std::nullopt;
  if (!piezas) {
    AvisaError((lengua() == 0 ? QStringLiteral("Figura dañada:\n") : QStringLiteral("Damaged figure:\n")) + ruta);
    return;
  }
  m_modelo = parquetry::ModeloDeFichero(*piezas, m_ajustes.tamanoPiezas);
  const TableroPixel* destino = m_muestra;
  parquetry::CalculaLimitesModelo(m_modelo, m_medidas, Mitad(ATwips(destino->width())),
                                  Mitad(ATwips(destino->height())));
  ColoreaPiezas();
}

void FormParquetry::ColoreaPiezas() {
  parquetry::ColoreaPiezas(m_modelo, m_ajustes.numeroColores, m_colores.piezas, Azar::Actual());
}

void FormParquetry::DibujaModelo() {
  if (m_editor) return;
  LeeFigura();
  parquetry::PintaModelo(*m_dibujo, m_modelo, m_medidas, ColoresPintura(), SiluetaEnVigor());
  if (SiluetaEnVigor()) TrazaContorno(*m_dibujo);
  m_dibujo->Refresca();
}

void FormParquetry::EligeTransformacion() {
  m_codigo = parquetry::EligeTransformacion(opcionGiro(), m_codigo, Azar::Actual());
  m_figurita->setPixmap(parquetry::ImagenTransformacion(m_codigo, std::max(8, m_figurita->height())));
  m_cartel->setText(parquetry::NombreTransformacion(m_codigo));
}

// The model turned or mirrored step by step in the model picture; it ends
// with the expected answer's centres, rotations and corners. Input that
// arrives meanwhile waits in the queue.
void FormParquetry::AnimaTransformacion() {
  const int t = m_codigo;
  const bool silueta = SiluetaEnVigor() && m_contorno.has_value();
  if (t <= parquetry::Rot0 || t >= parquetry::kTransformaciones) {
    m_contornoTransformado = m_contorno.value_or(parquetry::Contorno{});
    return;
  }
  m_transformacionMostrada = true;
  m_cartel->setText(parquetry::NombreTransformacion(t));
  const int cx = Mitad(m_dibujo->Ancho()), cy = Mitad(m_dibujo->Alto());
  for (parquetry::PiezaModelo& p : m_modelo) {
    p.xEsperado = p.x;
    p.yEsperado = p.y;
    p.giroEsperado = p.giro;
  }
  parquetry::PintaModelo(*m_dibujo, m_modelo, m_medidas, ColoresPintura(), SiluetaEnVigor());
  if (silueta) DibujaContorno(*m_dibujo, *m_contorno);
  m_dibujo->Refresca();
  const parquetry::ColoresDibujo c = ColoresPintura();
  const int piezas = static_cast<int>(m_modelo.size());
  if (t == parquetry::ReflexionV || t == parquetry::ReflexionH) {
    for (int i = 1; i <= 40; ++i) {
      const double e = 1 - i / 20.0;
      m_dibujo->Borra(c.fondo);
      parquetry::PintaPiezasModelo(*m_dibujo, m_modelo, m_medidas, c, SiluetaEnVigor(), cx, cy,
                                   t == parquetry::ReflexionH ? e : 1, t == parquetry::ReflexionV ? e : 1);
      if (silueta) {
        m_contornoTransformado = parquetry::EscalaContorno(*m_contorno, t == parquetry::ReflexionH ? e : 1,
                                                           t == parquetry::ReflexionV ? e : 1, cx, cy);
        DibujaContorno(*m_dibujo, m_contornoTransformado);
      }
      m_dibujo->Refresca();
      EsperaNs(kEsperaFotogramaNs);
    }
    for (parquetry::PiezaModelo& p : m_modelo) {
      const parquetry::Punto q = parquetry::CentroTransformado(t, {p.x, p.y});
      p.xEsperado = q.x;
      p.yEsperado = q.y;
      p.giroEsperado = m_tablaGiros[t][static_cast<int>(p.tipo)][p.giro + 1] - 1;
    }
  } else {
    std::vector<std::vector<parquetry::Punto>> iniciales;
    for (const parquetry::PiezaModelo& p : m_modelo) iniciales.push_back(p.vertices);
    const double angulo = parquetry::AnguloTransformacion(t);
    const int n = t == parquetry::Rot180 ? 50 : 25;
    for (int i = 1; i <= n; ++i) {
      parquetry::PintaFotogramaGiro(*m_dibujo, m_modelo, iniciales, i * angulo / n, c, SiluetaEnVigor(), cx, cy);
      if (silueta) {
        m_contornoTransformado = parquetry::GiraContorno(*m_contorno, i * angulo / n, cx, cy);
        DibujaContorno(*m_dibujo, m_contornoTransformado);
      }
      m_dibujo->Refresca();
      EsperaNs(kEsperaFotogramaNs * std::max(1, piezas));
    }
    for (parquetry::PiezaModelo& p : m_modelo)
      p.giroEsperado = m_tablaGiros[t][static_cast<int>(p.tipo)][p.giro + 1] - 1;
  }
}

// Once the figure's answer is given, a click on the model shows the model
// as it is, or its transformation again.
void FormParquetry::Dibujo_Click() {
  if (!m_respuestaDada || m_editor) return;
  if (m_transformacionMostrada) {
    m_transformacionMostrada = false;
    parquetry::PintaModelo(*m_dibujo, m_modelo, m_medidas, ColoresPintura(), SiluetaEnVigor());
    if (SiluetaEnVigor()) TrazaContorno(*m_dibujo);
    m_dibujo->Refresca();
    m_cartel->setText(QStringLiteral("Original"));
    return;
  }
  AnimaTransformacion();
}

// ---- the work field ----

void FormParquetry::DibujaCampo() {
  parquetry::PintaCampo(*m_campoJuego, m_construccion, ColoresPintura());
  m_campoJuego->Refresca();
  if (Entra()->isVisible()) Entra()->setFocus();
}

// A piece of slot `index` in the slot's next shade slides in from the
// strip's side; nothing beyond 50 pieces.
void FormParquetry::CmdPieza_Click(TipoPieza tipo, int index) {
  if (!m_construccion.Anade(tipo, index, m_tonos)) return;
  EntraPieza(m_construccion.numero() - 1);
}

void FormParquetry::EntraPieza(int n) {
  if (n != m_construccion.seleccionada()) return;
  for (int paso = 0; paso < 12; ++paso) {
    const parquetry::Punto p =
        m_construccion.Entrada(paso, m_distribucion.ladoComandos, m_distribucion.divisionHorizontal);
    m_construccion.MueveSeleccionadaA(p.x, p.y);
    DibujaCampo();
  }
  m_trabajada = true;
}

void FormParquetry::Campo_MouseDown(int boton, int teclas, double x, double y) {
  m_correcto->hide();
  if (teclas == TableroPixel::Control) CentraConstruccion();
  if (m_construccion.arrastrando()) return;
  const QColor color = m_campoJuego->ColorEn(x, y);
  if (!color.isValid()) return;
  const int pieza = m_construccion.PiezaDeColor(parquetry::ValorRGB(color.red(), color.green(), color.blue()));
  if (pieza < 0) return;
  m_trabajada = true;
  if (m_construccion.Pulsa(pieza, boton == 1, x, y) == parquetry::Construccion::Pulsacion::Giro) DibujaCampo();
}

void FormParquetry::Campo_MouseMove(int, int, double x, double y) {
  if (!m_construccion.arrastrando()) return;
  m_campoJuego->setCursor(Qt::PointingHandCursor);
  m_construccion.Mueve(x, y);
  DibujaCampo();
}

void FormParquetry::Campo_MouseUp(int, int, double, double) {
  m_campoJuego->unsetCursor();
  if (m_construccion.Suelta()) Suena("Crujido.wav");
  DibujaCampo();
}

void FormParquetry::CmdG_Click(int index) {
  if (m_construccion.seleccionada() < 0) return;
  m_construccion.Gira(index == 0 ? 1 : -1);
  DibujaCampo();
}

void FormParquetry::CmdM_Click(int index) {
  if (m_construccion.seleccionada() < 0 || !m_tablero->isVisible()) return;
  m_construccion.Empuja(index);
  DibujaCampo();
}

void FormParquetry::CmdQuita_Click() {
  if (m_construccion.seleccionada() < 0) return;
  m_construccion.Quita();
  DibujaCampo();
}

void FormParquetry::CentraConstruccion() {
  m_construccion.Centra();
  parquetry::PintaConstruccion(*m_campoJuego, m_construccion, ColoresPintura(), m_construccionSilueta);
  m_campoJuego->Refresca();
}

// Each piece button shows its shape in its slot's colour.
void FormParquetry::PintaBotonesPiezas() {
  for (int t = 0; t < parquetry::kTiposPieza; ++t)
    for (int k = 0; k < 4; ++k) {
      QPushButton* b = m_cmdPieza[t][k];
      const QSize lado(std::max(8, b->height() - 6), std::max(8, b->height() - 6));
      b->setIcon(parquetry::ImagenPieza(t, ColorRGB(m_colores.piezas[k]), ColorRGB(m_colores.perfil), lado.height()));
      b->setIconSize(lado);
    }
  // The turn and nudge buttons show their arrows as pictures.
  for (QPushButton* b : m_cmdG) b->setIcon(parquetry::ImagenSigno(b->property("signo").toString(), b->height()));
  for (QPushButton* b : m_cmdM) b->setIcon(parquetry::ImagenSigno(b->property("signo").toString(), b->height()));
  for (QPushButton* b : m_cmdG) b->setIconSize(QSize(b->height() - 6, b->height() - 6));
  for (QPushButton* b : m_cmdM) b->setIconSize(QSize(b->height() - 6, b->height() - 6));
}

}  // namespace zev
