// The show command: one screen message per line, or nothing.
#include <gtest/gtest.h>

#include "language/interpreter.h"
#include "link/commonutils.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::ConsoleFixture;
using test::FakeConsole;

TEST(ScreenNavigation, PagesAndTabs) {
  // One fake X32 console serves every case; each case clears its log and messages first.
  ConsoleFixture f(FakeConsole::Family::X32);
  struct Case {
    const char* line;
    const char* wire; // empty: nothing is sent
  };
  // A screen word alone selects that screen, except channel, which goes to page 0 of its screen.
  // With a page word, the page is set instead. Words after the page are ignored, as in "show home
  // anything". An unknown page word, a page out of range such as fx 9, or talkback without a or b
  // sends nothing.
  const Case cases[] = {
      {"show fx 3", "/-stat/screen/FX/page ,i 3"},
      {"show fx fx3", "/-stat/screen/FX/page ,i 3"},
      {"show effects fx8", "/-stat/screen/FX/page ,i 8"},
      {"show fx home", "/-stat/screen/FX/page ,i 0"},
      {"show fx 9", ""},
      {"show effects", "/-stat/screen/screen ,i 5"},
      {"show routing aes50-b", "/-stat/screen/ROUTE/page ,i 6"},
      {"show routing aes50-a", "/-stat/screen/ROUTE/page ,i 5"},
      {"show routing ultranet", "/-stat/screen/ROUTE/page ,i 3"},
      {"show routing out", "/-stat/screen/ROUTE/page ,i 1"},
      {"show routing outputs", ""},
      {"show routing", "/-stat/screen/screen ,i 2"},
      {"show monitor talkback a", "/-stat/screen/MON/page ,i 1"},
      {"show monitor talkback B", "/-stat/screen/MON/page ,i 2"},
      {"show monitor talk b", "/-stat/screen/MON/page ,i 2"},
      {"show monitor talkback", ""},
      {"show monitor talkback c", ""},
      {"show monitor oscilloscope", "/-stat/screen/MON/page ,i 3"},
      {"show monitor", "/-stat/screen/screen ,i 6"},
      {"show channel", "/-stat/screen/CHAN/page ,i 0"},
      {"show channel eq", "/-stat/screen/CHAN/page ,i 3"},
      {"show channel dynamics", "/-stat/screen/CHAN/page ,i 3"},
      {"show channel sends", "/-stat/screen/CHAN/page ,i 4"},
      {"show recorder home", "/-stat/screen/USB/page ,i 0"},
      {"show usb home", "/-stat/screen/USB/page ,i 0"},
      {"show usb", "/-stat/screen/screen ,i 7"},
      {"show scenes", "/-stat/screen/screen ,i 8"},
      {"show scenes snippets", "/-stat/screen/SCENE/page ,i 2"},
      {"show scenes cue", "/-stat/screen/SCENE/page ,i 0"},
      {"show setup network", "/-stat/screen/SETUP/page ,i 3"},
      {"show setup card", "/-stat/screen/SETUP/page ,i 5"},
      {"show meters in/out", "/-stat/screen/METER/page ,i 3"},
      {"show meters rta", "/-stat/screen/METER/page ,i 4"},
      {"show library routing", "/-stat/screen/LIB/page ,i 2"},
      {"show library fx", "/-stat/screen/LIB/page ,i 1"},
      {"show assign setc", "/-stat/screen/ASSIGN/page ,i 3"},
      {"show assign set a", "/-stat/screen/ASSIGN/page ,i 1"},
      {"show assign set", ""},
      {"show assign", "/-stat/screen/screen ,i 9"},
      {"show home", "/-stat/screen/screen ,i 0"},
      {"show home anything", "/-stat/screen/screen ,i 0"},
      {"show nothing", ""},
      {"show", ""},
      {"show usbs home", ""}, // "usb" matches only itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(c.line);
    // An empty wire text stands for no packet, so the expected list is empty rather than holding
    // one empty string.
    const std::vector<std::string> expected = *c.wire ? std::vector<std::string>{c.wire} : std::vector<std::string>{};
    EXPECT_EQ(f.all(), expected);
    // Even lines that send nothing must raise no message.
    EXPECT_TRUE(MESSAGESSL.empty());
  }
}

} // namespace
} // namespace cuebench
