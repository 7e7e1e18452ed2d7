// The tidbit editor: loading, the title header and Save, the automatic save when the
// selection moves (only into the file the text came from), the question about text
// typed into a row without file, the ellipsis button, find and replace, the context
// menu and the conversion into a snippet.
#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "link/appvars.h"
#include "link/osctxrx.h"
#include "tidbits_fixture.h"

namespace cuebench::test {
namespace {

class TidbitEditor : public TidbitsTest {
protected:
  void find(const std::string& text) {
    child<QLineEdit>("FindEdit")->setText(qstr(text));
    child<QPushButton>("FindBtn")->click();
  }
  void replace(const std::string& what, const std::string& with, bool all) {
    child<QLineEdit>("FindEdit")->setText(qstr(what));
    child<QLineEdit>("ReplEdit")->setText(qstr(with));
    child<QCheckBox>("ReplAllCheckBox")->setChecked(all);
    child<QPushButton>("ReplBtn")->click();
  }
  std::string selection() { return ustr(memo().textCursor().selectedText()); }
};

TEST_F(TidbitEditor, LoadingShowsTheFileAndItsTitle) {
  const std::string f = tidbit("vox.tid", "set ch 1 name \"Vox\"\r\nmute ch 1\r\n");
  fill(1, "", f);
  page().select_row(2);
  page().select_row(1);
  EXPECT_EQ(editor_text(), "set ch 1 name \"Vox\"\nmute ch 1");
  EXPECT_EQ(cell(1, TIDBIT_COL), "Vox");
  EXPECT_EQ(page().editor_path(), f);
  EXPECT_FALSE(page().editor_modified()); // showing a file is no change
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TidbitEditor, AMissingFileIsReportedAndTheEditorKeepsItsTidbit) {
  const std::string f = tidbit("a.tid", "#1.10# \"A\"\nmute ch 1\n");
  fill(1, "", f);
  fill(2, "B", path("gone.tid"));
  page().select_row(1);
  page().select_row(2);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Tidbit file " + path("gone.tid") + " does not exist"});
  EXPECT_EQ(editor_text(), "#1.10# \"A\"\nmute ch 1");
  EXPECT_EQ(page().editor_path(), f);
  EXPECT_EQ(cell(2, TIDBIT_COL), "B");
}

TEST_F(TidbitEditor, SaveAsksForATitleAndWritesTheHeader) {
  const std::string f = tidbit("kick.tid", "mute ch 1\n");
  fill(1, "", f);
  page().select_row(1);
  dialogs.input_answers.push_back("Kick");
  page().SAVETIDBIT();
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].caption, "Tidbit Title");
  EXPECT_EQ(dialogs.inputs[0].prompt, "Please provide a tidbit title");
  EXPECT_EQ(dialogs.inputs[0].default_text, "MyTidbit");
  EXPECT_EQ(read(f), "#1.10# \"Kick\"\nmute ch 1\n");
  EXPECT_EQ(cell(1, TIDBIT_COL), "Kick");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Saved Kick to " + f});
  EXPECT_TRUE(page().editor_modified()); // the header write is a change
}

TEST_F(TidbitEditor, ACancelledTitleBoxGivesTheDefault) {
  const std::string f = tidbit("t.tid", "mute ch 1\n");
  fill(1, "", f);
  page().select_row(1);
  page().SAVETIDBIT();
  EXPECT_EQ(read(f), "#1.10# \"MyTidbit\"\nmute ch 1\n");
}

// Which title wins depends on the file, the list and the modified flag, which stays
// set once set: each case gets a window of its own.
TEST_F(TidbitEditor, TheTitleRulesOfSave) {
  struct Case {
    const char* line1;
    const char* cell;
    bool edit;
    const char* header;
    const char* title;
    bool asks;
  };
  const Case cases[] = {
      {"#1.10# \"\"", "", false, "#1.10# \"Asked\"", "Asked", true},
      {"#1.10# \"\"", "Cell", false, "#1.10# \"Cell\"", "Cell", false},
      {"#1.10# \"File\"", "Cell", true, "#1.10# \"File\"", "File", false},   // the file wins after an edit
      {"#1.10# \"File\"", "Cell", false, "#1.10# \"Cell\"", "Cell", false},  // else the list wins
      {"#2.1# \"X32 Config\"", "Mine", false, "#1.10# \"Mine\"", "Mine", false},
      {"mute ch 1", "Cell", false, "#1.10# \"Cell\"", "Cell", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1 + std::string(" / ") + c.cell);
    const std::string f = tidbit("rule.tid", std::string(c.line1) + "\nmute ch 2\n");
    TForm1 w(settings);
    auto* p = w.findChild<TidbitsPage*>("TidbitsTabSheet");
    auto* g = w.findChild<StringGrid*>("TidbitsStringGrid");
    auto* m = w.findChild<QPlainTextEdit*>("TidbitMemo");
    g->set_cell(1, FILENAME_COL, qstr(f));
    p->select_row(1);
    g->set_cell(1, TIDBIT_COL, qstr(c.cell));
    if (c.edit) m->appendPlainText("");
    dialogs.inputs.clear();
    dialogs.input_answers = {"Asked"};
    p->SAVETIDBIT();
    EXPECT_EQ(dialogs.inputs.size(), c.asks ? 1u : 0u);
    const bool header_replaced = std::string(c.line1).front() == '#';
    const std::string body = header_replaced ? "mute ch 2\n" : std::string(c.line1) + "\nmute ch 2\n";
    EXPECT_EQ(read(f), std::string(c.header) + "\n" + body);
    EXPECT_EQ(ustr(g->cell(1, TIDBIT_COL)), c.title);
  }
}

TEST_F(TidbitEditor, SaveWithoutAFileAsksWhereAndACancelWritesNothing) {
  fill(1, "Intro", "");
  page().select_row(1);
  type("/ch/01/mix/on ,i 1");
  page().SAVETIDBIT(); // cancelled: the header is in, nothing is written
  EXPECT_EQ(editor_text(), "#1.10# \"Intro\"\n/ch/01/mix/on ,i 1");
  EXPECT_EQ(cell(1, FILENAME_COL), "");
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].selected_filter, "Tidbits (*.tid)");
  EXPECT_EQ(dialogs.requests[0].default_suffix, "tid");
  EXPECT_TRUE(dialogs.messages.empty());

  dialogs.save_answers.push_back(qstr(path("intro.tid")));
  page().SAVETIDBIT();
  EXPECT_EQ(cell(1, FILENAME_COL), path("intro.tid"));
  EXPECT_EQ(read(path("intro.tid")), "#1.10# \"Intro\"\n/ch/01/mix/on ,i 1\n");
  EXPECT_EQ(page().editor_path(), path("intro.tid"));
}

TEST_F(TidbitEditor, MovingAwayAfterAnEditSavesSilently) {
  const std::string a = tidbit("a.tid", "#1.10# \"A\"\nmute ch 1\n");
  const std::string b = tidbit("b.tid", "#1.10# \"B\"\nmute ch 2\n");
  fill(1, "", a);
  fill(2, "", b);
  page().select_row(1);
  type("\nmute ch 3");
  click_row(2); // as the user's click does
  EXPECT_EQ(read(a), "#1.10# \"A\"\nmute ch 1\nmute ch 3\n");
  EXPECT_EQ(editor_text(), "#1.10# \"B\"\nmute ch 2");
  EXPECT_TRUE(dialogs.messages.empty());
  // The flag stays set: leaving b saves it too, with the title of its list row.
  grid().set_cell(2, TIDBIT_COL, "Bee");
  click_row(3);
  EXPECT_EQ(read(b), "#1.10# \"Bee\"\nmute ch 2\n");
  EXPECT_EQ(editor_text(), "");
  EXPECT_EQ(page().editor_path(), "");
}

TEST_F(TidbitEditor, NothingIsSavedWithoutAnEdit) {
  const std::string a = tidbit("a.tid", "#1.10# \"A\"\r\nmute ch 1\r\n");
  fill(1, "Other title", a);
  page().select_row(1);
  grid().set_cell(1, TIDBIT_COL, "Other title");
  click_row(2);
  EXPECT_EQ(read(a), "#1.10# \"A\"\r\nmute ch 1\r\n");
}

TEST_F(TidbitEditor, ATidbitIsNeverWrittenIntoAnotherOnesFile) {
  const std::string a = tidbit("a.tid", "#1.10# \"A\"\nmute ch 1\n");
  const std::string gone = path("gone.tid");
  fill(1, "", a);
  fill(2, "B", gone);
  page().select_row(1);
  type("\nmute ch 3");
  click_row(2); // a is saved; gone.tid cannot be loaded, the editor keeps a's text
  // What is typed there has no file of its own: it is asked about, never saved by itself.
  type("\nmute ch 4");
  dialogs.save_choices = {SaveChoice::discard};
  click_row(3);
  EXPECT_EQ(dialogs.save_questions.size(), 1u);
  EXPECT_FALSE(file_exists(gone));
  EXPECT_EQ(read(a), "#1.10# \"A\"\nmute ch 1\nmute ch 3\n");
  // Nor after the editor was emptied for a row without file whose Filename is then
  // typed in: only the user's Save writes there.
  const std::string c = path("c.tid");
  type("mute ch 5");
  fill(3, "C", c);
  click_row(4);
  EXPECT_EQ(dialogs.save_questions.size(), 2u); // cancelled
  EXPECT_FALSE(file_exists(c));
  EXPECT_EQ(page().selected_row(), 3);
  dialogs.save_choices = {SaveChoice::save};
  click_row(4);
  EXPECT_EQ(read(c), "#1.10# \"C\"\nmute ch 5\n");
  EXPECT_EQ(page().selected_row(), 4);
}

TEST_F(TidbitEditor, AFailedAutomaticSaveSaysSoAndKeepsTheRow) {
  const std::string a = tidbit("a.tid", "#1.10# \"A\"\nmute ch 1\n");
  fill(1, "", a);
  fill(2, "", "");
  page().select_row(1);
  type("\nmute ch 3 and some more text to go past the limit");
  // Files may not grow past a few bytes for a moment: the save fails.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  click_row(2);
  page().DelToolBtnClick(); // nor is its row removed
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);

  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].rfind("Could not save " + a, 0), 0u);
  EXPECT_EQ(page().selected_row(), 1);
  EXPECT_EQ(cell(1, FILENAME_COL), a);
  EXPECT_EQ(editor_text(), "#1.10# \"A\"\nmute ch 1\nmute ch 3 and some more text to go past the limit");
  EXPECT_EQ(read(a), "#1.10# \"A\"\nmute ch 1\n");
}

// A window of its own for each case of a table: an answer kept in one case (a row that
// stays, a window left open) must not meet the next.
struct OwnWindow {
  explicit OwnWindow(const SettingsReader& settings) : form(settings) {}
  TForm1 form;
  TidbitsPage& page() { return *form.findChild<TidbitsPage*>("TidbitsTabSheet"); }
  StringGrid& grid() { return *form.findChild<StringGrid*>("TidbitsStringGrid"); }
  QPlainTextEdit& memo() { return *form.findChild<QPlainTextEdit*>("TidbitMemo"); }
  std::string text() { return ustr(memo().toPlainText()); }
  void click_row(int row) { grid().setCurrentCell(row - 1, 0); }
};

const std::string UNSAVED_CAPTION = "Tidbit Editor";
const std::string UNSAVED_TEXT = "The tidbit has unsaved changes. Save them?";

// Text typed into a row without file has no file the automatic save could keep it in:
// leaving the row asks, and each answer does what it says.
TEST_F(TidbitEditor, LeavingTypedTextWithoutAFileAsks) {
  const std::string b = tidbit("b.tid", "#1.10# \"B\"\nmute ch 2\n");
  struct Case {
    const char* name;
    SaveChoice choice;
    bool confirm; // the save dialog's answer
    bool moves;
    const char* text; // the editor afterwards
  };
  const Case cases[] = {
      {"save", SaveChoice::save, true, true, "#1.10# \"B\"\nmute ch 2"},
      {"save-cancelled", SaveChoice::save, false, false, "#1.10# \"Intro\"\nmute ch 1\nmute ch 3"},
      {"discard", SaveChoice::discard, false, true, "#1.10# \"B\"\nmute ch 2"},
      {"cancel", SaveChoice::cancel, false, false, "mute ch 1\nmute ch 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string f = path(std::string(c.name) + ".tid");
    OwnWindow w(settings);
    w.grid().set_cell(1, TIDBIT_COL, "Intro");
    w.grid().set_cell(2, FILENAME_COL, qstr(b));
    w.page().select_row(1);
    type_into(w.memo(), "mute ch 1\nmute ch 3");
    dialogs = FakeDialogs{};
    dialogs.save_choices = {c.choice};
    if (c.confirm) dialogs.save_answers = {qstr(f)};
    w.click_row(2);

    ASSERT_EQ(dialogs.save_questions.size(), 1u);
    EXPECT_EQ(dialogs.save_questions[0].caption, UNSAVED_CAPTION);
    EXPECT_EQ(dialogs.save_questions[0].text, UNSAVED_TEXT);
    EXPECT_EQ(dialogs.requests.size(), c.choice == SaveChoice::save ? 1u : 0u); // Save's own dialog
    EXPECT_EQ(w.page().selected_row(), c.moves ? 2 : 1);
    EXPECT_EQ(w.text(), c.text);
    EXPECT_EQ(file_exists(f), c.confirm);
    if (c.confirm) {
      EXPECT_EQ(read(f), "#1.10# \"Intro\"\nmute ch 1\nmute ch 3\n");
      EXPECT_EQ(ustr(w.grid().cell(1, FILENAME_COL)), f);
      EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Saved Intro to " + f});
    } else {
      EXPECT_EQ(ustr(w.grid().cell(1, FILENAME_COL)), "");
      EXPECT_TRUE(dialogs.messages.empty());
    }
    EXPECT_EQ(read(b), "#1.10# \"B\"\nmute ch 2\n");
  }
}

TEST_F(TidbitEditor, LeavingNeverAsksForARowWithAFileNorForUntypedText) {
  struct Case {
    const char* name;
    bool with_file;
    const char* typed;
    bool take_file_out; // the Filename cell emptied after the file was shown
    bool clear_editor;  // what was typed is deleted again
    const char* file_after;
  };
  const Case cases[] = {
      {"edited with a file", true, "\nmute ch 3", false, false, "#1.10# \"A\"\nmute ch 1\nmute ch 3\n"}, // saved by itself
      {"empty editor", false, "", false, false, nullptr},
      {"typed and deleted", false, "mute ch 3", false, true, nullptr},
      {"unchanged text", true, "", true, false, "#1.10# \"A\"\nmute ch 1\n"},
  };
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string a = tidbit("a" + std::to_string(++k) + ".tid", "#1.10# \"A\"\nmute ch 1\n");
    OwnWindow w(settings);
    if (c.with_file) w.grid().set_cell(1, FILENAME_COL, qstr(a));
    w.page().select_row(1);
    type_into(w.memo(), c.typed);
    if (c.take_file_out) w.grid().set_cell(1, FILENAME_COL, "");
    if (c.clear_editor) w.memo().clear();
    dialogs = FakeDialogs{};
    w.click_row(2);
    EXPECT_TRUE(dialogs.save_questions.empty());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(w.page().selected_row(), 2);
    EXPECT_EQ(w.text(), "");
    if (c.file_after) {
      EXPECT_EQ(read(a), c.file_after);
    }
  }
}

// Every way of leaving the row asks, and Cancel keeps the row, its text and the list.
TEST_F(TidbitEditor, EveryWayOfLeavingTheRowAsks) {
  struct Case {
    const char* name;
    void (*leave)(OwnWindow&);
  };
  const Case cases[] = {
      {"click", [](OwnWindow& w) { w.click_row(3); }},
      {"next row", [](OwnWindow& w) { w.page().select_next_row(); }},
      {"previous row", [](OwnWindow& w) { w.page().select_previous_row(); }},
      {"remove", [](OwnWindow& w) { w.page().DelToolBtnClick(); }},
      {"clear list", [](OwnWindow& w) { w.page().ClearListToolBtnClick(); }},
      {"load tidbits", [](OwnWindow& w) { w.page().LoadToolButtonClick(); }},
      {"load cabinet", [](OwnWindow& w) { w.page().LoadCabToolButtonClick(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnWindow w(settings);
    w.grid().set_cell(2, TIDBIT_COL, "Intro");
    w.page().select_row(2);
    const int rows = w.grid().data_rows();
    type_into(w.memo(), "mute ch 1");
    dialogs = FakeDialogs{};
    c.leave(w);
    EXPECT_EQ(dialogs.save_questions.size(), 1u);
    EXPECT_EQ(w.page().selected_row(), 2);
    EXPECT_EQ(ustr(w.grid().cell(2, TIDBIT_COL)), "Intro");
    EXPECT_EQ(w.grid().data_rows(), rows);
    EXPECT_EQ(w.text(), "mute ch 1");
  }
}

// A click that is answered with Cancel leaves the row highlighted, not the row clicked.
TEST_F(TidbitEditor, ACancelledClickLeavesTheRowHighlighted) {
  form().show();
  tabs().setCurrentWidget(&page());
  fill(1, "Intro", "");
  page().select_row(1);
  type("mute ch 1");
  QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(grid().model()->index(2, 0)).center());
  ASSERT_EQ(dialogs.save_questions.size(), 1u);
  EXPECT_EQ(page().selected_row(), 1);
  const QModelIndexList selected = grid().selectionModel()->selectedIndexes();
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(selected[0].row(), 0);
  EXPECT_EQ(editor_text(), "mute ch 1");
}

// So does a key that moves the selection: after Cancel the kept row is the only one
// highlighted, so a later Save is seen to write the row it writes.
TEST_F(TidbitEditor, ACancelledKeyLeavesTheRowHighlighted) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"down", Qt::Key_Down, {}},          {"up", Qt::Key_Up, {}},
      {"page down", Qt::Key_PageDown, {}}, {"page up", Qt::Key_PageUp, {}},
      {"ctrl+home", Qt::Key_Home, Qt::ControlModifier}, {"ctrl+end", Qt::Key_End, Qt::ControlModifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnWindow w(settings);
    w.form.show();
    w.form.findChild<QTabWidget*>("MainPageControl")->setCurrentWidget(&w.page());
    w.grid().set_cell(2, TIDBIT_COL, "Intro");
    w.page().select_row(2);
    type_into(w.memo(), "mute ch 1");
    dialogs = FakeDialogs{};
    QTest::keyClick(&w.grid(), c.key, c.modifiers);

    ASSERT_EQ(dialogs.save_questions.size(), 1u);
    EXPECT_EQ(w.page().selected_row(), 2);
    const QModelIndexList selected = w.grid().selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 1);
    EXPECT_EQ(w.text(), "mute ch 1");
  }
}

// Closing the window asks the same; the window stays open unless the text was saved or
// dropped, and a window that stays keeps its link.
TEST_F(TidbitEditor, ClosingWithTypedTextWithoutAFileAsks) {
  settings.set("Details", "SendToOsc", "0"); // offline: the link is up until the window closes
  const std::string a = tidbit("a.tid", "#1.10# \"A\"\nmute ch 1\n");
  struct Case {
    const char* name;
    bool with_file;
    const char* typed;
    SaveChoice choice;
    bool confirm; // the save dialog's answer
    bool asks;
    bool closes;
  };
  const Case cases[] = {
      {"cancel", false, "mute ch 1", SaveChoice::cancel, false, true, false},
      {"discard", false, "mute ch 1", SaveChoice::discard, false, true, true},
      {"save", false, "mute ch 1", SaveChoice::save, true, true, true},
      {"save-cancelled", false, "mute ch 1", SaveChoice::save, false, true, false},
      {"empty editor", false, "", SaveChoice::cancel, false, false, true},
      {"edited with a file", true, "\nmute ch 2", SaveChoice::cancel, false, false, true}, // nothing saved at exit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string f = path(std::string(c.name) + "-close.tid");
    OwnWindow w(settings);
    w.form.show();
    w.grid().set_cell(1, TIDBIT_COL, "Intro");
    if (c.with_file) w.grid().set_cell(1, FILENAME_COL, qstr(a));
    w.page().select_row(1);
    type_into(w.memo(), c.typed);
    dialogs = FakeDialogs{};
    dialogs.save_choices = {c.choice};
    if (c.confirm) dialogs.save_answers = {qstr(f)};
    ASSERT_TRUE(UDPCONNECTED);

    EXPECT_EQ(w.form.close(), c.closes);
    EXPECT_EQ(dialogs.save_questions.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(w.form.isVisible(), !c.closes);
    EXPECT_EQ(UDPCONNECTED, !c.closes);
    EXPECT_EQ(file_exists(f), c.confirm);
    if (c.confirm) {
      EXPECT_EQ(read(f), "#1.10# \"Intro\"\nmute ch 1\n");
    }
    if (!c.closes) { // the text stays, with the header a cancelled Save put in
      EXPECT_EQ(w.text(), c.choice == SaveChoice::save ? "#1.10# \"Intro\"\nmute ch 1" : "mute ch 1");
    }
    EXPECT_EQ(read(a), "#1.10# \"A\"\nmute ch 1\n");
  }
}

TEST_F(TidbitEditor, TheCommandAnalysisSeesTheEditsOfTheSelectedTidbit) {
  const std::string a = tidbit("a.tid", "#1.10# \"A\"\n/ch/01/mix/on ,i 1\n");
  fill(1, "", a);
  page().select_row(1);
  type("\n/ch/02/mix/on ,i 0");
  page().EXPORTTOCSV(path("x.csv"));
  EXPECT_EQ(read(path("x.csv")), "\"/ch/01/mix/on ,i 1\",\"A\"\n\"/ch/02/mix/on ,i 0\",\"A\"\n");
}

TEST_F(TidbitEditor, TheEllipsisButtonGivesATidbitWithoutFileItsFile) {
  fill(1, "Kick", "");
  page().select_row(1);
  type("mute ch 1");
  dialogs.save_answers.push_back(qstr(path("kick.tid")));
  page().TidbitsStringGridEditButtonClick(1);
  EXPECT_EQ(dialogs.requests.back().default_suffix, ".tid");
  EXPECT_EQ(cell(1, FILENAME_COL), path("kick.tid"));
  EXPECT_EQ(read(path("kick.tid")), "#1.10# \"Kick\"\nmute ch 1\n");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Saved Kick to " + path("kick.tid")});
  EXPECT_EQ(page().editor_path(), path("kick.tid"));
  // A row that has its file keeps it; the chosen path is ignored.
  dialogs.save_answers.push_back(qstr(path("other.tid")));
  page().TidbitsStringGridEditButtonClick(1);
  EXPECT_FALSE(file_exists(path("other.tid")));
  EXPECT_EQ(cell(1, FILENAME_COL), path("kick.tid"));
}

TEST_F(TidbitEditor, TheEllipsisButtonSitsInTheFilenameCellsEditor) {
  form().show();
  fill(2, "Snare", "");
  page().select_row(2);
  type("mute ch 2");
  grid().setCurrentCell(1, FILENAME_COL - 1);
  grid().editItem(grid().item(1, FILENAME_COL - 1));
  auto* button = form().findChild<QAction*>("TidbitsStringGridEditButton");
  ASSERT_NE(button, nullptr);
  dialogs.save_answers.push_back(qstr(path("snare.tid")));
  button->trigger();
  auto* edit = qobject_cast<QLineEdit*>(button->parent());
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(ustr(edit->text()), path("snare.tid")); // the open editor shows the new file
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(cell(2, FILENAME_COL), path("snare.tid"));
  EXPECT_EQ(read(path("snare.tid")), "#1.10# \"Snare\"\nmute ch 2\n");
}

TEST_F(TidbitEditor, FindSelectsEachMatchAndSaysWhenThereIsNoMore) {
  memo().setPlainText("ch 1\nCH 2\n");
  find("ch");
  EXPECT_EQ(memo().textCursor().selectionStart(), 0);
  EXPECT_EQ(selection(), "ch");
  EXPECT_EQ(FPOS, 2);
  find("ch");
  EXPECT_EQ(memo().textCursor().selectionStart(), 5);
  EXPECT_EQ(selection(), "CH");
  find("ch");
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"No more ch found"});
  EXPECT_EQ(memo().textCursor().selectionStart(), 5); // the selection stays
  EXPECT_EQ(FPOS, 7);
}

TEST_F(TidbitEditor, FindOfAnAbsentTextSaysSoAtEachPress) {
  memo().setPlainText("ch 1");
  QTextCursor c = memo().textCursor();
  c.setPosition(0);
  c.setPosition(2, QTextCursor::KeepAnchor);
  memo().setTextCursor(c);
  find("xyz");
  find("xyz");
  EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"No more xyz found", "No more xyz found"}));
  EXPECT_EQ(selection(), "ch");
  // A search position left behind by a longer tidbit reads nothing past this one.
  FPOS = 1000;
  find("ch");
  EXPECT_EQ(dialogs.messages.size(), 3u);
  // An empty find text finds nothing.
  find("");
  EXPECT_EQ(dialogs.messages.size(), 4u);
}

TEST_F(TidbitEditor, ReplaceAllEnds) {
  struct Case {
    const char* text;
    const char* what;
    const char* with;
    const char* result;
  };
  const Case cases[] = {
      {"ch 1", "1", "01", "ch 01"},
      {"mute ch 1\nMUTE ch 2", "mute", "unmute", "unmute ch 1\nunmute ch 2"},
      {"a a", "a", "aa", "aa aa"},
      {"ch 1", "", "x", "ch 1"},
      {"ch 1", "1", "", "ch 1"}, // nothing happens without a replace text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" / ") + c.what);
    memo().setPlainText(c.text);
    FPOS = 3; // Replace all starts at the top whatever the last search left
    replace(c.what, c.with, true);
    EXPECT_EQ(editor_text(), c.result);
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TidbitEditor, ReplaceOnce) {
  memo().setPlainText("ch 1 ch 1");
  FPOS = 0;
  replace("1", "2", false); // finds the first and replaces it
  EXPECT_EQ(editor_text(), "ch 2 ch 1");
  EXPECT_EQ(FPOS, 4);
  QTextCursor c = memo().textCursor();
  c.setPosition(5);
  c.setPosition(7, QTextCursor::KeepAnchor);
  memo().setTextCursor(c);
  replace("1", "xx", false); // a selection is replaced, whatever it holds
  EXPECT_EQ(editor_text(), "ch 2 xx 1");
  EXPECT_EQ(FPOS, 7);
  replace("zz", "y", false);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"No more zz found"});
}

TEST_F(TidbitEditor, TheContextMenu) {
  auto* menu = child<QMenu>("TidbitEditorPopupMenu");
  QStringList texts;
  for (QAction* a : menu->actions()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{"Cu&t", "&Copy", "&Paste", "Select &All", "Sort All", "Undo", "Clear editor"}));
  EXPECT_EQ(child<QAction>("CutMenuItem")->shortcut(), QKeySequence("Ctrl+X"));
  EXPECT_EQ(child<QAction>("CopyMenuItem")->shortcut(), QKeySequence("Ctrl+C"));
  EXPECT_EQ(child<QAction>("PasteMenuItem")->shortcut(), QKeySequence("Ctrl+V"));
  EXPECT_EQ(child<QAction>("SelectAllMenuItem")->shortcut(), QKeySequence("Ctrl+A"));

  memo().setPlainText("mute ch 2\n\nMute ch 1\nb");
  child<QAction>("SortAllMenuItem")->trigger();
  EXPECT_EQ(editor_text(), "b\nMute ch 1\nmute ch 2\n\n"); // the empty line goes to the end
  EXPECT_TRUE(page().editor_modified());
  child<QAction>("UndoMenuItem")->trigger();
  EXPECT_EQ(editor_text(), "mute ch 2\n\nMute ch 1\nb");

  child<QAction>("SelectAllMenuItem")->trigger();
  child<QAction>("CutMenuItem")->trigger();
  EXPECT_EQ(editor_text(), "");
  child<QAction>("PasteMenuItem")->trigger();
  child<QAction>("PasteMenuItem")->trigger();
  EXPECT_EQ(editor_text(), "mute ch 2\n\nMute ch 1\nbmute ch 2\n\nMute ch 1\nb");
  child<QAction>("ClearMenuItem")->trigger();
  EXPECT_EQ(editor_text(), "");
  // The editor's own keys do what the menu says.
  memo().setPlainText("abc");
  QTest::keyClick(&memo(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&memo(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&memo(), Qt::Key_End);
  QTest::keyClick(&memo(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor_text(), "abcabc");
}

TEST_F(TidbitEditor, ConvertWritesTheRawLinesAsASnippet) {
  fill(1, "T", "");
  page().select_row(1);
  memo().setPlainText("#1.10# \"T\"\n/ch/01/mix/fader ,f 0.75\n/ch/01/mix/on ,i 0\n/ch/01/config/name ,s Vocal\nmute ch 2");
  dialogs.save_answers.push_back(qstr(path("t.scn")));
  page().ConvertToolButtonClick();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].selected_filter, "Tidbits (*.tid)"); // the first filter
  EXPECT_EQ(dialogs.requests[0].default_suffix, ".scn");
  EXPECT_EQ(read(path("t.scn")),
            "#1.10# \"T\" 0 0 0 0 1\n/ch/01/mix/fader 0\n/ch/01/mix/on OFF\n/ch/01/config/name \"Vocal\"\n");
}

TEST_F(TidbitEditor, ConvertOfCommandsOnlyConvertsNothing) {
  fill(1, "Cmds", "");
  page().select_row(1);
  memo().setPlainText("mute ch 1\nset ch 2 fader -10");
  page().ConvertToolButtonClick();
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Nothing converted"});
  EXPECT_TRUE(dialogs.requests.empty());
  // The header went in first.
  EXPECT_EQ(editor_text(), "#1.10# \"Cmds\"\nmute ch 1\nset ch 2 fader -10");
}

TEST_F(TidbitEditor, TheToolbarButtonsAreWired) {
  const std::string f = tidbit("w.tid", "#1.10# \"W\"\nmute ch 1\n");
  fill(1, "", f);
  page().select_row(1);
  child<QToolButton>("SaveToolBtn")->click();
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Saved W to " + f});
  child<QToolButton>("ConvertToolButton")->click();
  EXPECT_EQ(dialogs.messages.back(), "Nothing converted");
  child<QToolButton>("ToXairToolButton")->click();
  EXPECT_EQ(dialogs.messages.back(), "Could not connect");
}

} // namespace
} // namespace cuebench::test
