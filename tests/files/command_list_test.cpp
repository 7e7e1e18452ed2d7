// The OSC command list: five columns read, six written, short records filled.
#include <gtest/gtest.h>

#include <string>

#include "files/command_list.h"

namespace cuebench {
namespace {

// Reading drops the quotes and undoubles inner quotes. Writing adds an empty sixth column through
// a trailing comma and quotes each field that holds a space, comma or quote. The six-column text
// therefore reads back as the same five-column list.
TEST(CommandList, AFiveColumnFileSavesAsSixAndReadsBackTheSame) {
  const std::string five =
      "Command,Type,Value,Range,Description\n"
      "/ch/01/mix/fader,f,0.75,0..1,Channel fader\n"
      "/ch/01/config/name,s,\"Lead Vox\",12 chars,\"Name, as shown\"\n"
      "/ch/01/config/icon,i,1,\"1,74\",\"\"\"id\"\"\"\n";
  // The first line becomes the titles, so the three data lines give three rows.
  const CommandList list = parse_command_list(five);
  ASSERT_EQ(list.rows.size(), 3u);
  EXPECT_EQ(list.titles, (CommandListRow{"Command", "Type", "Value", "Range", "Description"}));
  EXPECT_EQ(list.rows[1], (CommandListRow{"/ch/01/config/name", "s", "Lead Vox", "12 chars", "Name, as shown"}));
  EXPECT_EQ(list.rows[2], (CommandListRow{"/ch/01/config/icon", "i", "1", "1,74", "\"id\""}));

  const std::string six = command_list_text(list);
  EXPECT_EQ(six,
            "Command,Type,Value,Range,Description,\n"
            "/ch/01/mix/fader,f,0.75,0..1,\"Channel fader\",\n"
            "/ch/01/config/name,s,\"Lead Vox\",\"12 chars\",\"Name, as shown\",\n"
            "/ch/01/config/icon,i,1,\"1,74\",\"\"\"id\"\"\",\n");
  EXPECT_EQ(parse_command_list(six), list);
}

// Every record, the titles included, is cut or padded to exactly five cells, and an empty line
// yields no record.
TEST(CommandList, ShortRecordsGetEmptyCellsAndLongOnesLoseTheRest) {
  const CommandList list = parse_command_list("Command,Type\n/info\n\n/a,i,1,x,y,z,w\n/b,,\n");
  EXPECT_EQ(list.titles, (CommandListRow{"Command", "Type", "", "", ""}));
  ASSERT_EQ(list.rows.size(), 3u); // the empty line is skipped
  EXPECT_EQ(list.rows[0], (CommandListRow{"/info", "", "", "", ""}));
  EXPECT_EQ(list.rows[1], (CommandListRow{"/a", "i", "1", "x", "y"}));
  EXPECT_EQ(list.rows[2], (CommandListRow{"/b", "", "", "", ""}));
}

TEST(CommandList, AnEmptyTextHasNoTitlesAndNoRows) {
  EXPECT_EQ(parse_command_list(""), CommandList{});
  EXPECT_EQ(parse_command_list("\r\n\n"), CommandList{});
  // Even an empty list writes one line: five empty title cells plus the trailing sixth.
  EXPECT_EQ(command_list_text(CommandList{}), ",,,,,\n");
}

} // namespace
} // namespace cuebench
