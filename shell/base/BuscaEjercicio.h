#pragma once

// The results search as a part of the shell: the toolbar's load button
// opens it, a row of the list shows that file, OK opens it for good and
// Cancel puts back what was on show. The snapshot of what was on show,
// which the progress chart takes too, is the form's. How the format
// pass runs is the search's setting in the description (AjustesBusca);
// an exercise whose steps differ hands the form its own object
// in its constructor (usaBusca) instead of replacing the form's procedures.

#include <QString>

namespace zev {

class FormEjercicio;

class BuscaEjercicio {
 public:
  explicit BuscaEjercicio(FormEjercicio& form) : m_form(form) {}
  virtual ~BuscaEjercicio() = default;
  BuscaEjercicio(const BuscaEjercicio&) = delete;
  BuscaEjercicio& operator=(const BuscaEjercicio&) = delete;

  // CmdLee_Click: opens the panel on the patient's files, or closes it.
  virtual void Abre();
  // ListaFichBusca_Click: the file of row fila on show.
  virtual void EligeFila(int fila);
  // CmdOKLee_Click: the typed file opened.
  virtual void Acepta();
  // CmdCancelaBusca_Click: back to what was on show before.
  virtual void Cancela();

 protected:
  FormEjercicio& form() const { return m_form; }
  // The shell's steps an exercise's own search is made of.
  void FijaFichero(const QString& nombre);
  void FijaCaption(const QString& texto);
  void Avisa(const QString& texto);
  void ApagaReescritura();
  // What was on show when the panel opened: its patient and whether its
  // run was unsaved.
  const QString& idAlAbrir() const { return m_idAlAbrir; }
  bool sinGrabarAlAbrir() const { return m_sinGrabarAlAbrir; }
  void FijaAlAbrir(const QString& id, bool sinGrabar);
  // The checks the search's settings ask of OK before the file named
  // replaces the run on show; false when it must not.
  bool PuedeElegir(const QString& nombre);

 private:
  FormEjercicio& m_form;
  QString m_idAlAbrir;
  bool m_sinGrabarAlAbrir = false;
};

}  // namespace zev
