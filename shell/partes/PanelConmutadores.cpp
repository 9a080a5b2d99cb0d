/*
 * Builds a column of toggles, each a button over a frame label: the shell's fixed toggles mixed
 * with the options its description lists. The constructor makes the widgets and fixes the column's
 * order; Coloca gives them their place and remembers it, so that later changes can lay the column
 * out again. A click on a shell toggle is only reported by signal, while a click on an option
 * moves its value on here, shows it and then reports it. Pictures can be read ahead by
 * AnticipaImagenes into caches, which PreparaImagenes consults and CargaImagenes uses up.
 * MuestraOpcion is the common end of most changes: it brings button, tip text and tip place in
 * line with the option's value.
 */
#include "PanelConmutadores.h"

#include "BarraHerramientas.h"
#include "IconosBarra.h"
#include "ImagenAjustada.h"
#include "MedidasTema.h"
#include "PaletaTema.h"
#include "TextosEjercicio.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <functional>
#include <utility>

namespace zev {
namespace {

// Indexed by the numeric value of Conmutador: the constructor casts the same index to the enum, so
// this list and the frames' names below must both keep the enum's order.
constexpr std::array<const char*, kConmutadores> kNombresBoton = {
    "CmdPausa", "CmdSonido", "CmdCapital", "CmdNegrita", "CmdItalica", "CmdDislexia", "CmdLeyendas", "CmdHelp"};
constexpr std::array<const char*, kConmutadores> kNombresCelda = {"Mpausa",   "Msonido",   "Mcapital",  "Mnegrita",
                                                                  "Mitalica", "Mdislexia", "Mleyendas", "MHelp"};

QLabel* NuevaCelda(QWidget* ventana, const QString& nombre) {
  auto* c = new CeldaAjustada(ventana);
  c->setObjectName(nombre);
  c->setScaledContents(true);
  return c;
}

EtiquetaClic* NuevoBoton(QWidget* ventana, const QString& nombre) {
  auto* b = new BotonAjustado(ventana);
  b->setObjectName(nombre);
  // The hand cursor tells a button from its frame, which takes no clicks here.
  b->setCursor(Qt::PointingHandCursor);
  // A move over a toggle is its own; passed on to the window it would hide
  // the tip again at once.
  b->setAttribute(Qt::WA_NoMousePropagation);
  return b;
}

using Lee = std::function<QPixmap(const QString&)>;

// The pictures an option's value shows, in the other languages and in the
// language index 1: its picture read from the program's folder, else its
// fixed drawing made ahead (hecho), else its own drawing (made now where
// dibuja, null where only what is made already is taken) or its text
// drawn; the language index 1 its own picture, else, for a value with no
// picture, its own drawing, else the others'.
std::pair<QPixmap, QPixmap> ImagenesDeValor(const ValorOpcion& v, const Lee& lee, const Lee& texto,
                                            const std::pair<QPixmap, QPixmap>* hecho, bool dibuja) {
  // An empty or unreadable name gives a null pixmap, and null is what sends the choice on to the
  // next source.
  const QPixmap leida = lee(v.imagen);
  QPixmap otras = leida;
  if (otras.isNull()) {
    // A drawing made ahead goes before a new one, so a value's drawing is not made twice. A value
    // with neither picture nor drawing falls to its text.
    if (hecho) otras = hecho->first;
    else if (v.dibujo) otras = dibuja ? v.dibujo() : QPixmap();
    else otras = texto(v.texto);
  }
  // A picture read for language 1 wins whatever the other languages show.
  if (const QPixmap ingles = lee(v.imagenIngles); !ingles.isNull()) return {otras, ingles};
  // Only when the common picture was not read does language 1 get a drawing of its own; a picture
  // that was read serves all languages. A drawing made ahead has its second half filled in just
  // this case, by the same conditions in AnticipaImagenes.
  if (leida.isNull() && v.dibujoIngles) return {otras, hecho ? hecho->second : dibuja ? v.dibujoIngles() : QPixmap()};
  return {otras, otras};
}

// The same for a value of a shell toggle with pictures of the program's
// own: read, else its drawing (made now where dibuja).
std::pair<QPixmap, QPixmap> ImagenesPropias(const ImagenConmutador& i, const Lee& lee, bool dibuja) {
  // Both halves may come out null, when there is neither file nor drawing; Imagen and
  // ImagenAnticipada test for that before they use them.
  QPixmap otras = lee(i.imagen);
  if (otras.isNull() && i.dibujo && dibuja) otras = i.dibujo();
  const QPixmap ingles = lee(i.imagenIngles);
  return {otras, ingles.isNull() ? otras : ingles};
}

}  // namespace

PanelConmutadores::PanelConmutadores(DescripcionConmutadores descripcion, QWidget* ventana,
                                     const std::function<void(QWidget*)>& registra)
    : QObject(ventana), m_descripcion(std::move(descripcion)) {
  for (int i = 0; i < kConmutadores; ++i) {
    m_celdas[i] = NuevaCelda(ventana, QString::fromLatin1(kNombresCelda[i]));
    m_botones[i] = NuevoBoton(ventana, QString::fromLatin1(kNombresBoton[i]));
    registra(m_celdas[i]);
    registra(m_botones[i]);
    const auto c = static_cast<Conmutador>(i);
    // The toggle's state is not kept here: whoever receives Pulsado changes it, unlike the options
    // below, whose value this class holds.
    connect(m_botones[i], &EtiquetaClic::Click, this, [this, c] { emit Pulsado(c); });
    connect(m_botones[i], &EtiquetaClic::MouseMove, this, [this, c] { emit Movido(c); });
    connect(m_botones[i], &EtiquetaClic::Sale, this, &PanelConmutadores::Salido);
  }
  for (const OpcionConmutador& d : m_descripcion.opciones) {
    Opcion o;
    o.celda = NuevaCelda(ventana, QStringLiteral("M") + d.nombre);
    o.boton = NuevoBoton(ventana, d.nombre);
    o.tip = new QLabel(ventana);
    o.tip->setObjectName(QStringLiteral("Tip") + d.nombre);
    // A tip shown over or beside its button must not take the mouse, or the button would be told
    // that the pointer had left and the tip would go.
    o.tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    o.tip->hide();
    // Options stay hidden until Coloca shows them.
    o.celda->hide();
    o.boton->hide();
    for (QWidget* w : {static_cast<QWidget*>(o.celda), static_cast<QWidget*>(o.boton), static_cast<QWidget*>(o.tip)})
      registra(w);
    // The index this option will have once pushed. The slots capture the index and not the
    // element's address, because the vector may move its elements as it grows.
    const int k = static_cast<int>(m_opciones.size());
    connect(o.boton, &EtiquetaClic::Click, this, [this, k] {
      const int n = static_cast<int>(m_descripcion.opciones[k].valores.size());
      // An option with no values ignores the click; the remainder below would otherwise divide by
      // zero.
      if (n == 0) return;
      // Steps to the next value and wraps round: with three values, 2 gives (2 + 1) % 3 = 0. The
      // new value is shown before the signal, so a receiver finds button and tip already changed.
      m_opciones[k].valor = (m_opciones[k].valor + 1) % n;
      MuestraOpcion(k);
      emit OpcionCambiada(k, m_opciones[k].valor);
    });
    connect(o.boton, &EtiquetaClic::Sale, this, &PanelConmutadores::Salido);
    connect(o.boton, &EtiquetaClic::MouseMove, this, [this, k] {
      // All tips are hidden first, so that moving straight from one option to another leaves just
      // one on show.
      OcultaTips();
      m_opciones[k].tip->show();
      m_opciones[k].tip->raise();
      emit OpcionMovida(k);
    });
    m_opciones.push_back(std::move(o));
  }
  // Worked out once from the description. Hidden options keep their position in it and are skipped
  // when the column is laid out.
  m_columna = Columna();
}

// Gives the order from top to bottom. An explicit order is followed as it stands; otherwise the
// options go in one block after the first opcionesTras visible toggles. With toggles A, B, C, two
// options and opcionesTras 1 the result is A, 0, 1, B, C; with a negative value it is A, B, C, 0,
// 1.
std::vector<PuestoColumna> PanelConmutadores::Columna() const {
  const DescripcionConmutadores& d = m_descripcion;
  const int opciones = static_cast<int>(d.opciones.size());
  std::vector<PuestoColumna> columna;
  std::vector<bool> puesta(opciones, false);
  const auto pon = [&](const PuestoColumna& p) {
    // A repeated entry keeps its first position only, since each entry has a single pair of
    // widgets to place.
    if (std::find(columna.begin(), columna.end(), p) != columna.end()) return;
    if (const int* k = std::get_if<int>(&p)) {
      // Positions are later used as indices without a check, so an option number outside the list
      // is dropped here.
      if (*k < 0 || *k >= opciones) return;
      puesta[*k] = true;
    }
    columna.push_back(p);
  };
  if (!d.orden.empty()) {
    for (const PuestoColumna& p : d.orden) pon(p);
  } else {
    const int n = static_cast<int>(d.visibles.size());
    // Clamped to the number of visible toggles, so a larger figure just puts the options last.
    const int tras = d.opcionesTras < 0 ? n : std::min(d.opcionesTras, n);
    for (int i = 0; i < tras; ++i) pon(d.visibles[i]);
    for (int k = 0; k < opciones; ++k) pon(k);
    for (int i = tras; i < n; ++i) pon(d.visibles[i]);
  }
  // Options that an explicit order leaves out still go at the end; toggles it leaves out get no
  // place.
  for (int k = 0; k < opciones; ++k)
    if (!puesta[k]) pon(k);
  return columna;
}

// True for a toggle with a place in the column, even while OcultaColumna has its widgets hidden.
bool PanelConmutadores::visible(Conmutador c) const { return fila(c) >= 0; }

// Sets the value from the program: a number out of range changes nothing and gives false. Unlike a
// click, it emits no OpcionCambiada.
bool PanelConmutadores::FijaValorOpcion(int k, int valor) {
  if (k < 0 || k >= numeroOpciones()) return false;
  if (valor < 0 || valor >= static_cast<int>(m_descripcion.opciones[k].valores.size())) return false;
  m_opciones[k].valor = valor;
  MuestraOpcion(k);
  return true;
}

void PanelConmutadores::FijaTextos(const TextosEjercicio& textos) {
  for (int k = 0; k < numeroOpciones(); ++k) {
    // One tip per value, in the values' order, so the value itself is the index. This replaces
    // tips given earlier through FijaTipsOpcion.
    m_opciones[k].tips.clear();
    for (const ValorOpcion& v : m_descripcion.opciones[k].valores)
      m_opciones[k].tips.push_back(u' ' + textos.Idioma(v.lineaTip) + u' ');
    MuestraOpcion(k);
  }
}

void PanelConmutadores::FijaTipsOpcion(int k, const std::vector<QString>& tips) {
  if (k < 0 || k >= numeroOpciones()) return;
  m_opciones[k].tips = tips;
  MuestraOpcion(k);
}

void PanelConmutadores::FijaImagenOpcion(int k, int valor, const QPixmap& imagen) {
  if (k < 0 || k >= numeroOpciones() || imagen.isNull()) return;
  Opcion& o = m_opciones[k];
  // The lists are empty until CargaImagenes has run, so a picture given before that is ignored; a
  // later CargaImagenes replaces what is set here.
  if (valor < 0 || valor >= static_cast<int>(o.imagenes.size())) return;
  o.imagenes[valor] = imagen;
  // The given picture serves every language, so both lists take it.
  if (valor < static_cast<int>(o.imagenesIngles.size())) o.imagenesIngles[valor] = imagen;
  if (o.valor == valor) MuestraOpcion(k);
}

// Reads and draws into the three caches without touching a widget. The folder is kept to tell
// CargaImagenes whether the caches are for the folder it is asked to load.
void PanelConmutadores::AnticipaImagenes(const QString& carpetaGraficos) {
  m_carpetaAnticipada = carpetaGraficos;
  m_leidasAntes.clear();
  m_textosAntes.clear();
  const auto lee = [&](const QString& nombre) {
    if (nombre.isEmpty()) return QPixmap();
    auto it = m_leidasAntes.constFind(nombre);
    // Failed reads are stored too, as null pixmaps, so a missing file is tried once. Folder and
    // name are simply joined, so the folder must end in its separator.
    if (it == m_leidasAntes.constEnd()) it = m_leidasAntes.insert(nombre, QPixmap(carpetaGraficos + nombre));
    return *it;
  };
  m_dibujosAntes.clear();
  for (int k = 0; k < static_cast<int>(m_descripcion.opciones.size()); ++k)
    for (int j = 0; j < static_cast<int>(m_descripcion.opciones[k].valores.size()); ++j) {
      const ValorOpcion& v = m_descripcion.opciones[k].valores[j];
      const bool leida = !lee(v.imagen).isNull();
      // A drawing of the program's own is left to CargaImagenes unless it is
      // fixed: it may show the state the start-up is still setting.
      if (!leida && !v.dibujo && !m_textosAntes.contains(v.texto)) m_textosAntes.insert(v.texto, IconoTexto(v.texto));
      const bool ingles = !lee(v.imagenIngles).isNull();
      // Drawn under the same conditions that ImagenesDeValor tests: the common drawing only when
      // no picture was read, the one for language 1 only when it has no picture of its own either.
      if (v.dibujoFijo && !leida && v.dibujo)
        m_dibujosAntes[{k, j}] = {v.dibujo(), !ingles && v.dibujoIngles ? v.dibujoIngles() : QPixmap()};
    }
  for (const auto& par : m_descripcion.imagenesConmutadores)
    for (const ImagenConmutador& i : par.second) {
      // Called for the cache alone; the returned picture is not needed.
      lee(i.imagen);
      lee(i.imagenIngles);
    }
}

void PanelConmutadores::CargaImagenes(const QString& carpetaGraficos) {
  // The null test matters because a cleared QString compares equal to an empty one: without it, an
  // empty folder would match when nothing had been read ahead.
  const bool anticipadas = !m_carpetaAnticipada.isNull() && carpetaGraficos == m_carpetaAnticipada;
  const auto lee = [&](const QString& nombre) {
    if (nombre.isEmpty()) return QPixmap();
    // A name that is not in the cache is still read from the folder.
    if (anticipadas)
      if (const auto it = m_leidasAntes.constFind(nombre); it != m_leidasAntes.constEnd()) return *it;
    return QPixmap(carpetaGraficos + nombre);
  };
  const auto texto = [&](const QString& t) {
    if (anticipadas)
      if (const auto it = m_textosAntes.constFind(t); it != m_textosAntes.constEnd()) return *it;
    return IconoTexto(t);
  };
  for (int k = 0; k < numeroOpciones(); ++k) {
    Opcion& o = m_opciones[k];
    o.imagenes.clear();
    o.imagenesIngles.clear();
    for (int j = 0; j < static_cast<int>(m_descripcion.opciones[k].valores.size()); ++j) {
      // Drawings kept for another folder are passed over by starting from end(), which makes
      // ImagenesDeValor draw anew.
      const auto hecho = anticipadas ? m_dibujosAntes.find({k, j}) : m_dibujosAntes.end();
      const auto [otras, ingles] = ImagenesDeValor(m_descripcion.opciones[k].valores[j], lee, texto,
                                                   hecho != m_dibujosAntes.end() ? &hecho->second : nullptr, true);
      o.imagenes.push_back(otras);
      o.imagenesIngles.push_back(ingles);
    }
    MuestraOpcion(k);
  }
  // All are emptied, not just those the description names, so a toggle with no pictures of its own
  // falls back to IconoConmutador in Imagen.
  for (auto& propias : m_imagenesPropias) propias.clear();
  for (const auto& [c, imagenes] : m_descripcion.imagenesConmutadores) {
    auto& propias = m_imagenesPropias[static_cast<int>(c)];
    for (const ImagenConmutador& i : imagenes) {
      const auto [otras, ingles] = ImagenesPropias(i, lee, true);
      propias.push_back({otras, ingles});
    }
  }
  // Read once: a later call reads the folder again.
  m_carpetaAnticipada.clear();
  m_leidasAntes.clear();
  m_textosAntes.clear();
  m_dibujosAntes.clear();
}

// Only the options are shown again. A shell toggle's picture follows the language the next time
// Imagen is asked for it.
void PanelConmutadores::FijaLengua(int lengua) {
  m_lengua = lengua;
  for (int k = 0; k < numeroOpciones(); ++k) MuestraOpcion(k);
}

// Null for an index out of range and before the pictures are loaded; MuestraOpcion then leaves the
// button as it is.
QPixmap PanelConmutadores::ImagenOpcion(int k, int valor) const {
  if (k < 0 || k >= numeroOpciones()) return {};
  const Opcion& o = m_opciones[k];
  const std::vector<QPixmap>& imagenes = m_lengua == 1 ? o.imagenesIngles : o.imagenes;
  return valor >= 0 && valor < static_cast<int>(imagenes.size()) ? imagenes[valor] : QPixmap();
}

QPixmap PanelConmutadores::Imagen(Conmutador c, int valor) const {
  const auto& propias = m_imagenesPropias[static_cast<int>(c)];
  if (valor >= 0 && valor < static_cast<int>(propias.size())) {
    // Each entry holds two pictures: 0 for the other languages, 1 for language index 1.
    const QPixmap& p = propias[valor][m_lengua == 1 ? 1 : 0];
    if (!p.isNull()) return p;
  }
  return IconoConmutador(c, valor, m_lengua);
}

void PanelConmutadores::FijaCelda(const QPixmap& celda) {
  for (QLabel* c : m_celdas) c->setPixmap(celda);
  for (const Opcion& o : m_opciones) o.celda->setPixmap(celda);
}

// What CargaImagenes will show, judged from the caches alone: nothing is read or drawn, and a
// drawing still to be made comes back null. The indices are not checked, so the caller must give
// valid ones.
QPixmap PanelConmutadores::ImagenAnticipada(int k, int j, int lengua) const {
  const auto leida = [this](const QString& nombre) { return m_leidasAntes.value(nombre); };
  const auto texto = [this](const QString& t) { return m_textosAntes.value(t); };
  const auto hecho = m_dibujosAntes.find({k, j});
  const auto [otras, ingles] = ImagenesDeValor(m_descripcion.opciones[k].valores[j], leida, texto,
                                               hecho != m_dibujosAntes.end() ? &hecho->second : nullptr, false);
  return lengua == 1 ? ingles : otras;
}

QPixmap PanelConmutadores::ImagenAnticipada(Conmutador c, int valor, int lengua) const {
  const auto propias = m_descripcion.imagenesConmutadores.find(c);
  if (propias == m_descripcion.imagenesConmutadores.end() || valor >= static_cast<int>(propias->second.size()))
    return IconoConmutador(c, valor, lengua);
  const ImagenConmutador& i = propias->second[valor];
  const auto [otras, ingles] =
      ImagenesPropias(i, [this](const QString& nombre) { return m_leidasAntes.value(nombre); }, false);
  const QPixmap propia = lengua == 1 ? ingles : otras;
  if (!propia.isNull()) return propia;
  // When a drawing is still to come the result is null rather than the standard icon, since the
  // drawing is what Imagen will show once loaded.
  return i.dibujo ? QPixmap() : IconoConmutador(c, valor, lengua);
}

// Fits frames and pictures ahead to the sizes the layout will give them. It has to run after
// AnticipaImagenes and before CargaImagenes, which empties the caches this reads.
void PanelConmutadores::PreparaImagenes(const MedidasTema& m, const std::vector<ConmutadorEnBarra>& enBarra,
                                        const MedidasBarra& barra, const QPixmap& celda, int lengua,
                                        qreal escala) const {
  const auto prepara = [&](double lado, double boton, const std::vector<QPixmap>& imagenes) {
    PreparaImagenAjustada(celda, TamanoColocado(lado, lado), escala);
    for (const QPixmap& imagen : imagenes) PreparaImagenAjustada(imagen, TamanoColocado(boton, boton), escala);
  };
  for (const PuestoColumna& p : m_columna) {
    if (const int* k = std::get_if<int>(&p)) {
      if (m_opciones[*k].oculta) continue;
      std::vector<QPixmap> imagenes;
      for (int j = 0; j < static_cast<int>(m_descripcion.opciones[*k].valores.size()); ++j)
        imagenes.push_back(ImagenAnticipada(*k, j, lengua));
      // The same side Coloca gives the button: with B = 600 and an inset of 30 it is 600 - 2 * 30
      // = 540. A different sum here would prepare a size that is never shown.
      prepara(m.Z, m.B - 2 * std::max(0.0, m_descripcion.opciones[*k].sangriaTw), imagenes);
      continue;
    }
    const Conmutador c = std::get<Conmutador>(p);
    // ColocaPorMedidas moves these toggles to the bar, so they are prepared at the bar's sizes and
    // not the column's.
    const bool enLinea =
        std::any_of(enBarra.begin(), enBarra.end(), [c](const ConmutadorEnBarra& e) { return e.conmutador == c; });
    const std::vector<QPixmap> imagenes = {ImagenAnticipada(c, 0, lengua), ImagenAnticipada(c, 1, lengua)};
    if (enLinea) prepara(barra.lado, barra.boton, imagenes);
    else prepara(m.Z, m.B, imagenes);
  }
}

void PanelConmutadores::FijaColorTips(const QColor& texto, const QColor& fondo) {
  for (const Opcion& o : m_opciones) PintaColores(o.tip, texto, fondo);
}

// Sizes the tip before placing it, since both centring and the test for room need its final width
// and height.
void PanelConmutadores::ColocaTipJunto(QLabel* tip, const RectTw& celda) const {
  if (tip->wordWrap()) {
    // As wide as the frame, or the widest word, and as tall as its lines.
    const QFontMetrics letra(tip->font());
    int ancho = APixeles(celda.ancho);
    // Widened so that no single word is cut: with a frame of 60 pixels, a word of 70 and a margin
    // of 2, the width is 70 + 2 * 2 + 4 = 78.
    for (const QString& palabra : tip->text().split(u' ', Qt::SkipEmptyParts))
      ancho = std::max(ancho, letra.horizontalAdvance(palabra) + 2 * tip->margin() + 4);
    DimensionaTw(tip, ATwips(ancho), ATwips(tip->heightForWidth(ancho)));
  } else {
    AjustaATexto(tip);
  }
  const RectTw t = GeometriaTw(tip);
  if (m_descripcion.tipsBajoMarco) {
    MueveTw(tip, celda.izquierda + Centrado(celda.ancho, t.ancho), celda.Abajo());
    return;
  }
  const double hueco = celda.ancho / 10;
  const double ancho = tip->parentWidget() ? GeometriaTw(tip->parentWidget()).ancho : 0;
  double izquierda = celda.Derecha() + hueco;
  // Goes to the frame's left when the right has no room, but not past the window's edge. With a
  // frame at 9000 of width 600, a tip of 1500 and a window of 10000, the right would end at 9660 +
  // 1500 = 11160, so the tip goes to 9000 - 60 - 1500 = 7440.
  if (izquierda + t.ancho > ancho) izquierda = std::max(0.0, celda.izquierda - hueco - t.ancho);
  MueveTw(tip, izquierda, celda.arriba + Centrado(celda.alto, t.alto));
}

// The position in the order, counting hidden options, or -1. It is not the row on screen: with an
// option hidden at 1, the entry at 2 stands in the second row.
int PanelConmutadores::fila(Conmutador c) const {
  const auto i = std::find(m_columna.begin(), m_columna.end(), PuestoColumna(c));
  return i == m_columna.end() ? -1 : static_cast<int>(i - m_columna.begin());
}

void PanelConmutadores::Coloca(double izquierda, double arriba, double lado, double boton, double margen) {
  // Remembered before anything is shown: MuestraOpcion places tips only once this is set, and
  // MuestraColumna lays the column out again from it.
  m_lugar = Lugar{izquierda, arriba, lado, boton, margen};
  int fila = 0;
  // The old common edge must go first, or the tips placed during this layout would be drawn to it.
  m_bordeTips.reset();
  const auto coloca = [&](QLabel* celda, EtiquetaClic* b, double sangria) {
    // The row advances only for entries that are placed, so a hidden option leaves no gap: from
    // 300 with a side of 700 the rows start at 300, 1000 and 1700.
    const double y = arriba + fila++ * lado;
    ColocaTw(celda, {izquierda, y, lado, lado});
    // The inset is taken from every side, which keeps the button centred as it shrinks.
    ColocaTw(b, {izquierda + margen + sangria, y + margen + sangria, boton - 2 * sangria, boton - 2 * sangria});
    celda->show();
    b->show();
    b->raise();
  };
  // Toggles without a place in the column are not visited below, so all are hidden first and the
  // placed ones shown again.
  for (int i = 0; i < kConmutadores; ++i) {
    m_celdas[i]->hide();
    m_botones[i]->hide();
  }
  for (const PuestoColumna& p : m_columna) {
    if (const int* k = std::get_if<int>(&p)) {
      Opcion& o = m_opciones[*k];
      if (o.oculta) {
        o.celda->hide();
        o.boton->hide();
        o.tip->hide();
        continue;
      }
      coloca(o.celda, o.boton, std::max(0.0, m_descripcion.opciones[*k].sangriaTw));
      // After the frame has its new place, because the tip is placed from the frame's geometry.
      MuestraOpcion(*k);
    } else {
      const Conmutador c = std::get<Conmutador>(p);
      coloca(Celda(c), Boton(c), 0);
    }
  }
  // The common edge from the reference tip centred under its frame, its
  // width as its text is now; then every option tip at that edge.
  const int referencia = m_descripcion.tipsAlBordeDe;
  if (!m_descripcion.tipsBajoMarco || referencia < 0 || referencia >= numeroOpciones()) return;
  const Opcion& r = m_opciones[referencia];
  // With the reference hidden or its text empty there is no edge to take, and each tip stays
  // centred under its own frame.
  if (r.oculta || r.tip->text().isEmpty()) return;
  ColocaTipJunto(r.tip, GeometriaTw(r.celda));
  m_bordeTips = GeometriaTw(r.tip).izquierda;
  for (const Opcion& o : m_opciones)
    if (!o.oculta) ColocaTipOpcion(o);
}

// The common edge replaces only the left side; the height beside or under the frame stays as
// ColocaTipJunto set it.
void PanelConmutadores::ColocaTipOpcion(const Opcion& o) const {
  ColocaTipJunto(o.tip, GeometriaTw(o.celda));
  if (m_bordeTips) MueveTw(o.tip, *m_bordeTips, GeometriaTw(o.tip).arriba);
}

// The remembered place is kept, so MuestraColumna can bring the column back as it was.
void PanelConmutadores::OcultaColumna() {
  for (int i = 0; i < kConmutadores; ++i) {
    m_celdas[i]->hide();
    m_botones[i]->hide();
  }
  for (const Opcion& o : m_opciones) {
    o.celda->hide();
    o.boton->hide();
  }
  OcultaTips();
}

void PanelConmutadores::FijaOpcionVisible(int k, bool visible) {
  // Asking for the state it already has does nothing, which spares a new layout.
  if (k < 0 || k >= numeroOpciones() || m_opciones[k].oculta == !visible) return;
  m_opciones[k].oculta = !visible;
  MuestraColumna();
}

void PanelConmutadores::MuestraColumna() {
  // Does nothing before the first Coloca; an option hidden or shown until then has just its flag
  // changed, which that layout honours. Only the column is repeated: places in the bar come from
  // ColocaPorMedidas.
  if (m_lugar) Coloca(m_lugar->izquierda, m_lugar->arriba, m_lugar->lado, m_lugar->boton, m_lugar->margen);
}

void PanelConmutadores::OcultaTips() {
  for (const Opcion& o : m_opciones) o.tip->hide();
}

void PanelConmutadores::MuestraOpcion(int k) {
  Opcion& o = m_opciones[k];
  // With no picture for the value the button keeps the last one, and likewise the tip keeps its
  // text when the list of tips is too short.
  if (const QPixmap imagen = ImagenOpcion(k, o.valor); !imagen.isNull()) o.boton->FijaImagen(imagen);
  if (o.valor < static_cast<int>(o.tips.size())) o.tip->setText(o.tips[o.valor]);
  const auto& valores = m_descripcion.opciones[k].valores;
  const bool partido = o.valor < static_cast<int>(valores.size()) && valores[o.valor].tipPartido;
  // Set again unchanged, either would have the tip measure its text anew
  // each time the start-up shows the option.
  if (o.tip->wordWrap() != partido) o.tip->setWordWrap(partido);
  const Qt::Alignment alineacion = partido ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
  if (o.tip->alignment() != alineacion) o.tip->setAlignment(alineacion);
  // Before the column is laid out the frame has no place yet: the layout
  // places every shown option's tip.
  if (m_lugar) ColocaTipOpcion(o);
}

void PanelConmutadores::ColocaPorMedidas(const MedidasTema& m, const std::function<QLabel*(int)>& tip,
                                         const std::array<int, kConmutadores>& tips,
                                         const std::vector<ConmutadorEnBarra>& enBarra, const MedidasBarra& barra) {
  const DescripcionConmutadores& d = m_descripcion;
  // A function in the description comes first, then a fixed place, where a negative number means
  // none, then the theme's measure: with b = 200 the column starts 100 from the left and 600 from
  // the top.
  const double izquierda = d.izquierdaDeCelda ? d.izquierdaDeCelda(m.Z) : d.izquierdaTw >= 0 ? d.izquierdaTw : 0.5 * m.b;
  const double arriba = d.arribaDeCabeza ? d.arribaDeCabeza(m.Y) : d.arribaTw >= 0 ? d.arribaTw : 3.0 * m.b;
  Coloca(izquierda, arriba, m.Z, m.B, m.m);
  for (int k = 0; k < kConmutadores; ++k) {
    if (fila(static_cast<Conmutador>(k)) < 0) continue;
    // The shell toggles' tips belong to the caller, who gives them by number through tips; each
    // must exist, as it is used without a null test.
    ColocaTipJunto(tip(tips[k]), GeometriaTw(Celda(static_cast<Conmutador>(k))));
  }
  // Runs after Coloca, which has just put these toggles in the column if they have a place there.
  // Places count from 1, leaving the first width of the bar free: with a side of 500 they start at
  // 500, 1000 and so on.
  int puesto = 1;
  for (const ConmutadorEnBarra& c : enBarra)
    BarraHerramientas::ColocaPuesto(Celda(c.conmutador), Boton(c.conmutador), puesto++ * barra.lado, 0, barra,
                                    c.tip >= 0 ? tip(c.tip) : nullptr);
}

}  // namespace zev
