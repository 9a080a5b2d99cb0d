// The administrator's texts: every caption and text table comes from the
// installed language tables, or from the built-in Spanish or English texts
// when the tables cannot be read.

#include "FormAdmin.h"

#include "CaptionsAdmin.h"

#include "CasillaClave.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "MigracionCaracteres.h"
#include "SistemaFicheros.h"
#include "TablasIdioma.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace zev {
namespace {

// Two-character forms that accented letters take when their UTF-8 bytes
// are read as Windows-1252, in the order they are repaired.
struct Reparacion {
  char16_t letra;
  char16_t primero;
  char16_t segundo;
};
constexpr Reparacion kTablaReparacion[] = {
    {u'Ñ', 0xC3, 0x2018}, {u'ñ', 0xC3, 0xB1}, {u'á', 0xC3, 0xA1}, {u'é', 0xC3, 0xA9},
    {u'í', 0xC3, 0xAD},   {u'ó', 0xC3, 0xB3}, {u'ú', 0xC3, 0xBA}, {u'Á', 0xC3, 0x81},
    {u'É', 0xC3, 0x2030}, {u'Í', 0xC3, 0x8D}, {u'Ó', 0xC3, 0x201C}, {u'Ú', 0xC3, 0x0161},
};

}  // namespace

QString ReparaTexto(const QString& texto) {
  QString resultado = texto;
  for (const Reparacion& r : kTablaReparacion) {
    const QString forma = QString(QChar(r.primero)) + QChar(r.segundo);
    const qsizetype pos = resultado.indexOf(forma);
    if (pos >= 0) resultado.replace(pos, 2, QChar(r.letra));
  }
  return resultado;
}

QString FormAdmin::Texto(const QString& tabla, int indice) const { return m_captions.Texto(tabla, indice); }

void FormAdmin::FijaCaption(const QString& objetivo, const QString& texto) {
  if (objetivo == u"RutaAyuda") {
    m_captions.Fija(nullptr, objetivo, texto);
    m_rutaAyuda = m_carpetas.programa + texto;
    return;
  }
  m_captions.Fija(this, objetivo, texto);
  // The merge question is printed line by line: its carriage returns
  // start new lines on the screen.
  if (objetivo == u"MensaUne")
    if (auto* l = findChild<QLabel*>(objetivo)) l->setText(QString(texto).replace(u'\r', u'\n'));
}

void FormAdmin::CargaIdioma() {
  const auto pasada = m_captions.IniciaPasada();
  m_aviso->setText(QStringLiteral("Wait"));
  m_listIdioma->clear();

  const auto idiomas = LeeTablaTextos(m_carpetas.pref + QStringLiteral("Idiomas"));
  LecturaTabla general = LeeTablaParcial(m_carpetas.pref + NombreTabla(QStringLiteral("General"), m_idioma));
  LecturaTabla idioma = LeeTablaParcial(m_carpetas.pref + NombreTabla(QStringLiteral("Idioma"), m_idioma));

  if (idiomas && general.Completa() && idioma.Completa()) {
    m_listIdioma->addItems(*idiomas);
    AplicaCaptions(general.textos, idioma.textos);
    return;
  }

  m_listIdioma->addItems({QStringLiteral("Español"), QStringLiteral("English")});
  if (m_idioma != 0) {
    AplicaCaptionsSustitutas(false);
    return;
  }
  FijaCaption(QStringLiteral("Lengua(0)"), QStringLiteral("English"));
  FijaCaption(QStringLiteral("Lengua(1)"), QStringLiteral("English"));
  // The repair of a Spanish table saved in the wrong encoding needs both
  // tables to exist; without them the built-in Spanish texts serve.
  const QString reparacion = m_carpetas.pref + QStringLiteral("Idioma0.txt");
  if (ExisteFichero(reparacion) && general.abierta && idioma.abierta) {
    QStringList tabla = general.textos;
    while (tabla.size() < general.cuenta) tabla.push_back(QString());
    ReparaGeneral(tabla);
    QStringList textosIdioma = idioma.textos;
    while (textosIdioma.size() < idioma.cuenta) textosIdioma.push_back(QString());
    AplicaCaptions(tabla, textosIdioma);
    return;
  }
  AplicaCaptionsSustitutas(true);
}

void FormAdmin::ReparaGeneral(QStringList& general) {
  auto lector = LectorRegistros::Abre(m_carpetas.pref + QStringLiteral("Idioma0.txt"));
  if (!lector) return;
  for (int k = 0; k < general.size(); ++k) {
    auto texto = lector->LeeTexto();
    if (!texto) break;
    general[k] = ReparaTexto(*texto);
  }
}

void FormAdmin::AplicaCaptionsSustitutas(bool espanol) {
  for (const LineaCaption& l : LineasCaptions()) {
    const char* texto = espanol ? l.espanol : l.ingles;
    if (texto) FijaCaption(QString::fromLatin1(l.objetivo), QString::fromUtf8(texto));
  }
  const QString pregunta1 = QString::fromUtf8(espanol ? "El ID ya existe. ¿Desea unir" : "The ID already exists. Do you want");
  const QString pregunta2 = QString::fromUtf8(espanol ? "los pacientes en un solo ID?" : "to unite the patients in one ID?");
  const QString sangria = espanol ? QString(9, u' ') : QString();
  FijaCaption(QStringLiteral("MensaUne"), u'\r' + sangria + pregunta1 + u'\r' + sangria + pregunta2);
}

bool FormAdmin::AplicaCaptions(const QStringList& general, const QStringList& idioma) {
  // The administrator counts General from 0 (slot c past the texts is empty)
  // and Idioma from 1.
  if (general.size() < kUltimaLineaGeneral || idioma.size() < kUltimaLineaIdioma) {
    FallaInicio(QStringLiteral("%1: General%2 %3/%4, Idioma%2 %5/%6")
                    .arg(m_idioma == 0 ? QStringLiteral("tabla de idioma incompleta") : QStringLiteral("incomplete language table"))
                    .arg(m_idioma)
                    .arg(general.size())
                    .arg(kUltimaLineaGeneral)
                    .arg(idioma.size())
                    .arg(kUltimaLineaIdioma));
    return false;
  }
  const auto lineaGeneral = [&general](int k) { return general.value(k); };
  for (const LineaCaption& l : LineasCaptions()) {
    QString texto;
    if (l.lineaGeneral == kTextoFijo)
      texto = QString::fromUtf8(l.espanol);
    else if (l.lineaGeneral >= 0)
      texto = lineaGeneral(l.lineaGeneral) + QString::fromLatin1(l.sufijo);
    FijaCaption(QString::fromLatin1(l.objetivo), texto);
  }
  const QString sangria(9, u' ');
  FijaCaption(QStringLiteral("MensaUne"), u'\r' + sangria + lineaGeneral(105) + u'\r' + sangria + lineaGeneral(106));

  const TextosMigracion migracion = ComponeTextosMigracion(idioma, SignosActuales().local);
  for (int i = 0; i < 3; ++i) {
    FijaCaption(QStringLiteral("EtiquetaFila(%1)").arg(i), migracion.etiquetaFila[i]);
    FijaCaption(QStringLiteral("EtiquetaDato(%1)").arg(i), migracion.etiquetaDato[i]);
  }
  FijaCaption(QStringLiteral("TituloIgualCar(0)"), QStringLiteral("Distintos"));
  FijaCaption(QStringLiteral("TituloIgualCar(1)"), QStringLiteral("Iguales"));
  return true;
}

void FormAdmin::Lengua_Click(int index) {
  const RectTw etiqueta = GeometriaTw(m_lengua[index]);
  const RectTw lista = GeometriaTw(m_listIdioma);
  m_listIdioma->setParent(m_lengua[index]->parentWidget());
  MueveTw(m_listIdioma, etiqueta.izquierda + Centrado(etiqueta.ancho, lista.ancho), etiqueta.arriba);
  m_listIdioma->show();
  m_listIdioma->raise();
}

void FormAdmin::ListIdioma_Click(int posicion) {
  const int16_t anterior = m_idioma;
  if (posicion >= 0 && posicion != anterior) {
    m_idioma = static_cast<int16_t>(posicion);
    m_lineas[0]->hide();
    m_lineas[2]->hide();
    m_lineas[1]->setText(Textos(24));
    m_lineas[1]->show();
    m_mensaje->show();
    m_mensaje->raise();
    repaint();
    m_ayudaCreada = true;
    CargaIdioma();
    CargaAyuda();
    // The captions take their new sizes; the password boxes, emptied by
    // the cover's layout, are typed again from the first.
    const int16_t paso = m_pasoInicio;
    DisponePantallas();
    m_pasoInicio = paso;
    m_claveEscrita.clear();
    m_casillaClave = 0;
    GrabaComunes();
    // The counts and the export list are built again; the export list
    // takes the titles of the new language.
    CuentaPruebas();
    m_mensaje->hide();
    repaint();
  }
  m_listIdioma->hide();
  if (m_clave[0]->isVisible()) m_clave[0]->setFocus();
}

}  // namespace zev
