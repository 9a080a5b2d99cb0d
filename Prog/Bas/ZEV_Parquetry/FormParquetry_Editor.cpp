// The parquetry's model editor: the therapist builds a figure in a work
// field as wide as the screen allows and saves it into the installed
// figure library; "Fig +", "Fig -" and the level label step through the
// figures and groups.

#include "FormParquetry.h"

#include "PintaParquetry.h"

#include "CajaEntrada.h"
#include "PanelDatos.h"
#include "TableroPixel.h"

#include "Azar.h"
#include "Registro.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace zev {
namespace {

const QColor kColorAviso(255, 255, 192);

}  // namespace

void FormParquetry::CmdAjustes_Click() {
  OcultaPaneles();
  for (Comando c : {CmdCambiaGiro, CmdColor, CmdHecho, CmdSolucion, CmdPerfil, CmdVertical, CmdHorizontal, CmdSi, CmdNo})
    m_cmd[c]->hide();
  m_cmd[CmdGrabaModelo]->show();
  Azar::Actual().SiembraReloj();
  Suena("Claj.wav");
  DisponeEditor();
  // The editor opens groups 2 to 6 at group 1.
  if (m_ajustes.grupo >= 2 && m_ajustes.grupo <= 6) {
    m_ajustes.grupo = 1;
    m_ajustes.figura = 1;
    panelDatos()->EscribeValor(4, 1);
    panelDatos()->EscribeValor(5, 1);
  }
  RotulaFigura();
  m_correcto->hide();
  m_aviso->hide();
  CargaFiguraEditor();
}

// The board over the form, the strip on its side and the work field
// filling the rest (a multiple of 4 twips wide), the model picture hidden.
void FormParquetry::DisponeEditor() {
  m_correcto->hide();
  m_editor = true;
  AplicaColores();
  const double W = ATwips(width()), H = ATwips(height());
  const double anchoCampo = 4 * std::floor((W - parquetry::kAnchoComandosTw) / 4);
  const double anchoComandos = W - anchoCampo;
  m_tablero->setGeometry(rect());
  m_dibujo->hide();
  const bool derecha = m_distribucion.ladoComandos;
  ColocaTw(m_campoJuego, {derecha ? 0 : anchoComandos, 0, anchoCampo, H});
  ColocaTw(m_comandos, {derecha ? anchoCampo : 0, 0, anchoComandos, H});
  ColocaComandos(anchoComandos, H, true);
  QPalette p = m_aviso->palette();
  p.setColor(QPalette::Window, kColorAviso);
  m_aviso->setPalette(p);
  const double anchoAviso = std::min(anchoCampo, 4800.0);
  ColocaTw(m_aviso, {(anchoCampo - anchoAviso) / 2, 600, anchoAviso, 600});
  m_tablero->show();
  m_tablero->raise();
  m_muestra->hide();
  m_panta->hide();
  m_centro = QPointF(anchoCampo / 2, H / 2);
  m_construccion.FijaCampo(anchoCampo, H);
  CajaEntrada* entra = Entra();
  entra->setParent(m_tablero);
  ColocaTw(entra, {anchoCampo + 10, H + 10, 15, 15});
  entra->show();
  entra->raise();
  entra->setFocus();
}

// The figure into the construction with its stored shades, centred; a
// damaged file leaves the construction empty and is told by name.
void FormParquetry::CargaFiguraEditor() {
  m_construccion.Vacia();
  const QString ruta = RutaFigura(m_ajustes.grupo, m_ajustes.figura);
  if (!ruta.isEmpty() && ExisteFichero(ruta)) {
    QFile fichero(ruta);
    const auto piezas = fichero.open(QIODevice::ReadOnly) ? parquetry::LeeFiguraParquetry(fichero.readAll())
                                                          : std::nullopt;
    if (piezas) m_construccion.Carga(*piezas, m_ajustes.tamanoPiezas);
    else AvisaError((lengua() == 0 ? QStringLiteral("Figura dañada:\n") : QStringLiteral("Damaged figure:\n")) + ruta);
  }
  parquetry::PintaConstruccion(*m_campoJuego, m_construccion, ColoresPintura(), false);
  CentraConstruccion();
}

// The figure's place in the data panel, within the field's bounds.
static void EscribeFigura(PanelDatos* datos, int grupo, int figura) {
  datos->EscribeValor(4, grupo);
  datos->EscribeValor(5, figura);
}

void FormParquetry::CmdNuevo_Click() {
  if (!m_editor) {
    if (!PasaFigura(false)) return;
    m_cmd[CmdHecho]->setEnabled(true);
    m_respuestaDada = false;
    m_trabajada = false;
    int g = m_ajustes.grupo, f = m_ajustes.figura + 1;
    if (f > FigurasDelGrupo(g)) {
      g = g + 1 > m_grupos.numero ? 1 : g + 1;
      f = 1;
    }
    FijaFiguraDatos(g, f);
    m_nuevoModelo.start();
    return;
  }
  const int cuenta = FigurasDelGrupo(m_ajustes.grupo);
  ++m_ajustes.figura;
  if (m_ajustes.figura > cuenta) {
    m_ajustes.figura = cuenta + 1;
    m_construccion.Vacia();
    DibujaCampo();
    m_aviso->setText(lengua() == 0 ? QStringLiteral("Nueva figura") : QStringLiteral("New figure"));
    m_aviso->show();
  } else {
    m_aviso->hide();
    EscribeFigura(panelDatos(), m_ajustes.grupo, m_ajustes.figura);
    CargaFiguraEditor();
  }
  RotulaFigura();
}

void FormParquetry::CmdAnterior_Click() {
  if (!m_editor) {
    if (!PasaFigura(false)) return;
    int g = m_ajustes.grupo, f = m_ajustes.figura - 1;
    if (f < 1) {
      --g;
      if (g < 1) g = f = 1;
      else f = std::max(1, FigurasDelGrupo(g));
    }
    FijaFiguraDatos(g, f);
    m_nuevoModelo.start();
    return;
  }
  m_ajustes.figura = std::max(1, m_ajustes.figura - 1);
  m_aviso->hide();
  EscribeFigura(panelDatos(), m_ajustes.grupo, std::min(m_ajustes.figura, std::max(1, FigurasDelGrupo(m_ajustes.grupo))));
  CargaFiguraEditor();
  RotulaFigura();
}

// The next group (groups 2 to 4 are passed by), its figure kept where the
// group has it.
void FormParquetry::Estamos_Click() {
  if (!m_editor) {
    if (!m_enJuego || !PasaFigura(false)) return;
    const int g = m_ajustes.grupo + 1 > m_grupos.numero ? 1 : m_ajustes.grupo + 1;
    FijaFiguraDatos(g, m_ajustes.figura > FigurasDelGrupo(g) ? 1 : m_ajustes.figura);
    RotulaFigura();
    m_nuevoModelo.start();
    return;
  }
  m_aviso->hide();
  int g = m_ajustes.grupo + 1;
  if (g > m_grupos.numero) g = 1;
  if (g >= 2 && g <= 4) g = 5;
  if (g > m_grupos.numero) g = 1;
  m_ajustes.grupo = g;
  if (m_ajustes.figura > FigurasDelGrupo(g)) m_ajustes.figura = 1;
  EscribeFigura(panelDatos(), m_ajustes.grupo, m_ajustes.figura);
  CargaFiguraEditor();
  RotulaFigura();
}

// The construction centred and written as the current figure; only a
// write that succeeded counts a new figure and says so.
void FormParquetry::CmdGrabaModelo_Click() {
  if (!m_editor) return;
  CentraConstruccion();
  const int g = m_ajustes.grupo, n = m_ajustes.figura;
  const QString ruta = RutaFigura(g, n);
  const QByteArray bytes = parquetry::BytesFiguraParquetry(m_construccion.AFichero(m_ajustes.tamanoPiezas));
  Resultado r = ruta.isEmpty() ? Resultado::Fallo(QStringLiteral("?"))
                               : (QDir().mkpath(QFileInfo(ruta).absolutePath()) ? GuardaBytes(ruta, bytes)
                                                                                 : Resultado::Fallo(ruta));
  if (!r) {
    AvisaError((lengua() == 0 ? QStringLiteral("No se ha podido grabar la figura:\n")
                              : QStringLiteral("The figure could not be saved:\n")) +
               ruta);
    return;
  }
  if (g >= 1 && g <= static_cast<int>(m_figuras.size()) && n == m_figuras[g - 1] + 1) {
    ++m_figuras[g - 1];
    panelDatos()->FijaLimites(5, {static_cast<double>(m_figuras[g - 1]), 1});
    EscribeFigura(panelDatos(), g, n);
  }
  m_aviso->hide();
  m_figuraLeida = {-1, -1, -1};
  // Message 17, line 545, with the figure's number.
  MuestraMensaje(QString(), Texto(545) + QString::number(n), QString());
}

// The level label: message 15, the group and " Fig " and the figure.
void FormParquetry::RotulaFigura() {
  QPalette p = m_estamos->palette();
  p.setColor(QPalette::Window, ColorRGB(m_colores.fondo));
  p.setColor(QPalette::WindowText, ColorRGB(m_colores.perfil));
  m_estamos->setPalette(p);
  // Message 15 is line 47.
  m_estamos->setText(Texto(47) + u' ' + QString::number(m_ajustes.grupo) + QStringLiteral(" Fig ") +
                     QString::number(m_ajustes.figura));
}

}  // namespace zev
