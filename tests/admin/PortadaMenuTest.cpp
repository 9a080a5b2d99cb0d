// The cover, the main menu, the language and the hand-over, driven with
// real key and mouse events.

#include "FormAdmin.h"

#include "ArranqueAdmin.h"
#include "Contraste.h"
#include "LanzadorPrueba.h"

#include "CaptionsAdmin.h"
#include "Codificador.h"
#include "Doctores.h"
#include "Proceso.h"
#include "RegistroCambios.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::CreaEjecutable;
using prueba::LanzadorGrabado;

using prueba::InstalacionPrueba;

// Types into the widget that has the focus, as the keyboard would.
void Teclea(QWidget* form, const QString& texto) {
  // Focus is looked up again for every character, since the form moves it from box to box as a
  // password is typed. Typed into the cover, "9146" therefore lands in four different boxes.
  for (QChar c : texto) {
    QWidget* foco = QApplication::focusWidget();
    // The key code is 0 and the character travels as the event's text, so letters such as ñ can be
    // sent without a key of their own.
    QKeyEvent pulsa(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(foco ? foco : form, &pulsa);
    // The release goes to the widget that took the press, even when the press has already moved
    // the focus elsewhere.
    QKeyEvent suelta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(foco ? foco : form, &suelta);
  }
}

void Pincha(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// A name that no child carries gives false, the same as a hidden widget. isVisible() also needs
// every ancestor to be shown, so a control on a closed screen counts as not visible.
bool Visible(FormAdmin& f, const char* nombre) {
  auto* w = f.findChild<QWidget*>(QString::fromLatin1(nombre));
  return w && w->isVisible();
}

TEST(Portada, ClaveCorrectaAbreElMenu) {
  InstalacionPrueba inst;
  prueba::ArranqueAdmin a(inst);
  ASSERT_TRUE(a.EnPortada());
  Teclea(a.form.get(), "9146");
  EXPECT_TRUE(Visible(*a.form, "Menu(0)"));
  EXPECT_FALSE(Visible(*a.form, "Portada"));
}

// The screens behind the main menu are laid out once the cover has been
// painted; one shown before that paint is laid out as it shows, as it would
// have been at the start.
TEST(Portada, PantallaMostradaAntesDeSuDisposicionSaleColocada) {
  const std::vector<const char*> nombres = {"ListaPacientes", "CmdM2(0)", "LblM2(0)", "LbPortada(2)", "CmdM2(3)"};
  const auto geometrias = [&nombres](FormAdmin& f) {
    std::vector<QRect> g;
    for (const char* n : nombres) {
      // A missing widget yields a null rectangle instead of a crash. The null check in the
      // comparison loop below then reports it by name.
      QWidget* w = f.menu(2)->findChild<QWidget*>(QString::fromLatin1(n));
      g.push_back(w ? w->geometry() : QRect());
    }
    return g;
  };
  InstalacionPrueba inst;
  std::vector<QRect> esperadas;
  {
    // The reference form lives in its own block, so it is destroyed before the second one starts
    // on the same installation. Its positions are read after the cover is up and no layout is
    // pending.
    prueba::ArranqueAdmin a(inst);
    ASSERT_TRUE(a.EnPortada());
    EXPECT_FALSE(a.form->disposicionPendiente());
    esperadas = geometrias(*a.form);
  }
  // This start is left at step 8 with the layout still pending, the state in which a screen can be
  // asked for too early.
  prueba::ArranqueAdmin a(inst, 1000, nullptr, {}, 0, false);
  ASSERT_EQ(a.form->pasoInicio(), 8);
  EXPECT_TRUE(a.form->disposicionPendiente());
  // Command 0 opens the patients' screen, menu(2), and must carry out the pending layout on its
  // way.
  a.form->MenuPrincipal(0);
  EXPECT_FALSE(a.form->disposicionPendiente());
  const std::vector<QRect> vistas = geometrias(*a.form);
  for (size_t k = 0; k < nombres.size(); ++k) {
    // Without this check, a control missing from both forms would compare equal, null against
    // null, and pass.
    EXPECT_FALSE(esperadas[k].isNull()) << nombres[k];
    EXPECT_EQ(vistas[k], esperadas[k]) << nombres[k];
  }
}

TEST(Portada, CodigoMaestroYMayusculasExactas) {
  InstalacionPrueba inst;
  QDir().mkpath(inst.Resultados());
  // The stored password has to be on disk before the form starts, and its folder before the file.
  ASSERT_TRUE(GrabaDoctores(inst.Resultados("Doctores"), FicheroDoctores{QStringLiteral("abCD"), {}}));
  {
    prueba::ArranqueAdmin a(inst, 10);
    // Differs from the stored "abCD" in the case of the third letter alone, which is enough to
    // count as one failure.
    Teclea(a.form.get(), "abcD");
    EXPECT_FALSE(Visible(*a.form, "Menu(0)"));
    EXPECT_EQ(a.form->fallosClave(), 1);
    // Opens the menu although the stored password is another one, and does so after a failed try.
    Teclea(a.form.get(), "8526");
    EXPECT_TRUE(Visible(*a.form, "Menu(0)"));
  }
}

TEST(Portada, TeclasNoAceptadasYRetroceso) {
  InstalacionPrueba inst;
  prueba::ArranqueAdmin a(inst, 10);
  auto* c0 = a.form->findChild<QWidget*>(QStringLiteral("Clave(0)"));
  // Backspace in the first box has no earlier box to go to, so the focus stays.
  QTest::keyClick(c0, Qt::Key_Backspace);
  EXPECT_EQ(QApplication::focusWidget(), c0);
  // The space and the dash are ignored, so 9 and 1 fill boxes 0 and 1 and the focus waits in box
  // 2. Backspace returns it to box 1, and "146" typed from there completes 9146.
  Teclea(a.form.get(), " -91");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Clave(1)"));
  Teclea(a.form.get(), "146");
  EXPECT_TRUE(Visible(*a.form, "Menu(0)"));
}

TEST(Portada, TresFallosTerminan) {
  InstalacionPrueba inst;
  prueba::ArranqueAdmin a(inst, 10);
  // Four characters make one try, and the boxes then take the next try from the start with no key
  // in between. Two failures leave the program running; the third ends it.
  Teclea(a.form.get(), "0000");
  Teclea(a.form.get(), "1111");
  EXPECT_FALSE(a.terminado);
  Teclea(a.form.get(), "2222");
  EXPECT_TRUE(a.terminado);
  EXPECT_EQ(a.form->fallosClave(), 3);
}

TEST(Portada, DosFallosYLaBuenaAbre) {
  InstalacionPrueba inst;
  prueba::ArranqueAdmin a(inst, 10);
  Teclea(a.form.get(), "0000");
  Teclea(a.form.get(), "1111");
  Teclea(a.form.get(), "9146");
  EXPECT_FALSE(a.terminado);
  EXPECT_TRUE(Visible(*a.form, "Menu(0)"));
}

TEST(Idioma, CambioDeIdiomaGuardaComunesYCambiaLosTextos) {
  InstalacionPrueba inst;
  // The fourth field of the first line is the language. The odd values around it are there to show
  // that a change of language rewrites that field and keeps the rest byte for byte.
  const QByteArray comunes = "\"34,5\",\"19,4\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"x\"\r\n";
  inst.Escribe("Pref/Comunes", comunes);
  prueba::ArranqueAdmin a(inst);
  auto* lengua = a.form->findChild<QWidget*>(QStringLiteral("Lengua(0)"));
  Pincha(lengua);
  auto* lista = a.form->findChild<QListWidget*>(QStringLiteral("ListIdioma"));
  ASSERT_TRUE(lista->isVisible());
  ASSERT_EQ(lista->count(), 2);
  Pincha(lista->viewport());  // the first row: the language in force, nothing happens
  a.form->ListIdioma_Click(0);
  EXPECT_EQ(inst.Lee("Pref/Comunes"), comunes);
  a.form->ListIdioma_Click(1);
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(inst.Lee("Pref/Comunes"), QByteArray("\"34,5\",\"19,4\",#FALSE#,1,\"\"\r\n0,60,1,50,900,500\r\n\"x\"\r\n"));
  EXPECT_EQ(a.form->Caption("LblClave(0)"), QStringLiteral("Password"));
  EXPECT_EQ(a.form->Caption("LblS(0)"), QStringLiteral("Sun"));
}

// Labels that their screen shows and whose caption does not fit them, and
// centred titles that stand off the middle of their screen.
std::string LetrerosCortados(FormAdmin& f) {
  QStringList cortados;
  for (auto* l : f.findChildren<QLabel*>()) {
    // Empty captions, wrapped ones and labels that carry a picture are left out, as the width of a
    // single line of text says nothing about whether they fit.
    if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) continue;
    // Climbs to the form's direct child that holds the label, which is its screen. Asking
    // isVisibleTo() that screen lets labels be checked on screens that are closed at the moment,
    // while labels hidden within their own screen are skipped.
    QWidget* pantalla = l;
    while (pantalla->parentWidget() && pantalla->parentWidget() != &f) pantalla = pantalla->parentWidget();
    if (!l->isVisibleTo(pantalla)) continue;
    if (l->width() < l->sizeHint().width()) cortados << l->objectName() + u'=' + l->text();
  }
  for (const char* titulo : {"LbPortada(0)", "LbPortada(1)", "LbPortada(2)", "LbPortada(3)", "LbPortada(5)"}) {
    auto* l = f.findChild<QLabel*>(QString::fromLatin1(titulo));
    // The title's geometry is relative to its parent, so this holds for screens that start at the
    // form's left edge. One pixel is allowed for rounding: on a form 1920 wide the centre may lie
    // from 959 to 961.
    if (std::abs(l->geometry().center().x() - f.width() / 2) > 1) cortados << QString::fromLatin1(titulo) + QStringLiteral(" off centre");
  }
  return cortados.join(QStringLiteral(" | ")).toStdString();
}

TEST(Idioma, TrasCambiarDeIdiomaCadaLetreroCabeYLosTitulosSiguenCentrados) {
  InstalacionPrueba inst;
  prueba::ArranqueAdmin a(inst);
  ASSERT_TRUE(a.EnPortada());
  EXPECT_EQ(LetrerosCortados(*a.form), "");
  // Goes to English, back to Spanish and to English again, so that captions are measured after a
  // change in either direction and after a repeated one.
  for (int idioma : {1, 0, 1}) {
    a.form->ListIdioma_Click(idioma);
    ASSERT_EQ(a.form->idioma(), idioma);
    EXPECT_EQ(LetrerosCortados(*a.form), "") << idioma;
  }
  // The cover still takes the password after the new layout.
  Teclea(a.form.get(), "9146");
  EXPECT_TRUE(Visible(*a.form, "Menu(0)"));
}

TEST(Idioma, TablasQueFaltanDanLosTextosIncorporados) {
  struct Caso {
    int idioma;
    const char* quita;
    const char* clave;
    // The first day head of the calendar: Monday in Spanish but Sunday in English, whose week
    // starts a day earlier.
    const char* lunes;
  };
  // The first two cases remove a table of the language in force. The last removes nothing and asks
  // for language 5, which the list of two does not have; the English texts are expected.
  const Caso casos[] = {{0, "General0", "Clave", "Lun"}, {1, "Idioma1", "Password", "Sun"}, {5, "", "Password", "Sun"}};
  for (const Caso& c : casos) {
    InstalacionPrueba inst;
    if (*c.quita) QFile::remove(inst.Pref(QString::fromLatin1(c.quita)));
    inst.Escribe("Pref/Comunes", QStringLiteral("\"102\",\"57\",#FALSE#,%1,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n")
                                     .arg(c.idioma)
                                     .toLatin1());
    prueba::ArranqueAdmin a(inst);
    EXPECT_TRUE(a.EnPortada()) << c.idioma;
    EXPECT_EQ(a.form->Caption("LblClave(0)"), QString::fromLatin1(c.clave));
    EXPECT_EQ(a.form->Caption("LblS(0)"), QString::fromLatin1(c.lunes));
    auto* lista = a.form->findChild<QListWidget*>(QStringLiteral("ListIdioma"));
    EXPECT_EQ(lista->count(), 2);
    EXPECT_EQ(a.form->Textos(35), c.idioma == 0 ? QStringLiteral("El") : QStringLiteral("The"));
  }
}

// The English captions read as English, from the installed tables and from
// the built-in texts alike.
// The language list and the calendar's day heads, on their light
// backgrounds, keep a text that can be read there.
TEST(Idioma, LaListaYElCalendarioSeLeen) {
  InstalacionPrueba inst;
  prueba::ArranqueAdmin a(inst);
  ASSERT_TRUE(a.EnPortada());
  const auto legible = [](QWidget* w, QPalette::ColorRole texto, QPalette::ColorRole fondo) {
    return prueba::Contraste(w->palette().color(texto), w->palette().color(fondo));
  };
  // A list draws its rows with Text on Base, while the day heads below are read with WindowText on
  // Window, so each is measured with its own pair of roles.
  QWidget* lista = a.form->findChild<QWidget*>(QStringLiteral("ListIdioma"));
  EXPECT_GE(legible(lista, QPalette::Text, QPalette::Base), 3.0);
  // The parentheses are escaped because they belong to the object names, and the anchors keep out
  // longer names.
  const auto cabezas = a.form->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^LblS\\(\\d\\)$")));
  ASSERT_EQ(cabezas.size(), 7);
  for (QWidget* cabeza : cabezas)
    EXPECT_GE(legible(cabeza, QPalette::WindowText, QPalette::Window), 3.0) << cabeza->objectName().toStdString();
}

TEST(Idioma, LosTextosInglesesSonIngleses) {
  for (const bool sinTablas : {false, true}) {
    InstalacionPrueba inst;
    if (sinTablas) QFile::remove(inst.Pref(QStringLiteral("General1")));
    inst.Escribe("Pref/Comunes", "\"102\",\"57\",#FALSE#,1,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
    prueba::ArranqueAdmin a(inst);
    ASSERT_TRUE(a.EnPortada()) << sinTablas;
    EXPECT_EQ(a.form->Caption("LblM0(0)"), QStringLiteral("Patient management")) << sinTablas;
    EXPECT_EQ(a.form->Caption("LblM0(1)"), QStringLiteral("Doctor management")) << sinTablas;
    EXPECT_EQ(a.form->Caption("NoExiste"), QStringLiteral("there is no change file")) << sinTablas;
  }
}

TEST(Idioma, TablaGeneralCortaTerminaConError) {
  InstalacionPrueba inst;
  // The 200 on the first line matches the 200 entries that follow, yet the start must end with a
  // single error.
  QByteArray corta = "200\r\n";
  for (int i = 0; i < 200; ++i) corta += "\"x\"\r\n";
  inst.Escribe("Pref/General0", corta);
  prueba::ArranqueAdmin a(inst);
  EXPECT_TRUE(a.terminado);
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.errores[0].startsWith(QStringLiteral("Error ")));
}

TEST(Idioma, ReparacionDeAcentos) {
  // 0xC3 0xB3 and 0xC3 0xA9 are the UTF-8 bytes of ó and é, each read as a character of its own.
  const QString texto = QStringLiteral("Visi") + QChar(0xC3) + QChar(0xB3) + QStringLiteral("n Perif") + QChar(0xC3) +
                        QChar(0xA9) + QStringLiteral("rica");
  EXPECT_EQ(ReparaTexto(texto), QStringLiteral("Visión Periférica"));
  // The same pair twice: the first is repaired and the second stays as it was. In the text above
  // both are repaired because they are different pairs.
  const QString dos = QString(QChar(0xC3)) + QChar(0xB3) + QChar(0xC3) + QChar(0xB3);
  EXPECT_EQ(ReparaTexto(dos), QStringLiteral("ó") + QChar(0xC3) + QChar(0xB3));
}

TEST(MenuPrincipal, EntregaAUnaFamiliaEscribeEnlaceYPrograma) {
  InstalacionPrueba inst;
  // The executable has to exist before the form starts, as the menu shows the logo of a family
  // that is installed and hides the others.
  CreaEjecutable(inst, "ZEV_Vision");
  inst.Escribe("Pref/Programa", "\"A1\",\"\",#TRUE#\r\n");
  LanzadorGrabado lanzador;
  prueba::ArranqueAdmin a(inst);
  Teclea(a.form.get(), "9146");
  auto* logo = a.form->findChild<QWidget*>(QStringLiteral("LogoPrograma(0)"));
  ASSERT_TRUE(logo && logo->isVisible());
  EXPECT_FALSE(Visible(*a.form, "LogoPrograma(1)"));
  Pincha(logo);
  EXPECT_TRUE(a.terminado);
  EXPECT_EQ(lanzador.rutas, QStringList{inst.Ruta("ZEV_Vision")});
  // The session's "A1" is handed over in Enlace, while Programa keeps its bytes, unlike on the
  // exit command, which clears it.
  EXPECT_EQ(inst.Lee("Pref/Enlace"), QByteArray("\"A1\",\"\",\"#FALSE#\"\r\n\"A\",\"#FALSE#\",\"#FALSE#\"\r\n"));
  EXPECT_EQ(inst.Lee("Pref/Programa"), QByteArray("\"A1\",\"\",#TRUE#\r\n"));
}

TEST(MenuPrincipal, FamiliaQueNoArrancaDejaElAdministradorAbierto) {
  InstalacionPrueba inst;
  CreaEjecutable(inst, "ZEV_Sport");
  // A name that merely begins like the executable's must not bring up its logo.
  inst.Escribe("ZEV_Vision.exe.bak", "no");
  LanzadorGrabado lanzador;
  lanzador.falla = true;
  prueba::ArranqueAdmin a(inst);
  Teclea(a.form.get(), "9146");
  EXPECT_FALSE(Visible(*a.form, "LogoPrograma(0)"));
  a.form->LogoPrograma_Click(1);
  EXPECT_FALSE(a.terminado);
  EXPECT_TRUE(Visible(*a.form, "Mensaje"));
  // The third field is bare here, where the exit command writes it in quotes, so this comparison
  // also shows that the exit's write has not taken place.
  EXPECT_EQ(inst.Lee("Pref/Programa"), QByteArray("\"\",\"\",#FALSE#\r\n"));
}

TEST(MenuPrincipal, FinDelProgramaBorraLaSesion) {
  InstalacionPrueba inst;
  inst.Escribe("Pref/Programa", "\"A1\",\"\",#TRUE#\r\n");
  prueba::ArranqueAdmin a(inst);
  Teclea(a.form.get(), "9146");
  Pincha(a.form->findChild<QWidget*>(QStringLiteral("LblM0(6)")));
  EXPECT_TRUE(a.terminado);
  EXPECT_EQ(inst.Lee("Pref/Programa"), QByteArray("\"\",\"\",\"#FALSE#\"\r\n"));
}

// A close from outside (the window manager, a task bar) takes the program's
// own exit: on the cover its end, which writes nothing; past the password
// the exit command, whose write clears the session, from any screen.
TEST(Cierre, DesdeFueraTomaLaSalidaDelPrograma) {
  struct Caso {
    const char* donde;
    const char* clave;
    int pantalla;  // the main menu's command opened first, -1 none
    QByteArray programa;
  };
  // With an empty password nothing is typed and the cover stays up, so closing there must leave
  // the session as it was. The other two cases are past the password and expect it cleared.
  const Caso casos[] = {{"portada", "", -1, "\"A1\",\"\",#TRUE#\r\n"},
                        {"menu", "9146", -1, "\"\",\"\",\"#FALSE#\"\r\n"},
                        {"pacientes", "9146", 0, "\"\",\"\",\"#FALSE#\"\r\n"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.donde);
    InstalacionPrueba inst;
    inst.Escribe("Pref/Programa", "\"A1\",\"\",#TRUE#\r\n");
    prueba::ArranqueAdmin a(inst);
    ASSERT_TRUE(a.EnPortada());
    Teclea(a.form.get(), QString::fromLatin1(c.clave));
    if (c.pantalla >= 0) a.form->MenuPrincipal(c.pantalla);
    a.form->close();
    EXPECT_TRUE(a.terminado);
    EXPECT_EQ(inst.Lee("Pref/Programa"), c.programa);
  }
}

TEST(CambioClave, NuevaClaveConfirmadaSeGuardaYSeAnota) {
  InstalacionPrueba inst;
  prueba::ArranqueAdmin a(inst);
  Teclea(a.form.get(), "9146");
  a.form->MenuPrincipal(3);
  ASSERT_TRUE(Visible(*a.form, "Menu(4)"));
  // Escape drops a half-typed password and returns to its first box, so the next four characters
  // count from the start.
  Teclea(a.form.get(), "ab");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ClaveE(0)"));
  Teclea(a.form.get(), "Zq7ñ");
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ClaveR(0)"));
  // Differs from the first entry in its last letter, n for ñ. The mismatch label shows and the
  // stored password is still the old one.
  Teclea(a.form.get(), "Zq7n");
  EXPECT_TRUE(Visible(*a.form, "LblClave(4)"));
  EXPECT_EQ(LeeDoctores(inst.Resultados("Doctores")).fichero.claveAdmin, QStringLiteral("9146"));
  // Typing the repeat once more is enough, since the first entry is kept after a mismatch.
  Teclea(a.form.get(), "Zq7ñ");
  EXPECT_TRUE(Visible(*a.form, "LblClave(3)"));
  EXPECT_EQ(LeeDoctores(inst.Resultados("Doctores")).fichero.claveAdmin, QStringLiteral("Zq7ñ"));
  const auto cambios = LeeFicheroCambios(a.form->ficheroCambios());
  ASSERT_TRUE(cambios);
  // One record for the whole exchange: the failed repeat leaves none. Its second text is stored
  // encoded and decodes to asterisks, so the new password does not appear there.
  ASSERT_EQ(cambios->registros.size(), 1u);
  EXPECT_EQ(cambios->registros[0].codigo, 0);
  EXPECT_EQ(DescodificaClave(cambios->registros[0].texto2), QStringLiteral("****"));
}

}  // namespace
}  // namespace zev
