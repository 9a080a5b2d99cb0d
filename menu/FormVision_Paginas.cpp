// The main page's commands and the five pages of programs: diagnosis,
// treatment, the group page showing one of three small groups,
// coordination and characters. Each entry is a transparent zone over a
// button of the page's picture, with its caption.

#include "FormVision.h"

#include "DisposicionMenu.h"

#include "CaracteresID.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "MarcosFondo.h"
#include "Numeros.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace zev {
namespace {

// The zone and caption prefix of each page's entries, and their number.
struct Pagina {
  int indice;
  const char* prefijo;
  int entradas;
};
constexpr std::array<Pagina, 5> kPaginas = {{
    {kDiagnostico, "1", 9},
    {kTratamiento, "2", 12},
    {kGrupo, "3", 5},
    {kCoordinacion, "7", 7},
    {kCaracteres, "5", 6},
}};

// Diagnosis entries 0 to 6 and the programs they start.
constexpr std::array<int, 7> kProgramasDiagnostico = {0, 3, 1, 4, 2, 5, 6};

}  // namespace

void FormVision::CreaEntradas(int pagina, const QString& prefijo, int n, std::function<void(int)> pulsa) {
  for (int i = 0; i < n; ++i) {
    auto* zona = CreaImagen(m_menu[pagina], QStringLiteral("Icmd%1(%2)").arg(prefijo).arg(i));
    auto* letrero = new EtiquetaClic(m_menu[pagina]);
    letrero->setObjectName(QStringLiteral("Letrero%1(%2)").arg(prefijo).arg(i));
    letrero->setAlignment(Qt::AlignCenter);
    letrero->setCursor(Qt::PointingHandCursor);
    connect(zona, &EtiquetaClic::Click, this, [pulsa, i] { pulsa(i); });
    connect(letrero, &EtiquetaClic::Click, this, [pulsa, i] { pulsa(i); });
    m_icmd[pagina].push_back(zona);
    m_letrero[pagina].push_back(letrero);
  }
}

void FormVision::CreaPaginas() {
  CreaEntradas(kPrincipal, QStringLiteral("0"), 6, [this](int i) { PulsaMenuPrincipal(i); });
  // Only the first four commands of the main page carry a caption.
  for (int i = 4; i < 6; ++i) m_letrero[kPrincipal][i]->setObjectName(QString());
  const std::array<std::function<void(int)>, 5> manejadores = {
      [this](int i) { PulsaDiagnostico(i); }, [this](int i) { PulsaTratamiento(i); },
      [this](int i) { PulsaGrupo(i); },       [this](int i) { PulsaCoordinacion(i); },
      [this](int i) { PulsaCaracteres(i); }};
  for (int p = 0; p < static_cast<int>(kPaginas.size()); ++p)
    CreaEntradas(kPaginas[p].indice, QString::fromLatin1(kPaginas[p].prefijo), kPaginas[p].entradas, manejadores[p]);

  constexpr std::array<const char*, 6> kTitulos = {"", "Titulin(0)", "Titulin(1)", "TituloComun", "Titulin(6)",
                                                   "Titulin(2)"};
  for (int k = 1; k < static_cast<int>(m_menu.size()); ++k) {
    m_titulo[k] = CreaEtiqueta(m_menu[k], QString::fromLatin1(kTitulos[k]));
    QFont f = font();
    f.setPointSize(22);
    m_titulo[k]->setFont(f);
    m_ident[k - 1] = CreaEtiqueta(m_menu[k], QStringLiteral("Ident(%1)").arg(k - 1));
    m_espere[k] = CreaEtiqueta(m_menu[k], QStringLiteral("Espere(%1)").arg(k));
    m_espere[k]->setText(QStringLiteral("espere..."));
    m_espere[k]->hide();
  }
  m_titulo[kGrupo]->setText(QStringLiteral("Zodivutoscopio"));
  m_dni0 = CreaEtiqueta(m_menu[kPrincipal], QStringLiteral("DNI0"));
  m_dni0->setText(QStringLiteral("ID:"));
  m_tdoctor = CreaEtiqueta(m_menu[kPrincipal], QStringLiteral("Tdoctor"));
  m_tfecha0 = CreaEtiqueta(m_menu[kPrincipal], QStringLiteral("TFecha0"));
  m_tfecha0->setAlignment(Qt::AlignCenter);
  m_tfecha0->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_escudo0 = CreaEtiqueta(m_menu[kPrincipal], QStringLiteral("ImgEscudo"));
  m_escudo0->setScaledContents(true);
}

void FormVision::DisponePagina(int pagina, const QString& prefijo, int n) {
  m_paginaDispuesta[pagina] = true;
  const double W = ATwips(width());
  const double H = ATwips(height());
  const double uW = RedondeaPar(W / 20);
  const double uH = RedondeaPar(H / 20);
  ColocaTw(m_menu[pagina], {0, 0, W, H});
  m_menu[pagina]->FijaImagen(m_imgMenu[pagina]);
  QFont fIdent = font();
  fIdent.setPointSize(20);
  m_ident[pagina - 1]->setFont(fIdent);
  AjustaATexto(m_ident[pagina - 1]);
  MueveTw(m_ident[pagina - 1], 3.5 * uW, 3.3 * uH);
  AjustaATexto(m_titulo[pagina]);
  MueveTw(m_titulo[pagina], Centrado(W, GeometriaTw(m_titulo[pagina]).ancho), uH);

  const DisposicionPagina d = DisponePaginaMenu(pagina, W, H, m_factorFila);
  AjustaATexto(m_espere[pagina]);
  MueveTw(m_espere[pagina], Centrado(W, GeometriaTw(m_espere[pagina]).ancho), d.arribaEspere);
  QFont fLetrero = font();
  fLetrero.setPointSize(m_tamanoLetrero);
  for (int i = 0; i < n && i < static_cast<int>(d.entradas.size()); ++i) {
    const EntradaPagina& e = d.entradas[i];
    EtiquetaClic* zona = m_icmd[pagina][i];
    EtiquetaClic* letrero = m_letrero[pagina][i];
    ColocaTw(zona, e.zona);
    const bool enFlecha = e.ancla != EntradaPagina::Ancla::Zona;
    RectTw tronco;
    if (enFlecha) {
      const QRectF t = TroncosFlechasPaginasMenu()[e.zona.izquierda < W / 2 ? 0 : 1];
      tronco = {t.x() * W, t.y() * H, t.width() * W, t.height() * H};
    }
    // An arrow's caption stands on the arrow's shaft, with room above and
    // below for its white outline; where the caption's size would make its
    // letters taller or wider than the shaft, they get smaller.
    QFont f = fLetrero;
    letrero->setFont(f);
    AjustaATexto(letrero);
    const auto sobresale = [&] {
      const RectTw g = GeometriaTw(letrero);
      return g.alto > 0.85 * tronco.alto || g.ancho > tronco.ancho - 0.2 * tronco.alto;
    };
    while (enFlecha && f.pointSize() > 6 && sobresale()) {
      f.setPointSize(f.pointSize() - 1);
      letrero->setFont(f);
      AjustaATexto(letrero);
    }
    const double ancho = GeometriaTw(letrero).ancho;
    double izquierda = e.zona.izquierda + Centrado(e.zona.ancho, ancho);
    if (e.ancla == EntradaPagina::Ancla::Izquierda) izquierda = e.xLetrero;
    if (e.ancla == EntradaPagina::Ancla::Derecha) izquierda = e.xLetrero - ancho;
    if (e.ancla == EntradaPagina::Ancla::Centro) izquierda = e.xLetrero - Centrado(ancho, 0);
    // A caption placed from its own point stays inside its zone, an arrow's
    // on the arrow's shaft.
    const RectTw marco = enFlecha ? tronco : e.zona;
    izquierda = std::clamp(izquierda, marco.izquierda, std::max(marco.izquierda, marco.Derecha() - ancho));
    // A program's caption stands centred down its drawn button, whose
    // height grows with the screen while the caption's size follows its
    // width; an arrow's caption stands centred down the arrow's shaft.
    const double arriba = enFlecha ? tronco.arriba + Centrado(tronco.alto, GeometriaTw(letrero).alto)
                                   : e.zona.arriba + Centrado(e.zona.alto, GeometriaTw(letrero).alto);
    MueveTw(letrero, izquierda, arriba);
    zona->show();
    letrero->show();
    letrero->raise();
  }
}

void FormVision::DisponePaginas() {
  // At the start and when the language changes the program pages' captions
  // are fitted to their texts: a page on show now, every other page as it
  // next shows, before it is painted (the start-up's screen is the main
  // page, and fitting some hundred captions is most of its work). The group
  // page is laid out again each time it opens. The ID headers keep their
  // text.
  for (const Pagina& p : {kPaginas[0], kPaginas[1], kPaginas[2], kPaginas[4], kPaginas[3]}) {
    m_paginaDispuesta[p.indice] = false;
    if (m_menu[p.indice]->isVisible()) DisponePaginaPendiente(p.indice);
  }
}

void FormVision::DisponePaginaPendiente(int pagina) {
  if (pagina == kPrincipal || m_paginaDispuesta[pagina]) return;
  for (const Pagina& p : kPaginas)
    if (p.indice == pagina) DisponePagina(p.indice, QString::fromLatin1(p.prefijo), p.entradas);
}

void FormVision::PulsaMenuPrincipal(int index) {
  m_agenda->hide();
  // The check decides whether the current ID is a chosen patient, which is
  // what the launches pass on; the headers then show that ID, so the pages
  // never show one patient while the link carries another.
  const bool valido = ValidaIDActual();
  if (valido && !m_pacienteConocido) return CmdNuevo_Click();
  MuestraID();
  switch (index) {
    case 0: return AbreClave(true);
    case 1: return AbreClave(false);
    case 2: return m_relojFinal->start();
    case 3:
      if (m_idActual.isEmpty())
        MuestraMensaje(Texto(QStringLiteral("Men"), 1), QString(), Texto(QStringLiteral("Men"), 2));
      else
        MuestraPagina(kDiagnostico);
      return;
    case 4:
      if (m_g.ayudaActual <= m_g.ultimaAyuda) {
        m_g.ayuda[m_g.ayudaActual]->show();
        m_g.ayuda[m_g.ayudaActual]->raise();
      }
      return;
    case 5: return MuestraAgenda();
    default: return;
  }
}

void FormVision::PulsaDiagnostico(int index) {
  if (index >= 0 && index <= 6)
    LanzaPrograma(kProgramasDiagnostico[index], 1);
  else if (index == 7)
    MuestraPagina(kPrincipal);
  else if (index == 8)
    MuestraPagina(kTratamiento);
  repaint();
}

void FormVision::PulsaTratamiento(int index) {
  if (index > 10) return m_relojFinal->start();
  if (index % 2 == 0 && index < 10) MuestraEspere(2);
  GrabaEnlace();
  switch (index) {
    case 0: case 2: case 4: case 6: case 8: return IniciaPrograma(7 + index / 2);
    case 1: MuestraPagina(kCaracteres); break;
    case 5: MuestraPagina(kCoordinacion); break;
    case 3: return AbreGrupo(1);
    case 7: return AbreGrupo(2);
    case 9: return AbreGrupo(3);
    case 10:
      m_espere[2]->hide();
      return MuestraPagina(kDiagnostico);
    default: break;
  }
  unsetCursor();
  m_respere->start();
  repaint();
}

void FormVision::AbreGrupo(int g) {
  m_grupo = g;
  PoneTextosGrupo();
  DisponePagina(kGrupo, QStringLiteral("3"), 5);
  MuestraPagina(kGrupo);
}

// The group page's title and program captions come from the group on show,
// so they are set when it opens and again after a change of language.
void FormVision::PoneTextosGrupo() {
  m_titulo[kGrupo]->setText(Texto(QStringLiteral("TituloComunGrupo"), m_grupo));
  for (int i = 0; i < 3; ++i)
    m_letrero[kGrupo][i]->setText(Texto(QStringLiteral("LetreroGrupo"), 3 * m_grupo + 1 + i));
}

void FormVision::PulsaGrupo(int index) {
  if (index == 3) return MuestraPagina(kTratamiento);
  if (index == 4) return m_relojFinal->start();
  if (index >= 0 && index <= 2) LanzaPrograma(TablaGrupos()[3 * m_grupo + 1 + index], 3);
}

void FormVision::PulsaCaracteres(int index) {
  if (index == 4) return MuestraPagina(kTratamiento);
  if (index == 5) return m_relojFinal->start();
  if (index >= 0 && index <= 3) LanzaPrograma(TablaGrupos()[index], 5);
}

void FormVision::PulsaCoordinacion(int index) {
  if (index >= 6) return m_relojFinal->start();
  if (index <= 4) return LanzaPrograma(19 + index, 4);
  GrabaEnlace();
  MuestraPagina(kTratamiento);
  repaint();
}

}  // namespace zev
