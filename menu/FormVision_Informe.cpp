// The report board: the summary lines of the runs of one test (by-test
// view) or of one date (by-date view), page by page, and the print of the
// page on view.

#include "FormVision.h"

#include "ListasSesiones.h"
#include "PizarraInforme.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Modulos.h"
#include "NombreResultados.h"
#include "SistemaFicheros.h"
#include "Twips.h"

namespace zev {

void FormVision::CmdInforme_Click() {
  if (m_g.pizarra->isVisible()) {
    CierraInforme();
    return;
  }
  NombresMemoria nombres;
  for (int i = 0; i < 8; ++i) nombres[i] = Texto(QStringLiteral("NombresMemoria"), i);
  const auto bloque = [&](const QString& carpeta, const QString& nombre, const QString& prefijo, int k,
                          ModoInforme modo) {
    AnadeBloque(m_g.informe.lineas, {carpeta + u'/' + nombre, prefijo, k}, Texto(QStringLiteral("Cabe"), k),
                QString::fromLatin1(TablaProgramas()[k].carpeta), nombres, modo);
  };
  m_g.informe = Informe{};
  m_g.paginaInforme = 1;
  if (m_g.modoSesiones) {
    // Every file of the date whose whole ID is the current one (an ID that
    // only begins with it is not taken), in table order and each folder's
    // listing order, from the lists' listings of the folders as they stand.
    for (const EntradaEnlace& e :
         zev::BuscaPruebasSesion(m_carpetas.resultados, m_idActual, m_g.fechaElegida, {}, false)) {
      const auto n = NombreResultados::Lee(e.fichero);
      if (!n || !n->FechaCerrada()) continue;
      bloque(CarpetaListada(m_carpetas.resultados, e.programa), e.fichero, QString(), e.programa, ModoInforme::Sesion);
    }
  } else {
    const QString carpeta = CarpetaListada(m_carpetas.resultados, m_g.pruebaElegida);
    for (const EntradaEnlace& e : m_g.tablaEnlaces)
      bloque(carpeta, e.fichero, e.fecha + QStringLiteral(" - "), m_g.pruebaElegida, ModoInforme::Prueba);
  }
  PaginaInforme(m_g.informe);
  DibujaInforme(1);
  FijaComando(m_g.cmdPrinter, true);
  // The print is a click away: its module loads meanwhile.
  AnticipaModuloImpresion();
}

void FormVision::DibujaInforme(int pagina) {
  PizarraInforme* p = m_g.pizarra;
  const RectTw cabecera = GeometriaTw(m_g.lbl[2]);
  const double arriba = GeometriaTw(m_frmGestion).arriba + cabecera.arriba;
  const double W = ATwips(width());
  const double H = ATwips(height());
  ColocaTw(p, {W - 8440, arriba, 8200, H - arriba - 240});
  ColocaTw(p->CmdPagina(), {8200 - 720, 40, 600, 360});
  p->CmdPagina()->setText(RotuloPagina(pagina, m_g.informe.Paginas()));
  p->CmdPagina()->show();
  p->Muestra(PizarraInforme::LineaID(m_idActual, m_g.modoSesiones ? m_g.fechaElegida : QString()),
             LineasDePagina(m_g.informe, pagina));
  p->show();
  p->raise();
}

void FormVision::CierraInforme() {
  m_g.pizarra->hide();
  FijaComando(m_g.cmdPrinter, false);
  m_g.paginaInforme = 1;
}

void FormVision::CmdPagina_Click() {
  Pizarra_MouseDown(Qt::LeftButton);
  if (!m_g.pizarra->isVisible()) FijaComando(m_g.cmdInforme, true);
}

void FormVision::Pizarra_MouseDown(Qt::MouseButton boton) {
  if (boton == Qt::RightButton) return CierraInforme();
  if (m_g.paginaInforme + 1 > m_g.informe.Paginas()) return CierraInforme();
  ++m_g.paginaInforme;
  DibujaInforme(m_g.paginaInforme);
  FijaComando(m_g.cmdPrinter, true);
}

void FormVision::CmdPrinter_Click() {
  if (!m_g.pizarra->isVisible()) return;
  if (!m_entorno.confirma(this, Texto(QStringLiteral("TextosImpresion"), 0), Texto(QStringLiteral("TextosImpresion"), 1)))
    return;
  const int pagina = m_g.paginaInforme;
  CabeceraImpresa cabecera{m_escudo.toImage(), m_prefe.cabecera, m_idActual,
                           m_g.modoSesiones ? m_g.fechaElegida : QString(),
                           RotuloPagina(pagina, m_g.informe.Paginas())};
  Impresion impresion(Orientacion::Vertical, QStringLiteral("report %1 page %2").arg(m_idActual).arg(pagina));
  const Resultado r = ImprimeInforme(impresion, cabecera, LineasDePagina(m_g.informe, pagina));
  if (!r) return MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
  MuestraMensaje(Texto(QStringLiteral("Men"), 20) + QString::number(pagina), QString(), Texto(QStringLiteral("Men"), 21));
}

}  // namespace zev
