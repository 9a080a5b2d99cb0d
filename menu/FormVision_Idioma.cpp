// The menu's texts: every caption and text table comes from the installed
// language tables. The menu has no texts of its own: when the tables cannot
// be read it says so and keeps the captions it has.

#include "FormVision.h"

#include "CaptionsVision.h"

#include "EtiquetaClic.h"
#include "TablasIdioma.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QListWidget>

namespace zev {
namespace {

QString DaForma(const QString& texto, FormaCaption forma) {
  switch (forma) {
    case FormaCaption::Blancos: return u' ' + texto + u' ';
    case FormaCaption::DosPuntos: return texto + u':';
    case FormaCaption::BlancoFinal: return texto + u' ';
    case FormaCaption::Tal: break;
  }
  return texto;
}

}  // namespace

QString FormVision::Texto(const QString& tabla, int indice) const { return m_captions.Texto(tabla, indice); }

void FormVision::FijaCaption(const QString& objetivo, const QString& texto) {
  if (objetivo == u"RutaAyuda") {
    m_captions.Fija(nullptr, objetivo, texto);
    m_rutaAyuda = m_carpetas.programa + texto;
    return;
  }
  m_captions.Fija(this, objetivo, texto);
}

void FormVision::CargaIdioma() {
  // Every control exists before the texts are read, and setting a text
  // makes none: a target the form's index of names lacks is a text only.
  const auto pasada = m_captions.IniciaPasada(TablaCaptions::Arbol::Fijo);
  const auto avisa = [this](const QString& detalle) {
    m_entorno.avisaError(this, (m_idioma == 0 ? QStringLiteral("Error en los ficheros de idioma: ")
                                              : QStringLiteral("Error in the language files: ")) +
                                   detalle);
  };
  const QString pref = m_carpetas.pref;
  const auto idiomas = LeeTablaTextos(pref + QStringLiteral("Idiomas"));
  if (!idiomas) return avisa(QStringLiteral("Idiomas"));
  m_listIdioma->clear();
  m_listIdioma->addItems(*idiomas);
  const QString nombreGeneral = NombreTabla(QStringLiteral("General"), m_idioma);
  const QString nombreIdioma = NombreTabla(QStringLiteral("Idioma"), m_idioma);
  const auto general = LeeTablaTextos(pref + nombreGeneral);
  if (!general) return avisa(nombreGeneral);
  const auto idioma = LeeTablaTextos(pref + nombreIdioma);
  if (!idioma) return avisa(nombreIdioma);

  // General line k is slot k; the slot after the last text is empty.
  const auto aplica = [&](std::span<const LineaVision> lineas) {
    for (const LineaVision& l : lineas) {
      if (l.lineaGeneral > general->size()) {
        avisa(nombreGeneral + u' ' + QString::number(l.lineaGeneral));
        return false;
      }
      const QString texto = l.lineaGeneral < general->size() ? general->at(l.lineaGeneral) : QString();
      FijaCaption(QString::fromLatin1(l.objetivo), DaForma(texto, l.forma));
    }
    return true;
  };
  if (!aplica(CaptionsIniciales()) || !aplica(CaptionsVision())) return;
  // The language box names the language in force, as its list does.
  if (m_idioma < idiomas->size()) FijaCaption(QStringLiteral("LblIdioma"), idiomas->at(m_idioma));
  constexpr int kLineaPulgadas = 167;
  FijaCaption(QStringLiteral("LbInches"),
              m_prefe.pulgadas && kLineaPulgadas < general->size() ? general->at(kLineaPulgadas) : QStringLiteral("cm"));
  constexpr int kUltimaLineaIdioma = 408;
  if (idioma->size() < kUltimaLineaIdioma) return avisa(nombreIdioma);
  m_textosMigracion = ComponeTextosMigracion(*idioma, SignosActuales().local);
  for (int i = 0; i < kLineasAvisoPrefe; ++i)
    FijaCaption(QStringLiteral("AvisoPrefe(%1)").arg(i), idioma->value(kPrimeraLineaAvisoPrefe - 1 + i));
  aplica(CaptionsFinales());
}

void FormVision::LblIdioma_Click() {
  m_listIdioma->move(m_listIdioma->x(), APixeles(320));
  m_listIdioma->show();
  m_listIdioma->raise();
  m_lblIdioma->hide();
}

void FormVision::ListIdioma_Click(int posicion) {
  // The new language reaches Comunes at once, so that the programs started
  // from now on speak it; PrefeZEVV takes it when the preferences are saved.
  if (posicion >= 0 && posicion != m_idioma) {
    m_idioma = static_cast<int16_t>(posicion);
    m_prefe.idioma = m_idioma;
    MuestraMensaje(QString(), Texto(QStringLiteral("Men"), 30), QString());
    m_lineas[0]->hide();
    m_lineas[2]->hide();
    repaint();
    setCursor(Qt::WaitCursor);
    CargaIdioma();
    PoneTextosGrupo();
    // The captions take the room of their new texts.
    AjustaATexto(m_labelGestion);
    AjustaATexto(m_labelPrefe);
    DisponeLetrerosPrincipal();
    DisponePaginas();
    AjustaAnchoPaleta();
    CargaAyuda();
    DibujaMes();
    unsetCursor();
    m_mensaje->hide();
    GrabaIdiomaComun();
  }
  m_listIdioma->hide();
  m_lblIdioma->show();
}

}  // namespace zev
