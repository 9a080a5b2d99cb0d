#include "FormMarca.h"

#include "PanelPeriferia.h"

#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "SelectorLetra.h"

#include "Decimales.h"
#include "MigracionCaracteres.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>

namespace zev {
namespace {

DescripcionEjercicio DescripcionMarca() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Marca");
  d.carpetaResultados = QStringLiteral("Marca");
  d.programaLector = QStringLiteral("RdMarca");
  d.ayuda.subcarpeta = QStringLiteral("ZEV_Marca");
  d.lineaTitulo = 132;
  d.minimoGeneral = 307;
  d.minimoIdioma = 432;
  d.intervaloInicioMs = 40;
  d.serie = 1;
  d.divisorPantallas = 25;
  d.panelDatos.campos = {{64, 600, 0, 10}, {240, 100, 0, 1}, {241, 100, 1, 1}, {242, 300, 1, 1}, {243, 300, 1, 1},
                         {429, 50, 0, 1}};
  // Fields 1 to 5 are kept in preference slots 0, 6, 7, 8 and 9.
  const std::array<int, 6> ranuras = {-1, 0, 6, 7, 8, 9};
  for (int k = 0; k < 6; ++k) d.panelDatos.campos[k].slot = ranuras[k];
  const std::array<double, 10> ejercicio = {10, 14, 5, 20, 6, 3, 16, 100, 100, 4};
  for (int i = 0; i < 10; ++i) d.prefeDefecto[i] = Valor::Numero(ejercicio[i]);
  d.prefeDefecto[10] = Valor::Numero(140);
  d.prefeDefecto[11] = Valor::Numero(140);
  d.prefeDefecto[12] = Valor::Numero(140);
  for (int i = 13; i <= 18; ++i) d.prefeDefecto[i] = Valor::Numero(255);
  d.prefeDefecto[19] = Valor::Texto(QStringLiteral("15"));
  d.prefeDefecto[20] = Valor::Texto(QStringLiteral("000"));
  d.prefeDefecto[21] = Valor::Numero(1);
  d.prefeDefecto[22] = Valor::Texto(QStringLiteral("10"));
  d.prefeDefecto[23] = Valor::Numero(0);
  d.prefeDefecto[24] = Valor::Texto(QStringLiteral("10"));
  d.prefeDefecto[25] = Valor::Numero(0);
  d.prefeDefecto[26] = Valor::Numero(0);
  d.prefeDefecto[27] = Valor::Numero(1);
  return d;
}

}  // namespace

FormMarca::FormMarca(Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionMarca(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormMarca"));
  m_fases.FijaSuperficie(Campo());
  m_periferia = new PanelPeriferia(this);
  m_panelPropio = m_periferia;
  connect(m_periferia, &PanelPeriferia::FrmMarca_Click, this, &FormMarca::FrmMarca_Click);
  connect(m_periferia, &PanelPeriferia::CmdPerif_Click, this, &FormMarca::FrmMarca_Click);
  connect(m_periferia, &PanelPeriferia::LblPerif_Click, this, &FormMarca::FrmMarca_Click);
  connect(m_periferia, &PanelPeriferia::LT_Click, this, &FormMarca::FrmMarca_Click);
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormMarca::Campo_MouseDown);
  connect(Campo0(), &LienzoEjercicio::MouseDown, this, [this](int boton, double, double) { Campo0_MouseDown(boton); });
  connect(panelDatos(), &PanelDatos::datoEscrito, this, &FormMarca::CompruebaTamano);
  // OK in the font chooser turns the preview on, so that the slider's
  // moves redraw it from then on.
  connect(selectorLetra(), &SelectorLetra::CmdOKL_Click, this, [this] { m_vistaPrevia = true; });
  connect(panelDatos(), &PanelDatos::datoPasado, this, &FormMarca::CompruebaTamano);
  connect(panelDatos(), &PanelDatos::deslizadorSoltado, this, &FormMarca::CompruebaTamano);
}

// The run screen's grid and border at the current settings, on the
// full-screen field the form's size.
bool FormMarca::CabePantalla() {
  CalculaMedidas();
  MideCeldas(LetraCampo());
  const double W = RedondeaPar(ATwips(width()));
  const double H = RedondeaPar(ATwips(height()));
  const QString juego = marca::JuegoLetras(conmutador(Conmutador::Capital) == 1, conmutador(Conmutador::Dislexia) == 1);
  return marca::RejillaYBordeSeparados(juego, W, H, W * Rdecimal(TextoDato(5)) / 200, m_metrica);
}

void FormMarca::AvisaNoCabe() {
  MuestraMensaje(textos().Propio("Letras demasiado grandes para esta pantalla:",
                                 "Letters too large for this screen:"),
                 textos().Propio("las letras del borde taparían la rejilla",
                                 "the border letters would cover the grid"),
                 {});
}

// A size, spacing or border distance set on the settings screen that would
// put the targets over the grid goes back to the value in force, with a
// message, however it was entered. While the values in force do not fit
// either (a screen too small for the stored settings), only a smaller
// value is taken, with the message, so the user can step down to one that
// fits; a larger one would only make the overlap worse.
void FormMarca::CompruebaTamano(int k) {
  if (k < 2 || k > 5 || corriendo()) return;
  if (CabePantalla()) {
    TomaEnVigor(true);
    return;
  }
  AvisaNoCabe();
  QString& enVigor = m_enVigor[k - 2];
  if (enVigor.isEmpty()) TomaEnVigor(false);
  if (!m_cabeEnVigor && Rdecimal(TextoDato(k)) < Rdecimal(enVigor)) {
    enVigor = TextoDato(k);
    return;
  }
  FijaTextoDato(k, enVigor);
  if (panelDatos()->deslizadorVisible()) panelDatos()->ColocaDeslizador();
  DibujaMuestra();
}

void FormMarca::TomaEnVigor(bool cabe) {
  for (int i = 2; i <= 5; ++i) m_enVigor[i - 2] = TextoDato(i);
  m_letraEnVigor = indiceLetra();
  m_negritaEnVigor = conmutador(Conmutador::Negrita);
  m_capitalEnVigor = conmutador(Conmutador::Capital);
  m_cabeEnVigor = cabe;
}

// The font chooser's OK and the toggles end here: a font, bold or capitals
// that makes the letters too large goes back to the one in force, with the
// same message.
void FormMarca::ActualizaBotones() {
  FormEjercicio::ActualizaBotones();
  if (cargando() || corriendo() || !m_cabeEnVigor || CabePantalla()) return;
  AvisaNoCabe();
  if (indiceLetra() != m_letraEnVigor) LetraLoca_Click(m_letraEnVigor);
  conmutadores()->FijaValor(Conmutador::Negrita, m_negritaEnVigor);
  conmutadores()->FijaValor(Conmutador::Capital, m_capitalEnVigor);
  FormEjercicio::ActualizaBotones();
}

FormMarca::~FormMarca() = default;

// Letter size and spacings from the physical screen width of Comunes: the
// letters keep their size in millimetres on any screen.
void FormMarca::CalculaMedidas() {
  const MedidasLetra m = MedidasLetraDeCampos(2, 3, 4);
  m_tamanoLetra = m.puntos;
  m_espacioH = m.espacioH;
  m_espacioV = m.espacioV;
}

void FormMarca::MuestraPeriferia() {
  if (modoEjercicio() < 0 || modoEjercicio() > 6) FijaModoEjercicio(0);
  m_periferia->MuestraLados(modoEjercicio());
}

void FormMarca::FrmMarca_Click() {
  FijaModoEjercicio((modoEjercicio() + 1) % 7);
  MuestraPeriferia();
}

void FormMarca::ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) {
  m_periferia->FijaTitulo(textos().Idioma(276));
  m_periferia->AplicaTema(panel, boton, texto);
}

// Old installations kept counting and marking results together in
// CuentaCar; the first start without a Marca folder splits them. Whatever
// the split could not move stays where it was.
void FormMarca::CreaResultados() {
  const QString marca = RutaEn(carpetas().resultados, QStringLiteral("Marca"));
  if (ExisteCarpeta(marca)) return;
  AjustesMigracion ajustes;
  ajustes.resultados = carpetas().resultados;
  ajustes.ficheroFuentes = carpetas().pref + QStringLiteral("Fuentes");
  ajustes.textos.signoDecimal = SignosActuales().local;
  CreaResultadosCaracteres(ajustes);
  CreaCarpeta(marca);
  CreaCarpeta(RutaEn(carpetas().resultados, QStringLiteral("Cuenta")));
}

void FormMarca::CalculaResultados() {
  m_fases.Para();
  metronomo()->Para();
  if (panelColores()) panelColores()->OcultaPaletas();
  Funciones()->hide();
  Campo()->hide();
  SerieResultados& s = serieEjercicio();
  const QChar signo = SignosActuales().local;
  // The panel shows this run alone: counts and percentages together, so a
  // file viewed before never leaves its percentages behind.
  for (int k = 0; k < 6; ++k) Resul(k)->clear();
  if (s.pantallas <= 0) {
    FijaResumen({});
    return;
  }
  s.tiempoMedio = s.tiempoTotal / s.pantallas;
  const double respuestas = s.aciertos + s.fallos;
  if (respuestas > 0) {
    Resul(4)->setText(QString::number(RedondeaPar(100.0 * s.aciertos / respuestas)));
    Resul(5)->setText(QString::number(RedondeaPar(100.0 * s.fallos / respuestas)));
  }
  Resul(1)->setText(QString::number(s.aciertos));
  Resul(2)->setText(QString::number(s.fallos));
  Resul(3)->setText(TextoMinutosSegundos(s.tiempoMedio, signo));
  const QString orden = ordenAlfabeto() == 0 ? Mensaje(17) : Mensaje(18);
  FijaResumen({tituloPrograma(),
               QStringLiteral("  ") + fuenteLetra() + u' ' + TextoDato(2) + u' ' + orden + u' ' +
                   m_periferia->Titulo() + u' ' + QString::number(modoEjercicio()),
               QStringLiteral("  ") + LabelR(0)->text() + QStringLiteral(" = ") + QString::number(s.aciertos) +
                   QStringLiteral("    ") + LabelR(1)->text() + QStringLiteral(" = ") + QString::number(s.fallos),
               QStringLiteral("  ") + LabelR(3)->text() + QStringLiteral(" = ") + Resul(3)->text() +
                   QStringLiteral(" s")});
  Resul(0)->setText(QString::number(s.pantallas));
  FijaSinGrabar(true);
}

// The preview box under the results panel: the letter set unshuffled in
// the grid and one border row on top, in the current settings.
void FormMarca::DibujaMuestra() {
  if (cargando()) return;
  if (CabePantalla()) TomaEnVigor(true);
  else if (m_enVigor[0].isEmpty()) TomaEnVigor(false);
  m_vistaPrevia = true;
  AplicaColores();
  // Under the results panel, or, where the results stand under the data
  // panel (a narrow screen), under the panels beside the data panel.
  QRect encima = FrmResultados()->geometry();
  if (encima.left() <= FrmDatos()->geometry().right())
    encima = modosColor()->FrmColor()->geometry().united(panelPropio()->geometry());
  LienzoEjercicio* caja = Campo0();
  caja->setGeometry(encima.left(), encima.bottom() + 1 + APixeles(120), width() - APixeles(240) - encima.left(),
                    height() - (encima.bottom() + 1 + APixeles(120)) - APixeles(240));
  caja->show();
  caja->lower();
  CalculaMedidas();
  const QFont letra = LetraCampo();
  MideCeldas(letra);
  caja->Limpia(colores().fondo);
  const double pw = ATwips(caja->width());
  const double ph = ATwips(caja->height());
  const QString juego = marca::JuegoLetras(conmutador(Conmutador::Capital) == 1, conmutador(Conmutador::Dislexia) == 1);
  QPainter p(&caja->Imagen());
  p.setFont(letra);
  const int ascenso = p.fontMetrics().ascent();
  const auto dibuja = [&](const QString& l, double x, double y, const QColor& c) {
    p.setPen(c);
    p.drawText(APixeles(x), APixeles(y) + ascenso, l);
  };
  const double cw = m_metrica.cw;
  const double ch = m_metrica.ch;
  const double g = width() > 0 ? ATwips(width()) * Rdecimal(TextoDato(5)) / 200 : 0;
  // The grid stands on the box's bottom edge; in a box too low for all its
  // rows under the border row (a small screen), the rows that would reach
  // up over the border row's letters are left out.
  const double bajoBorde = g + m_metrica.alto(QStringLiteral("J"));
  for (int q = 1; q <= juego.size(); ++q) {
    const int r = (q - 1) / 7;
    const int c = (q - 1) % 7 + 1;
    const QString l = juego.mid(q - 1, 1);
    const double y = (ph - 3 * ch) + (r - 1) * ch;
    if (y < bajoBorde) continue;
    dibuja(l, (pw - 6 * cw) / 2 + (c - 1) * cw - m_metrica.ancho(l) / 2, y, colores().texto);
  }
  const int cuenta = cw > 0 ? static_cast<int>(Int(0.7 * (pw - g) / cw)) : 0;
  if (cuenta > 0) {
    const double s = (pw - 2 * g) / cuenta;
    for (int i = 1; i <= std::min<int>(cuenta, juego.size()); ++i)
      dibuja(juego.mid(i - 1, 1), g + cw / 2 + s * (i - 1), g, colores().marco);
  }
  p.end();
  caja->update();
}

void FormMarca::Campo0_MouseDown(int boton) {
  if (boton != 2) return;
  FijaCambioColores(!cambioColores());
  DibujaMuestra();
}

}  // namespace zev
