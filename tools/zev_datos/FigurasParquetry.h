#pragma once

// The parquetry's figure folder Parquetry in the program folder: its group
// file Grupos, the nine groups with their Spanish names, folders P1 to P9
// and English names, as the language tables name them.

#include <QByteArray>
#include <QString>

#include "Resultado.h"

namespace zev {

QByteArray BytesGruposParquetry();
Resultado GrabaGruposParquetry(const QString& carpetaPrograma);
// The figure library P1..P9: designed figures sorted into the groups by
// their number of pieces, each checked to be rebuildable (every piece
// shares a snap point with another).
Resultado GrabaFigurasParquetry(const QString& carpetaPrograma);

}  // namespace zev
