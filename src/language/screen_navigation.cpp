// Screen navigation: the show command switches the X32 console's own screen to a page
// and one of its tabs. The family is not checked: the words name only X32 pages.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "language/commands.h"

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_sender.h"

namespace cuebench {

namespace {

// A tab taken from the first letter of word 4 (*show monitor talkback b*).
struct TabLetter {
  std::string_view letter;
  int32_t number;
};

struct ScreenTab {
  std::string_view word; // word 3 cut to the page's tab cut
  int32_t number;
  std::span<const TabLetter> by_letter = {};
};

struct ScreenPage {
  std::string_view word;       // word 2 cut to four letters
  std::string_view tab_address;
  int32_t tab_cut;
  std::span<const ScreenTab> tabs;
  int32_t screen;              // "/-stat/screen/screen" value without a tab word
  bool bare_is_first_tab;      // without a tab word, tab 0 of the page instead
};

constexpr TabLetter TALKBACK_LETTERS[] = {{"b", 2}, {"a", 1}};
constexpr TabLetter SET_LETTERS[] = {{"c", 3}, {"b", 2}, {"a", 1}};

constexpr ScreenTab USB_TABS[] = {{"home", 0}, {"conf", 1}};
constexpr ScreenTab SETUP_TABS[] = {{"scri", 3}, {"remo", 2}, {"prea", 4}, {"netw", 3},
                                    {"glob", 0}, {"conf", 1}, {"card", 5}};
constexpr ScreenTab SCENE_TABS[] = {{"snip", 2}, {"scen", 1}, {"para", 3}, {"midi", 5},
                                    {"home", 0}, {"cue", 0},  {"chan", 4}};
constexpr ScreenTab ROUTE_TABS[] = {{"xlr", 7},  {"ultrane", 3}, {"p16", 3},     {"out", 1},    {"home", 0},
                                    {"card", 4}, {"aux", 2},     {"aes50-b", 6}, {"aes50-a", 5}};
constexpr ScreenTab MONITOR_TABS[] = {{"tbb", 2},   {"tba", 1},     {"talkb", 2},
                                      {"talka", 1}, {"talkba", 0, TALKBACK_LETTERS},
                                      {"talk", 0, TALKBACK_LETTERS},
                                      {"oscill", 3}, {"osc", 3},    {"monito", 0}, {"mon", 0}};
constexpr ScreenTab METER_TABS[] = {{"rta", 4}, {"mix", 1}, {"in/", 3}, {"in", 3},
                                    {"cha", 0}, {"aux", 2}, {"aut", 5}};
constexpr ScreenTab LIBRARY_TABS[] = {{"rout", 2}, {"fx", 1}, {"effe", 1}, {"chan", 0}};
constexpr ScreenTab FX_TABS[] = {{"hom", 0}, {"fx1", 1}, {"fx2", 2}, {"fx3", 3}, {"fx4", 4}, {"fx5", 5},
                                 {"fx6", 6}, {"fx7", 7}, {"fx8", 8}, {"0", 0},   {"1", 1},   {"2", 2},
                                 {"3", 3},   {"4", 4},   {"5", 5},   {"6", 6},   {"7", 7},   {"8", 8}};
constexpr ScreenTab CHANNEL_TABS[] = {{"sen", 4}, {"mai", 5}, {"hom", 0}, {"gat", 2},
                                      {"eq", 3},  {"dyn", 3}, {"con", 1}};
constexpr ScreenTab ASSIGN_TABS[] = {{"setc", 3}, {"setb", 2}, {"seta", 1}, {"set", 0, SET_LETTERS}, {"home", 0}};

// In the order the pages are tested.
constexpr ScreenPage SCREEN_PAGES[] = {
    {"usb", "/-stat/screen/USB/page", 4, USB_TABS, 7, false},
    {"setu", "/-stat/screen/SETUP/page", 4, SETUP_TABS, 3, false},
    {"scen", "/-stat/screen/SCENE/page", 4, SCENE_TABS, 8, false},
    {"rout", "/-stat/screen/ROUTE/page", 7, ROUTE_TABS, 2, false},
    {"reco", "/-stat/screen/USB/page", 4, USB_TABS, 7, false},
    {"moni", "/-stat/screen/MON/page", 6, MONITOR_TABS, 6, false},
    {"mete", "/-stat/screen/METER/page", 3, METER_TABS, 1, false},
    {"libr", "/-stat/screen/LIB/page", 4, LIBRARY_TABS, 4, false},
    {"home", "", 0, {}, 0, false},
    {"fx", "/-stat/screen/FX/page", 3, FX_TABS, 5, false},
    {"effe", "/-stat/screen/FX/page", 3, FX_TABS, 5, false},
    {"chan", "/-stat/screen/CHAN/page", 3, CHANNEL_TABS, 0, true},
    {"assi", "/-stat/screen/ASSIGN/page", 4, ASSIGN_TABS, 9, false},
};

constexpr std::string_view SCREEN_ADDRESS = "/-stat/screen/screen";

struct ScreenMessage {
  std::string address;
  int32_t number = 0;
};

// The page's tab address or the screen address, and the number for it; nothing for
// words outside the page table.
std::optional<ScreenMessage> screen_message(const std::string& line) {
  const std::string page_word = TRIMSTR(GETWORD(2, line), 4);
  for (const ScreenPage& page : SCREEN_PAGES) {
    if (page.word != page_word) continue;
    const std::string tab_word = GETWORD(3, line);
    if (page.tabs.empty() || tab_word.empty()) {
      if (page.bare_is_first_tab) return ScreenMessage{std::string(page.tab_address), 0};
      return ScreenMessage{std::string(SCREEN_ADDRESS), page.screen};
    }
    const std::string cut = TRIMSTR(tab_word, page.tab_cut);
    for (const ScreenTab& tab : page.tabs) {
      if (tab.word != cut) continue;
      if (tab.by_letter.empty()) return ScreenMessage{std::string(page.tab_address), tab.number};
      const std::string letter = TRIMSTR(GETWORD(4, line), 1);
      for (const TabLetter& l : tab.by_letter)
        if (l.letter == letter) return ScreenMessage{std::string(page.tab_address), l.number};
      return std::nullopt;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

} // namespace

void SHOWCMD(const std::string& line) {
  COMMANDSTR = std::string(SCREEN_ADDRESS);
  TYPESTR = "i";
  const std::optional<ScreenMessage> message = screen_message(line);
  if (!message) return;
  COMMANDSTR = message->address;
  TYPESTR = "i";
  IVALUE = message->number;
  OSCSENDMSG();
}

} // namespace cuebench
