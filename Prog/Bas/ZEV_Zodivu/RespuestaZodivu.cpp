/*
 * Takes the answer to a group and scores it. Abre prepares the row, the key functions turn a key
 * into a character for Entra, and CompruebaGrupo compares the row with what was shown and adds to
 * the counts.
 */
#include "RespuestaZodivu.h"

#include <algorithm>

namespace zev::zodivu {

void FilaRespuesta::Abre(int n) {
  m_n = std::clamp(n, 0, kCajas);
  m_p = 1;
  // Null characters mark places not yet filled. With n = 0 the row is complete as soon as it
  // opens.
  m_escrito = QString(m_n, QChar());
  m_abierta = true;
}

bool FilaRespuesta::Entra(QChar c) {
  if (!AdmiteTeclas()) return false;
  m_escrito[m_p - 1] = c;
  ++m_p;
  return true;
}

bool FilaRespuesta::Atras() {
  // A full row no longer admits keys, so its last character cannot be taken back.
  if (!AdmiteTeclas() || m_p <= 1) return false;
  --m_p;
  m_escrito[m_p - 1] = QChar();
  return true;
}

std::optional<QChar> CaracterDeTecla(QChar tecla, const AjustesCorrida& a) {
  if (!a.flechas) return CambiaCaso(tecla, a.capitales);
  if (tecla < u'1' || tecla > u'9' || tecla == u'5') return std::nullopt;
  const int d = tecla.unicode() - u'0';
  // At level 0 the odd keys repeat the arrows of the even ones, so only the even keys answer.
  if (a.nivelFlecha == 0 && d % 2 == 1) return std::nullopt;
  return CaracterFlecha(a.nivelFlecha, d);
}

std::optional<QChar> FlechaDeCursor(int keyCode, const AjustesCorrida& a) {
  if (!a.flechas || a.nivelFlecha != 0) return std::nullopt;
  switch (keyCode) {
    case Qt::Key_Left:
      return CaracterFlecha(0, 4);
    case Qt::Key_Up:
      return CaracterFlecha(0, 8);
    case Qt::Key_Right:
      return CaracterFlecha(0, 6);
    case Qt::Key_Down:
      return CaracterFlecha(0, 2);
    default:
      return std::nullopt;
  }
}

Comprobacion CompruebaGrupo(ContadoresZodivu& c, const QString& mostrado, const QString& escrito, double segundos) {
  Comprobacion r;
  c.ultimoTiempo = segundos;
  c.tiempoTotal += segundos;
  r.bien.assign(mostrado.size(), true);
  for (qsizetype i = 0; i < mostrado.size(); ++i) {
    if (mostrado[i] == u' ' || mostrado[i].isNull()) continue;
    ++c.caracteresMostrados;
    // Arrow answers are CaracterFlecha codes, so mostrado must hold those codes and not key
    // digits. Shown A72 against typed A7 counts two right, one wrong and a wrong group.
    const bool bien = i < escrito.size() && escrito[i] == mostrado[i];
    r.bien[i] = bien;
    if (bien) {
      ++c.caracteresBien;
    } else {
      ++c.caracteresMal;
      r.grupoBien = false;
    }
  }
  ++c.gruposMostrados;
  if (r.grupoBien) ++c.gruposBien;
  else ++c.gruposMal;
  return r;
}

}  // namespace zev::zodivu
