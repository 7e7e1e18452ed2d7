// Colours as the settings hold them, and the painting of one control's background,
// text or alternate rows that the colour appliers of the Colors page use.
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
ColorValue color_value(const QColor& c);

// The background of a control: edits, lists, grids and memos by their base colour,
// labels and panels by their window colour.
void paint_background(QWidget* w, const QColor& color);
void paint_text(QWidget* w, const QColor& color);
// Every second row of a grid.
void paint_alternate_rows(QWidget* w, const QColor& color);

} // namespace cuebench
