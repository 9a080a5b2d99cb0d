#include "FechaResultados.h"

#include "ListadoResultados.h"
#include "NombreResultados.h"
#include "SistemaFicheros.h"

#include "Resultado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace zev {
namespace {

bool SonDigitos(QStringView texto) {
  for (QChar c : texto)
    if (!c.isDigit()) return false;
  return !texto.isEmpty();
}

// Names that do not decode are renamed on their bytes: the date is plain
// ASCII, and Latin-1 carries every other byte through unchanged.
void RenombraIlegibles(const QString& carpeta, const QString& visible, const std::vector<QByteArray>& ilegibles,
                       InformeFechas& informe) {
  for (const QByteArray& viejo : ilegibles) {
    const auto nuevo = NombreOrdenActual(QString::fromLatin1(viejo));
    if (!nuevo) continue;
    if (ExisteNombreCrudo(carpeta, nuevo->toLatin1())) {
      informe.conflictos << visible + u'/' + NombreVisible(viejo);
    } else if (const Resultado r = RenombraIlegible(carpeta, viejo, nuevo->toLatin1()); r) {
      ++informe.renombrados;
    } else {
      informe.fallos << r.mensaje;
    }
  }
}

}  // namespace

std::optional<QString> NombreOrdenActual(const QString& nombre) {
  // Nearly every name of a folder is in the current order already; those
  // are told apart on the name itself, before any of it is copied.
  const qsizetype p = nombre.indexOf(u'(');
  if (p < 0 || nombre.size() <= p + 11 || nombre[p + 11] != u')' || nombre[p + 3] != u'-' || nombre[p + 6] != u'-')
    return std::nullopt;
  const auto n = NombreResultados::Lee(nombre);
  if (!n || !n->FechaCerrada()) return std::nullopt;
  // The current order has the year in the four characters after "(", the
  // old one a "-" among them.
  const QString fecha = n->fecha();
  if (!fecha.left(4).contains(u'-') || fecha[2] != u'-' || fecha[5] != u'-') return std::nullopt;
  const QString dia = fecha.mid(0, 2);
  const QString mes = fecha.mid(3, 2);
  const QString anio = fecha.mid(6, 4);
  if (!SonDigitos(dia) || !SonDigitos(mes) || !SonDigitos(anio)) return std::nullopt;
  return n->ConFecha(anio + u'-' + mes + u'-' + dia).Texto();
}

InformeFechas FechaResultados(const QString& resultados, const QStringList& carpetas, ListadoResultados* listado) {
  InformeFechas informe;
  ListadoResultados propio;
  ListadoResultados& lista = listado ? *listado : propio;
  QSet<QString> vistas;
  // The renames below are inside the test folders: the results folder's own
  // entries are listed once for all the names.
  std::optional<QStringList> entradas;
  for (const QString& nombreCarpeta : carpetas) {
    const auto real = BuscaNombre(resultados, nombreCarpeta, entradas);
    if (!real) continue;
    const QString carpeta = resultados + u'/' + *real;
    if (!ExisteCarpeta(carpeta) || vistas.contains(carpeta)) continue;
    vistas.insert(carpeta);
    // The old-order names are known from the summary of the folder's
    // names, made where they were read.
    const QStringList& ficheros = lista.Ficheros(carpeta);
    const std::vector<std::pair<qsizetype, QString>> antiguos = lista.Resumen(carpeta).ordenAntiguo;
    std::vector<std::pair<qsizetype, QString>> hechos;
    for (const auto& [i, nuevo] : antiguos) {
      const QString& viejo = ficheros[i];
      const QString rutaNueva = carpeta + u'/' + nuevo;
      if (QFileInfo::exists(rutaNueva) || QFileInfo(rutaNueva).isSymLink()) {
        informe.conflictos << *real + u'/' + viejo;
        continue;
      }
      QFile fichero(carpeta + u'/' + viejo);
      if (fichero.rename(rutaNueva)) {
        ++informe.renombrados;
        hechos.emplace_back(i, nuevo);
      } else {
        informe.fallos << QStringLiteral("No se puede renombrar %1/%2: %3").arg(*real, viejo, fichero.errorString());
      }
    }
    lista.Renombra(carpeta, hechos);
    // Names that could not be read are not in the listing: once renamed
    // they are, for the steps that follow.
    const int renombrados = informe.renombrados;
    RenombraIlegibles(carpeta, *real, lista.Ilegibles(carpeta), informe);
    if (informe.renombrados != renombrados) lista.Olvida(carpeta);
  }
  return informe;
}

}  // namespace zev
