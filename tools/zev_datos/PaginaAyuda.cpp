/*
 * Lays out help pages as pictures and writes them as numbered slides for both languages. A
 * bilingual slide is reduced to the strings of one language and then drawn by the plain page
 * routine; the slide writer asks a callback for each picture, encodes it in memory and stores it.
 */
#include "PaginaAyuda.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QPainter>

#include <array>

#include "Registro.h"

namespace zev {

QFont LetraAyuda(int pixeles, bool negrita) {
  QFont letra(QStringLiteral("Liberation Sans"));
  letra.setPixelSize(pixeles);
  letra.setBold(negrita);
  return letra;
}

QImage DibujaPaginaAyuda(const QString& titulo, const QStringList& lineas, const QColor& franja) {
  QImage imagen(kAnchoPaginaAyuda, kAltoPaginaAyuda, QImage::Format_RGB32);
  imagen.fill(QColor(233, 237, 244));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(0, 0, kAnchoPaginaAyuda, 90, franja);
  p.setFont(LetraAyuda(40, true));
  p.setPen(QColor(233, 237, 244));
  p.drawText(QRect(40, 0, kAnchoPaginaAyuda - 80, 90), Qt::AlignVCenter | Qt::AlignLeft, titulo);
  p.setFont(LetraAyuda(28, false));
  p.setPen(QColor(20, 20, 70));
  // Lines are 56 pixels apart in boxes 44 high and are not wrapped. The eighth box ends at 586 and
  // a ninth would end at 642, past the 640 of the page, so eight lines fit whole.
  int y = 150;
  for (const QString& linea : lineas) {
    p.drawText(QRect(60, y, kAnchoPaginaAyuda - 120, 44), Qt::AlignVCenter | Qt::AlignLeft, linea);
    y += 56;
  }
  return imagen;
}

// Language 0 takes the Spanish text and any other number the English. An empty list gives a page
// with a blank strip.
QImage DibujaDiapositivaBilingue(const std::vector<LineaBilingue>& lineas, int idioma, const QColor& franja) {
  const auto texto = [idioma](const LineaBilingue& l) { return QString::fromUtf8(idioma == 0 ? l.espanol : l.ingles); };
  QStringList cuerpo;
  for (size_t i = 1; i < lineas.size(); ++i) cuerpo << texto(lineas[i]);
  return DibujaPaginaAyuda(lineas.empty() ? QString() : texto(lineas.front()), cuerpo, franja);
}

Resultado GrabaImagen(const QString& ruta, const QImage& imagen, const char* formato) {
  // Encoding goes to memory first, so a picture that cannot be encoded leaves the file untouched.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!imagen.save(&buffer, formato, 90)) return Resultado::Fallo(QStringLiteral("cannot encode %1").arg(ruta));
  return GuardaBytes(ruta, bytes);
}

Resultado GrabaDiapositivasAyuda(const QString& carpetaPrograma, const QString& sub, int n,
                                 const std::function<QImage(int, int)>& dibuja, const QString& extension) {
  // The index is the language number passed to `dibuja`, so this order must stay Spanish, English.
  const std::array<const char*, 2> carpetas = {"Ayuda", "Help"};
  for (int idioma = 0; idioma < 2; ++idioma) {
    const QString carpeta = carpetaPrograma + u'/' + QLatin1String(carpetas[idioma]) + u'/' + sub;
    if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create the folder %1").arg(carpeta));
    // Slides are drawn from 0 but named from 1. `extension` changes only the name; the contents
    // are JPG whatever it says.
    for (int j = 0; j < n; ++j)
      if (Resultado r = GrabaImagen(carpeta + QStringLiteral("/Diapositiva%1").arg(j + 1) + extension, dibuja(j, idioma), "JPG");
          !r)
        return r;
  }
  return Resultado::Bien();
}

}  // namespace zev
