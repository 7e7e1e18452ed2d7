#include "ui/pages/testing_page.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/colors.h"
#include "ui/message_log.h"
#include "ui/qt_strings.h"

namespace cuebench {

namespace {

QLabel* reply_label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::StyledPanel);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAutoFillBackground(true);
  label->setMinimumWidth(40);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  return label;
}

} // namespace

TestingPage::TestingPage(QWidget* parent) : Page(parent) {
  setObjectName("TestingTabSheet");
  auto* layout = new QVBoxLayout(this);

  auto* received = new QGroupBox(tr("Received OSC"), this);
  auto* grid = new QGridLayout(received);
  RetCmdText = reply_label(received, "RetCmdText");
  RetTypeText = reply_label(received, "RetTypeText");
  RetValueText = reply_label(received, "RetValueText");
  grid->addWidget(RetCmdText, 0, 0);
  grid->addWidget(RetTypeText, 0, 1);
  grid->addWidget(RetValueText, 0, 2);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 3);
  layout->addWidget(received);

  TestMemo = new QPlainTextEdit(this);
  TestMemo->setObjectName("TestMemo");
  TestMemo->setReadOnly(true);
  TestMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  keep_newest_lines(*TestMemo);
  TestMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(TestMemo, 1);
}

void TestingPage::show_reply(const std::string& command, const std::string& types, const std::string& values) {
  RetCmdText->setText(qstr(command));
  RetTypeText->setText(qstr(types));
  RetValueText->setText(qstr(values));
}

void TestingPage::add_log_line(const std::string& line) { TestMemo->appendPlainText(qstr(line)); }

void TestingPage::take_messages() { move_messages_into(*TestMemo); }

void TestingPage::clear_log() { TestMemo->clear(); }

void TestingPage::apply_colors(const WindowColors& colors) {
  for (QWidget* w : {static_cast<QWidget*>(TestMemo), static_cast<QWidget*>(RetCmdText),
                     static_cast<QWidget*>(RetTypeText), static_cast<QWidget*>(RetValueText)})
    set_colors(w, colors.non_edit, colors.font);
}

void TestingPage::set_memo_font_size(int size) {
  QFont f = TestMemo->font();
  f.setPointSize(size);
  TestMemo->setFont(f);
}

} // namespace cuebench
