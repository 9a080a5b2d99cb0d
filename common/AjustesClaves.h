#pragma once

// The installation's password settings (Pref/Ajustes): the default
// passwords written into a new doctors file and the master code that the
// password screens accept. They are settings, not part of the programs.

#include <QString>

#include <optional>

namespace zev {

struct AjustesClaves {
  QString claveAdmin;       // default administrator password of a new doctors file
  QString claveAdminMenu;   // the menu's default administrator password
  QString claveDoctorMenu;  // the menu's default doctor password
  QString codigoMaestro;    // accepted besides the administrator password; empty: none
};

// nullopt when the file is missing or unreadable; settings it does not name
// stay empty.
std::optional<AjustesClaves> LeeAjustesClaves(const QString& ruta);

}  // namespace zev
