#pragma once

// An exercise on every screen size the suite is used on, in each state a
// clinician brings on show (the settings screen, the slider, the open
// search, with the slider too, the colour palette, the results view where
// it has one, and the states a program's test adds: a run, a chart, an
// editor), checked on what stands on the screen: every panel stands wholly
// on it, the panels on show do not overlap, a preview's letters stand
// whole inside the preview, and the search panel, once open, covers nothing
// on show that it does not own. A picture of each state is saved for a look
// (SalvaCaptura).

#include "FormEjercicio.h"
#include "LienzoEjercicio.h"

#include "ArranqueEjercicioPrueba.h"
#include "InstalacionPrueba.h"
#include "PantallasPrueba.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "PanelPregunta.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"

#include "EtiquetaClic.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace zev::prueba {

// Comunes with the panel's real size, a screen 34.5 cm wide at 1024 x 768
// growing with the pixels.
inline void EscribeComunesPantalla(const InstalacionPrueba& inst, const PantallaPrueba& p) {
  const double ancho = 34.5 * p.ancho / 1024.0;
  const double alto = ancho * p.alto / p.ancho;
  inst.Escribe(QStringLiteral("Pref/Comunes"), "\"" + QByteArray::number(ancho, 'f', 2) + "\",\"" +
                                                   QByteArray::number(alto, 'f', 2) +
                                                   "\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
}

inline std::string NombrePantalla(const ::testing::TestParamInfo<PantallaPrueba>& info) {
  std::string n = info.param.nombre;
  for (char& c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

// What stands directly on the form, hidden pop-ups too, but the
// full-screen field, the header strip, the transient message panel and the
// key box, which a run puts out of sight. The slider's track, knob, step
// buttons and limits are one piece, "slider": the knob stands on the track.
inline std::vector<Pieza> PiezasDelForm(const QWidget* form, bool soloVisibles) {
  static const QStringList deslizador = {QStringLiteral("LinDes"), QStringLiteral("Deslizador"),
                                         QStringLiteral("DatMenos"), QStringLiteral("DatMas"),
                                         QStringLiteral("LblMin"), QStringLiteral("LblMax")};
  std::vector<Pieza> piezas;
  QRect slider;
  for (const QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QString n = w->objectName();
    if (n == QLatin1String("Campo") || n == QLatin1String("Cabeza") || n == QLatin1String("Mensaje") ||
        n == QLatin1String("Entra"))
      continue;
    if (soloVisibles && !w->isVisible()) continue;
    if (deslizador.contains(n) && soloVisibles) {
      slider |= PiezaDe(w, form).rect;
      continue;
    }
    piezas.push_back(PiezaDe(w, form));
  }
  if (!slider.isNull()) piezas.push_back({QStringLiteral("slider"), slider});
  return piezas;
}

// Pairs of pieces that may overlap: a pop-up chooser over a panel that
// holds no control (the colour palette over the results panel and the
// preview it recolours).
using Permitidos = std::vector<std::pair<QString, QString>>;

inline void EsperaSinSolapesSalvo(const std::vector<Pieza>& piezas, const Permitidos& permitidos) {
  for (size_t i = 0; i < piezas.size(); ++i)
    for (size_t j = i + 1; j < piezas.size(); ++j) {
      const QString& a = piezas[i].nombre;
      const QString& b = piezas[j].nombre;
      if (std::find_if(permitidos.begin(), permitidos.end(), [&](const auto& par) {
            return (par.first == a && par.second == b) || (par.first == b && par.second == a);
          }) != permitidos.end())
        continue;
      EsperaSinSolapes({piezas[i], piezas[j]});
    }
}

// The pieces that do not stand inside another one (a button in its frame
// counts as the frame), each less its last row and column of pixels:
// frames laid edge to edge in twips may share one pixel when rounded.
inline std::vector<Pieza> SinContenidas(const std::vector<Pieza>& piezas) {
  std::vector<Pieza> sueltas;
  for (size_t i = 0; i < piezas.size(); ++i) {
    bool dentro = piezas[i].rect.width() * piezas[i].rect.height() <= 4;
    for (size_t j = 0; j < piezas.size() && !dentro; ++j)
      dentro = j != i && piezas[j].rect.contains(piezas[i].rect) && piezas[j].rect != piezas[i].rect;
    if (!dentro) sueltas.push_back({piezas[i].nombre, piezas[i].rect.adjusted(0, 0, -1, -1)});
  }
  return sueltas;
}

// Saves what the form shows as <folder>/<test>_<screen>_<state>.png, the
// folder given by ZEV_CAPTURAS or "capturas" beside the test's output, so
// each state the layout check passes can be looked at.
inline void SalvaCaptura(QWidget* form, const QString& estado) {
  const QString carpeta = qEnvironmentVariableIsSet("ZEV_CAPTURAS") ? qEnvironmentVariable("ZEV_CAPTURAS")
                                                                    : QDir::current().filePath(QStringLiteral("capturas"));
  QDir().mkpath(carpeta);
  const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
  QString nombre = prueba ? QString::fromUtf8(prueba->test_suite_name()) + QStringLiteral("_") +
                               QString::fromUtf8(prueba->name())
                          : QStringLiteral("prueba");
  nombre += QStringLiteral("_") + QString::fromLatin1(form->metaObject()->className()) + QStringLiteral("_") + estado;
  for (QChar& c : nombre)
    if (!c.isLetterOrNumber() && c != u'_' && c != u'-') c = u'_';
  const QPixmap imagen = form->grab();
  EXPECT_TRUE(imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png"))))
      << "could not save the picture of " << estado.toStdString();
}

// Every letter a preview shows (a caption laid on a drawing field) stands
// whole inside that field: a field the screen shortened shows fewer
// letters, never a cut one.
inline void CompruebaLetrasDeVistas(const QWidget* form) {
  for (const LienzoEjercicio* campo : form->findChildren<LienzoEjercicio*>(Qt::FindDirectChildrenOnly)) {
    if (!campo->isVisible()) continue;
    for (const QLabel* l : campo->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(campo) || l->text().isEmpty()) continue;
      const QRect texto = RectTexto(l, campo).toAlignedRect();
      EXPECT_TRUE(campo->rect().contains(texto))
          << campo->objectName().toStdString() << " " << campo->width() << "x" << campo->height() << " cuts "
          << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" drawn at "
          << texto.x() << "," << texto.y() << " " << texto.width() << "x" << texto.height();
    }
  }
}

// Every piece on the form stands on the screen, the panels and frames shown
// do not overlap, and a drawing field shown beside them (a preview) stands
// wholly on the screen too. `estimulos` are left out of the overlap rule.
inline void CompruebaVistaEnPantalla(const QWidget* form, const Pieza& pantalla, const QStringList& estimulos,
                                     const Permitidos& permitidos = {}) {
  for (const Pieza& pieza : PiezasDelForm(form, false)) EsperaDentro(pieza, pantalla);
  std::vector<Pieza> paneles = SinContenidas(PiezasDelForm(form, true));
  std::erase_if(paneles, [&](const Pieza& pieza) { return estimulos.contains(pieza.nombre); });
  EsperaSinSolapesSalvo(paneles, permitidos);
  // A preview (a drawing field shown beside the panels) lies under no
  // panel either; the panels are taken without the fields, which could
  // otherwise hold a panel laid over them.
  QStringList campos;
  for (const LienzoEjercicio* campo : form->findChildren<LienzoEjercicio*>(Qt::FindDirectChildrenOnly))
    if (campo->isVisible()) campos << campo->objectName();
  std::vector<Pieza> sinCampos = PiezasDelForm(form, true);
  std::erase_if(sinCampos, [&](const Pieza& pieza) { return campos.contains(pieza.nombre); });
  sinCampos = SinContenidas(sinCampos);
  for (const LienzoEjercicio* campo : form->findChildren<LienzoEjercicio*>(Qt::FindDirectChildrenOnly)) {
    if (!campo->isVisible()) continue;
    const Pieza vista = PiezaDe(campo, form);
    EsperaDentro(vista, pantalla);
    if (estimulos.contains(vista.nombre) || vista.rect == pantalla.rect) continue;
    for (const Pieza& panel : sinCampos)
      EsperaSinSolapesSalvo({{vista.nombre, vista.rect.adjusted(0, 0, -1, -1)}, panel}, permitidos);
  }
}

// A fault the check finds and that is not mended yet, named by its
// screen, state and the two pieces that overlap. The check lets that one
// overlap through, and fails once it is gone, so the list only shrinks.
struct FaltaAbierta {
  const char* pantalla;
  const char* estado;
  const char* a;
  const char* b;
};

// The open faults of one screen and state as pairs the overlap rule lets
// through; each is marked as met when its pieces overlap there.
inline Permitidos AbiertasEn(const std::vector<FaltaAbierta>& abiertas, const PantallaPrueba& p, const QString& estado) {
  Permitidos permitidos;
  for (const FaltaAbierta& f : abiertas)
    if (QLatin1String(f.pantalla) == QLatin1String(p.nombre) && estado == QLatin1String(f.estado))
      permitidos.emplace_back(QString::fromLatin1(f.a), QString::fromLatin1(f.b));
  return permitidos;
}

// Each open fault still shows on its screen and state: one that has gone
// must leave the list.
inline void EsperaAbiertasPresentes(const QWidget* form, const std::vector<FaltaAbierta>& abiertas,
                                    const PantallaPrueba& p, const QString& estado) {
  for (const FaltaAbierta& f : abiertas) {
    if (QLatin1String(f.pantalla) != QLatin1String(p.nombre) || estado != QLatin1String(f.estado)) continue;
    const QWidget* a = form->findChild<QWidget*>(QString::fromLatin1(f.a), Qt::FindDirectChildrenOnly);
    const QWidget* b = form->findChild<QWidget*>(QString::fromLatin1(f.b), Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(a && b && a->isVisible() && b->isVisible() && a->geometry().intersects(b->geometry()))
        << f.a << " no longer overlaps " << f.b << " on " << f.pantalla << " (" << f.estado
        << "): the fault is mended, take it off the list";
  }
}

// The search panel, opened with a click on the toolbar's read button,
// stands on the screen and covers nothing the opening left on show that it
// does not own: no toolbar frame, settings panel, panel where a chosen
// file's results go, results view or chart, nor a program's own command.
// The drawing fields and the stimuli may lie under it. Cancel closes it.
template <typename Form>
void CompruebaBuscaAbierta(Form* form, const Pieza& pantalla, const QStringList& estimulos, const QString& estado,
                           const std::vector<FaltaAbierta>& faltas = {}, const PantallaPrueba* p = nullptr) {
  QTest::mouseClick(form->barra()->BotonDe(Boton::Lee), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(form->FrmBusca()->isVisible());
  const Pieza busca = PiezaDe(form->FrmBusca(), form);
  EsperaDentro(busca, pantalla);
  EsperaTextosEnteros(form->FrmBusca());
  SalvaCaptura(form, estado);
  // Its own controls stand inside it, one under another, also where a
  // small screen has shortened it.
  const Pieza panelBusca{busca.nombre, form->FrmBusca()->rect()};
  std::vector<Pieza> controles;
  const QWidget* raizBusca = form->FrmBusca();
  for (const QWidget* w : raizBusca->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisible()) continue;
    controles.push_back({w->objectName(), w->geometry()});
    EsperaDentro(controles.back(), panelBusca);
  }
  EsperaSinSolapes(controles);
  std::vector<Pieza> abiertas;
  const QWidget* raiz = form;
  for (const QWidget* w : raiz->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QString n = w->objectName();
    if (w == form->FrmBusca() || !w->isVisible() || qobject_cast<const LienzoEjercicio*>(w) ||
        estimulos.contains(n) || n == QLatin1String("Cabeza") || n == QLatin1String("Mensaje") ||
        n == QLatin1String("Entra"))
      continue;
    abiertas.push_back(PiezaDe(w, form));
  }
  // An open fault named by the program's test is let through while it stands.
  const Permitidos permitidos = p ? AbiertasEn(faltas, *p, estado) : Permitidos{};
  if (p) EsperaAbiertasPresentes(form, faltas, *p, estado);
  for (const Pieza& pieza : SinContenidas(abiertas)) EsperaSinSolapesSalvo({busca, pieza}, permitidos);
  for (int k = 0; k < kBotonesBarra; ++k) {
    const QWidget* celda = form->barra()->Celda(static_cast<Boton>(k));
    if (celda && celda->isVisible()) EsperaSinSolapes({busca, PiezaDe(celda, form)});
  }
  QTest::mouseClick(form->FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->FrmBusca()->isVisible());
}

// A preview that draws its letters in its own picture (a field less than
// the screen, in the exercise's text colour) shows none cut by its edge:
// no pixel of its outermost ring has the text colour.
template <typename Form>
void CompruebaBordesDeVistas(const Form* form, const Pieza& pantalla, const QStringList& estimulos) {
  if (!form->modosColor()) return;
  const QRgb texto = form->colores().texto.rgb();
  if (texto == form->colores().fondo.rgb()) return;
  for (LienzoEjercicio* campo : form->template findChildren<LienzoEjercicio*>(Qt::FindDirectChildrenOnly)) {
    if (!campo->isVisible() || estimulos.contains(campo->objectName()) ||
        PiezaDe(campo, form).rect == pantalla.rect)
      continue;
    const QImage img = campo->Imagen().convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) continue;
    int cortados = 0;
    for (int x = 0; x < img.width(); ++x)
      cortados += (img.pixel(x, 0) & 0xffffff) == (texto & 0xffffff) ||
                  (img.pixel(x, img.height() - 1) & 0xffffff) == (texto & 0xffffff);
    for (int y = 0; y < img.height(); ++y)
      cortados += (img.pixel(0, y) & 0xffffff) == (texto & 0xffffff) ||
                  (img.pixel(img.width() - 1, y) & 0xffffff) == (texto & 0xffffff);
    EXPECT_EQ(cortados, 0) << campo->objectName().toStdString() << " " << campo->width() << "x" << campo->height()
                           << " cuts the letters drawn at its edge";
  }
}


// A state a program's test adds to the check: `abre` brings it on show on
// the form as it starts (a run, a chart, an editor), and says whether it
// did.
template <typename Form>
struct EstadoVista {
  QString nombre;
  std::function<bool(Form&)> abre;
};

// What is on show now, by every rule above, and its picture.
template <typename Form>
void CompruebaEstado(Form* form, const Pieza& pantalla, const QStringList& estimulos, const QString& estado,
                     Permitidos permitidos = {}, const std::vector<FaltaAbierta>& abiertas = {},
                     const PantallaPrueba* p = nullptr) {
  SCOPED_TRACE(estado.toStdString());
  QCoreApplication::processEvents();
  if (p) {
    const Permitidos abiertasAqui = AbiertasEn(abiertas, *p, estado);
    permitidos.insert(permitidos.end(), abiertasAqui.begin(), abiertasAqui.end());
    EsperaAbiertasPresentes(form, abiertas, *p, estado);
  }
  CompruebaVistaEnPantalla(form, pantalla, estimulos, permitidos);
  CompruebaLetrasDeVistas(form);
  CompruebaBordesDeVistas(form, pantalla, estimulos);
  EsperaTextosEnteros(form);
  SalvaCaptura(form, estado);
}

// Every row of the data panel on show stands wholly inside its panel, and
// so within the panel's rows: a panel a band short hides its last row.
inline void CompruebaFilasDatosEnteras(const PanelDatos* datos) {
  for (int k = 0; k < datos->filas(); ++k) {
    const EtiquetaClic* caption = datos->LabelD(k);
    const QWidget* panel = caption->parentWidget();
    if (!caption->isVisibleTo(panel) || caption->text().isEmpty()) continue;
    EXPECT_TRUE(panel->rect().contains(caption->geometry()))
        << caption->objectName().toStdString() << " \"" << caption->text().toStdString() << "\" stands outside "
        << panel->objectName().toStdString();
  }
}

// A message shown now stands clear of every panel on show but the
// drawings (a preview holds nothing to read off or act on), and inside the
// screen.
template <typename Form>
void CompruebaMensajeDespejado(Form* form, const QString& estado) {
  SCOPED_TRACE((estado + QStringLiteral(" message")).toStdString());
  form->MuestraMensaje({}, QStringLiteral("Se aplican preferencias por defecto"), {});
  QCoreApplication::processEvents();
  const QWidget* mensaje = form->panelMensaje();
  EXPECT_TRUE(form->rect().contains(mensaje->geometry()));
  // What a person sees: what stands on the form, and what stands on a
  // run's full-screen field (its answer boxes and verdicts); what the field
  // covers (the children are kept bottom to top) is out of sight.
  std::vector<const QWidget*> piezas;
  for (const QWidget* w : form->template findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->size() != form->size()) {
      piezas.push_back(w);
    } else if (w->isVisible()) {
      piezas.clear();
      for (const QWidget* c : w->template findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) piezas.push_back(c);
    }
  }
  for (const QWidget* w : piezas) {
    const QString n = w->objectName();
    if (w == mensaje || !w->isVisible() || w->size() == form->size() || qobject_cast<const LienzoEjercicio*>(w) ||
        n == QLatin1String("Cabeza") || n == QLatin1String("Entra"))
      continue;
    const QRect r(w->parentWidget()->mapTo(form, w->pos()), w->size());
    EXPECT_FALSE(r.intersects(mensaje->geometry())) << "the message stands over " << n.toStdString();
  }
  form->panelMensaje()->hide();
}

// The exercise started on screen `p`, in each state a clinician reaches.
// `estimulos` names the true-size stimuli that stand where the measurement
// puts them (centred on the screen), whatever they cover; `estados` the
// program's own states, each tried on a form of its own. `prepara` adds to
// the test installation what the program cannot start without (its help,
// where missing help ends it); `bajoPaletas` the panels a program's
// palettes open over by its design; `sobreDeslizador` the panels a program
// stands between the data panel and its slider.
template <typename Form>
void CompruebaPantallaAjustes(const PantallaPrueba& p, const QStringList& estimulos = {},
                              const std::vector<EstadoVista<Form>>& estados = {},
                              const std::vector<FaltaAbierta>& abiertas = {},
                              const std::function<void(const InstalacionPrueba&)>& prepara = {},
                              const QStringList& bajoPaletas = {}, const QStringList& sobreDeslizador = {}) {
  InstalacionPrueba inst;
  EscribeComunesPantalla(inst, p);
  if (prepara) prepara(inst);
  ArranqueEjercicio<Form> a(inst, true, Pantalla(p));
  ASSERT_TRUE(a.form->arrancado());
  Form* form = a.form.get();
  ASSERT_EQ(form->size(), QSize(p.ancho, p.alto));
  const Pieza pantalla{QStringLiteral("screen"), form->rect()};
  CompruebaEstado(form, pantalla, estimulos, QStringLiteral("ajustes"), {}, abiertas, &p);
  CompruebaMensajeDespejado(form, QStringLiteral("ajustes"));
  EsperaLetrerosCentrados(form);
  // The question panels and the end dialog, as their toolbar buttons open
  // them: their commands' captions centred in their frames.
  for (QWidget* pregunta : {static_cast<QWidget*>(form->FrmGraba()), static_cast<QWidget*>(form->FrmPrefe()),
                            static_cast<QWidget*>(form->FrmImprime()), static_cast<QWidget*>(form->cuadroFinal())}) {
    if (!pregunta) continue;
    pregunta->show();
    EXPECT_GE(EsperaLetrerosCentrados(pregunta), 2) << pregunta->objectName().toStdString();
    pregunta->hide();
  }

  // The slider of a chosen field stands centred under the panel that
  // holds the field (a program may set it a few twips aside), or under the
  // program's panels that stand between them, clear of every other panel,
  // also with the search opened over it.
  PanelDatos* datos = form->panelDatos();
  CompruebaFilasDatosEnteras(datos);
  datos->LabelD_Click(0);
  QCoreApplication::processEvents();
  if (datos->LinDes()->isVisible()) {
    const Pieza panel = PiezaDe(datos->Dato(0)->parentWidget(), form);
    const Pieza pista = PiezaDe(datos->LinDes(), form);
    int abajo = panel.rect.bottom();
    for (const QString& nombre : sobreDeslizador)
      if (const QWidget* w = form->template findChild<QWidget*>(nombre, Qt::FindDirectChildrenOnly); w && w->isVisible())
        abajo = std::max(abajo, PiezaDe(w, form).rect.bottom());
    EXPECT_TRUE(std::abs(pista.rect.center().x() - panel.rect.center().x()) <= 8 && pista.rect.top() > abajo &&
                pista.rect.top() < abajo + panel.rect.height() / 2)
        << pista.nombre.toStdString() << " is not under " << panel.nombre.toStdString() << " (track at "
        << pista.rect.left() << ',' << pista.rect.top() << ", panel bottom " << abajo << ')';
    EsperaDentro(pista, pantalla);
    CompruebaEstado(form, pantalla, estimulos, QStringLiteral("deslizador"), {}, abiertas, &p);
    CompruebaBuscaAbierta(form, pantalla, estimulos, QStringLiteral("deslizador_busca"), abiertas, &p);
  }
  datos->OcultaDeslizador();
  QCoreApplication::processEvents();

  CompruebaBuscaAbierta(form, pantalla, estimulos, QStringLiteral("busca"), abiertas, &p);

  // The colour palette, opened with a click on the first role's caption.
  if (ModosColor* modos = form->modosColor(); modos && modos->FrmColor()->isVisible() && form->panelColores()) {
    for (int r = 0; r < modos->roles(); ++r) {
      auto* caption = modos->FrmColor()->findChild<QWidget*>(QStringLiteral("LblCol%1").arg(r));
      if (!caption || !caption->isVisible()) continue;
      QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
      if (form->panelColores()->paletaVisible()) {
        Permitidos permitidos;
        for (const char* paleta : {"FrmNormal", "FrmSyntonic"}) {
          permitidos.emplace_back(QString::fromLatin1(paleta), QStringLiteral("FrmResultados"));
          for (const QString& pieza : bajoPaletas) permitidos.emplace_back(QString::fromLatin1(paleta), pieza);
          for (const LienzoEjercicio* campo : form->template findChildren<LienzoEjercicio*>(Qt::FindDirectChildrenOnly))
            permitidos.emplace_back(QString::fromLatin1(paleta), campo->objectName());
        }
        CompruebaEstado(form, pantalla, estimulos, QStringLiteral("paleta"), permitidos, abiertas, &p);
        form->panelColores()->OcultaPaletas();
        QCoreApplication::processEvents();
      }
      break;
    }
  }

  // The results view, where the program has one, by the same rules.
  if constexpr (requires { form->Previsualiza_Click(); }) {
    form->Previsualiza_Click();
    CompruebaEstado(form, pantalla, estimulos, QStringLiteral("resultados"), {}, abiertas, &p);
    CompruebaBuscaAbierta(form, pantalla, estimulos, QStringLiteral("resultados_busca"));
  }

  for (const EstadoVista<Form>& estado : estados) {
    ArranqueEjercicio<Form> b(inst, true, Pantalla(p));
    ASSERT_TRUE(b.form->arrancado());
    const bool abierto = estado.abre(*b.form);
    EXPECT_TRUE(abierto) << estado.nombre.toStdString() << " did not come on show";
    if (!abierto) continue;
    CompruebaEstado(b.form.get(), pantalla, estimulos, estado.nombre, {}, abiertas, &p);
    CompruebaMensajeDespejado(b.form.get(), estado.nombre);
    // The search is opened only where a person can reach its button: a
    // run's field or instruction screen over the toolbar leaves it closed.
    QWidget* lee = b.form->barra()->BotonDe(Boton::Lee);
    const QWidget* encima = lee ? b.form->childAt(lee->mapTo(b.form.get(), lee->rect().center())) : nullptr;
    if (lee && lee->isVisible() && lee->isEnabled() && encima && (encima == lee || lee->isAncestorOf(encima)))
      CompruebaBuscaAbierta(b.form.get(), pantalla, estimulos, estado.nombre + QStringLiteral("_busca"));
  }
}

}  // namespace zev::prueba
