#include "DiapositivasAV.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QPainter>

#include <array>
#include <vector>

#include "Registro.h"

namespace zev {
namespace {

constexpr int kAncho = 960;
constexpr int kAlto = 640;

struct TextoDiapositiva {
  const char* espanol;
  const char* ingles;
};

// Title and lines of each slide; the last one lists the keys of the chart.
const std::array<std::vector<TextoDiapositiva>, kDiapositivasAV> kDiapositivas = {{
    {{"Agudeza Visual", "Visual Acuity"},
     {"Cartas LogMAR a tamaño real en la pantalla.", "True-size LogMAR charts on the screen."},
     {"El tamaño sale de la pantalla y la distancia.", "The size comes from the screen and the distance."},
     {"Mida el ojo derecho, el izquierdo y ambos.", "Measure the right eye, the left eye and both."}},
    {{"Datos", "Data"},
     {"Distancia de trabajo en centímetros.", "Working distance in centimetres."},
     {"A.V. para ajustes y contraste inicial.", "V.A. for adjustments and initial contrast."},
     {"Tipo de medida: serie de contraste o de potencia.", "Measurement type: contrast or power series."}},
    {{"La carta", "The chart"},
     {"Pulse en una letra leída para anotar su A.V.", "Click on a letter read to note its V.A."},
     {"Flechas arriba y abajo: página o fila.", "Up and down arrows: page or row."},
     {"Flechas a los lados: contraste o potencia.", "Side arrows: contrast or power."}},
    {{"Resultados", "Results"},
     {"La tabla guarda la A.V. de cada ojo.", "The table keeps the V.A. of each eye."},
     {"El botón de curva dibuja la serie de potencia.", "The curve button draws the power series."},
     {"Graba resultados guarda la sesión del paciente.", "Save results keeps the patient's session."}},
    {{"Teclas de función", "Function keys"},
     {"F1   muestra u oculta esta página", "F1   shows or hides this page"},
     {"F3   cambia el puntero sobre la carta", "F3   changes the pointer over the chart"},
     {"Esc  termina la carta", "Esc  ends the chart"}},
}};

QFont Letra(int pixeles, bool negrita) {
  QFont letra(QStringLiteral("Liberation Sans"));
  letra.setPixelSize(pixeles);
  letra.setBold(negrita);
  return letra;
}

QString Texto(const TextoDiapositiva& t, int idioma) { return QString::fromUtf8(idioma == 0 ? t.espanol : t.ingles); }

Resultado GrabaJpg(const QString& ruta, const QImage& imagen) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!imagen.save(&buffer, "JPG", 90)) return Resultado::Fallo(QStringLiteral("cannot encode %1").arg(ruta));
  return GuardaBytes(ruta, bytes);
}

}  // namespace

QImage DibujaDiapositivaAV(int j, int idioma) {
  const std::vector<TextoDiapositiva>& d = kDiapositivas[static_cast<size_t>(j) % kDiapositivas.size()];
  QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
  imagen.fill(QColor(233, 237, 244));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(0, 0, kAncho, 90, QColor(60, 60, 100));
  p.setFont(Letra(40, true));
  p.setPen(QColor(233, 237, 244));
  p.drawText(QRect(40, 0, kAncho - 80, 90), Qt::AlignVCenter | Qt::AlignLeft, Texto(d.front(), idioma));
  p.setFont(Letra(28, false));
  p.setPen(QColor(20, 20, 70));
  int y = 150;
  for (size_t i = 1; i < d.size(); ++i) {
    p.drawText(QRect(60, y, kAncho - 120, 44), Qt::AlignVCenter | Qt::AlignLeft, Texto(d[i], idioma));
    y += 56;
  }
  return imagen;
}

Resultado GrabaDiapositivasAV(const QString& carpetaPrograma) {
  const std::array<const char*, 2> carpetas = {"Ayuda", "Help"};
  for (int idioma = 0; idioma < 2; ++idioma) {
    const QString carpeta = carpetaPrograma + u'/' + QLatin1String(carpetas[idioma]) + QStringLiteral("/ZEV_AV");
    if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot create the folder %1").arg(carpeta));
    for (int j = 0; j < kDiapositivasAV; ++j) {
      const QString ruta = carpeta + QStringLiteral("/Diapositiva%1.jpg").arg(j + 1);
      if (Resultado r = GrabaJpg(ruta, DibujaDiapositivaAV(j, idioma)); !r) return r;
    }
  }
  return Resultado::Bien();
}

}  // namespace zev
