/*
 * Checks ConvierteAjustes on in-memory bytes: one settings text must convert to exact output, five
 * must be refused with a located message.
 */
#include <gtest/gtest.h>

#include "Ajustes.h"

namespace zev {
namespace {

TEST(ConvierteAjustes, PasaACrLfYWindows1252SinLineasEnBlanco) {
  // The UTF-8 pair C3 B1 must become the single byte F1, and the space after the comma must
  // survive.
  const auto r =
      ConvierteAjustes(QByteArray("\"Clave\",\"a\xC3\xB1o\"\n\n\"Otro\", \"1\"\r\n"), QStringLiteral("Ajustes"));
  ASSERT_TRUE(r.resultado) << qPrintable(r.resultado.mensaje);
  EXPECT_EQ(r.bytes, QByteArray("\"Clave\",\"a\xF1o\"\r\n\"Otro\", \"1\"\r\n"));
}

TEST(ConvierteAjustes, RechazaUnaLineaQueNoEsNombreYValor) {
  const char* casos[] = {
      "\"Clave\",9146\n",              // a bare value
      "\"Clave\"\n",                   // no value
      "\"Clave\",\"1\",\"2\"\n",       // a third field
      "\"Clave\",\"sin cierre\n",      // an unclosed quote
      "\"Clave\",\"\xE2\x86\x92\"\n",  // no Windows-1252 byte
  };
  for (const char* fuente : casos) {
    SCOPED_TRACE(fuente);
    const auto r = ConvierteAjustes(QByteArray(fuente), QStringLiteral("Ajustes"));
    EXPECT_FALSE(r.resultado);
    // Each source has its fault in its first line, hence the name passed in followed by 1.
    EXPECT_TRUE(r.resultado.mensaje.startsWith(QStringLiteral("Ajustes:1: "))) << qPrintable(r.resultado.mensaje);
    EXPECT_TRUE(r.bytes.isEmpty());
  }
}

}  // namespace
}  // namespace zev
