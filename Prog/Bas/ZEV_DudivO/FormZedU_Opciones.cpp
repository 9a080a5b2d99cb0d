// The settings side of the tachistoscope: the option toggles (the shell's
// pause, sound, capitals and bold, the program's frames, order and
// content), the options panel (font, content, order), the preview of the field on the right half of the screen, and
// the switch between the settings view and the results view.

#include "FormZedU.h"

#include "ApiladoGuardado.h"
#include "BotonVista.h"
#include "PanelCamposZedU.h"
#include "ResumenDatos.h"
#include "LienzoEjercicio.h"
#include "TamanoReal.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelOpciones.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>

namespace zev {
namespace {

// The program's own toggles in the column, by their place among the options.
constexpr int kOpcionMarcos = 0;
constexpr int kOpcionAzar = 1;
constexpr int kOpcionContenido = 2;

// The view button's tip: a line of the shell's tips that no button of this
// program uses.
constexpr int kTipVista = 19;

const QString kDigitos = QStringLiteral("0123456789");
const QString kMinusculas = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kMayusculas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

}  // namespace

int FormZedU::tipoContenido() const { return conmutadores()->valorOpcion(kOpcionContenido); }
bool FormZedU::azar() const { return conmutadores()->valorOpcion(kOpcionAzar) == 1; }
bool FormZedU::marcos() const { return conmutadores()->valorOpcion(kOpcionMarcos) == 1; }
void FormZedU::FijaTipoContenido(int t) { conmutadores()->FijaValorOpcion(kOpcionContenido, std::clamp(t, 0, 2)); }
void FormZedU::FijaAzar(bool azar) { conmutadores()->FijaValorOpcion(kOpcionAzar, azar ? 1 : 0); }
void FormZedU::FijaMarcos(bool marcos) { conmutadores()->FijaValorOpcion(kOpcionMarcos, marcos ? 1 : 0); }
bool FormZedU::coloresDirectos() const { return cambioColores(); }

zedu::ColoresZedU FormZedU::ColoresZ() const {
  zedu::ColoresZedU c{};
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 9; ++k) c[m][k] = tablaColores()[m][k];
  return c;
}

void FormZedU::FijaColoresZ(const zedu::ColoresZedU& colores) {
  TablaColores t{};
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 9; ++k) t[m][k] = colores[m][k];
  FijaTablaColores(t);
}

void FormZedU::CreaOpciones() {
  m_botonVista = new BotonVista(this, TexCmd(kTipVista));
  connect(m_botonVista, &BotonVista::Click, this, &FormZedU::Previsualiza_Click);
  // The button's own tip alone.
  connect(m_botonVista->boton(), &EtiquetaClic::MouseMove, this, [this] {
    Form_MouseMove();
    m_botonVista->tip()->show();
    m_botonVista->tip()->raise();
  });
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this] { ActualizaBotones(); });
  connect(panelOpciones(), &PanelOpciones::FilaPulsada, this, &FormZedU::CTipo_Fila);
  m_frmCampos = new PanelCamposZedU(this);
  connect(m_frmCampos, &PanelCamposZedU::Pic2_Click, this, &FormZedU::Pic2_Click);
  // Eight data fields, then the font and the content.
  m_sDatos = new ResumenDatos(zedu::kDatos, 2, 6300, 6615, this);
}

void FormZedU::TomaLetraElegida() {
  if (indiceLetra() != m_indiceFuente && indiceLetra() >= 0 && indiceLetra() < 16) {
    m_indiceFuente = indiceLetra();
    m_letra = FuenteDeIndice(m_indiceFuente);
  }
}

// The shell's refresh of the toggles (and the preview), the values of the
// options panel, then the view tip.
void FormZedU::ActualizaBotones() {
  TomaLetraElegida();
  panelOpciones()->FijaValor(1, m_nombreContenido[std::clamp(tipoContenido(), 0, 2)]);
  panelOpciones()->FijaValor(2, m_nombreOrden[azar() ? 1 : 0]);
  FormEjercicio::ActualizaBotones();
  m_botonVista->MuestraTexto(m_vistaDatos);
  MarcaCampos();
}

void FormZedU::CTipo_Fila(int fila) {
  if (fila == 1) FijaTipoContenido((tipoContenido() + 1) % 3);
  else if (fila == 2) FijaAzar(!azar());
  else return;
  ActualizaBotones();
}

void FormZedU::Pic2_Click(int conjunto) {
  m_conjunto = conjunto;
  MarcaCampos();
}

void FormZedU::MarcaCampos() { m_frmCampos->MarcaCampos(m_conjunto); }

EtiquetaClic* FormZedU::Previsualiza() const { return m_botonVista->boton(); }
QLabel* FormZedU::TexVista() const { return m_botonVista->tip(); }

void FormZedU::Previsualiza_Click() {
  CambiaVista();
  m_botonVista->tip()->setText(m_botonVista->Texto(m_vistaDatos));
}

void FormZedU::CambiaVista() {
  const int antes = m_vistaDatos;
  m_vistaDatos = 1 - antes;
  const bool resultados = antes == 1;
  for (QWidget* w : {static_cast<QWidget*>(FrmDatos()), static_cast<QWidget*>(modosColor()->FrmColor()),
                     static_cast<QWidget*>(panelOpciones()->CTipo()), static_cast<QWidget*>(m_frmCampos)})
    w->setVisible(!resultados);
  m_frmResultadosZ->setVisible(resultados);
  m_sDatos->setVisible(resultados);
  m_grafico->setVisible(resultados);
  if (resultados) {
    ColocaFilaResultados();
    CalculaResultados();
    // Sized again by the values now in it, so no caption is cut.
    ColocaFilaResultados();
    OcultaOpciones();
  } else {
    MuestraOpciones();
  }
  ActualizaBotones();
}

void FormZedU::OcultaOpciones() { conmutadores()->OcultaColumna(); }
void FormZedU::MuestraOpciones() { conmutadores()->MuestraColumna(); }

// Erasing also empties the results file's name and shows the other view.
void FormZedU::CmdBorra_Click() {
  FormEjercicio::CmdBorra_Click();
  FijaFicheroResultados(QString());
  CambiaVista();
}

// The theme changes; the view on show stays, built again.
void FormZedU::LblID_Click() {
  const ApiladoGuardado apilado(this);
  FormEjercicio::LblID_Click();
  m_vistaDatos = 1 - m_vistaDatos;
  CambiaVista();
}

void FormZedU::Form_Click() {
  FormEjercicio::Form_Click();
  if (!m_vistaPrevia) return;
  m_vistaPrevia = false;
  Campo()->hide();
}

void FormZedU::CmdAjustes_Click() {
  OcultaPaneles();
  const bool estaba = m_vistaPrevia;
  m_vistaPrevia = !estaba;
  if (estaba) Campo()->hide();
  else DibujaMuestra();
}

// The field on the right half of the screen, at true size, with sample
// groups at the three places of the right column (whatever positions are
// chosen): letters from the alphabet's place of each box, or digits
// running from 0 across the three groups.
void FormZedU::DibujaMuestra() {
  if (cargando() || !m_vistaPrevia) return;
  TomaLetraElegida();
  Cuenta()->hide();
  for (QLineEdit* caja : m_tp) caja->hide();
  AplicaColores();
  const QColor fondo = ColorZ(0), texto = ColorZ(1);
  Espera()->hide();
  const double anchoForm = RedondeaPar(ATwips(width()));
  const double mitad = std::floor(anchoForm / 2);
  Campo()->setGeometry(APixeles(mitad), 0, APixeles(mitad), height());
  Campo()->show();
  Campo()->raise();
  for (QLabel* l : {Listo(), static_cast<QLabel*>(Correcto()), static_cast<QLabel*>(Incorrecto())}) l->hide();
  const double W = RedondeaPar(ATwips(Campo()->width()));
  const double H = RedondeaPar(ATwips(Campo()->height()));
  CalculaMedidas();
  QFont letra(m_letra);
  letra.setBold(conmutador(Conmutador::Negrita) == 1);
  FijaPuntosReales(letra, m_puntos);
  Campo()->setFont(letra);
  const int capital = conmutador(Conmutador::Capital);
  const QString& alfabeto = capital == 1 ? kMayusculas : kMinusculas;
  const int n = std::clamp(static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3)))), 0, zedu::kMaxCaracteres);
  const QFontMetricsF metrica(letra, Campo());
  const double tpp = ATwips(1);
  const zedu::CeldaCaracter celda{2 * m_espacio + metrica.horizontalAdvance(u'W') * tpp, metrica.height() * tpp};
  zedu::ListaPosiciones derecha;
  derecha.cuenta = 3;
  derecha.posiciones = {2, 3, 4};
  // The preview is half as wide as the screen: both margins are halved.
  m_disposicion =
      zedu::DisponeCampo(W, H, n, celda, Rdecimal(TextoDato(6)), Rdecimal(TextoDato(7)) / 2, derecha);
  PintaMarcos({2, 3, 4});
  int digito = 0;
  for (int i = 0; i < derecha.cuenta; ++i) {
    const int p = derecha.posiciones[i];
    for (int c = 0; c < n; ++c) {
      const int b = p * n + c;
      QLineEdit* caja = m_tp[b];
      const QRectF& r = m_disposicion.cajas[i * n + c];
      caja->setGeometry(APixeles(r.left()), APixeles(r.top()), APixeles(r.width()), APixeles(r.height()));
      caja->setFont(letra);
      QPalette paleta = caja->palette();
      paleta.setColor(QPalette::Base, fondo);
      paleta.setColor(QPalette::Text, texto);
      caja->setPalette(paleta);
      caja->setText(tipoContenido() == 0 ? QString(kDigitos[digito++ % 10])
                                         : b >= 1 && b <= alfabeto.size() ? QString(alfabeto[b - 1]) : QString());
      caja->show();
    }
  }
  for (QLabel* l : {Listo(), static_cast<QLabel*>(Correcto()), static_cast<QLabel*>(Incorrecto())})
    l->move(APixeles(m_disposicion.listo.x()), APixeles(m_disposicion.listo.y()));
  Campo()->update();
}

}  // namespace zev
