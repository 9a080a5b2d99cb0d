#pragma once

// The message boxes the programs show when no test stands in for them: a
// failure to acknowledge, an OK/Cancel question, a Yes/No/Cancel question
// and a notice. A box belongs
// to the full-screen window it is shown over: it has no frame of its own,
// so the window manager gives it no title bar and no minimise button, and
// it blocks only that window. Its buttons speak the program's language
// (0 Spanish, 1 English); with no language given they keep the toolkit's.

#include <QString>

#include <utility>

class QWidget;

namespace zev {

void AvisaEnCaja(QWidget* padre, const QString& titulo, const QString& texto, int idioma = -1);
// True for OK.
bool PreguntaEnCaja(QWidget* padre, const QString& titulo, const QString& texto, int idioma = -1);
// The two buttons' texts of the question in a language: OK, then Cancel.
std::pair<QString, QString> BotonesPregunta(int idioma);
void InformaEnCaja(QWidget* padre, const QString& titulo, const QString& texto, int idioma = -1);

// A question with Yes, No and Cancel; Esc or closing the box is Cancel.
enum class RespuestaSiNo { Si, No, Cancela };
RespuestaSiNo PreguntaSiNoEnCaja(QWidget* padre, const QString& titulo, const QString& texto, int idioma = -1);

}  // namespace zev
