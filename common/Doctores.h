#pragma once

// The doctors file "Doctores" of the results folder. Line 1 holds the number
// of doctors and the carrier of the administrator password; then one line a
// doctor: the code scrambled by Codifica, the carrier of the doctor's
// password and the name scrambled by Codifica. Every carrier is drawn anew,
// so writing unchanged doctors still changes the file's bytes.

#include "Resultado.h"

#include <QString>

#include <vector>

namespace zev {

constexpr int kMaximoDoctores = 100;

// Plain texts in memory; a password read from the file has 4 characters.
struct Doctor {
  QString codigo;
  QString nombre;
  QString clave;

  bool operator==(const Doctor&) const = default;
};

// The programs' 1-based tables keep an empty doctor 0 that sorts first and
// is never shown; it is not stored here: doctores[0] is the first doctor.
struct FicheroDoctores {
  QString claveAdmin;
  std::vector<Doctor> doctores;

  bool operator==(const FicheroDoctores&) const = default;
};

enum class EstadoDoctores {
  Bien,
  Falta,   // the file does not exist
  Danado,  // see mensaje; includes a file listing more than kMaximoDoctores
};

struct LecturaDoctores {
  EstadoDoctores estado = EstadoDoctores::Bien;
  FicheroDoctores fichero;  // only when estado is Bien
  QString mensaje;
};

LecturaDoctores LeeDoctores(const QString& ruta);

// Refuses more than kMaximoDoctores doctors, which no program could read back.
Resultado GrabaDoctores(const QString& ruta, const FicheroDoctores& fichero);

// Sorts by code, stable, by Windows-1252 codes.
void OrdenaDoctores(std::vector<Doctor>& doctores);

}  // namespace zev
