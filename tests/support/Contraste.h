#pragma once

// The contrast ratio of two colours as the readability guidelines define
// it: 1 for equal colours, 21 for black on white; text needs at least 3.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace zev::prueba {

inline double Contraste(const QColor& a, const QColor& b) {
  const auto luz = [](const QColor& c) {
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
  };
  const double la = luz(a);
  const double lb = luz(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace zev::prueba
