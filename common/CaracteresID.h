#pragma once

// The characters a patient ID may hold: "-", the digits, "A" to "Z", "_"
// and "a" to "z". IDs name results files, so nothing else may reach a path.

#include "Pacientes.h"

#include <QString>

#include <array>
#include <vector>

namespace zev {

// One flag per Windows-1252 code, true for the allowed characters.
std::array<bool, 256> PreparaCaracteresID();

// The allowed characters of the ID in their order; never shortens.
QString LimpiaID(const QString& id);

// True when the ID is not empty and holds only allowed characters.
bool EsIDSeguro(const QString& id);

struct ResultadoValidaID {
  QString id;             // the cleaned ID, at most 9 characters
  bool valido = false;    // the cleaned ID is not empty
  bool conocido = false;  // some patient of the table has exactly this ID
};

// Why a typed name lost its double quote: no record file can hold one
// inside a text. Language 0 is Spanish, any other English.
QString TextoSinComillas(int lengua);

// An ID as it is entered: cleaned and cut to its first 9 characters.
ResultadoValidaID ValidaID(const QString& id, const std::vector<Paciente>& tabla);

}  // namespace zev
