/*
 * Reads a results file into DatosEstereo, writes it back, brings an older one to the current
 * layout and extracts the figures for the progress graph. The flag `actual`, taken from the mark
 * on the name, decides both in LeeDatos and in BytesDe whether each level line carries an angle.
 * LeeDatos fills in the angles an older file lacks, so the update and the session figures work
 * alike for both layouts.
 */
#include "ResultadosEstereo.h"

#include "FicheroResultados.h"
#include "Numeros.h"

namespace zev::estereo {
namespace {

// A count or an angle: a whole number 0..32767; an empty field is 0.
std::optional<int> Cuenta(const Valor& v) {
  // Blank fields are settled before asking for a number, since a missing number rejects the whole
  // file.
  if (v.tipo() == TipoValor::Vacio || (v.esTexto() && v.texto().trimmed().isEmpty())) return 0;
  const auto n = v.numero();
  if (!n) return std::nullopt;
  const auto e = AEntero16(*n);
  if (!e || *e < 0) return std::nullopt;
  return *e;
}

}  // namespace

std::optional<DatosEstereo> FormatoEstereo::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  DatosEstereo d;
  auto lineas = LeeLineasCabecera(l, {.maximoResumen = 100});
  if (!lineas) return std::nullopt;
  d.id = std::move(lineas->id);
  d.actual = lineas->nombre.endsWith(u'%');
  // The mark is kept only as the flag: "abc%" is stored as "abc", and BytesDe appends the "%"
  // again.
  d.nombre = d.actual ? lineas->nombre.chopped(1) : lineas->nombre;
  d.resumen = std::move(lineas->resumen);
  for (Valor& v : d.ajustes) {
    const auto leido = l.Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  for (Valor& v : d.comun) {
    const auto leido = l.Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  for (int i = 0; i < kNiveles; ++i) {
    if (d.actual) {
      const auto angulo = l.Lee();
      const auto a = angulo ? Cuenta(*angulo) : std::nullopt;
      if (!a) return std::nullopt;
      d.angulos[i] = *a;
    } else {
      // Level 0 gets 20 and level 9 gets 200.
      d.angulos[i] = 20 * (i + 1);
    }
    const auto bien = l.Lee();
    const auto mal = l.Lee();
    const auto b = bien ? Cuenta(*bien) : std::nullopt;
    const auto m = mal ? Cuenta(*mal) : std::nullopt;
    // A field that is absent fails the read, while one that is present but empty has already
    // become 0.
    if (!b || !m) return std::nullopt;
    d.conteos[i] = {*b, *m};
  }
  return d;
}

QByteArray FormatoEstereo::BytesDe(const DatosEstereo& d) const {
  EscritorRegistros e;
  EscribeLineasCabecera(e, d.id, d.actual ? d.nombre + u'%' : d.nombre, d.resumen);
  for (const Valor& v : d.ajustes) e.Campo(v);
  e.FinLinea();
  for (const Valor& v : d.comun) e.Campo(v);
  e.FinLinea();
  for (int i = 0; i < kNiveles; ++i) {
    if (d.actual) e.Entero(d.angulos[i]);
    e.Entero(d.conteos[i].aciertos).Entero(d.conteos[i].fallos).FinLinea();
  }
  return e.Bytes();
}

// The file in the current layout: its own patient and name, the four
// summary lines built from its counts, its settings and common line as
// read, the angles of its levels.
void FormatoEstereo::ActualizaDe(DatosEstereo& d, const QString& nombre) const {
  // From here on BytesDe writes the mark and the angles, including those LeeDatos supplied.
  d.actual = true;
  d.nombre = nombre;
  // Without a text source the caption and labels are empty, but the summary is still built.
  const TextosResumen t = m_textos ? m_textos() : TextosResumen{};
  d.resumen = LineasResumen(t.titulo, t.etiquetas, d.angulos, d.conteos);
}

std::optional<SesionProgreso> FormatoEstereo::SesionDe(const DatosEstereo& d, const QString& nombre) const {
  // A value of 0 stands for no level that qualifies, not for a measured angle.
  return SesionProgreso{EtiquetaSesion(nombre),
                        {static_cast<double>(MinimoSinError(d.angulos, d.conteos)),
                         static_cast<double>(MinimoConAcierto(d.angulos, d.conteos))}};
}

}  // namespace zev::estereo
