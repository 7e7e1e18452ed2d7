// The OSC command list (".csv", older ".txt"): a header record whose fields are the
// column titles, then one record per known console address: the address, its type
// letters without the comma, a sample value and two descriptive texts. Written with
// a sixth, empty field on every record, as the lists in circulation have it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cuebench {

inline constexpr int COMMAND_LIST_COLUMNS = 5;

using CommandListRow = std::array<std::string, COMMAND_LIST_COLUMNS>;

struct CommandList {
  CommandListRow titles;
  std::vector<CommandListRow> rows;
  bool operator==(const CommandList&) const = default;
};

// The titles and rows of a list's text. A record with fewer than five fields gets
// empty cells for the rest; fields past the fifth are ignored. A text without any
// record gives empty titles and no rows.
CommandList parse_command_list(std::string_view text);
// The file text: the titles first, then every row, each with an empty sixth field.
std::string command_list_text(const CommandList& list);

} // namespace cuebench
