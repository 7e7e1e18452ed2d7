// The Tidbits page in a headless window: the list, the editor and their files.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

#include <functional>
#include <string>

#include "link/text_files.h"
#include "ui/pages/tidbits_page.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace cuebench::test {

// Types text at the end of the editor, as the user would.
inline void type_into(QPlainTextEdit& memo, const std::string& text) {
  QTextCursor c = memo.textCursor();
  c.movePosition(QTextCursor::End);
  memo.setTextCursor(c);
  memo.insertPlainText(qstr(text));
}

// The answers to the box about text typed into a tidbit without file, for the tidbit
// "Intro" of row 1, and what each leaves behind.
struct TypedTextAnswer {
  const char* name;
  const char* typed;
  SaveChoice choice;
  bool confirm; // the save dialog's answer
  bool asks;
  bool goes_on;          // what asked goes on: the text was saved, dropped or never typed
  const char* kept_text; // the editor's text when it does not go on
};
inline constexpr TypedTextAnswer TYPED_TEXT_ANSWERS[] = {
    {"save", "mute ch 1", SaveChoice::save, true, true, true, nullptr},
    {"save-cancelled", "mute ch 1", SaveChoice::save, false, true, false, "#1.10# \"Intro\"\nmute ch 1"},
    {"discard", "mute ch 1", SaveChoice::discard, false, true, true, nullptr},
    {"cancel", "mute ch 1", SaveChoice::cancel, false, true, false, "mute ch 1"},
    {"nothing typed", "", SaveChoice::cancel, false, false, true, nullptr},
};

// Fresh dialogs that give a's answers, a confirmed save dialog choosing file.
inline void answer_typed_text(FakeDialogs& dialogs, const TypedTextAnswer& a, const std::string& file) {
  dialogs = FakeDialogs{};
  dialogs.save_choices = {a.choice};
  if (a.confirm) dialogs.save_answers = {qstr(file)};
}

// The box was asked as a says, with its own words, and file holds what a confirmed
// Save writes.
inline void expect_typed_text_answered(const FakeDialogs& dialogs, const TypedTextAnswer& a, const std::string& file) {
  ASSERT_EQ(dialogs.save_questions.size(), a.asks ? 1u : 0u);
  if (a.asks) {
    EXPECT_EQ(dialogs.save_questions[0].caption, "Tidbit Editor");
    EXPECT_EQ(dialogs.save_questions[0].text, "The tidbit has unsaved changes. Save them?");
  }
  EXPECT_EQ(file_exists(file), a.confirm);
  if (a.confirm) {
    std::string saved;
    EXPECT_TRUE(read_whole_file(file, saved));
    EXPECT_EQ(saved, "#1.10# \"Intro\"\nmute ch 1\n");
  }
}

class TidbitsTest : public WindowTest {
protected:
  TidbitsPage& page() { return *child<TidbitsPage>("TidbitsTabSheet"); }
  StringGrid& grid() { return *child<StringGrid>("TidbitsStringGrid"); }
  QPlainTextEdit& memo() { return *child<QPlainTextEdit>("TidbitMemo"); }
  std::string editor_text() { return ustr(memo().toPlainText()); }
  std::string cell(int row, int col) { return ustr(grid().cell(row, col)); }
  void fill(int row, const std::string& title, const std::string& file) {
    grid().set_cell(row, TIDBIT_COL, qstr(title));
    grid().set_cell(row, FILENAME_COL, qstr(file));
  }
  // A tidbit file in the temporary folder; returns its path.
  std::string tidbit(const std::string& name, const std::string& text) {
    write(name, text);
    return path(name);
  }
  void type(const std::string& text) { type_into(memo(), text); }
  // Selects row as a user's click does.
  void click_row(int row) { grid().setCurrentCell(row - 1, 0); }
  // A new window, offline, whose list has three titled rows: the pop-up opens on the
  // second of them, and work runs while it is open.
  void open_titled_popup(const std::function<void(QDialog&)>& work) {
    settings.set("Details", "SendToOsc", "0");
    form();
    const char* titles[] = {"House to half", "Opening number", "Scene 2, vocals up"};
    for (int r = 0; r < 3; ++r) grid().set_cell(r + 1, TIDBIT_COL, titles[r]);
    page().select_row(2);
    child<QCheckBox>("PushBtnCheckBox")->setChecked(true);
    dialogs.on_modal = work;
    child<QToolButton>("ToXairToolButton")->click();
  }
};

} // namespace cuebench::test
