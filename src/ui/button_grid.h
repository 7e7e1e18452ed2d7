// A grid of push buttons: every cell is drawn as a button showing its caption, with
// no title row or column. Rows and columns count from 0; a position outside the grid
// reads as empty and is never written. The selected cell is the selected button.
#pragma once

#include <QTableWidget>

#include <functional>

namespace cuebench {

class ButtonGrid : public QTableWidget {
  Q_OBJECT

public:
  explicit ButtonGrid(QWidget* parent = nullptr);

  QString caption(int row, int col) const;
  void set_caption(int row, int col, const QString& text);
  // Column width and row height of every button, present and future.
  void set_button_size(int width, int height);

  // Sees every key press first; true when it took the key.
  std::function<bool(QKeyEvent*)> on_key;

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

} // namespace cuebench
