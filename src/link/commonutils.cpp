/*
 * Splits command lines into words and quoted names, reads comma-separated index lists whose items
 * may be dash spans, and caps how many indexes they name. It also searches and replaces text
 * without ASCII case, checks UTF-8, and strips filler and unit words outside double quotes. Range
 * checks report their errors only as lines in MESSAGESSL, and RANGESETUP replaces RANGESL as a
 * whole.
 */
#include "link/commonutils.h"

#include <utility>

#include "link/number_parse.h"

namespace cuebench {

CommonUtils commonutils;

void add_message(std::string line) { MESSAGESSL.push_back(std::move(line)); }

// Words are split on single spaces, so two spaces in a row make an empty word. A quoted word is
// returned with its quotes: in set "a b" 3, word 2 is "a b" with quotes and word 3 is 3. An n of 0
// or less gives an empty string.
std::string GETWORD(int32_t n, std::string_view s) {
  std::string_view rest = s;
  for (int32_t i = 1; i <= n; ++i) {
    if (rest.empty()) return {};
    if (rest.front() == '"') {
      const size_t close = rest.find('"', 1);
      if (close == std::string_view::npos) {
        // An unclosed quote is a word of its own up to the next space, and never a result.
        if (i == n) return {};
        const size_t sp = rest.find(' ');
        rest = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp + 1);
        continue;
      }
      if (i == n) return std::string(rest.substr(0, close + 1));
      // The character after the closing quote (normally a space) goes with it.
      rest = close + 2 >= rest.size() ? std::string_view{} : rest.substr(close + 2);
      continue;
    }
    const size_t sp = rest.find(' ');
    if (i == n) return std::string(rest.substr(0, sp));
    rest = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp + 1);
  }
  return {};
}

std::string GETLASTWORD(std::string_view s) {
  std::string last = GETWORD(1, s);
  // The first empty word ends the search, so for "a  b" the result is a, and at most 199 words are
  // read.
  for (int32_t i = 2; i <= 199; ++i) {
    std::string w = GETWORD(i, s);
    if (w.empty()) break;
    last = std::move(w);
  }
  return last;
}

// Quotes are counted in pairs: the (2n-1)th quote opens and the 2nth closes. With n=2 on "x" "yz"
// the result is yz. An unpaired quote or an empty pair gives an empty string.
std::string GETQUOTESTR(int32_t n, std::string_view s) {
  if (n < 1) return {};
  size_t open = std::string_view::npos, close = std::string_view::npos;
  int32_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '"') continue;
    ++count;
    if (count == 2 * n - 1) open = i;
    if (count == 2 * n) {
      close = i;
      break;
    }
  }
  if (open == std::string_view::npos || close == std::string_view::npos || close == open + 1) return {};
  return std::string(s.substr(open + 1, close - open - 1));
}

std::string UNQUOTESTR(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != '"') out += c;
  return out;
}

std::string lower_str(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string upper_str(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Takes at most the first n bytes and lower-cases them, so ("Mixbus", 4) gives mixb.
std::string TRIMSTR(std::string_view s, int32_t n) {
  if (n <= 0) return {};
  return lower_str(s.substr(0, static_cast<size_t>(n)));
}

std::string ADDZEROPREFIX(int32_t value, int32_t width) {
  if (width <= 0) return {};
  std::string digits = int_to_str(value);
  if (digits.size() < static_cast<size_t>(width)) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return digits;
}

// Least significant byte first: 0x01020304 gives the bytes 04 03 02 01.
std::string INTTOCHARSTR(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
  return out;
}

// An empty list gives one empty item, and 1,,3 gives three items, the middle one empty.
void RANGESETUP(std::string_view list) {
  RANGESL.clear();
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    RANGESL.emplace_back(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
}

// 3-7 gives 3 for which 1 and 7 for which 2. An item without a dash gives the same number for
// both, and a part that is not a number gives 0.
int32_t PARSERANGE(std::string_view item, int32_t which) {
  if (item.empty() || (which != 1 && which != 2)) return 0;
  const size_t dash = item.find('-');
  std::string_view part = item;
  if (dash != std::string_view::npos) part = which == 1 ? item.substr(0, dash) : item.substr(dash + 1);
  int32_t v = 0;
  return try_str_to_int(part, v) ? v : 0;
}

namespace {

void report_range_too_large(std::string_view range) {
  // Long lists are cut to 40 characters plus "..." so that one error line stays readable.
  constexpr size_t shown = 40;
  const std::string text = range.size() > shown ? std::string(range.substr(0, shown)) + "..." : std::string(range);
  add_message("Error: Index range " + text + " is too large");
}

} // namespace

std::string apply_rewrites(std::string line, std::span<const LineRewrite> rewrites) {
  for (const LineRewrite& r : rewrites) line = replace_all_nocase(line, r.from, r.to);
  return line;
}

bool range_span_ok(std::string_view item) {
  // 1-1000 holds 1000 indexes.
  if (static_cast<int64_t>(PARSERANGE(item, 2)) - PARSERANGE(item, 1) + 1 < MAX_INDEX_SPAN) return true;
  report_range_too_large(item);
  return false;
}

int64_t range_index_count(const StringList& items) {
  int64_t count = 0;
  for (const std::string& item : items) {
    const int64_t first = PARSERANGE(item, 1), last = PARSERANGE(item, 2);
    if (last >= first) count += last - first + 1;
    // Counting stops early once the limit is passed, so a very long list is not walked to its end.
    if (count > MAX_LINE_INDEXES) break;
  }
  return count;
}

bool range_total_ok(std::string_view list, const StringList& items) {
  if (range_index_count(items) <= MAX_LINE_INDEXES) return true;
  report_range_too_large(list);
  return false;
}

bool quotes_closed(std::string_view s) {
  size_t quotes = 0;
  for (char c : s) quotes += c == '"';
  return quotes % 2 == 0;
}

bool is_utf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    size_t len = 0;
    uint32_t cp = 0;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, so they are left out here.
    // The range up to F4 limits four-byte forms.
    if (b >= 0xC2 && b <= 0xDF) len = 2, cp = b & 0x1Fu;
    else if (b >= 0xE0 && b <= 0xEF) len = 3, cp = b & 0x0Fu;
    else if (b >= 0xF0 && b <= 0xF4) len = 4, cp = b & 0x07u;
    else return false; // a continuation byte, an overlong lead or beyond U+10FFFF
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0u) != 0x80u) return false;
      cp = (cp << 6) | (c & 0x3Fu);
    }
    // Overlong three- and four-byte forms, surrogates D800-DFFF and values above 10FFFF fail only
    // once the full code point has been built.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

size_t find_nocase(std::string_view hay, std::string_view needle, size_t from) {
  // An empty needle matches at from itself, as long as from is inside the text.
  if (needle.empty()) return from <= hay.size() ? from : std::string_view::npos;
  if (needle.size() > hay.size()) return std::string_view::npos;
  for (size_t i = from; i + needle.size() <= hay.size(); ++i)
    if (same_text(hay.substr(i, needle.size()), needle)) return i;
  return std::string_view::npos;
}

namespace {

// Replaces every occurrence of what that find locates from a position on.
template <class Find>
std::string replace_each(std::string_view s, std::string_view what, std::string_view with, Find find) {
  // An empty pattern would match at every position without moving forward, so the text is returned
  // as it is.
  if (what.empty()) return std::string(s);
  std::string out;
  size_t pos = 0;
  for (size_t hit = find(s, what, pos); hit != std::string_view::npos; hit = find(s, what, pos)) {
    out.append(s.substr(pos, hit - pos));
    out.append(with);
    // The search resumes after the match in the source, so replacement text is never searched
    // again.
    pos = hit + what.size();
  }
  out.append(s.substr(pos));
  return out;
}

} // namespace

std::string replace_all_nocase(std::string_view s, std::string_view what, std::string_view with) {
  return replace_each(s, what, with, find_nocase);
}

std::string replace_all(std::string_view s, std::string_view what, std::string_view with) {
  return replace_each(s, what, with,
                      [](std::string_view hay, std::string_view needle, size_t from) { return hay.find(needle, from); });
}

std::string blank_words_outside_quotes(const std::string& line, std::initializer_list<std::string_view> words) {
  return outside_quotes(line, [&](std::string part) {
    // Words are replaced one after the other, so a later word also sees the blanks that earlier
    // ones left.
    for (std::string_view w : words) part = replace_all_nocase(part, w, " ");
    return part;
  });
}

std::string trim_str(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return std::string(s.substr(b, e - b));
}

namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Removes a unit pattern (" db") only where the unit word ends, so the start of a
// longer word ("Kick dbl", "500 msec") is never cut.
std::string remove_unit(const std::string& s, std::string_view unit) {
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t hit = find_nocase(s, unit, pos);
    while (hit != std::string::npos) {
      const size_t end = hit + unit.size();
      // A match followed by a letter is skipped, so Kick dbl stays whole, while 10 db at the
      // line's end or before a blank loses its unit.
      if (end >= s.size() || !is_letter(s[end])) break;
      hit = find_nocase(s, unit, hit + 1);
    }
    if (hit == std::string::npos) break;
    out.append(s, pos, hit - pos);
    pos = hit + unit.size();
  }
  out.append(s, pos);
  return out;
}

std::string strip_part(std::string s, bool keep_ms) {
  // Filler words go first, then units. Otherwise " ms" in "to 5 ms" would still be removed after "
  // to " had become a blank.
  for (const char* filler : {" to ", " from ", " with ", " by ", " for ", " of ", " current "})
    s = replace_all_nocase(s, filler, " ");
  for (const char* unit : {" db", " hz", " %"}) s = remove_unit(s, unit);
  if (!keep_ms)
    for (const char* unit : {" ms", " milliseconds", " millisecond"}) s = remove_unit(s, unit);
  for (const char* unit : {" seconds", " second", " sec"}) s = remove_unit(s, unit);
  return s;
}

} // namespace

std::string STRIPWCMDSTR(const std::string& line) {
  // Output delays take their unit word: *set routing p16 9 delay 10 ms*.
  const bool routing = find_nocase(line, "outp") != std::string::npos || find_nocase(line, "rout") != std::string::npos;
  const bool keep_ms = routing && find_nocase(line, "delay") != std::string::npos;
  return outside_quotes(line, [&](const std::string& part) { return strip_part(part, keep_ms); });
}

// While STRIPCMD is off, the line comes back unchanged, quotes included.
std::string STRIPCMDSTR(const std::string& line) { return STRIPCMD ? STRIPWCMDSTR(line) : line; }

} // namespace cuebench
