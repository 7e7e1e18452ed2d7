// Real-world text of a reply about an FX slot: the type name, the source name, or one
// effect parameter's value with its unit or option name. A parameter value means
// something only for the slot's effect type, which the request left in FXTYPEIDX
// (with the slot it was read for); each per-type table below turns the parameter
// number of the address into a value rule and a text rule.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cuebench {

enum class FxValueRule : uint8_t {
  lin,    // OSC2LIN(FVALUE, a, b)
  log,    // OSC2LOG(FVALUE, a, b); a range may run downwards
  choice, // the text is chosen by IVALUE
};

enum class FxTextRule : uint8_t {
  integer,       // rounded, no thousands separator, then the unit
  decimals1,     // one decimal, thousands grouped with ",", then the unit
  decimals2,     // two decimals, likewise
  zero_or_other, // options[0] for IVALUE 0, options[1] for every other value
  numbered,      // options[IVALUE]; any other value gives the empty text
  pattern,       // FXPATTERN(pattern, IVALUE)
};

// A row that answers for every parameter number of its type.
inline constexpr int32_t FX_ANY_PARAM = -1;

struct FxReplyRow {
  int32_t nn = 0; // parameter number, or FX_ANY_PARAM
  FxValueRule value = FxValueRule::choice;
  float a = 0.0f;
  float b = 0.0f;
  FxTextRule text = FxTextRule::integer;
  std::string_view unit; // appended unchanged, with its leading blank (" ms")
  std::span<const std::string_view> options;
  int32_t pattern = 0;
};

// One table per FX type. A Dual type repeats its first side's parameters for its
// second side: parameter numbers repeat_first to repeat_last that no row names
// read as the row of NN - repeat_offset.
struct FxTypeTable {
  std::span<const FxReplyRow> rows;
  int32_t repeat_first = 0;
  int32_t repeat_last = 0;
  int32_t repeat_offset = 0;
};

// Row makers that keep the tables one line per parameter.
constexpr FxReplyRow fx_lin(int32_t nn, float a, float b, FxTextRule text, std::string_view unit = {}) {
  return {nn, FxValueRule::lin, a, b, text, unit, {}, 0};
}
constexpr FxReplyRow fx_log(int32_t nn, float a, float b, FxTextRule text, std::string_view unit = {}) {
  return {nn, FxValueRule::log, a, b, text, unit, {}, 0};
}
constexpr FxReplyRow fx_switch(int32_t nn, std::span<const std::string_view, 2> zero_other) {
  return {nn, FxValueRule::choice, 0.0f, 0.0f, FxTextRule::zero_or_other, {}, zero_other, 0};
}
constexpr FxReplyRow fx_list(int32_t nn, std::span<const std::string_view> from_zero) {
  return {nn, FxValueRule::choice, 0.0f, 0.0f, FxTextRule::numbered, {}, from_zero, 0};
}
constexpr FxReplyRow fx_pattern(int32_t nn, int32_t list) {
  return {nn, FxValueRule::choice, 0.0f, 0.0f, FxTextRule::pattern, {}, {}, list};
}

// Entry index (from 0) of tempo-factor list 1 to 4; empty for any other list or index.
std::string_view FXPATTERN(int32_t list, int32_t index);

// The row that answers for parameter nn, or nullptr.
const FxReplyRow* fx_find_row(const FxTypeTable& table, int32_t nn);
// The text of one row for a reply position f (0..1) and choice value i.
std::string fx_row_text(const FxReplyRow& row, float f, int32_t i);

// The FX reply text of the current message with the given per-type tables, indexed by
// catalogue type; a type beyond them has no parameter texts. Clears the type in hand.
std::string fx_reply_text(std::span<const FxTypeTable> tables);
// The same with the program's own per-type tables.
std::string FXOSCRET2REALVALUE();

} // namespace cuebench
