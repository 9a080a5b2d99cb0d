#pragma once

// A program's preferences layout behind one interface, as its results
// layout is (FormatoResultados): read a file, put the defaults, put the
// settings in force, give the settings in force as the file's bytes, and
// name the values the search's snapshot copies. The shell reads the file,
// keeps a damaged one aside, writes the bytes atomically and reports a
// failed write; a program with a layout of its own adds one format class
// (FormatoPrefeDe<its file>) and hands it to the form.

#include "Instantanea.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>

namespace zev {

class FormatoPrefe {
 public:
  // Which file the settings are written to: the program's plain
  // preferences file, or the one in use (a session's preset when the link
  // file named one).
  enum class Destino { Propio, EnUso };

  virtual ~FormatoPrefe() = default;
  // At start-up, before the file is read: what the settings need first
  // (the font list); `paletasQueFaltan` names the palette files that could
  // not be read, empty when all were.
  virtual void AntesDeLeer(const QString& paletasQueFaltan) {}
  // The bytes parsed whole into a temporary state, which only then becomes
  // the state held; false, and nothing changed, when they do not read.
  virtual bool Lee(const QByteArray& bytes) = 0;
  // The built-in defaults become the state held.
  virtual void PonDefecto() = 0;
  // The state held into force; false when a value cannot be used.
  virtual bool Aplica() = 0;
  // The settings in force as the file's bytes.
  virtual QByteArray Bytes() = 0;
  // The bytes Bytes gave are safely on disk.
  virtual void Grabado() {}
  // The line the message panel shows once the file is written; none gives
  // the shell's (message 10).
  virtual std::optional<QString> TextoGrabado() const { return std::nullopt; }
  // At start-up, once the file or the defaults are in force: what the
  // program loads with its preferences.
  virtual void TrasLeer() {}
  // Defaults put in force at start-up are told by the program at the end of
  // its own start-up, with FormEjercicio::AvisaDefectoAplicado (the write
  // then follows a second later); false leaves both to the shell (message
  // 16 with the texts, the write as the message goes).
  virtual bool DiceDefecto() const { return false; }
  // Names the values a snapshot copies and puts back.
  virtual void Conserva(Instantanea& instantanea) {}
  // After a snapshot put its values back: the controls follow them.
  virtual void Repuesto() {}
  virtual Destino destino() const { return Destino::EnUso; }
};

// The interface for a layout read into a value of type Fichero: the
// format reads, writes and gives the defaults of Fichero, puts one in
// force and composes one from the settings in force; the state held (the
// file as read, the defaults, or as last written) is in the snapshot.
template <class Fichero>
class FormatoPrefeDe : public FormatoPrefe {
 public:
  const Fichero& estado() const { return m_estado; }
  Fichero& estado() { return m_estado; }

  bool Lee(const QByteArray& bytes) final {
    auto leido = LeeDe(bytes);
    if (!leido) return false;
    m_estado = std::move(*leido);
    return true;
  }
  void PonDefecto() final { m_estado = Defecto(); }
  bool Aplica() final { return AplicaDe(m_estado); }
  QByteArray Bytes() final {
    m_enUso = Recoge();
    return BytesDe(*m_enUso);
  }
  void Grabado() final {
    if (m_enUso) m_estado = std::move(*m_enUso);
    m_enUso.reset();
  }
  void Conserva(Instantanea& instantanea) final { instantanea.Conserva(m_estado); }

 protected:
  virtual std::optional<Fichero> LeeDe(const QByteArray& bytes) const = 0;
  virtual QByteArray BytesDe(const Fichero& f) const = 0;
  virtual Fichero Defecto() const = 0;
  virtual bool AplicaDe(const Fichero& f) = 0;
  // The state held with what the controls hold now.
  virtual Fichero Recoge() const = 0;

 private:
  Fichero m_estado{};
  std::optional<Fichero> m_enUso;
};

// The same for a layout the program reads, writes and gives the defaults of
// with free functions of its own (`LeeFichero(bytes)`, `BytesFichero(f)`,
// `FicheroDefecto()`): the program's format then only puts a file in force
// and composes one from the controls.
template <class Fichero, auto LeeFichero, auto BytesFichero, auto FicheroDefecto>
class FormatoPrefeFunciones : public FormatoPrefeDe<Fichero> {
 protected:
  std::optional<Fichero> LeeDe(const QByteArray& bytes) const override { return LeeFichero(bytes); }
  QByteArray BytesDe(const Fichero& f) const override { return BytesFichero(f); }
  Fichero Defecto() const override { return FicheroDefecto(); }
};

}  // namespace zev
