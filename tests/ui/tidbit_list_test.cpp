// The tidbit list: cabinets, the row operations, Load, Save Cab and the command analysis.
#include <QDir>
#include <QHeaderView>
#include <QPlainTextEdit>

#include <ostream>

#include "link/appvars.h"
#include "support/file_size_limit.h"
#include "ui/pages/tidbits_page.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace cuebench::test {
namespace {

// Helpers reach the page, grid and editor by object name; rows are 1-based data rows, with the
// grid's title row kept apart (see 722).
class TidbitList : public WindowTest {
protected:
  TidbitsPage& page() { return *child<TidbitsPage>("TidbitsTabSheet"); }
  StringGrid& grid() { return *child<StringGrid>("TidbitsStringGrid"); }
  QString editor_text() { return child<QPlainTextEdit>("TidbitMemo")->toPlainText(); }
  std::string cell(int row, int col) { return ustr(grid().cell(row, col)); }
  // Sets all three columns, so an empty argument also empties a cell left from earlier.
  void fill(int row, const std::string& section, const std::string& title, const std::string& file) {
    grid().set_cell(row, SECTION_COL, qstr(section));
    grid().set_cell(row, TIDBIT_COL, qstr(title));
    grid().set_cell(row, FILENAME_COL, qstr(file));
  }
  // A cabinet file of n tidbits, "T1".."Tn".
  std::string cabinet_of(int n) {
    // Row k gets section "Sk", title "Tk" and a path that no test creates; for n = 3 the file is
    // c3.cot holding T1, T2, T3.
    std::vector<CabinetRow> rows;
    for (int k = 1; k <= n; ++k) rows.push_back({"S" + std::to_string(k), "T" + std::to_string(k), "/x/t" + std::to_string(k) + ".tid"});
    const std::string p = path("c" + std::to_string(n) + ".cot");
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions returning
    // void; a failed write is recorded and the path is still returned.
    EXPECT_TRUE(write_whole_file(p, cabinet_text(rows)));
    return p;
  }
  std::string tidbit(const std::string& name, const std::string& title, const std::string& body) {
    const std::string p = path(name);
    // The header line is "#1.10#" and the quoted title; an empty body gives a file holding just
    // that line.
    EXPECT_TRUE(write_whole_file(p, "#1.10# \"" + title + "\"\n" + body));
    return p;
  }
  // Its size follows data_rows(); tests index it from 0, so titles()[1] is row 2.
  std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (int r = 1; r <= grid().data_rows(); ++r) out.push_back(cell(r, TIDBIT_COL));
    return out;
  }
};

// MinTb 20 is the fewest data rows a load leaves, so five filled rows reload into 20.
TEST_F(TidbitList, SaveThenLoadGivesTheSameList) {
  settings.set("Details", "MinTb", "20");
  fill(1, "Intro", "Hello, world", "/my show/hello.tid");
  fill(2, "", "say \"hi\"", "/a.tid");
  fill(3, "Act 1", "Fade", "");
  fill(4, "", "", "");
  fill(5, "End", "Bye", "/b.tid");
  const std::string file = path("show.cot");
  // SAVECABINET keeps the full path in CURRCAB, while LOADCABINET keeps only the file name (721).
  page().SAVECABINET(file);
  EXPECT_EQ(CURRCAB, file);
  const std::vector<CabinetRow> saved = page().cabinet_rows();

  // A cabinet loads from the selected row, so row 1 is selected to get the list back in place.
  grid().set_current_row(1);
  page().LOADCABINET(file);
  EXPECT_EQ(CURRCAB, "show.cot");
  EXPECT_EQ(grid().data_rows(), 20); // 21 rows with the title row
  EXPECT_EQ(page().cabinet_rows(), saved);
  // A second load gives the same rows, so it replaces rather than appends, and the selection is
  // back on row 1.
  page().LOADCABINET(file);
  EXPECT_EQ(page().cabinet_rows(), saved);
  EXPECT_EQ(grid().current_row(), 1);
}

// Cabinet size, row selected before the load, and the data row count expected after it.
struct RowCountCase {
  int tidbits;
  int selected;
  int data_rows;
};

// gtest uses this to print a failing case in words rather than as raw bytes.
void PrintTo(const RowCountCase& c, std::ostream* os) {
  *os << c.tidbits << " tidbits at row " << c.selected << " give " << c.data_rows << " rows";
}

class CabinetRows : public TidbitList, public testing::WithParamInterface<RowCountCase> {};

// Rows above the selection stay empty, the tidbits follow in order from it, and the selection
// returns to row 1.
TEST_P(CabinetRows, FollowTheSelectionAndMinTb) {
  const RowCountCase c = GetParam();
  const std::string file = cabinet_of(c.tidbits);
  grid().set_current_row(c.selected);
  page().LOADCABINET(file);
  EXPECT_EQ(grid().data_rows(), c.data_rows);
  for (int r = 1; r < c.selected; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(cell(r, TIDBIT_COL), "");
  }
  EXPECT_EQ(cell(c.selected, TIDBIT_COL), "T1");
  EXPECT_EQ(cell(c.selected + c.tidbits - 1, TIDBIT_COL), "T" + std::to_string(c.tidbits));
  EXPECT_EQ(cell(c.selected + c.tidbits, TIDBIT_COL), "");
  EXPECT_EQ(grid().current_row(), 1);
}

// The count is the last tidbit's row plus two, but never under 20: 30 at row 1 end at 30 and give
// 32; 30 at row 4 end at 33 and give 35; 18 end at 18, giving 20; 19 give 21.
INSTANTIATE_TEST_SUITE_P(Cabinets, CabinetRows,
                         testing::Values(RowCountCase{5, 1, 20}, RowCountCase{30, 1, 32}, RowCountCase{30, 4, 35},
                                         RowCountCase{17, 1, 20}, RowCountCase{18, 1, 20}, RowCountCase{19, 1, 21}));

// The header line and the blank line give no rows, so ",Second," lands in row 2, and the quoted
// title keeps its comma.
TEST_F(TidbitList, AThreeColumnCabinetIsRead) {
  write("three.cot", "Section,Tidbit,Filename\nIntro,\"Hello, world\",/h.tid\n\n,Second,\n");
  page().LOADCABINET(path("three.cot"));
  EXPECT_EQ(cell(1, SECTION_COL), "Intro");
  EXPECT_EQ(cell(1, TIDBIT_COL), "Hello, world");
  EXPECT_EQ(cell(1, FILENAME_COL), "/h.tid");
  EXPECT_EQ(cell(2, TIDBIT_COL), "Second");
}

// An empty path is ignored without a message, unlike a missing file.
TEST_F(TidbitList, AMissingCabinetIsReportedAndTheListStays) {
  fill(1, "Keep", "Me", "");
  const std::string missing = path("nothing.cot");
  page().LOADCABINET(missing);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "Cabinet file " + missing + " does not exist");
  EXPECT_EQ(cell(1, TIDBIT_COL), "Me");
  page().LOADCABINET("");
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// Row 1's file is read after the load; its header title replaces the cabinet's "Old title".
TEST_F(TidbitList, LoadingShowsRowOnesTidbitInTheEditor) {
  const std::string t = tidbit("one.tid", "First", "/ch/01/mix/on ,i 1\n");
  write("one.cot", cabinet_text({{"", "Old title", t}}));
  page().LOADCABINET(path("one.cot"));
  EXPECT_EQ(editor_text(), "#1.10# \"First\"\n/ch/01/mix/on ,i 1");
  EXPECT_EQ(cell(1, TIDBIT_COL), "First"); // the title in the file wins
}

// The limit lasts only for the inner block, so the read at 801 runs without it; both the cabinet
// save and the zip export fail, giving two messages.
TEST_F(TidbitList, AFailedSaveLeavesTheOldFileIntact) {
  const std::string file = path("show.cot");
  write("show.cot", "old");
  // Twenty filled rows put the cabinet text far past the 8-byte limit.
  for (int r = 1; r <= 20; ++r) fill(r, "Section " + std::to_string(r), "Tidbit", "/some/where.tid");
  {
    // Files may not grow past 8 bytes for a moment: every write of the list fails.
    const FileSizeLimit limit(8);
    ASSERT_TRUE(limit.ok());
    page().SAVECABINET(file);
    page().EXPORTTOZIP(file);
  }

  EXPECT_EQ(read(file), "old");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].rfind("Could not save " + file, 0), 0u);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"show.cot"}); // no temporary file left
}

// Insert at row 2 pushes T2 down and the selection follows it to row 3; Delete then removes T2;
// Move up and down swap with the neighbour, carrying the selection; Clear leaves 20 empty rows
// with row 1 selected.
TEST_F(TidbitList, RowOperationsWorkOnTheSelectedRow) {
  for (int r = 1; r <= 4; ++r) fill(r, "", "T" + std::to_string(r), "");
  grid().set_current_row(2);
  page().InsToolBtnClick();
  EXPECT_EQ(titles()[0], "T1");
  EXPECT_EQ(titles()[1], "");
  EXPECT_EQ(titles()[2], "T2");
  EXPECT_EQ(grid().data_rows(), 21);
  EXPECT_EQ(grid().current_row(), 3); // still on T2

  page().DelToolBtnClick(); // removes T2
  EXPECT_EQ(titles()[2], "T3");
  EXPECT_EQ(grid().data_rows(), 20);

  page().MoveUpToolBtnClick(); // T3 up
  EXPECT_EQ(titles()[1], "T3");
  EXPECT_EQ(grid().current_row(), 2);
  page().MoveDownToolBtnClick(); // and back
  EXPECT_EQ(titles()[1], "");
  EXPECT_EQ(titles()[2], "T3");

  page().AddToolBtnClick();
  EXPECT_EQ(grid().data_rows(), 21);
  page().ClearListToolBtnClick();
  EXPECT_EQ(grid().data_rows(), 20);
  EXPECT_EQ(page().cabinet_rows(), std::vector<CabinetRow>(20));
  EXPECT_EQ(grid().current_row(), 1);
}

// Row 1 cannot go up and row 20, the last, cannot go down: order and selection stay.
TEST_F(TidbitList, MovesAtTheEndsChangeNothing) {
  for (int r = 1; r <= 20; ++r) fill(r, "", "T" + std::to_string(r), "");
  const auto before = titles();
  grid().set_current_row(1);
  page().MoveUpToolBtnClick();
  EXPECT_EQ(titles(), before);
  grid().set_current_row(20);
  page().MoveDownToolBtnClick();
  EXPECT_EQ(titles(), before);
  EXPECT_EQ(grid().current_row(), 20);
}

// Row 0 is the title row and row 21 lies past the 20 data rows, so each call here leaves the grid
// as it was.
TEST_F(TidbitList, RowNumbersOutsideTheGridAreIgnored) {
  fill(1, "", "T1", "");
  grid().set_cell(0, TIDBIT_COL, "x");
  grid().set_cell(99, TIDBIT_COL, "x");
  grid().set_cell(1, 9, "x");
  EXPECT_EQ(grid().cell(-1, 1), "");
  EXPECT_EQ(grid().cell(99, 1), "");
  grid().swap_rows(1, 99);
  grid().move_row(0, 1);
  grid().delete_row(21);
  grid().insert_row(50);
  EXPECT_EQ(grid().data_rows(), 20);
  EXPECT_EQ(cell(1, TIDBIT_COL), "T1");
  page().select_row(500);
  // With no row selected the row operations do nothing.
  grid().setCurrentCell(-1, -1);
  page().DelToolBtnClick();
  page().InsToolBtnClick();
  page().MoveUpToolBtnClick();
  EXPECT_EQ(grid().data_rows(), 20);
}

// The header drag moves the data: T1 goes to row 4, T2 to T4 move up, and the selection follows.
// The header's visual order is put back, so row numbers stay in order. The test waits on the event
// loop until the move shows.
TEST_F(TidbitList, DraggingARowByItsNumberMovesIt) {
  for (int r = 1; r <= 5; ++r) fill(r, "", "T" + std::to_string(r), "");
  grid().set_current_row(1);
  grid().verticalHeader()->moveSection(0, 3); // T1 dropped on row 4
  run_loop_until([&] { return grid().cell(4, TIDBIT_COL) == "T1"; });
  const std::vector<std::string> expected = {"T2", "T3", "T4", "T1", "T5"};
  const std::vector<std::string> now = titles();
  EXPECT_EQ(std::vector<std::string>(now.begin(), now.begin() + 5), expected);
  EXPECT_EQ(grid().current_row(), 4);
  EXPECT_EQ(grid().verticalHeader()->visualIndex(0), 0); // the header's numbering is untouched
}

// Each chosen file fills one row from the selection, titled from its header; the selection ends
// one past the last file, and row 5 has no file, so the editor is empty.
TEST_F(TidbitList, LoadPutsSeveralTidbitsIntoTheRowsFromTheSelection) {
  const std::string a = tidbit("a.tid", "Alpha", "/a ,i 1\n");
  const std::string b = tidbit("b.tid", "Beta", "/b ,i 2\n");
  const std::string c = tidbit("c.tid", "Gamma", "/c ,i 3\n");
  dialogs.open_answers.push_back({qstr(a), qstr(b), qstr(c)});
  grid().set_current_row(2);
  page().LoadToolButtonClick();
  EXPECT_EQ(cell(2, FILENAME_COL), a);
  EXPECT_EQ(cell(2, TIDBIT_COL), "Alpha");
  EXPECT_EQ(cell(3, TIDBIT_COL), "Beta");
  EXPECT_EQ(cell(4, TIDBIT_COL), "Gamma");
  EXPECT_EQ(grid().current_row(), 5);
  EXPECT_TRUE(editor_text().isEmpty());
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_TRUE(dialogs.requests[0].multiple);
  EXPECT_EQ(dialogs.requests[0].selected_filter, "Tidbits (*.tid)");
  EXPECT_EQ(dialogs.requests[0].directory, qstr(TIDBITDIR));
}

// Row 21 is added for the second file; here the selection stays on that last row, so the editor
// shows Beta's file.
TEST_F(TidbitList, LoadingMoreFilesThanRowsGrowsTheList) {
  const std::string a = tidbit("a.tid", "Alpha", "");
  const std::string b = tidbit("b.tid", "Beta", "");
  dialogs.open_answers.push_back({qstr(a), qstr(b)});
  grid().set_current_row(20);
  page().LoadToolButtonClick();
  EXPECT_EQ(grid().data_rows(), 21);
  EXPECT_EQ(cell(20, TIDBIT_COL), "Alpha");
  EXPECT_EQ(cell(21, TIDBIT_COL), "Beta");
  EXPECT_EQ(grid().current_row(), 21);
  EXPECT_EQ(editor_text(), "#1.10# \"Beta\""); // the selected row's tidbit
}

// Only lower-case .cot, .csv and .zip write; .ZIP and .COT do not. Saving c.zip sets CURRCAB to
// path("c.cot") without writing that file, and the last dialog suggests that name.
TEST_F(TidbitList, SaveCabChoosesTheFormatByTheExactExtension) {
  fill(1, "S", "T", "");
  struct Case {
    const char* name;
    bool written;
  };
  for (const Case c : {Case{"a.cot", true}, Case{"b.csv", true}, Case{"c.zip", true}, Case{"Show.ZIP", false},
                       Case{"d.txt", false}, Case{"e.COT", false}}) {
    SCOPED_TRACE(c.name);
    dialogs.save_answers.push_back(qstr(path(c.name)));
    page().SaveCabToolBtnClick();
    EXPECT_EQ(file_exists(path(c.name)), c.written);
  }
  EXPECT_EQ(CURRCAB, path("c.cot")); // the archive's cabinet name
  EXPECT_FALSE(file_exists(path("c.cot")));
  EXPECT_EQ(dialogs.requests.back().selected_filter, "Cabinets (*.cot)");
  EXPECT_EQ(dialogs.requests.back().default_suffix, "cot");
  EXPECT_EQ(dialogs.requests.back().file_name, qstr(path("c.cot")));
}

// The CSV holds each line beginning with "/" in byte order ("/A" before "/b", "/c" before "/ch"),
// each followed by the title of the tidbit it came from, once per occurrence: the fader line is
// twice in One and once in Two. "mute ch 1" is left out. first.tid's first line counts as its
// header, so its title and row 4's cell become empty.
TEST_F(TidbitList, TheAnalysisListsEveryRawOscLineWithItsTidbits) {
  fill(1, "", "One", tidbit("one.tid", "One", "/ch/01/mix/on ,i 1\nmute ch 1\n/ch/01/mix/on ,i 1\n/b/x ,s \"a b\"\n"));
  fill(2, "", "Old title", tidbit("two.tid", "Two", "/ch/01/mix/on ,i 1\n/A/y\n")); // the file's title counts
  fill(3, "", "Three", path("gone.tid"));
  write("first.tid", "/first/line/is/the/header\n/c\n");
  fill(4, "", "Four", path("first.tid"));
  const std::string out = path("analysis.csv");
  page().EXPORTTOCSV(out);
  EXPECT_EQ(read(out),
            "\"/A/y\",\"Two\"\n"
            "\"/b/x ,s \"a b\"\",\"One\"\n" // inner quotes unchanged
            "\"/c\",\"\"\n" // a file without a header has no title
            "\"/ch/01/mix/on ,i 1\",\"One\",\"One\",\"Two\"\n");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "Tidbit file " + path("gone.tid") + " does not exist");
  EXPECT_EQ(grid().current_row(), 1);
  EXPECT_EQ(cell(2, TIDBIT_COL), "Two"); // as loading row 2 gives it
  EXPECT_EQ(cell(3, TIDBIT_COL), "Three"); // no file, so nothing loaded
  EXPECT_EQ(cell(4, TIDBIT_COL), "");
}

} // namespace
} // namespace cuebench::test
