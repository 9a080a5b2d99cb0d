/*
 * Chooses the characters of a screen, takes the typed answer box by box and scores it. Boxes below
 * kCentrales are the centre and the rest the corners; central boxes from n on are skipped both in
 * answering and in scoring. Inicia must run before the keys of a screen, and CompruebaGrupos then
 * compares the typed texts with the shown ones.
 */
#include "RespuestaZorIR.h"

#include "DatosCentral.h"

#include "Azar.h"

#include <algorithm>

namespace zev::zorir {
namespace {

const QString kDigitos = QStringLiteral("0123456789");

// Folds only a to z and A to Z; any other character, such as an accented letter, comes back
// unchanged.
QChar Pliega(QChar c, bool capitales) {
  if (capitales && c >= u'a' && c <= u'z') return QChar(c.unicode() - 32);
  if (!capitales && c >= u'A' && c <= u'Z') return QChar(c.unicode() + 32);
  return c;
}

}  // namespace

QString LetrasAzar(bool capitales) {
  return capitales ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZ") : QStringLiteral("abcdefghijklmnopqrstuvxyz");
}

Textos GrupoAlAzar(Azar& azar, const Contenidos& c, bool capitales) {
  const QString letras = LetrasAzar(capitales);
  Textos t;
  for (int b = 0; b < kCajas; ++b) {
    // All three draws are made for each box whatever its content, so the number taken from azar
    // does not depend on the settings. A draw of 0.37 gives digit 3 and letter index 9, "J";
    // std::min keeps the index inside the string should a draw reach 1.
    const QChar digito = kDigitos[std::min(9, static_cast<int>(azar.Siguiente() * 10))];
    const QChar letra = letras[std::min(24, static_cast<int>(25 * azar.Siguiente()))];
    const int selector = static_cast<int>(azar.Siguiente() * 3);
    const int contenido = b < kCentrales ? c.centro : c.periferia;
    const bool esLetra = contenido == 1 || (contenido == 2 && selector == 1);
    t[b] = esLetra ? QString(letra) : QString(digito);
  }
  return t;
}

Textos GrupoDeSecuencia(const DatosCentral& datos, int& indice, int n, int contenidoCentro, bool capitales,
                        const Textos& antes) {
  Textos t = antes;
  // indice counts from 1, so a start at 0 takes the first row; with 20 rows, 20 steps to 21 and
  // returns to 1.
  if (++indice > datos.Cuenta()) indice = 1;
  const bool hay = indice <= datos.Cuenta();
  const EntradaCentral vacia;
  const EntradaCentral& fila = hay ? datos.entradas[indice - 1] : vacia;
  // Mixed content, 2, takes the letters too.
  const QString centro = contenidoCentro == 0 ? fila.digitos : fila.letras;
  for (int i = 0; i < std::clamp(n, 1, kCentrales); ++i) {
    // A row with fewer than n characters empties the boxes it cannot fill.
    if (i >= centro.size()) {
      t[i].clear();
      continue;
    }
    QChar c = centro[i];
    if (!capitales) {
      // The capital Ñ is lowered by hand because Pliega leaves it alone.
      if (c == QChar(0xD1)) c = QChar(0xF1);
      else c = Pliega(c, false);
    }
    t[i] = QString(c);
  }
  for (int j = 0; j < 4; ++j) t[kCentrales + j] = fila.esquinas[j];
  return t;
}

void RespuestaZorIR::Inicia(int n, const Contenidos& c, bool capitales) {
  m_n = std::clamp(n, 1, kCentrales);
  m_contenidos = c;
  m_capitales = capitales;
  // The typed texts are not cleared here; each shown box is overwritten before completa() can be
  // true.
  m_actual = 0;
}

bool RespuestaZorIR::DeNumeros(int b) const {
  return b < kCentrales ? m_contenidos.centro == 0 : m_contenidos.periferia == 0;
}

// With three central boxes the order is 0, 1, 2, 5, 6, 7, 8, and then 9, which means complete.
int RespuestaZorIR::Siguiente(int b) const { return b + 1 == m_n ? kCentrales : b + 1; }

int RespuestaZorIR::Anterior(int b) const { return b == kCentrales ? m_n - 1 : b - 1; }

RespuestaZorIR::Tecla RespuestaZorIR::Escribe(QChar c) {
  // This test comes first because m_actual is past the end of m_tecleados once the screen is
  // complete.
  if (completa()) return Tecla::Ignorada;
  c = Pliega(c, m_capitales);
  if (DeNumeros(m_actual) && !(c >= u'0' && c <= u'9')) return Tecla::SoloDigitos;
  m_tecleados[m_actual] = QString(c);
  m_actual = Siguiente(m_actual);
  return Tecla::Tomada;
}

bool RespuestaZorIR::Borra() {
  // In box 0 Anterior would give -1, so nothing is erased there.
  if (completa() || m_actual == 0) return false;
  m_tecleados[m_actual].clear();
  m_actual = Anterior(m_actual);
  m_tecleados[m_actual].clear();
  return true;
}

ComprobacionZorIR CompruebaGrupos(ContadoresZorIR& c, int n, const Textos& mostrados, const Textos& tecleados,
                                  double tiempoSegundos) {
  ComprobacionZorIR r;
  c.tiempoTotal += static_cast<float>(tiempoSegundos);
  bool centroBien = true;
  bool periferiaBien = true;
  n = std::clamp(n, 1, kCentrales);
  for (int b = 0; b < kCajas; ++b) {
    if (b >= n && b < kCentrales) continue;
    // All central boxes share position 0 and corners 5 to 8 become 1 to 4; a screen with n = 3
    // thus adds three results to position 0 and one to each corner.
    const int posicion = b < kCentrales ? 0 : b - 4;
    const bool bien = tecleados[b] == mostrados[b];
    r.cajaBien[b] = bien;
    if (bien) {
      ++c.aciertosPosicion[posicion];
    } else {
      ++c.fallosPosicion[posicion];
      (b < kCentrales ? centroBien : periferiaBien) = false;
    }
  }
  ++c.pantallasCorregidas;
  c.centralesMostrados += static_cast<float>(n);
  // One wrong box is enough to lose the whole group.
  if (centroBien) ++c.gruposCentroBien;
  if (periferiaBien) ++c.gruposPeriferiaBien;
  r.pantallaBien = centroBien && periferiaBien;
  return r;
}

}  // namespace zev::zorir
