// The Testing and Cmd Editor tabs in a headless window, with a command list file in
// the temporary folder named on the Setup page.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include <string>

#include "ui/pages/cmd_editor_page.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace cuebench::test {

class CommandListTest : public WindowTest {
protected:
  CmdEditorPage& editor() { return *child<CmdEditorPage>("CmdEditTabSheet"); }
  StringGrid& table() { return *child<StringGrid>("OscCmdStringGrid"); }
  QComboBox& command_box() { return *child<QComboBox>("CommandEdit"); }
  // Names the list file on the Setup page.
  void name_list(const std::string& file) { child<QLineEdit>("CmdLstFnEdit")->setText(qstr(file)); }
  // Writes text as the list file and loads it; returns the file's path.
  std::string load_list(const std::string& text, const std::string& name = "cmds.csv") {
    write(name, text);
    name_list(path(name));
    editor().LOADCMDEDITOR();
    return path(name);
  }
  std::string cell(int row, int col) { return ustr(table().cell(row, col)); }
  // The address column, row by row.
  std::vector<std::string> addresses() {
    std::vector<std::string> out;
    for (int r = 1; r <= table().data_rows(); ++r) out.push_back(cell(r, 1));
    return out;
  }
  // The address box's drop-down items.
  std::vector<std::string> items() {
    std::vector<std::string> out;
    for (int k = 0; k < command_box().count(); ++k) out.push_back(ustr(command_box().itemText(k)));
    return out;
  }
};

} // namespace cuebench::test
