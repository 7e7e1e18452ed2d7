// The Cmd Editor tab: the command list loaded from and saved to the file the Setup
// page names, the find, the row operations, sorting, rows added by typing past the
// end, and the "Saved" label with its one-shot timer (fired here, never waited for).
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "command_list_fixture.h"

namespace cuebench::test {
namespace {

using Lines = std::vector<std::string>;

const char* const FIVE_COLUMNS =
    "Command,Type,Value,Range,Description\n"
    "/ch/01/mix/fader,f,0.75,0..1,Channel fader\n"
    "/ch/01/config/name,s,\"Lead Vox\",12 chars,\"Name, as shown\"\n"
    "/-stat/solosw/01,i,0,0..1,Solo switch\n";

class CmdEditor : public CommandListTest {
protected:
  QPushButton& button(const char* name) { return *child<QPushButton>(name); }
  QLabel& saved_label() { return *child<QLabel>("SaveLabel"); }
  QTimer& timer() { return *child<QTimer>("Timer1"); }
  QLineEdit& find_edit() { return *child<QLineEdit>("FindEditBtn"); }
  void find(const std::string& text) {
    find_edit().setText(qstr(text));
    child<QToolButton>("FindEditBtnButton")->click();
  }
  // Column numbers here start at 1, as in cell(), but the header items start at 0, so title(1)
  // reads header item 0.
  QString title(int col) { return table().horizontalHeaderItem(col - 1)->text(); }
  // isVisibleTo asks about the label relative to the editor, so the answer does not depend on the
  // window ever being shown on screen in a headless run.
  bool saved_shown() { return saved_label().isVisibleTo(&editor()); }
};

TEST_F(CmdEditor, TheControlsHaveTheirCaptions) {
  form();
  const struct {
    const char* name;
    const char* text;
    const char* hint;
  } buttons[] = {
      {"InsCmdBtn", "Insert", "Insert a blank line at current location"},
      {"DelCmdBtn", "Delete", "Delete current command from editor"},
      {"SortBtn", "Sort List", "Sort list by command"},
      {"SaveEditBtn", "Save", "Save command list to a file"},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(button(b.name).text(), b.text);
    EXPECT_EQ(button(b.name).toolTip(), b.hint);
  }
  EXPECT_EQ(child<QToolButton>("FindEditBtnButton")->text(), "F");
  EXPECT_EQ(find_edit().toolTip(), "Find a command");
  EXPECT_EQ(saved_label().text(), "Saved");
  EXPECT_FALSE(saved_shown());
  EXPECT_EQ(table().columns(), 5);
}

TEST_F(CmdEditor, WithoutAListFileAtStartTheTableStaysEmpty) {
  form();
  auto* list_file = child<QLineEdit>("CmdLstFnEdit");
  EXPECT_EQ(list_file->parent()->objectName(), "LocationTabSheet");
  // The list-file field sits on the Setup page's LocationTabSheet and names a file in the
  // program's folder; the table and the command box both stay empty, so nothing is loaded at
  // start.
  EXPECT_EQ(ustr(list_file->text()), APPPATH + "X-AirCmdList.csv");
  EXPECT_EQ(table().data_rows(), 0);
  EXPECT_EQ(command_box().count(), 0);
}

TEST_F(CmdEditor, AFiveColumnListSavesAsSixAndLoadsAgainTheSame) {
  form();
  // FIVE_COLUMNS quotes the name value and a description that holds a comma, so these cells show
  // that quotes are honoured on load.
  const std::string file = load_list(FIVE_COLUMNS);
  ASSERT_EQ(table().data_rows(), 3);
  EXPECT_EQ(title(1), "Command");
  EXPECT_EQ(title(5), "Description");
  EXPECT_EQ(cell(2, 3), "Lead Vox");
  EXPECT_EQ(cell(2, 5), "Name, as shown");
  const CommandList loaded = editor().command_list();

  button("SaveEditBtn").click();
  // The save writes a trailing comma on each line, an empty sixth field, and quotes every
  // description; "12 chars" gains quotes while 0..1 does not.
  EXPECT_EQ(read(file),
            "Command,Type,Value,Range,Description,\n"
            "/ch/01/mix/fader,f,0.75,0..1,\"Channel fader\",\n"
            "/ch/01/config/name,s,\"Lead Vox\",\"12 chars\",\"Name, as shown\",\n"
            "/-stat/solosw/01,i,0,0..1,\"Solo switch\",\n");
  // The edit is made after the save, so reloading must discard it and give back exactly the list
  // read before saving.
  table().set_cell(1, 1, "/changed");
  editor().LOADCMDEDITOR();
  EXPECT_EQ(editor().command_list(), loaded);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CmdEditor, SaveShowsSavedUntilTheTimersTick) {
  form();
  load_list(FIVE_COLUMNS);
  button("SaveEditBtn").click();
  EXPECT_TRUE(saved_shown());
  EXPECT_TRUE(timer().isActive());
  EXPECT_TRUE(timer().isSingleShot());
  EXPECT_EQ(timer().interval(), 1000);
  // Called directly instead of waiting out the 1000 ms single-shot interval.
  editor().Timer1Timer(); // the tick, without waiting for it
  EXPECT_FALSE(saved_shown());
  EXPECT_FALSE(timer().isActive());
}

TEST_F(CmdEditor, ShortLinesGetEmptyCellsAndOldTextListsReadTheSame) {
  form();
  // Trace: the header names two columns, so title 3 is empty; "/info" has one field and gets four
  // empty cells; the blank line makes no row; "/a,i,1,x,y,z,w" keeps only its first five fields,
  // so cell 5 is "y".
  load_list("Command,Type\n/info\n\n/a,i,1,x,y,z,w\n", "old.txt");
  ASSERT_EQ(table().data_rows(), 2);
  EXPECT_EQ(title(2), "Type");
  EXPECT_EQ(title(3), "");
  EXPECT_EQ(addresses(), (Lines{"/info", "/a"}));
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(cell(1, c), "");
  EXPECT_EQ(cell(2, 5), "y");
  EXPECT_EQ(items(), (Lines{"/info", "/a"}));
}

TEST_F(CmdEditor, AMissingFileChangesNothing) {
  form();
  load_list(FIVE_COLUMNS);
  name_list(path("missing.csv"));
  // Reloading from a missing file keeps the three rows and the titles already loaded.
  editor().LOADCMDEDITOR();
  EXPECT_EQ(table().data_rows(), 3);
  EXPECT_EQ(title(1), "Command");
}

TEST_F(CmdEditor, FindSelectsTheFirstRowWhoseAddressHoldsTheText) {
  form();
  load_list(FIVE_COLUMNS);
  table().set_current_row(1);
  // Starting from row 1, "SOLOSW" matches "/-stat/solosw/01" in row 3; then "/ch/01" matches rows
  // 1 and 2, and the first wins.
  find("SOLOSW"); // only the last row holds it; case does not count
  EXPECT_EQ(table().current_row(), 3);
  find("/ch/01");
  EXPECT_EQ(table().current_row(), 1);
  find("");
  EXPECT_EQ(table().current_row(), 1); // an empty text finds nothing
  find("fader fx");
  EXPECT_EQ(table().current_row(), 1);
  find("Lead"); // only the addresses are searched
  EXPECT_EQ(table().current_row(), 1);
  // Ending the edit with Enter finds too.
  find_edit().setText("config");
  QTest::keyClick(&find_edit(), Qt::Key_Return);
  EXPECT_EQ(table().current_row(), 2);
}

TEST_F(CmdEditor, InsertDeleteAndSortWorkOnTheRows) {
  form();
  // Trace: the insert puts a blank row at row 2 and leaves it current; deleting row 3 removes
  // "/C"; refilling the blank with "/C" and sorting gives /a, /b, /C, with each row's other cells
  // moving along, so row 1's type is "s".
  load_list("Command,Type\n/b,i\n/C,f\n/a,s\n");
  table().set_current_row(2);
  button("InsCmdBtn").click();
  EXPECT_EQ(addresses(), (Lines{"/b", "", "/C", "/a"}));
  EXPECT_EQ(table().current_row(), 2);
  table().set_current_row(3);
  button("DelCmdBtn").click();
  EXPECT_EQ(addresses(), (Lines{"/b", "", "/a"}));
  table().set_cell(2, 1, "/C");
  button("SortBtn").click();
  EXPECT_EQ(addresses(), (Lines{"/a", "/b", "/C"})); // without regard to case
  EXPECT_EQ(cell(1, 2), "s");
}

TEST_F(CmdEditor, AClickOnAColumnTitleSortsByThatColumn) {
  form();
  load_list("Command,Type\n/b,s\n/a,i\n/c,f\n");
  // Section 1 is the Type column; the types f, i and s order the rows /c, /a, /b, and the command
  // box follows the same order.
  emit table().horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(addresses(), (Lines{"/c", "/a", "/b"}));
  EXPECT_EQ(items(), (Lines{"/c", "/a", "/b"}));
}

TEST_F(CmdEditor, TypingPastTheLastRowAddsARow) {
  form();
  load_list("Command,Type\n/a,i\n/b,f\n");
  // setCurrentCell counts from 0, so this is data row 2, the last; Down from there adds row 3.
  table().setCurrentCell(1, 0);
  QTest::keyClick(&table(), Qt::Key_Down);
  EXPECT_EQ(table().data_rows(), 3);
  EXPECT_EQ(table().current_row(), 3);
  // The new row is empty: no further row until it holds something.
  QTest::keyClick(&table(), Qt::Key_Down);
  QTest::keyClick(&table(), Qt::Key_Return);
  EXPECT_EQ(table().data_rows(), 3);
  table().set_cell(3, 1, "/c");
  QTest::keyClick(&table(), Qt::Key_Return);
  EXPECT_EQ(table().data_rows(), 4);
}

TEST_F(CmdEditor, AListThatCannotBeWrittenIsReportedAndKeepsTheOldFile) {
  form();
  const std::string file = load_list(FIVE_COLUMNS);
  table().set_cell(1, 1, "/edited");
  {
    // While the limit is in scope the save cannot write the whole list; the old file must stay
    // byte for byte, and no temporary file may be left beside it.
    const FileSizeLimit limit(8);
    ASSERT_TRUE(limit.ok());
    button("SaveEditBtn").click();
  }
  EXPECT_EQ(read(file), FIVE_COLUMNS);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const std::string& m = dialogs.messages[0];
  EXPECT_EQ(m.rfind("Could not save " + file + ": ", 0), 0u) << m;
  EXPECT_GT(m.size(), ("Could not save " + file + ": ").size()); // with the reason
  EXPECT_FALSE(saved_shown());
  EXPECT_FALSE(timer().isActive());
  EXPECT_EQ(cell(1, 1), "/edited");
  // cmds.csv is the only file the folder may hold after the failed save.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"cmds.csv"}); // no temporary file left

  // A path inside folders that do not exist fails too, and the message starts with that path.
  const std::string nowhere = path("no/such/folder/list.csv");
  name_list(nowhere);
  button("SaveEditBtn").click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].rfind("Could not save " + nowhere + ": ", 0), 0u) << dialogs.messages[1];
  EXPECT_FALSE(saved_shown());
}

} // namespace
} // namespace cuebench::test
