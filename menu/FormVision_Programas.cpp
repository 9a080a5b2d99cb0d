// The program table, the results folders of the programs, and the launch
// of an exercise with the current patient in Enlace.

#include "FormVision.h"

#include "Enlace.h"
#include "ListasSesiones.h"

#include "CaracteresID.h"
#include "Proceso.h"
#include "SistemaFicheros.h"

#include <QLabel>

namespace zev {

const std::array<ProgramaMenu, kUltimoPrograma + 1>& TablaProgramas() {
  static constexpr std::array<ProgramaMenu, kUltimoPrograma + 1> kTabla = {{
      {"ZEV_AVisP", "AV"},           {"ZEV_Contraste", "CSF"},       {"ZEV_Estereo", "Estereo"},
      {"ZEV_Dispar", "Dispar"},      {"ZEV_Vergencias", "Vergencias"}, {"ZEV_Hess", "Hess"},
      {"ZEV_Worth", "Worth"},        {"ZEV_Vision3D", "Vision3D"},   {"ZEV_TicTac", "TicTac"},
      {"ZEV_Formas", "Formas"},      {"ZEV_Memoria", "Memoria"},     {"ZEV_VisPeri", "VisPeri"},
      {"ZEV_Cuenta", "Cuenta"},      {"ZEV_Marca", "Marca"},         {"ZEV_Iguales", "Iguales"},
      {"ZEV_Distintos", "Distintos"}, {"ZEV_Zodivu", "Zodivu"},      {"ZEV_DudivO", "Perif"},
      {"ZEV_RivudEZ", "Central"},    {"ZEV_Identif", "Identif"},     {"ZEV_Flechas", "Flechas"},
      {"ZEV_PingPong", "PingPong"},  {"ZEV_Sigue", "Sigue"},         {"ZEV_Metronomo", "Metronomo"},
      {"ZEV_Cartas", "Cartas"},      {"ZEV_Tangram", "Tangram"},     {"ZEV_Parquetry", "Parquetry"},
      {"ZEV_Maze", "Maze"},          {"ZEV_Path", "Path"},           {"ZEV_GeoBoard", "GeoBoard"},
  }};
  return kTabla;
}

const std::array<int16_t, 14>& TablaGrupos() {
  static constexpr std::array<int16_t, 14> kGrupos = {12, 13, 14, 15, 16, 17, 18, 24, 25, 26, 27, 28, 29, 22};
  return kGrupos;
}

bool FormVision::CreaCarpetasResultados() {
  // A folder copied from another system under another letter case is found
  // and kept.
  for (const ProgramaMenu& p : TablaProgramas()) {
    const QString carpeta = QString::fromLatin1(p.carpeta);
    if (BuscaNombre(m_carpetas.resultados, carpeta)) continue;
    if (!CreaCarpeta(m_carpetas.resultados + u'/' + carpeta)) return false;
  }
  return true;
}

void FormVision::GrabaEnlace() {
  // Without a chosen patient the exercise gets patient "0" and no results
  // file: a link left by an earlier run must not open another patient's run.
  Enlace enlace{QStringLiteral("0"), QString(), false, QStringLiteral("V")};
  if (m_pacienteConocido) {
    if (!m_idActual.isEmpty() && EsIDSeguro(m_idActual)) enlace.paciente = m_idActual;
  } else {
    CmdNuevo_Click();
  }
  const Resultado r = zev::GrabaEnlace(RutaPuesto(QStringLiteral("Enlace")), enlace);
  if (!r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
}

void FormVision::LanzaPrograma(int k, int espere) {
  MuestraEspere(espere);
  GrabaEnlace();
  IniciaPrograma(k);
}

void FormVision::IniciaPrograma(int k) {
  // The program writes its runs into its folder.
  OlvidaListado(m_carpetas.resultados, k);
  const QString nombre = QString::fromLatin1(TablaProgramas()[k].ejecutable) + SufijoEjecutable();
  const QString ruta = RutaEn(m_carpetas.Exe().chopped(1), nombre);
  const bool espanol = m_idioma == 0;
  if (!EsEjecutable(ruta)) {
    MuestraAviso(espanol ? QStringLiteral("No se encuentra el programa") : QStringLiteral("Program not found"),
                 QString(), nombre);
  } else if (const Resultado r = Lanzador::Actual().Inicia(ruta, Foco::NoToma); !r) {
    MuestraAviso(espanol ? QStringLiteral("No se puede iniciar el programa") : QStringLiteral("Unable to start"),
                 QString(), TextoFallo(r, m_idioma));
  }
  unsetCursor();
  m_respere->start();
}

void FormVision::Respere_Timer() {
  m_respere->stop();
  for (int n = 1; n <= 5; ++n) m_espere[n]->hide();
}

void FormVision::MuestraEspere(int n) {
  m_espere[n]->show();
  m_espere[n]->raise();
  repaint();
}

}  // namespace zev
