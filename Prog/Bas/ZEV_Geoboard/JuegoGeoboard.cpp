/*
 * Keeps the list of attempts and the clocks behind them. Empieza or CambiaFigura sets the figure,
 * and a record appears when a band, check, calculation or help request calls Abre. Only the last
 * record can be open, and m_resuelta freezes its result. Termina measures the period and
 * CalculaResultados adds it to the total, so the results must be computed before another period
 * ends.
 */
#include "JuegoGeoboard.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev::geoboard {

// The pointer leads into the vector and must not be kept across a push_back.
IntentoFigura* JuegoGeoboard::Actual() { return m_abierta && !m_intentos.empty() ? &m_intentos.back() : nullptr; }

// Earlier attempts stay in the list, so one set of results can span several periods.
void JuegoGeoboard::Empieza(double ahora, int figura) {
  m_inicioPeriodo = m_inicioFigura = ahora;
  m_enPeriodo = true;
  m_figura = figura;
  m_abierta = false;
  m_resuelta = false;
}

void JuegoGeoboard::CambiaFigura(double ahora, int figura, const QString& gomas) {
  // A solved attempt keeps the time and summary Comprueba stored, and a figure with no attempt
  // leaves no record.
  if (IntentoFigura* i = Actual(); i && !m_resuelta) {
    i->tiempo = static_cast<float>(ahora - m_inicioFigura);
    i->resuelto = false;
    i->gomas = gomas;
  }
  m_abierta = false;
  m_resuelta = false;
  m_figura = figura;
  m_inicioFigura = ahora;
}

bool JuegoGeoboard::Abre() {
  if (m_abierta) return true;
  // The limit stops only new records; an attempt already open goes on.
  if (static_cast<int>(m_intentos.size()) >= kMaximoIntentos) return false;
  IntentoFigura i;
  i.figura = m_figura;
  m_intentos.push_back(i);
  m_abierta = true;
  m_resuelta = false;
  return true;
}

bool JuegoGeoboard::AbreConGoma(double ahora) {
  if (m_abierta) return true;
  if (!Abre()) return false;
  // Restarted only when this call opened the attempt, so further bands do not shorten the time.
  m_inicioFigura = ahora;
  return true;
}

JuegoGeoboard::Veredicto JuegoGeoboard::Comprueba(double ahora, float area, float respuesta, const QString& gomas) {
  if (!Abre()) return Veredicto::Lleno;
  if (m_resuelta) return Veredicto::Nada;
  IntentoFigura& i = m_intentos.back();
  // For an area of 6 an answer of 6.05 is right and 6.2 is wrong. A wrong answer leaves the
  // attempt open and its clock running.
  if (std::abs(area - respuesta) < 0.1f) {
    i.tiempo = static_cast<float>(ahora - m_inicioFigura);
    i.resuelto = true;
    i.gomas = gomas;
    ++m_resueltos;
    m_resuelta = true;
    return Veredicto::Bien;
  }
  ++m_errores;
  ++i.errores;
  return Veredicto::Mal;
}

bool JuegoGeoboard::Calcula() { return Abre(); }

bool JuegoGeoboard::AnotaAyuda(QChar letra, bool cadaVez) {
  if (!Abre()) return false;
  QString& a = m_intentos.back().ayudas;
  if (cadaVez || !a.contains(letra)) a += letra;
  return true;
}

void JuegoGeoboard::Termina(double ahora) {
  // A second call must not replace the measured length with a longer one.
  if (!m_enPeriodo) return;
  m_ultimoPeriodo = ahora - m_inicioPeriodo;
  m_enPeriodo = false;
}

void JuegoGeoboard::Borra() { *this = JuegoGeoboard(); }

void JuegoGeoboard::Carga(const std::vector<IntentoFigura>& intentos, double total) {
  *this = JuegoGeoboard();
  m_intentos = intentos;
  if (static_cast<int>(m_intentos.size()) > kMaximoIntentos) m_intentos.resize(kMaximoIntentos);
  m_ultimoPeriodo = total;
}

ResultadosGeoboard JuegoGeoboard::CalculaResultados(int columnas, int filas, const QStringList& captions) {
  ResultadosGeoboard r;
  // Clearing the length after adding it lets the results be computed again without counting the
  // period twice.
  m_total += m_ultimoPeriodo;
  m_ultimoPeriodo = 0;
  const QString dimensiones = QString::number(columnas) + u'X' + QString::number(filas);
  r.resumen1 = QStringLiteral("Geoboard ") + dimensiones;
  if (m_intentos.empty()) return r;
  int resueltos = 0, errores = 0;
  double suma = 0;
  QString ayudas;
  for (const IntentoFigura& i : m_intentos) {
    if (i.resuelto) ++resueltos;
    errores += i.errores;
    suma += i.tiempo;
    // Letters are gathered once each, attempt by attempt: "SA" followed by "P" gives "ASP".
    for (QChar letra : {u'P', u'A', u'S'})
      if (i.ayudas.contains(letra) && !ayudas.contains(letra)) ayudas += letra;
  }
  // Recounting from the records also restores the counters after Carga, which leaves them at 0.
  m_resueltos = resueltos;
  m_errores = errores;
  // The total never falls below the attempts' own times: 100 against a sum of 130 becomes 130.
  if (suma > m_total) m_total = suma;
  const QChar signo = SignosActuales().local;
  const double media = suma / static_cast<double>(m_intentos.size());
  m_media = media;
  r.valor[0] = TextoMinutosSegundos(m_total, signo);
  r.valor[1] = QString::number(resueltos) + u'/' + QString::number(m_intentos.size());
  r.valor[2] = TextoMinutosSegundos(media, signo);
  r.valor[3] = QString::number(errores);
  r.valor[4] = dimensiones;
  r.valor[5] = ayudas;
  // QStringList::value gives an empty string for a missing caption instead of failing.
  const auto caption = [&](int k) { return captions.value(k); };
  r.resumen2 = QStringLiteral("  ") + caption(0) + QStringLiteral(": ") + r.valor[0] + u' ' + caption(1) +
               QStringLiteral(": ") + r.valor[1] + QStringLiteral("  ") + caption(2) + QStringLiteral(": ") +
               r.valor[2];
  return r;
}

}  // namespace zev::geoboard
