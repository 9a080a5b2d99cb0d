/*
 * Turns wave bytes or 16-bit mono samples into interleaved stereo floats, and changes the rate of
 * such sound. LeeWav walks the chunks in file order: a format chunk fills a Formato, FormatoValido
 * accepts or rejects it, and the first data chunk is then decoded frame by frame through Muestra.
 * No state is kept between calls, and each result is a Pcm of its own.
 */
#include "OndaPcm.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace zev {
namespace {

struct Formato {
  int codigo = 0;
  int canales = 0;
  int muestrasPorSegundo = 0;
  int bits = 0;
};

constexpr int kPcmEntero = 1;
constexpr int kPcmReal = 3;
constexpr int kExtensible = 0xFFFE;

uint32_t Lee32(const char* p) { return qFromLittleEndian<quint32>(p); }
uint16_t Lee16(const char* p) { return qFromLittleEndian<quint16>(p); }

// One sample in -1..1; 8-bit samples are unsigned, the others signed.
float Muestra(const char* p, const Formato& f) {
  switch (f.bits) {
    case 8: return (static_cast<uint8_t>(*p) - 128) / 128.0f;
    case 16: return static_cast<int16_t>(Lee16(p)) / 32768.0f;
    case 24: {
      // Only the top byte is taken as signed, so it carries the sign: bytes 00 00 80 give -128 *
      // 65536 = -8388608, which reads as -1.
      int32_t v = static_cast<uint8_t>(p[0]) | (static_cast<uint8_t>(p[1]) << 8) | (static_cast<int8_t>(p[2]) * 65536);
      return v / 8388608.0f;
    }
    case 32:
      if (f.codigo == kPcmReal) {
        const uint32_t bitsReal = Lee32(p);
        float v = 0;
        std::memcpy(&v, &bitsReal, sizeof v);
        return std::clamp(v, -1.0f, 1.0f);
      }
      return static_cast<int32_t>(Lee32(p)) / 2147483648.0f;
  }
  return 0;
}

bool FormatoValido(const Formato& f) {
  // At least one channel here and at least 8 bits below keep the frame size in LeeWav above zero,
  // so its division holds. A rate too large for an int turns negative in the cast and is refused
  // here too.
  if (f.canales < 1 || f.canales > 32 || f.muestrasPorSegundo < 1000 || f.muestrasPorSegundo > 384000) return false;
  if (f.codigo == kPcmReal) return f.bits == 32;
  return f.codigo == kPcmEntero && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
}

}  // namespace

std::optional<Pcm> LeeWav(const QByteArray& bytes) {
  const char* d = bytes.constData();
  const qsizetype n = bytes.size();
  if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return std::nullopt;
  std::optional<Formato> formato;
  qsizetype pos = 12;
  while (pos + 8 <= n) {
    const qsizetype largo = Lee32(d + pos + 4);
    const char* cuerpo = d + pos + 8;
    // A chunk cut short by the end of the file keeps what is there.
    const qsizetype presente = std::min<qsizetype>(largo, n - pos - 8);
    if (std::memcmp(d + pos, "fmt ", 4) == 0 && presente >= 16) {
      Formato f{Lee16(cuerpo), Lee16(cuerpo + 2), static_cast<int>(Lee32(cuerpo + 4)), Lee16(cuerpo + 14)};
      // The extensible form keeps its real format code at offset 24, so 26 bytes must be present
      // to read it.
      if (f.codigo == kExtensible && presente >= 26) f.codigo = Lee16(cuerpo + 24);
      if (!FormatoValido(f)) return std::nullopt;
      formato = f;
    } else if (std::memcmp(d + pos, "data", 4) == 0) {
      // Samples can't be decoded before their format is known, so the format chunk must come
      // first.
      if (!formato) return std::nullopt;
      const int bloque = formato->canales * formato->bits / 8;
      // Whole frames only: with 2 channels of 16 bits a frame is 4 bytes, and 10 bytes present
      // give 2 frames.
      const qsizetype cuadros = presente / bloque;
      Pcm pcm;
      pcm.muestrasPorSegundo = formato->muestrasPorSegundo;
      pcm.lr.resize(static_cast<size_t>(cuadros) * 2);
      const int octetos = formato->bits / 8;
      for (qsizetype i = 0; i < cuadros; ++i) {
        const char* cuadro = cuerpo + i * bloque;
        const float izquierda = Muestra(cuadro, *formato);
        const float derecha = formato->canales > 1 ? Muestra(cuadro + octetos, *formato) : izquierda;
        pcm.lr[2 * i] = izquierda;
        pcm.lr[2 * i + 1] = derecha;
      }
      return pcm;
    }
    // Chunks are padded to an even length.
    pos += 8 + largo + (largo & 1);
  }
  return std::nullopt;
}

Pcm PcmDeMono(const std::vector<int16_t>& muestras, int muestrasPorSegundo) {
  Pcm pcm;
  pcm.muestrasPorSegundo = muestrasPorSegundo;
  pcm.lr.reserve(muestras.size() * 2);
  for (const int16_t m : muestras) {
    pcm.lr.push_back(m / 32768.0f);
    pcm.lr.push_back(m / 32768.0f);
  }
  return pcm;
}

Pcm Remuestrea(const Pcm& pcm, int muestrasPorSegundo) {
  if (pcm.muestrasPorSegundo == muestrasPorSegundo || pcm.Cuadros() == 0 || muestrasPorSegundo <= 0) return pcm;
  const double paso = static_cast<double>(pcm.muestrasPorSegundo) / muestrasPorSegundo;
  // Rounded down, so one frame at half the rate gives an empty sound.
  const auto cuadros = static_cast<size_t>(pcm.Cuadros() / paso);
  Pcm salida;
  salida.muestrasPorSegundo = muestrasPorSegundo;
  salida.lr.resize(cuadros * 2);
  // Needs at least one frame, which the early return ensures.
  const size_t ultimo = pcm.Cuadros() - 1;
  for (size_t i = 0; i < cuadros; ++i) {
    const double x = i * paso;
    // From 22050 to 44100 the step is 0.5: output frame 3 falls at 1.5, halfway between frames 1
    // and 2. Past the last frame both neighbours are that frame, so its value is held.
    const size_t a = std::min(static_cast<size_t>(x), ultimo);
    const size_t b = std::min(a + 1, ultimo);
    const auto t = static_cast<float>(x - a);
    for (int c = 0; c < 2; ++c) salida.lr[2 * i + c] = pcm.lr[2 * a + c] * (1 - t) + pcm.lr[2 * b + c] * t;
  }
  return salida;
}

}  // namespace zev
