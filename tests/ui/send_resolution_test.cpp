// The lines of a tidbit sent from the list, as the send resolves them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ui/pages/send_resolution.h"

namespace cuebench {
namespace {

TEST(SendResolution, LinesOfATidbitSentFromTheList) {
  const std::vector<std::string> files = {"/t/intro.tid", "/t/verse one.tid", ""};
  const std::set<std::string> existing = {"kept.tem", "/t/mix2.tem"};
  const auto exists = [&](const std::string& path) { return existing.count(path) > 0; };
  struct Case {
    const char* line;
    const char* sent;
    ListMove move;
  };
  const Case cases[] = {
      // A template store names its template in the template folder, unless the word
      // already names a file.
      {"store 3 template mix1", "store 3 template /tpl/mix1.tem", ListMove::none},
      {"STORE 3 Templates mix1", "STORE 3 Templates /tpl/mix1.tem", ListMove::none},
      {"store 3 template kept.tem", "store 3 template kept.tem", ListMove::none},
      {"store 3 template /t/mix2.tem", "store 3 template /t/mix2.tem", ListMove::none},
      {"store 3 tem mix1", "store 3 tem mix1", ListMove::none},
      {"store 3 ch 1", "store 3 ch 1", ListMove::none},
      {"stor 3 template mix1", "stor 3 template mix1", ListMove::none},
      // A numbered launch names its row's file, unquoted; other numbers stay as written.
      {"launch tid 1", "launch tid /t/intro.tid", ListMove::none},
      {"launch tidbit 2", "launch tidbit /t/verse one.tid", ListMove::none},
      {"Launch TID 2 now", "Launch TID /t/verse one.tid", ListMove::none},
      {"launch tid 3", "launch tid ", ListMove::none},
      {"launch tid 0", "launch tid 0", ListMove::none},
      {"launch tid 4", "launch tid 4", ListMove::none},
      {"launch tid -1", "launch tid -1", ListMove::none},
      {"launch tid two", "launch tid two", ListMove::none},
      {"launch show 1", "launch show 1", ListMove::none},
      // A move in the list is not changed; it says where the selection goes.
      {"go tid previous", "go tid previous", ListMove::previous},
      {"go tidbit next", "go tidbit next", ListMove::next},
      {"GO TID FIRST", "GO TID FIRST", ListMove::first},
      {"go tid last", "go tid last", ListMove::stay},
      {"go tid", "go tid", ListMove::stay},
      {"go scene next", "go scene next", ListMove::none},
      {"mute ch 1", "mute ch 1", ListMove::none},
      {"", "", ListMove::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ResolvedLine r = resolve_send_line(c.line, files, "/tpl/", exists);
    EXPECT_EQ(r.line, c.sent);
    EXPECT_EQ(r.move, c.move);
  }
}

} // namespace
} // namespace cuebench
