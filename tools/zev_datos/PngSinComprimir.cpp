#include "PngSinComprimir.h"

#include <QtEndian>

#include <array>
#include <cstdint>

namespace zev {
namespace {

// The CRC of the PNG chunks (ISO 3309, the polynomial of zlib's crc32).
uint32_t Crc32(const QByteArray& bytes) {
  static const std::array<uint32_t, 256> kTabla = [] {
    std::array<uint32_t, 256> tabla{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      tabla[n] = c;
    }
    return tabla;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (const char b : bytes) c = kTabla[(c ^ static_cast<uint8_t>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The checksum that closes a zlib stream.
uint32_t Adler32(const QByteArray& bytes) {
  constexpr uint32_t kModulo = 65521;
  // 5552 bytes is the longest run whose sums cannot overflow 32 bits.
  constexpr qsizetype kTramo = 5552;
  uint32_t a = 1, b = 0;
  const auto* datos = reinterpret_cast<const uint8_t*>(bytes.constData());
  for (qsizetype inicio = 0; inicio < bytes.size(); inicio += kTramo) {
    const qsizetype fin = std::min(bytes.size(), inicio + kTramo);
    for (qsizetype i = inicio; i < fin; ++i) {
      a += datos[i];
      b += a;
    }
    a %= kModulo;
    b %= kModulo;
  }
  return b << 16 | a;
}

void AnadeEntero(QByteArray& destino, uint32_t valor) {
  char bytes[4];
  qToBigEndian(valor, bytes);
  destino.append(bytes, 4);
}

void AnadeTrozo(QByteArray& png, const char* tipo, const QByteArray& datos) {
  AnadeEntero(png, static_cast<uint32_t>(datos.size()));
  QByteArray conTipo = QByteArray(tipo, 4) + datos;
  png.append(conTipo);
  AnadeEntero(png, Crc32(conTipo));
}

// A zlib stream of stored blocks: the header (deflate, 32K window, no
// dictionary, fastest), blocks of at most 65,535 bytes each with their
// length and its complement, then the Adler-32 of the data.
QByteArray FlujoZlibAlmacenado(const QByteArray& datos) {
  constexpr qsizetype kBloque = 65535;
  QByteArray flujo;
  flujo.reserve(datos.size() + (datos.size() / kBloque + 1) * 5 + 6);
  flujo.append('\x78').append('\x01');
  qsizetype inicio = 0;
  do {
    const qsizetype largo = std::min(kBloque, datos.size() - inicio);
    const bool ultimo = inicio + largo == datos.size();
    flujo.append(static_cast<char>(ultimo ? 1 : 0));
    const auto n = static_cast<uint16_t>(largo);
    const auto complemento = static_cast<uint16_t>(~n);
    flujo.append(static_cast<char>(n & 0xFF)).append(static_cast<char>(n >> 8));
    flujo.append(static_cast<char>(complemento & 0xFF)).append(static_cast<char>(complemento >> 8));
    flujo.append(datos.constData() + inicio, largo);
    inicio += largo;
  } while (inicio < datos.size());
  AnadeEntero(flujo, Adler32(datos));
  return flujo;
}

}  // namespace

QByteArray CodificaPngSinComprimir(const QImage& imagen) {
  if (imagen.isNull()) return {};
  // Colour type 6 (RGBA, not premultiplied) for a picture with an alpha
  // channel, 2 (RGB) for an opaque one: the types Qt's encoder chooses.
  const bool alfa = imagen.hasAlphaChannel();
  const QImage muestras = imagen.convertToFormat(alfa ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  const qsizetype fila = static_cast<qsizetype>(muestras.width()) * (alfa ? 4 : 3);
  QByteArray filas;
  filas.reserve((fila + 1) * muestras.height());
  for (int y = 0; y < muestras.height(); ++y) {
    filas.append('\0');  // filter type none
    filas.append(reinterpret_cast<const char*>(muestras.constScanLine(y)), fila);
  }

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray cabecera;
  AnadeEntero(cabecera, static_cast<uint32_t>(muestras.width()));
  AnadeEntero(cabecera, static_cast<uint32_t>(muestras.height()));
  // 8 bits a sample, the colour type, deflate, adaptive filtering (of
  // which every row takes "none"), no interlace.
  cabecera.append('\x08').append(alfa ? '\x06' : '\x02').append('\0').append('\0').append('\0');
  AnadeTrozo(png, "IHDR", cabecera);
  if (imagen.dotsPerMeterX() > 0 || imagen.dotsPerMeterY() > 0) {
    QByteArray resolucion;
    AnadeEntero(resolucion, static_cast<uint32_t>(imagen.dotsPerMeterX()));
    AnadeEntero(resolucion, static_cast<uint32_t>(imagen.dotsPerMeterY()));
    resolucion.append('\x01');  // the unit is the metre
    AnadeTrozo(png, "pHYs", resolucion);
  }
  // The stream goes in chunks of 64 KiB, a size every reader takes.
  constexpr qsizetype kTrozo = 65536;
  const QByteArray flujo = FlujoZlibAlmacenado(filas);
  for (qsizetype inicio = 0; inicio < flujo.size(); inicio += kTrozo) AnadeTrozo(png, "IDAT", flujo.mid(inicio, kTrozo));
  AnadeTrozo(png, "IEND", {});
  return png;
}

}  // namespace zev
