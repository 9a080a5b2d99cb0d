#pragma once

// Where every text of the menu comes from: a General line (counted from 0,
// as the menu counts) and its target, a control caption or an entry of a
// text table ("Men(26)", "Cabe(3)"). The targets are set in this order.

#include <span>

namespace zev {

enum class FormaCaption {
  Tal,          // the line as it is
  Blancos,      // one blank before and one after (the tips)
  DosPuntos,    // followed by ":"
  BlancoFinal,  // followed by one blank
};

struct LineaVision {
  int lineaGeneral;
  const char* objetivo;
  FormaCaption forma = FormaCaption::Tal;
};

// Set first, before the bulk of the captions.
std::span<const LineaVision> CaptionsIniciales();
// Every other caption and table.
std::span<const LineaVision> CaptionsVision();
// Set last: the password labels and the new-patient panel.
std::span<const LineaVision> CaptionsFinales();

}  // namespace zev
