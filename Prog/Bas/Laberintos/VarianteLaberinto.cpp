#include "VarianteLaberinto.h"

#include "DisenosLaberinto.h"

#include "MarcoPuzle.h"

#include "IconosBarra.h"

namespace zev::laberinto {

int FilaFilas(const VarianteLaberinto& v) { return static_cast<int>(v.filas.size()) - 3; }

DescripcionEjercicio DescripcionLaberinto(const VarianteLaberinto& v) {
  DescripcionEjercicio d;
  d.codigoPrefe = v.codigo;
  d.carpetaResultados = v.codigo;
  d.lineaTitulo = v.lineaTitulo;
  // The slides, then the function-key page, each numbered.
  d.ayuda = {v.subcarpetaAyuda, FormaAyuda::ConFunciones, v.extensionAyuda};
  d.minimoGeneral = 307;
  d.minimoIdioma = v.minimoIdioma;
  // Of line 2 of Comunes the metronome's rate and its step, a whole number.
  d.camposComunes = {TipoComun::Real, TipoComun::Entero16};
  // A link file missing or refused gives patient "0", never the ID the
  // settings file keeps.
  d.idDesdePrefe = false;
  // Nine frames on an origin of nine slots: the row is centred.
  ConfiguraMarcoPuzle(d, {9, v.panelesALaIzquierda, 5505, v.altoDatosTw, 600});
  // The data panel on the theme's own first colour in either theme, the
  // header strip in its dark blue.
  d.tema.fondoDatos = QColor();
  d.tema.cabeza = QColor(60, 60, 100);
  const std::vector<Limites>& l = LimitesDefecto(v.programa);
  for (size_t k = 0; k < v.filas.size(); ++k) {
    CampoDato campo{v.filas[k].linea, l[k].maximo, l[k].minimo, v.filas[k].paso, 0};
    if (v.filas[k].entero) campo.tipo = TipoDato::Entero;
    d.panelDatos.campos.push_back(campo);
  }
  // Six roles: the first four in the shell's table, the last two kept by
  // the form. The title band steps through the three modes.
  const auto& r = v.lineasRoles;
  d.modosColor.roles = {{0, r[0]}, {3, r[1]}, {6, r[2]}, {9, r[3]}, {-1, r[4]}, {-1, r[5]}};
  d.modosColor.cambioColumnas = {};
  d.modosColor.captionSigueColor = false;
  d.modosColor.anchoTwips = v.anchoColorTw;
  // Seven equal bands: the title and one per role.
  d.modosColor.altoBandaTwips = v.altoColorTw / 7;
  d.modosColor.asignaYMuestraPaleta = v.programa == Programa::Maze;
  // A colour file that is missing leaves its palette empty.
  d.modosColor.paletasVaciasSinFichero = true;
  d.conmutadores.visibles = {};
  // The loudspeaker and the entry pictures are the same whatever the
  // settings.
  const auto valor = [](const char* texto, int linea, std::function<QPixmap()> dibujo) {
    ValorOpcion v{QString(), QString::fromUtf8(texto), linea, QString(), std::move(dibujo)};
    v.dibujoFijo = true;
    return v;
  };
  d.conmutadores.opciones = {{QStringLiteral("CmdSonido"),
                              {valor("-", 145, [] { return IconoAltavoz(0); }),
                               valor("S", 35, [] { return IconoAltavoz(1); })}}};
  if (v.conEntrada) {
    const std::array<int, 4> lineas = {327, 439, 440, 441};
    OpcionConmutador entrada{QStringLiteral("CmdElige"), {}};
    for (int k = 0; k < 4; ++k) entrada.valores.push_back(valor("E", lineas[k], [k] { return ImagenEntrada(k); }));
    d.conmutadores.opciones.push_back(entrada);
  }
  // The search at the screen's right edge, level with the data panel.
  d.busca.arribaConDatos = true;
  // A file taken over an unsaved run asks first; another patient's file
  // can be viewed, not taken as the current run.
  d.busca.preguntaSinGrabar = true;
  d.busca.eligeSoloDelPaciente = true;
  // A click on the results panel or its captions draws the preview again.
  d.panelResultados.pulsarMuestra = true;
  d.panelResultados.anchoTwips = v.anchoResultadosTw;
  d.panelResultados.altoTwips = v.altoResultadosTw;
  // From the right end: start, help, binaural, preferences, print, load,
  // save, erase, return; neither the report nor the progress chart.
  d.barra.puestos = {{Boton::Inicio, 0}, {Boton::Ayuda, 10}, {Boton::Binaural, 8},
                     {Boton::Prefe, 7},  {Boton::Imprime, 6}, {Boton::Lee, 4},
                     {Boton::Graba, 3},  {Boton::Borra, 2},   {Boton::Vuelve, 11}};
  d.preguntaGrabar.pregunta = v.rellenoGrabar;
  d.preguntaGrabar.nombre = v.rellenoGrabar;
  d.preguntaGrabar.separadorFichero = v.separadorFichero;
  // The preferences and print questions centred on 18 columns.
  d.rellenoPreguntas = {18, 2};
  d.letra.alcance = LetraControles::Alcance::TodaLaVentana;
  d.letra.excepciones = {QStringLiteral("LbSyn"), QStringLiteral("Label6"), QStringLiteral("LbR"),
                         QStringLiteral("Etiqueta")};
  d.textosPropios = v.textosPropios;
  // No built-in texts: a table that cannot be read ends the program with
  // "Error en idioma", as one that lacks a line does.
  d.textosIncorporados = {};
  return d;
}

}  // namespace zev::laberinto
