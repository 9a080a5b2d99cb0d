#include "Diapositivas.h"

#include "PaginaAyuda.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace zev {
namespace {

struct Pagina {
  const char* titulo[2];
  std::array<const char*, 5> espanol;
  std::array<const char*, 5> ingles;
};

// The screen each slide belongs to, in the order the screens' help icons
// reach them (slides 1 and 3 are reached by paging), with the screen's own
// hints.
const std::array<Pagina, kDiapositivasAdmin> kPaginas = {{
    {{"Administrador", "System administrator"}, {"Clave"}, {"Password"}},
    {{"English / Español", "English / Español"}, {}, {}},
    {{"Administrador", "System administrator"},
     {"Gestión de pacientes", "Gestión de doctores", "Cambia contraseña", "Ver últimos cambios",
      "Copia de seguridad"},
     {"Patient management", "Doctor management", "Change password", "View last changes", "Backup copy"}},
    {{"ZEV Vision, ZEV Sport, ZEV Neuro, ZEV Test", "ZEV Vision, ZEV Sport, ZEV Neuro, ZEV Test"}, {}, {}},
    {{"Gestión de pacientes", "Patient management"},
     {"Pinche en la lista de pacientes", "para pasar los datos al editor", "Si modifica los datos del paciente",
      "pulse “Guarda cambios” para grabarlos"},
     {"Click on the patient's list", "to pass the data to the editor", "If you modify the patient's data",
      "press “Save changes” to record them"}},
    {{"Gestión de doctores", "Doctor management"},
     {"Pinche en la lista de doctores", "para pasar los datos al editor", "Si modifica los datos del doctor",
      "pulse “Guarda cambios” para grabarlos", "Complete los datos del nuevo doctor"},
     {"Click on the list of doctors", "to pass the data to the editor", "If you modify the doctor's data",
      "click “Save changes” to record them", "Complete new doctor's data and"}},
    {{"Cambio de clave", "Change of password"}, {"Nueva clave", "Confirme clave"}, {"New password", "Confirm password"}},
    {{"Listado de cambios", "Changes listing"}, {}, {}},
    {{"Nuevo paciente", "New Patient"},
     {"El ID puede tener hasta 9 letras, números, - o _", "Complete los datos y pulse “Incluye paciente”"},
     {"The ID can contain up to 9 letters, numbers, - or _", "Complete data and press “Include patient”"}},
    {{"Creación de ficheros Excel", "Excel Files Creation"}, {}, {}},
    {{"Copia de seguridad", "Backup copy"}, {}, {}},
}};

constexpr int kAncho = kAnchoPaginaAyuda;
constexpr int kAlto = kAltoPaginaAyuda;

QFont Letra(int pixeles, bool negrita) { return LetraAyuda(pixeles, negrita); }

}  // namespace

QImage DibujaDiapositivaAdmin(int j, int idioma) {
  QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
  imagen.setDotsPerMeterX(3780);
  imagen.setDotsPerMeterY(3780);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient fondo(0, 0, 0, kAlto);
  fondo.setColorAt(0, QColor(232, 243, 247));
  fondo.setColorAt(1, QColor(196, 222, 234));
  p.fillRect(imagen.rect(), fondo);
  p.fillRect(QRect(0, 0, kAncho, 96), QColor(12, 46, 89));
  p.setPen(QColor(232, 243, 247));
  p.setFont(Letra(40, true));
  p.drawText(QRect(32, 0, kAncho - 64, 96), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZEV_Admin"));

  const Pagina& pagina = kPaginas[static_cast<size_t>(j)];
  const int lengua = idioma == 0 ? 0 : 1;
  p.setPen(QColor(12, 46, 89));
  p.setFont(Letra(36, true));
  p.drawText(QRect(48, 128, kAncho - 96, 64), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8(pagina.titulo[lengua]));
  p.setFont(Letra(26, false));
  int arriba = 220;
  for (const char* linea : lengua == 0 ? pagina.espanol : pagina.ingles) {
    if (!linea) continue;
    p.drawText(QRect(72, arriba, kAncho - 144, 44), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(linea));
    arriba += 52;
  }
  p.setFont(Letra(24, true));
  p.drawText(QRect(48, kAlto - 72, kAncho - 96, 48), Qt::AlignLeft | Qt::AlignVCenter,
             (lengua == 0 ? QStringLiteral("Página %1") : QStringLiteral("Page %1")).arg(j + 1));
  return imagen;
}

Resultado GrabaDiapositivas(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Admin"), kDiapositivasAdmin, DibujaDiapositivaAdmin);
}

}  // namespace zev
