/*
 * Builds and reads back patient list lines, searches the table in its stored order and changes IDs
 * in it in place. LineaPaciente and NombreDeLinea share the " - " separator, so it must change in
 * both.
 */
#include "PacientesMenu.h"

#include <algorithm>

namespace zev {

QString LineaPaciente(const QString& id, const QString& nombre, int ancho) {
  return id.leftJustified(ancho, u' ') + QStringLiteral(" - ") + nombre;
}

QString IDDeLinea(const QString& linea) { return linea.section(u' ', 0, 0); }

// With ID "12" padded to 9, the separator is found at 9 and the name starts at 12. A later " - "
// inside the name is kept.
QString NombreDeLinea(const QString& linea) {
  const qsizetype p = linea.indexOf(QStringLiteral(" - "));
  return p < 0 ? QString() : linea.mid(p + 3);
}

QStringList BuscaPorID(const std::vector<Paciente>& tabla, const QString& prefijo) {
  QStringList lineas;
  for (const Paciente& p : tabla)
    if (p.id.startsWith(prefijo, Qt::CaseSensitive)) lineas << LineaPaciente(p.id, p.nombre, 9);
  return lineas;
}

// The second pass runs only if the first found nothing. An empty text that equals no name is
// contained in all of them, so every patient is listed.
BusquedaNombre BuscaPorNombre(const std::vector<Paciente>& tabla, const QString& texto) {
  BusquedaNombre b;
  for (const Paciente& p : tabla)
    if (p.nombre.compare(texto, Qt::CaseInsensitive) == 0) {
      b.lineas << LineaPaciente(p.id, texto, 9);
      b.ultimoID = p.id;
    }
  if (!b.lineas.isEmpty()) return b;
  for (const Paciente& p : tabla)
    if (p.nombre.contains(texto, Qt::CaseInsensitive)) b.lineas << LineaPaciente(p.id, p.nombre, 9);
  return b;
}

bool EsNombreValido(const QString& nombre) { return !nombre.contains(u'"'); }

void CambiaIDEnTabla(std::vector<Paciente>& tabla, const QString& viejo, const QString& nuevo, bool todoRenombrado) {
  if (viejo == nuevo) return;
  const auto delViejo = std::find_if(tabla.begin(), tabla.end(), [&](const Paciente& p) { return p.id == viejo; });
  if (delViejo == tabla.end()) return;
  const bool existeNuevo = std::any_of(tabla.begin(), tabla.end(), [&](const Paciente& p) { return p.id == nuevo; });
  const Paciente antiguo = *delViejo;
  if (!todoRenombrado) {
    if (!existeNuevo) tabla.push_back({nuevo, antiguo.nombre, 0});
    return;
  }
  // In a merge the entry already under nuevo keeps its own name; all those under viejo go.
  if (existeNuevo) {
    std::erase_if(tabla, [&](const Paciente& p) { return p.id == viejo; });
    return;
  }
  for (Paciente& p : tabla)
    if (p.id == viejo) p.id = nuevo;
  // Entries that shared the old ID now share the new one: one is kept.
  bool visto = false;
  // The first entry in table order stays; visto is captured by reference so that copies of the
  // predicate share it.
  std::erase_if(tabla, [&](const Paciente& p) {
    if (p.id != nuevo) return false;
    const bool repetido = visto;
    visto = true;
    return repetido;
  });
}

}  // namespace zev
