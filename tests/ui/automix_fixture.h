// The two automix tabs against a fake X-Air: the window is connected through its
// connect button (firmware 1.17, so AMMIN is -12) and the console answers every
// automix query with the values a test gives it.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "support/console_fixture.h"
#include "support/fake_console.h"
#include "ui/check_group.h"
#include "ui/pages/amix_summary_page.h"
#include "ui/pages/automix_page.h"
#include "ui/radio_group.h"
#include "ui/slider.h"
#include "ui/string_grid.h"
#include "window_fixture.h"

namespace cuebench::test {

// What the console holds for one channel: its group and the 0..1 position of its weight.
struct ConsoleChannel {
  int32_t group = 0;
  float weight = 0.5f; // 0 dB at AMMIN -12
};

class AutomixTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    console.set_echo(true); // every write is answered: no send waits out the time-out
  }

  // Connects through the connect button; the console's record then starts empty.
  void connect_console() {
    form();
    child<QLineEdit>("IPEdit")->setText("127.0.0.1");
    child<QLineEdit>("PortEdit")->setText(qstr(console.port_text()));
    child<QCheckBox>("SearchCheckBox")->setChecked(false);
    child<QPushButton>("ConnectBtn")->click();
    ASSERT_TRUE(UDPCONNECTED);
    ASSERT_EQ(AMMIN, -12);
    DTIME = 0; // the read's own 10 ms are enough on loopback
    console.clear();
    dialogs.messages.clear();
  }
  // The console's automix: every channel OFF at 0 dB unless given, the switches off.
  void console_holds(const std::vector<std::pair<int, ConsoleChannel>>& channels = {},
                     std::vector<int32_t> switches = {0, 0, 0, 0}) {
    for (int n = 1; n <= AMIX_CHANNELS; ++n) set_channel(n, {});
    for (const auto& [n, c] : channels) set_channel(n, c);
    for (size_t k = 0; k < 4; ++k) console.set_value(AUTOMIX_SWITCHES[k].address, {arg_i(switches[k])});
  }
  void set_channel(int n, ConsoleChannel c) {
    console.set_value(automix_address(n, "group"), {arg_i(c.group)});
    console.set_value(automix_address(n, "weight"), {arg_f(c.weight)});
  }
  // Reads through the summary page's Get and forgets the queries.
  void read_console() {
    press("GetAmixBtn1");
    console.clear();
    dialogs.messages.clear();
  }

  void press(const char* name) { child<QPushButton>(name)->click(); }
  // Clicks item text of a radio group as a user would.
  void pick_radio(const char* group, const QString& text) {
    for (QAbstractButton* b : child<RadioGroup>(group)->findChildren<QAbstractButton*>())
      if (b->text() == text) return b->click();
    ADD_FAILURE() << "no item " << ustr(text) << " in " << group;
  }
  void tick(const char* group, int item) {
    auto boxes = child<CheckGroup>(group)->findChildren<QCheckBox*>();
    ASSERT_LT(item, boxes.size());
    boxes[item]->click();
  }
  StringGrid& grid() { return *child<StringGrid>("aMixStringGrid"); }
  std::string cell(int row, int col) { return ustr(grid().cell(row, col)); }
  Slider& slider(int k) { return *child<Slider>(("WeightSlider" + std::to_string(k)).c_str()); }
  // Types text into the weight cell of a row and ends the edit with Enter.
  void type_weight(int row, const QString& text) {
    StringGrid& g = grid();
    const QModelIndex index = g.model()->index(row - 1, WEIGHT_COL - 1);
    g.setCurrentIndex(index);
    g.edit(index);
    auto* editor = qobject_cast<QLineEdit*>(g.indexWidget(index));
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits an Enter queued
  }
  void choose_source(int index) { child<QComboBox>("SourceComboBox")->setCurrentIndex(index); }

  // Packets the console was sent with values, as "address ,types values".
  std::vector<std::string> written() const {
    std::vector<std::string> out;
    for (const OscPacket& p : console.writes()) out.push_back(ConsoleFixture::describe(p));
    return out;
  }
  static std::vector<std::string> switches_off() {
    return {"/config/amixenable/X ,i 0", "/config/amixenable/Y ,i 0", "/config/amixlock/X ,i 0",
            "/config/amixlock/Y ,i 0"};
  }
  static std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  FakeConsole console{FakeConsole::Family::XAir, "XR18", "1.17"};
};

} // namespace cuebench::test
