// Text, range and byte helpers that every layer uses to take command lines apart,
// plus the message list and the range list. Positions and word numbers count from 1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "link/appvars.h"

namespace cuebench {

// The COMMONUTILS module's values, each member holding its start-up value.
struct CommonUtils {
  // Every engine part appends its reports here; the window moves them into a log.
  StringList MESSAGESSL;
  // Items of the last range list read by RANGESETUP.
  StringList RANGESL;
  int32_t BUFVAL = 3;   // pause after each wave message, ms
  bool STRIPCMD = true; // strip filler and unit words from command lines

  bool operator==(const CommonUtils&) const = default;
};

extern CommonUtils commonutils;

inline StringList& MESSAGESSL = commonutils.MESSAGESSL;
inline StringList& RANGESL = commonutils.RANGESL;
inline int32_t& BUFVAL = commonutils.BUFVAL;
inline bool& STRIPCMD = commonutils.STRIPCMD;

// Appends one line to the message list.
void add_message(std::string line);

std::string GETWORD(int32_t n, std::string_view s);
std::string GETLASTWORD(std::string_view s);
std::string GETQUOTESTR(int32_t n, std::string_view s);
std::string UNQUOTESTR(std::string_view s);
std::string TRIMSTR(std::string_view s, int32_t n);
std::string ADDZEROPREFIX(int32_t value, int32_t width);
std::string INTTOCHARSTR(int32_t v);
void RANGESETUP(std::string_view list);
int32_t PARSERANGE(std::string_view item, int32_t which);
// No console has this many indexes in one range item: a typo such as 1-99999 must not
// hold the program for hours.
inline constexpr int64_t MAX_INDEX_SPAN = 1000;
// True when the item's span is usable; otherwise adds "Error: Index range X is too large".
bool range_span_ok(std::string_view item);
// Nor does one line name more indexes than this, however its list is written: a list
// such as 1,1,1,... must not hold the program for hours either.
inline constexpr int64_t MAX_LINE_INDEXES = 1000;
// The indexes the items of a range list name together, by PARSERANGE (an item running
// downwards names none); counting stops once it passes MAX_LINE_INDEXES.
int64_t range_index_count(const StringList& items);
// True when the items of list name MAX_LINE_INDEXES at most; otherwise adds one line
// "Error: Index range X is too large" for the whole list (a long list cut short).
bool range_total_ok(std::string_view list, const StringList& items);

// True when every double quote of s has its closing partner (an even count).
bool quotes_closed(std::string_view s);
// True when s is well-formed UTF-8 (no overlong forms, surrogates or values beyond
// U+10FFFF).
bool is_utf8(std::string_view s);

// Lower-cased and upper-cased copies (ASCII letters only; texts are bytes).
std::string lower_str(std::string_view s);
std::string upper_str(std::string_view s);
// Case-insensitive (ASCII) equality and search.
bool same_text(std::string_view a, std::string_view b);
size_t find_nocase(std::string_view hay, std::string_view needle, size_t from = 0);
// Replaces every occurrence of what, compared without case.
std::string replace_all_nocase(std::string_view s, std::string_view what, std::string_view with);
std::string replace_all(std::string_view s, std::string_view what, std::string_view with);
// Rewrites applied one after the other, each to every occurrence, without case.
struct LineRewrite {
  std::string_view from;
  std::string_view to;
};
std::string apply_rewrites(std::string line, std::span<const LineRewrite> rewrites);
// Removes leading and trailing blanks and control characters.
std::string trim_str(std::string_view s);

// Applies edit to the parts of the line outside double quotes: names in quotes
// (channel names, scene titles, trigger commands) are never rewritten.
template <typename Edit>
std::string outside_quotes(const std::string& line, Edit edit) {
  std::string out;
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t open = line.find('"', pos);
    out += edit(line.substr(pos, open == std::string::npos ? std::string::npos : open - pos));
    if (open == std::string::npos) break;
    const size_t close = line.find('"', open + 1);
    if (close == std::string::npos) {
      out += line.substr(open);
      break;
    }
    out += line.substr(open, close - open + 1);
    pos = close + 1;
  }
  return out;
}

// Each filler word in turn, matched without case, becomes a single blank outside
// double quotes.
std::string blank_words_outside_quotes(const std::string& line, std::initializer_list<std::string_view> words);

// The line stripped of filler and unit words while STRIPCMD is on.
std::string STRIPCMDSTR(const std::string& line);
// The same stripping whatever STRIPCMD says (Wing lines).
std::string STRIPWCMDSTR(const std::string& line);

} // namespace cuebench
