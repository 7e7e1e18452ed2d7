// A ReceiveView that records what the decoder shows.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "link/osc_receive.h"

namespace cuebench::test {

struct RecordingView : ReceiveView {
  std::string command, types, values;
  std::vector<std::string> log, chat;
  int format = 0;
  int pumps = 0;
  int links_lost = 0;
  // Runs inside the next pump, as a click handled while the decoder waits would.
  std::function<void()> during_pump;
  void set_reply_labels(const std::string& c, const std::string& t, const std::string& v) override {
    command = c;
    types = t;
    values = v;
  }
  void add_log_line(const std::string& line) override { log.push_back(line); }
  int record_format() const override { return format; }
  void add_chat_line(const std::string& line) override { chat.push_back(line); }
  void pump_events() override {
    ++pumps;
    if (during_pump) std::exchange(during_pump, nullptr)();
  }
  void show_link_lost() override { ++links_lost; }
};

} // namespace cuebench::test
