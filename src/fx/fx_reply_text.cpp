/*
 * Turns the console's reply held in COMMANDSTR, FVALUE and IVALUE into display text.
 * FXOSCRET2REALVALUE passes the program's per-type tables to fx_reply_text, and reply_text takes
 * the slot from the address. It answers /type or /source with a name, or /par with a row found by
 * fx_find_row and formatted by fx_row_text. A /par reply is read only with the type a request left
 * in FXTYPEIDX for that same slot, and that type is cleared after every reply.
 */
#include "fx/fx_reply_text.h"

#include <array>

#include "fx/fx_reply_tables.h"
#include "fx/fx_types.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_format.h"
#include "link/osctxrx.h"
#include "link/oscutils.h"

namespace cuebench {

namespace {

constexpr std::string_view kPattern1[] = {"1/4",  "1/3",  "3/8",  "1/2",  "2/3",  "3/4",  "1",
                                          "1/4X", "1/3X", "3/8X", "1/2X", "2/3X", "3/4X", "1X"};
constexpr std::string_view kPattern2[] = {"1", "1/2", "2/3", "3/2"};
constexpr std::string_view kPattern3[] = {"Off", "BD1", "BD2", "BD3", "BD4", "BD5"};
constexpr std::string_view kPattern4[] = {"1/4", "3/8", "1/2", "2/3", "1", "4/3", "3/2", "2", "3"};
constexpr std::array<std::span<const std::string_view>, 4> kPatterns = {kPattern1, kPattern2, kPattern3,
                                                                        kPattern4};

// Any index outside the list, whether negative or past its end, yields the empty view; with the
// four-entry kPattern2, index 4 gives empty text.
std::string_view option(std::span<const std::string_view> options, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < options.size() ? options[static_cast<size_t>(i)] : std::string_view{};
}

// Returns the first row in table order whose number matches or that answers every number, so a
// single FX_ANY_PARAM row serves a whole table.
const FxReplyRow* own_row(const FxTypeTable& table, int32_t nn) {
  for (const FxReplyRow& row : table.rows)
    if (row.nn == nn || row.nn == FX_ANY_PARAM) return &row;
  return nullptr;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The parameter number at characters 11 and 12 (as many of them as the address
// has, at least one); -1 when they are missing or not digits.
int32_t address_param(std::string_view a) {
  // Example: with "0" and "5" at characters 11 and 12, nn becomes 0 and then 5; an 11-character
  // address yields its single digit.
  if (a.size() <= 10) return -1;
  int32_t nn = 0;
  for (char c : a.substr(10, 2)) {
    if (!is_digit(c)) return -1;
    nn = nn * 10 + (c - '0');
  }
  return nn;
}

std::string reply_text(std::string_view a, std::span<const FxTypeTable> tables) {
  const int32_t slot = fx_address_slot(a);
  if (slot == 0) return {};
  std::string text;
  if (find_nocase(a, "/type") != std::string_view::npos) text = fx_type_name(slot, IVALUE);
  if (find_nocase(a, "/source") != std::string_view::npos) text = fx_source_name(slot, IVALUE);
  // The type in hand belongs to one slot; a reply of another slot (say one the
  // console sent on its own) must not be read with it.
  if (find_nocase(a, "/par") != std::string_view::npos && FXTYPEIDX != -1 && fx_type_slot == slot) {
    // A /par address drops any type or source name found above, so it yields a parameter text or
    // nothing.
    text.clear();
    const int32_t nn = address_param(a);
    const int32_t type = fx_catalogue_type(slot, FXTYPEIDX);
    // A negative number or type, a type past the end of tables, or a number with no row leaves the
    // text empty.
    if (nn >= 0 && type >= 0 && static_cast<size_t>(type) < tables.size())
      if (const FxReplyRow* row = fx_find_row(tables[static_cast<size_t>(type)], nn))
        text = fx_row_text(*row, FVALUE, IVALUE);
  }
  return text;
}

} // namespace

std::string_view FXPATTERN(int32_t list, int32_t index) {
  if (list < 1 || list > static_cast<int32_t>(kPatterns.size())) return {};
  return option(kPatterns[static_cast<size_t>(list - 1)], index);
}

const FxReplyRow* fx_find_row(const FxTypeTable& table, int32_t nn) {
  if (const FxReplyRow* row = own_row(table, nn)) return row;
  // The repeat maps one level only, through own_row. Example: with repeat_first 10, repeat_last 18
  // and offset 9, a number 12 with no row of its own reads row 3.
  if (table.repeat_offset > 0 && nn >= table.repeat_first && nn <= table.repeat_last)
    return own_row(table, nn - table.repeat_offset);
  return nullptr;
}

std::string fx_row_text(const FxReplyRow& row, float f, int32_t i) {
  if (row.value == FxValueRule::choice) {
    switch (row.text) {
      case FxTextRule::zero_or_other:
        // Only rows with exactly two options give text; IVALUE 0 picks the first, and any other
        // value, negatives included, picks the second.
        return row.options.size() == 2 ? std::string(row.options[i == 0 ? 0 : 1]) : std::string{};
      case FxTextRule::numbered: return std::string(option(row.options, i));
      case FxTextRule::pattern: return std::string(FXPATTERN(row.pattern, i));
      default: return {};
    }
  }
  // Choice rows have all returned above, so this is lin or log; a choice text rule on such a row
  // falls to the empty default.
  const float v = row.value == FxValueRule::lin ? OSC2LIN(f, row.a, row.b) : OSC2LOG(f, row.a, row.b);
  switch (row.text) {
    case FxTextRule::integer: return integer_text(v, row.unit);
    case FxTextRule::decimals1: return decimal1_text(v, row.unit);
    case FxTextRule::decimals2: return decimal2_text(v, row.unit);
    default: return {};
  }
}

std::string fx_reply_text(std::span<const FxTypeTable> tables) {
  std::string text = reply_text(COMMANDSTR, tables);
  // Cleared whatever the text, even when empty, so the type in hand serves only the reply that
  // follows its request.
  clear_fx_type_in_hand();
  return text;
}

std::string FXOSCRET2REALVALUE() { return fx_reply_text(fx_reply_tables()); }

} // namespace cuebench
