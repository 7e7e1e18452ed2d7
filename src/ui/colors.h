// Colours as the settings hold them, and the window's colour scheme that every page
// applies to its own controls.
#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

namespace cuebench {

// A colour as the settings hold it: blue in the high byte, red in the low byte.
using ColorValue = int32_t;

// Indicator colours (the settings' colour values $0000FF and $00FF00).
inline constexpr ColorValue LED_RED = 0x0000FF;
inline constexpr ColorValue LED_GREEN = 0x00FF00;

QColor color_of(ColorValue v);

// The colours of the Setup page's Colors page, applied by each page to its controls.
struct WindowColors {
  QColor edit;      // edit background
  QColor non_edit;  // non-edit background
  QColor alternate; // alternate row colour of the grids
  QColor font;
};

// Background and text colour of one control.
void set_colors(QWidget* w, const QColor& background, const QColor& text);

} // namespace cuebench
