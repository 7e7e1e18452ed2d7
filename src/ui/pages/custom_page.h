// The Custom tab: a grid of buttons for use during a show, each running its command
// (a raw OSC line with index ranges, or a command of the language) when clicked, when
// Enter or Space is pressed on it, or by its function key. The layout and the
// commands live on the Setup page's Custom page. While the header panel is hidden the
// tab shows its own connect button and LED, which work as the header's do.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/pages/page.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace cuebench {

class ButtonGrid;
class CustomSetupPage;
class Led;

class CustomPage : public Page {
  Q_OBJECT

public:
  explicit CustomPage(QWidget* parent = nullptr);
  void activated() override;

  // Shows Connect2Btn and Connect2LED (while the header panel is hidden).
  void show_connect(bool visible);
  // The button's caption and the LED's colour for the link state.
  void show_link_state(bool connected);

  // The page that holds the layout and the commands.
  void set_layout_page(CustomSetupPage* page) { layout_ = page; }
  // The Filename of a data row of the tidbit list; nothing outside the list.
  std::function<std::optional<std::string>(int row)> tidbit_filename;

  // Shapes the button grid and the entry table from Rows and Cols; the title label
  // shows the title.
  void SETUPCUSTOMBUTTONS();
  // The buttons show the captions of the entry table; the title label the title.
  void UPDATECUSTOMBUTTONS();
  // Runs the button at grid column column, row row (from 0).
  void RUNCUSTOMBUTTON(int column, int row);
  void set_button_size(int width, int height);

  void CustBtnsStringGridButtonClick(int column, int row);
  // The function keys; true when the key is one of them.
  bool CustBtnsStringGridKeyDown(int key, Qt::KeyboardModifiers modifiers);
  // Enter and Space run the selected button; true when the key is one of them.
  bool CustBtnsStringGridKeyPress(int key);

signals:
  // Connect2Btn was pressed; the window runs its connect handler.
  void connect_clicked();

private:
  bool grid_key(QKeyEvent* event);
  // The selection moves on from the button that ran (Advance Button).
  void advance_from(int column, int row);

  QLabel* CustBtnTitleLabel;
  ButtonGrid* CustBtnsStringGrid;
  QPushButton* Connect2Btn;
  Led* Connect2LED;
  CustomSetupPage* layout_ = nullptr;
};

// A button's command as it runs: a single quote next to a space on its outer side
// becomes a double quote (the layout file cannot hold double quotes).
std::string button_command_quotes(std::string command);

} // namespace cuebench
