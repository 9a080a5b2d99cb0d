/*
 * Writes and reads the results of a run and derives the texts of its panel from the counts.
 * formatoActual governs both directions: the current form puts kVersion before the name and ends
 * with a block of colours, while the older form keeps its nine colours in P10 to P18.
 * FormatoZodivu::ActualizaDe turns an older record into the current form and recomputes its texts
 * through CalculaPanel. Writer and reader must name the fields in the same order, as nothing in
 * the code marks them one by one.
 */
#include "ResultadosZodivu.h"

#include "FicheroResultados.h"

#include "Decimales.h"
#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::zodivu {
namespace {

const QString kVersion = QStringLiteral("v2.5");

// A colour of an older file: a whole number 0..255, bare or as text.
std::optional<int> ColorViejo(const Valor& v) {
  const auto n = v.numero();
  if (!n || *n != std::floor(*n) || *n < 0 || *n > 255) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<int> Cuenta(LectorRegistros& l) {
  const auto n = l.LeeEntero();
  if (!n || *n < 0 || *n > 32767) return std::nullopt;
  return *n;
}

std::optional<double> Tiempo(LectorRegistros& l) {
  const auto t = l.LeeNumero();
  if (!t || !std::isfinite(*t) || *t < 0) return std::nullopt;
  return *t;
}

QString Rellena(const QString& caption, qsizetype ancho) {
  // The max keeps the count of blanks from going negative when the caption is wider than ancho.
  return QString(std::max<qsizetype>(0, ancho - caption.size()), u' ') + caption;
}

}  // namespace

bool LlevaFilasFuente(const std::array<Valor, 28>& p) {
  const auto secuencia = p[27].numero();
  const auto tipo = p[20].numero();
  // 4 is TipoCaracteres::Palabras.
  return secuencia && tipo && *tipo == 4;
}

QByteArray BytesResultadosZodivu(const DatosResultadosZodivu& d) {
  EscritorRegistros e;
  EscribeCabeceraResultados(e, d.id, (d.formatoActual ? kVersion : QString()) + d.nombre, d.resumen, d.comun);
  EscribeValoresP0TrasP7(e, d.p);
  e.Entero(d.caracteresBien).Entero(d.caracteresMostrados).Entero(d.gruposBien).Entero(d.gruposMostrados);
  e.Numero(d.tiempoTotal, Precision::Simple).Numero(d.tiempoMedio, Precision::Simple).Entero(d.repeticiones).FinLinea();
  for (const QString& r : d.resul) e.Texto(r);
  e.Texto(d.porcentajeCaracteres).Texto(d.porcentajeGrupos).FinLinea();
  e.Booleano(false).FinLinea();
  // The reader decides on these rows by LlevaFilasFuente(d.p), so conFuentes must agree with it,
  // or the items after this point are read out of place.
  if (d.conFuentes)
    for (const FilaPorFuente& fila : d.porFuente) {
      for (double v : fila) e.Numero(v, Precision::Simple);
      e.FinLinea();
    }
  if (d.formatoActual) EscribeColoresResultado(e, d.colores);
  return e.Bytes();
}

std::optional<DatosResultadosZodivu> LeeResultadosZodivu(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  DatosResultadosZodivu d;
  auto cabecera = LeeCabeceraResultados(l, 11);
  if (!cabecera) return std::nullopt;
  d.id = cabecera->id;
  // The mark is cut off again below, so d.nombre holds the bare name and BytesResultadosZodivu can
  // add the mark anew.
  d.formatoActual = cabecera->nombre.startsWith(kVersion);
  d.nombre = d.formatoActual ? cabecera->nombre.mid(kVersion.size()) : cabecera->nombre;
  d.resumen = std::move(cabecera->resumen);
  d.comun = cabecera->comun;
  if (!LeeValoresP0TrasP7(l, d.p)) return std::nullopt;
  if (!d.formatoActual)
    for (int k = 10; k < 19; ++k)
      if (!ColorViejo(d.p[k])) return std::nullopt;
  // A file without a sequence number and with the standard selection is
  // taken as a random run of sequence 10.
  if (!d.p[27].numero() && d.p[19].numero() == 3.0) {
    d.p[19] = Valor::Texto(QStringLiteral("1"));
    d.p[27] = Valor::Texto(QStringLiteral("10"));
  }
  // Declarators are evaluated from left to right, so the reads follow the file: characters before
  // groups, right before shown. A failed read is caught by the joint test below, which also keeps
  // the right counts from exceeding the shown ones.
  const auto cb = Cuenta(l), cm = Cuenta(l), gb = Cuenta(l), gm = Cuenta(l);
  const auto total = Tiempo(l), medio = Tiempo(l);
  const auto repite = Cuenta(l);
  if (!cb || !cm || !gb || !gm || !total || !medio || !repite || *cb > *cm || *gb > *gm) return std::nullopt;
  d.caracteresBien = *cb;
  d.caracteresMostrados = *cm;
  d.gruposBien = *gb;
  d.gruposMostrados = *gm;
  d.tiempoTotal = *total;
  d.tiempoMedio = *medio;
  d.repeticiones = *repite;
  for (QString& r : d.resul) {
    const auto texto = l.LeeTexto();
    if (!texto) return std::nullopt;
    r = *texto;
  }
  const auto pc = l.LeeTexto(), pg = l.LeeTexto();
  // The boolean has to be present, but its value is dropped.
  if (!pc || !pg || !l.LeeBooleano()) return std::nullopt;
  d.porcentajeCaracteres = *pc;
  d.porcentajeGrupos = *pg;
  d.conFuentes = LlevaFilasFuente(d.p);
  if (d.conFuentes)
    for (FilaPorFuente& fila : d.porFuente)
      for (double& v : fila) {
        const auto n = l.LeeNumero();
        if (!n || !std::isfinite(*n)) return std::nullopt;
        v = *n;
      }
  if (d.formatoActual && !LeeColoresResultado(l, d.colores)) return std::nullopt;
  // Items left over reject the whole file.
  if (!l.AlFinal()) return std::nullopt;
  return d;
}

std::array<int, 9> ColoresViejos(const DatosResultadosZodivu& d) {
  std::array<int, 9> c{};
  for (int i = 0; i < 9; ++i) c[i] = ColorViejo(d.p[10 + i]).value_or(0);
  return c;
}

PanelZodivu CalculaPanel(const CuentasZodivu& c, const QString& titulo, const std::array<QString, 4>& captions) {
  PanelZodivu p;
  // Without groups there is nothing to divide by, and p keeps the values it starts with.
  if (c.gruposMostrados > 0) {
    const int pg = static_cast<int>(RedondeaPar(100.0 * c.gruposBien / c.gruposMostrados));
    // Groups made only of blanks count no characters, so this case needs its own test against
    // division by zero.
    const int pc = c.caracteresMostrados > 0
                       ? static_cast<int>(RedondeaPar(100.0 * c.caracteresBien / c.caracteresMostrados))
                       : 0;
    p.porcentajeGrupos = QString::number(pg) + u'%';
    p.porcentajeCaracteres = QString::number(pc) + u'%';
    // Rounded to hundredths: 10 seconds over 3 groups give 333.33, then 333, then 3.33.
    p.tiempoMedio = static_cast<float>(RedondeaPar(100.0 * c.tiempoTotal / c.gruposMostrados) / 100.0);
    p.resul = {QString::number(c.gruposBien), QString::number(c.caracteresBien),
               Formatea(p.tiempoMedio, QStringLiteral("##0.00"), SignosActuales().local),
               QString::number(c.repeticiones)};
  }
  // Captions are set flush right so that the equals signs line up in a fixed-width font: lengths
  // 6, 8 and 5 give a width of 9 and 3, 1 and 4 blanks. captions[3] stands inside the third line
  // and does not count.
  const qsizetype ancho =
      1 + std::max({captions[0].size(), captions[1].size(), captions[2].size()});
  p.resumen = {titulo,
               Rellena(captions[0], ancho) + QStringLiteral(" = ") + p.resul[0] + QStringLiteral(" (") +
                   p.porcentajeGrupos + u')',
               Rellena(captions[1], ancho) + QStringLiteral(" = ") + p.resul[1] + QStringLiteral(" (") +
                   p.porcentajeCaracteres + u')',
               Rellena(captions[2], ancho) + QStringLiteral(" = ") + p.resul[2] + QStringLiteral(" s. ") + captions[3] +
                   u' ' + p.resul[3]};
  return p;
}

void FormatoZodivu::ActualizaDe(DatosResultadosZodivu& d, const QString& nombre) const {
  if (!d.formatoActual) {
    d.colores = m_coloresEnUso ? m_coloresEnUso() : ColoresDefecto();
    // Mode 0 takes the record's own colours; modes 1 and 2 keep those in use or the defaults. This
    // must come before P10 to P18 are overwritten below, since ColoresViejos reads them there.
    d.colores[0] = ColoresViejos(d);
    d.p[10] = Valor::Texto(QStringLiteral("v2.5"));
    for (int k = 11; k < 19; ++k) d.p[k] = Valor::Texto(QString());
    d.formatoActual = true;
  }
  d.nombre = nombre;
  // The texts are computed anew from the stored counts, so they follow the title and captions now
  // in force and not those saved in the file.
  const PanelZodivu p = CalculaPanel({d.gruposBien, d.gruposMostrados, d.caracteresBien, d.caracteresMostrados,
                                      d.tiempoTotal, d.repeticiones},
                                     m_titulo ? m_titulo() : QString(), m_captions ? m_captions() : std::array<QString, 4>{});
  d.resumen = p.resumen;
  d.resul = p.resul;
  d.porcentajeGrupos = p.porcentajeGrupos;
  d.porcentajeCaracteres = p.porcentajeCaracteres;
}

}  // namespace zev::zodivu
