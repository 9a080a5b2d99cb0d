#pragma once

// Copies of values the owner names once, by reference: Toma copies each as
// it stands, Repone puts every copy back. The results search and the
// progress chart take one before they show other files, so what a file
// shown changed (settings, a run's counts) comes back as it was, whatever
// type each value has.

#include <functional>
#include <utility>
#include <vector>

namespace zev {

class Instantanea {
 public:
  // `valor` must outlive this object; it is copied by value on each Toma.
  template <class T>
  void Conserva(T& valor) {
    m_tomas.push_back([&valor] { return std::function<void()>([&valor, copia = valor] { valor = copia; }); });
  }
  // A value composed from what is on show: `toma` gives it on each Toma,
  // `repone(copia)` puts that copy back.
  template <class Toma, class Repone>
  void Conserva(Toma toma, Repone repone) {
    m_tomas.push_back([toma = std::move(toma), repone = std::move(repone)] {
      return std::function<void()>([repone, copia = toma()] { repone(copia); });
    });
  }
  void Toma() {
    m_copias.clear();
    for (const auto& toma : m_tomas) m_copias.push_back(toma());
  }
  // Nothing happens before the first Toma.
  void Repone() const {
    for (const auto& copia : m_copias) copia();
  }

 private:
  std::vector<std::function<std::function<void()>()>> m_tomas;
  std::vector<std::function<void()>> m_copias;
};

}  // namespace zev
