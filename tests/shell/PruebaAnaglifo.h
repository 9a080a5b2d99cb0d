#pragma once

// The start the form tests of both anaglyph tests share: the clock on
// 5 March 2026 at 9:04, patient P-7 handed over in Enlace, the menu's
// Color0 with both colour rows, and the form started when a test asks.

#include "ArranqueEjercicioPrueba.h"
#include "DiscoLleno.h"

#include "CajaEntrada.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "Comunes.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Reloj.h"

#include <QFile>
#include <QTest>

#include <cstdio>

#include <gtest/gtest.h>

#include <memory>

namespace zev::prueba {

inline const QByteArray kColor0Anaglifo =
    "20,20,20\r\n200,0,0\r\n0,200,0\r\n10,10,10\r\n180,82,82\r\n70,140,140\r\n";

template <typename Form>
class PruebaAnaglifo : public ::testing::Test {
 protected:
  using Arranque = ArranqueEjercicio<Form>;

  void SetUp() override {
    Reloj::Instala(&reloj);
    GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("P-7"), {}, false, QStringLiteral("V")});
    inst.Escribe(QStringLiteral("Pref/Color0"), kColor0Anaglifo);
  }
  void TearDown() override {
    a.reset();
    Reloj::Instala(nullptr);
  }
  void Arranca() {
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  Form& f() { return *a->form; }
  void Tecla(Qt::Key k) { QTest::keyClick(f().Entra(), k); }

  // In Spanish and in English: the preferences file `nombre` in Pref as
  // the form first writes it, then the first datum set to `dato` and the
  // preferences saved from their panel in a child process whose files
  // cannot grow, as on a full disk. The failure is told once, in the
  // program's language, and the file keeps its bytes. The same save with
  // room on the disk then changes the file, so the failed one had
  // something new to write.
  void PrefeEnDiscoLleno(const QString& nombre, const QString& dato) {
    const QString relativa = QStringLiteral("Pref/") + nombre;
    for (const int lengua : {0, 1}) {
      SCOPED_TRACE(lengua);
      auto comunes = LeeComunes(inst.Pref(QStringLiteral("Comunes")));
      ASSERT_TRUE(comunes);
      comunes->FijaIdioma(static_cast<int16_t>(lengua));
      ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
      QFile::remove(inst.Pref(nombre));
      Arranca();
      Arranque::Espera([&] { return inst.Existe(relativa); }, 3000);
      const QByteArray antes = inst.Lee(relativa);
      ASSERT_FALSE(antes.isEmpty());
      const QString esperado = QStringLiteral("Error\n") +
                               (lengua == 0 ? QStringLiteral("No se puede escribir ") : QStringLiteral("Cannot write "));
      const auto graba = [&] {
        f().panelDatos()->FijaTexto(0, dato);
        for (QWidget* w : {static_cast<QWidget*>(f().BotonBarra(Boton::Prefe)), static_cast<QWidget*>(f().FrmPrefe()->BotonOK())})
          QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
      };
      const qsizetype previos = a->errores.size();
      const int salida = EnDiscoLleno(16, [&] {
        graba();
        const QStringList nuevos = a->errores.mid(previos);
        if (nuevos.size() == 1 && nuevos[0].startsWith(esperado)) return 0;
        std::fprintf(stderr, "%s\n", qPrintable(nuevos.join(u'|')));
        return 1;
      });
      EXPECT_EQ(salida, 0);
      EXPECT_EQ(inst.Lee(relativa), antes);
      graba();
      EXPECT_EQ(a->errores.size(), previos) << a->errores.join(u'|').toStdString();
      EXPECT_NE(inst.Lee(relativa), antes);
      a.reset();
    }
  }

  RelojFijo reloj{QDateTime(QDate(2026, 3, 5), QTime(9, 4))};
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

}  // namespace zev::prueba
