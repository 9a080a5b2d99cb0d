#pragma once

// The lock file beside a record file that more than one workstation may
// write ("Pacientes.lck" beside "Pacientes"). A program holds it only while
// it reads the file as it stands, applies its own change and writes it, so
// that no write is made from a reading another program has since replaced.
// A lock is taken over when it is stale: its process on this machine is
// gone, or the file is older than kCerrojoViejoMs (a program on another
// machine that stopped while holding it).

#include <QLockFile>
#include <QString>

namespace zev {

constexpr int kEsperaCerrojoMs = 10000;
constexpr int kCerrojoViejoMs = 30000;

QString RutaCerrojo(const QString& ruta);

class CerrojoRegistro {
 public:
  // Waits up to esperaMs for the lock of the file at ruta.
  explicit CerrojoRegistro(const QString& ruta, int esperaMs = kEsperaCerrojoMs);
  CerrojoRegistro(const CerrojoRegistro&) = delete;
  CerrojoRegistro& operator=(const CerrojoRegistro&) = delete;

  bool Tomado() const { return m_tomado; }

 private:
  QLockFile m_cerrojo;
  bool m_tomado = false;
};

}  // namespace zev
