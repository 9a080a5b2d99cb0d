// The printing module: the printer of the print support library, the
// system's default printer, and its queue asked through the print system.

#include "ColaImpresion.h"
#include "Impresora.h"
#include "Modulos.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace zev {
namespace {

// Serves both an owned and a borrowed printer: the methods use only m_impresora, and m_propia
// stays null when the caller keeps the printer. m_propia must stay declared before m_impresora,
// whose initializer reads it.
class ImpresoraSistema final : public Impresora {
 public:
  // The system's default printer, owned.
  explicit ImpresoraSistema(const QPrinterInfo& info)
      : m_propia(std::make_unique<QPrinter>(info, QPrinter::HighResolution)), m_impresora(m_propia.get()) {}
  // A printer the caller keeps.
  explicit ImpresoraSistema(QPrinter* impresora) : m_impresora(impresora) {}

  QPaintDevice* Dispositivo() override { return m_impresora; }
  void FijaTitulo(const QString& titulo) override { m_impresora->setDocName(titulo); }
  QString Titulo() const override { return m_impresora->docName(); }
  void FijaOrientacion(Orientacion orientacion) override {
    m_impresora->setPageOrientation(orientacion == Orientacion::Apaisada ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  }
  bool NuevaPagina() override { return m_impresora->newPage(); }
  QString Nombre() const override { return m_impresora->printerName(); }
  // The zev:: is needed, since the member's own name hides the free function. 0 stands for no
  // queue to ask.
  int UltimoTrabajo() const override { return EnCola() ? zev::UltimoTrabajo(Nombre()) : 0; }
  EstadoTrabajo EstadoDelTrabajo(int anterior) const override {
    // The job is looked up by the current title, so the title must not change between sending the
    // document and asking.
    return EnCola() ? zev::EstadoDelTrabajo(Nombre(), Titulo(), anterior) : EstadoTrabajo::Aceptado;
  }

 private:
  // Only native output goes to a print queue; output to a PDF file has none, so it counts as
  // accepted.
  bool EnCola() const { return m_impresora->outputFormat() == QPrinter::NativeFormat; }

  std::unique_ptr<QPrinter> m_propia;
  QPrinter* m_impresora = nullptr;
};

std::unique_ptr<Impresora> ImpresoraPorDefecto() {
  const QPrinterInfo porDefecto = QPrinterInfo::defaultPrinter();
  if (porDefecto.isNull()) return nullptr;
  return std::make_unique<ImpresoraSistema>(porDefecto);
}

// The wrapper does not own the printer, which must outlive it.
std::unique_ptr<Impresora> Envuelve(QPrinter* impresora) {
  if (!impresora) return nullptr;
  return std::make_unique<ImpresoraSistema>(impresora);
}

// Short side over long side, so orientation does not matter: a page of 595 by 842 points gives
// about 0.707. 0 means the page size is unknown.
double ProporcionPagina() {
  const QPrinter impresora;
  const QRectF pagina = impresora.pageLayout().fullRectPoints();
  if (pagina.width() <= 0 || pagina.height() <= 0) return 0;
  return std::min(pagina.width(), pagina.height()) / std::max(pagina.width(), pagina.height());
}

const FuncionesImpresion kFunciones{kVersionModulos, ImpresoraPorDefecto, Envuelve, ProporcionPagina};

}  // namespace
}  // namespace zev

// A caller built for another version gets null rather than a table whose layout it might misread.
extern "C" Q_DECL_EXPORT const zev::FuncionesImpresion* zev_funciones_impresion(int version) {
  return version == zev::kVersionModulos ? &zev::kFunciones : nullptr;
}
