#include "RecorreRegistros.h"

#include "Texto1252.h"

#include <gtest/gtest.h>

#include <random>

namespace zev {
namespace {

// Bytes that steer the reader: quotes, commas, line ends, blanks, the end
// of file mark and the pieces of numbers and booleans.
const QByteArray kBytesDelFormato = "\"\",,\r\n\r\n \t\x1A#TRUE#FALSE#.-+E0123456789";

class Aleatorio {
 public:
  explicit Aleatorio(uint32_t semilla) : m_motor(semilla) {}

  int Hasta(int n) { return int(m_motor() % uint32_t(n)); }

  char Byte() {
    if (Hasta(2) == 0) return kBytesDelFormato[Hasta(int(kBytesDelFormato.size()))];
    return char(Hasta(256));
  }

  QByteArray Bytes(int largoMaximo) {
    QByteArray bytes;
    for (int n = Hasta(largoMaximo + 1); n > 0; --n) bytes += Byte();
    return bytes;
  }

  // Quoted texts hold any Windows-1252 character but the quote itself.
  QString Texto() {
    QString texto;
    for (int n = Hasta(12); n > 0; --n) {
      int c = Hasta(256);
      if (c == '"') c = 'q';
      texto += CaracterWindows1252(c);
    }
    return texto;
  }

  // A valid record file: a few lines of texts, numbers and booleans, with
  // the kind (and for texts the content) each field must read back as.
  QByteArray Fichero(std::vector<Valor>& esperados) {
    EscritorRegistros e;
    for (int lineas = 1 + Hasta(6); lineas > 0; --lineas) {
      for (int n = 1 + Hasta(5); n > 0; --n) esperados.push_back(Campo(e));
      e.FinLinea();
    }
    return e.Bytes();
  }

  QByteArray Muta(QByteArray bytes) {
    for (int n = 1 + Hasta(4); n > 0; --n) {
      const int pos = bytes.isEmpty() ? 0 : Hasta(int(bytes.size()));
      switch (Hasta(3)) {
        case 0: bytes.insert(pos, Byte()); break;
        case 1: bytes.remove(pos, 1 + Hasta(3)); break;
        default: if (!bytes.isEmpty()) bytes[pos] = Byte();
      }
    }
    return bytes;
  }

 private:
  Valor Campo(EscritorRegistros& e) {
    switch (Hasta(5)) {
      case 0: {
        const QString texto = Texto();
        e.Texto(texto);
        return Valor::Texto(texto);
      }
      case 1: e.Entero(int64_t(m_motor()) - (1ll << 31)); return Valor::Numero(0);
      case 2: e.Numero(double(int(m_motor())) / 1000.0); return Valor::Numero(0);
      case 3: e.Booleano(Hasta(2) == 0); return Valor::Booleano(false);
      default: {
        // A flag written as a quoted text reads back as that text.
        const bool valor = Hasta(2) == 0;
        e.BooleanoTexto(valor);
        return Valor::Texto(valor ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"));
      }
    }
  }

  std::mt19937 m_motor;
};

TEST(RegistroAleatorio, BytesAlAzarNiRompenNiCuelganElLector) {
  Aleatorio azar(20240301);
  for (int i = 0; i < 4000; ++i) {
    const QByteArray bytes = azar.Bytes(i < 1000 ? 8 : 200);
    const RecorridoRegistros r = RecorreRegistros(bytes);
    ASSERT_TRUE(r.fallo.isEmpty()) << r.fallo.toStdString() << " en " << bytes.toHex().toStdString();
  }
}

TEST(RegistroAleatorio, FicherosValidosSeLeenComoSeEscribieronYSusMutacionesNoRompenNada) {
  Aleatorio azar(7);
  for (int i = 0; i < 1500; ++i) {
    std::vector<Valor> esperados;
    const QByteArray bytes = azar.Fichero(esperados);

    LectorRegistros lector(bytes);
    for (std::size_t k = 0; k < esperados.size(); ++k) {
      const auto v = lector.Lee();
      ASSERT_TRUE(v) << "campo " << k << " de " << bytes.toHex().toStdString();
      ASSERT_EQ(v->tipo(), esperados[k].tipo()) << "campo " << k << " de " << bytes.toHex().toStdString();
      if (v->esTexto()) {
        ASSERT_EQ(v->texto(), esperados[k].texto()) << bytes.toHex().toStdString();
      }
    }
    ASSERT_FALSE(lector.Lee());

    for (int m = 0; m < 3; ++m) {
      const QByteArray mutado = azar.Muta(bytes);
      const RecorridoRegistros r = RecorreRegistros(mutado);
      ASSERT_TRUE(r.fallo.isEmpty()) << r.fallo.toStdString() << " en " << mutado.toHex().toStdString();
    }
  }
}

}  // namespace
}  // namespace zev
