// Requests as data: a request row says which words of a request line select one
// console parameter and how the value word becomes its message. The FX parameter
// maps and the strip processor's tables are arrays of these rows; the reply rows
// beside them (fx_reply_text.h, model/reply_text_data.h) turn the console's answer
// back into text on the same scale.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace cuebench {

// Words of a request line as a row names them. The words after the parameter word
// are counted from it, so one row form reads a strip line (parameter word 3 or 4)
// and an FX slot line (parameter word 4, so after1 is word 5).
enum class RequestWord : uint8_t {
  none,      // no word: a test that is not used; as a row's value, its fixed word
  value,     // the processor's value word: on a strip the 1st word after the
             // parameter word, on an FX slot the line's last word
  parameter, // the parameter word as written
  area,      // the area word (word 2), cut to four letters, lower case
  after1,    // the 1st, 2nd and 3rd word after the parameter word, as written
  after2,
  after3,
};

// One word compared with a literal: its first `letters` letters in lower case (the
// whole word when letters is 0) must equal text. So a literal as long as the cut
// matches every word that begins with it, a shorter one only that whole word, and
// the literal "" only an absent word.
struct WordTest {
  RequestWord word = RequestWord::none; // none: no test, every word passes
  uint8_t letters = 0;
  std::string_view text{}; // lower case
};

// When the word of a qualifier's test may also stand empty.
enum class Absent : uint8_t {
  never,         // the word must pass its test
  empty,         // or the word is empty ("or none")
  value_on_set,  // or empty, or, for a set, the word as written is the value word ("(v)")
  value_but_get, // the same for every request but a get
};

// The further words that select a row: test is the side or sub-word ("a", "l",
// "mult", "thres"); also a second word that must pass too ("feed" before "left", the
// area "dca"). A row whose qualifier has no test takes whatever words stand there.
struct Qualifier {
  WordTest test{};
  WordTest also{};
  Absent absent = Absent::never; // applies to test
};

// How the value word becomes the message; the helpers are the change helpers.
enum class Conversion : uint8_t {
  none,            // the word is known and prepares nothing
  linear,          // LIN2OSCCHG(low, high, value, address)
  log,             // LOG2OSCCHG(low, high, value, address); the range may run high to low
  level,           // LEVEL2OSCCHG(value, address): dB on the fader law
  on_off,          // OFFONCHG("o", value, address)
  on_off_inverted, // OFFONCHG("m", value, address): phrased as a mute, "on" sends 0
  group,           // GROUPCHG(value, after1, address): one bit of a group bitmap
  list,            // the value's position in the list named by the row's list key
  // Kinds of the FX slot processor alone:
  direct_linear, // the value read as a number, at its position in low..high
  on_from_word,  // integer 1 when the value word begins "on", otherwise 0
  band,          // a graphic-EQ band, for the band handler
};

enum class RequestFamily : uint8_t { any, x32, xair };

struct RequestRow {
  // The parameter literal, compared with the processor's cut of the parameter word
  // (five letters on a strip, four on an FX slot).
  std::string_view word{};
  Qualifier qualifier{};
  RequestWord value = RequestWord::value; // where the value word comes from
  std::string_view fixed{};               // the value word when value is none ("on", "off")
  // The parameter as the address names it after the area's base address: a strip
  // suffix ("/mix/pan") or an FX parameter number in two digits ("07").
  std::string_view param{};
  Conversion conversion = Conversion::none;
  float low = 0.0f; // the two bounds of linear, log and direct linear, in real units
  float high = 0.0f;
  // List key: a name-table key of TEXT2ENUM on a strip, an FX list's name on a slot.
  std::string_view list{};
  // TMIN..TMAX for a toggle, increase or decrease of an integer parameter; 0..0
  // leaves the range to the conversion (a switch 0..1, a list its positions).
  int32_t step_low = 0;
  int32_t step_high = 0;
  RequestFamily family = RequestFamily::any;
  // Only a set converts; every other request sets the address and keeps the type
  // letters of the processor frame.
  bool set_only = false;
  // A band row: the word that names the band (the value word is its gain), and
  // whether the band is on side B.
  RequestWord band = RequestWord::none;
  bool side_b = false;
};

// The words of one request, as a processor took them from its line.
struct RequestWords {
  std::string_view parameter{};
  std::string_view area{};
  std::array<std::string_view, 3> after{};
  std::string_view value{};

  constexpr std::string_view word(RequestWord w) const {
    switch (w) {
      case RequestWord::none: return {};
      case RequestWord::value: return value;
      case RequestWord::parameter: return parameter;
      case RequestWord::area: return area;
      case RequestWord::after1: return after[0];
      case RequestWord::after2: return after[1];
      case RequestWord::after3: return after[2];
    }
    return {};
  }
};

// The word a row converts: its fixed word, or the word of the line it names.
constexpr std::string_view row_value(const RequestRow& row, const RequestWords& words) {
  return row.value == RequestWord::none ? row.fixed : words.word(row.value);
}

// FX parameter number of a row ("07" gives 7); -1 when its param is not two digits.
constexpr int32_t fx_param_number(const RequestRow& row) {
  const std::string_view p = row.param;
  if (p.size() != 2 || p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return -1;
  return (p[0] - '0') * 10 + (p[1] - '0');
}

// True when the word passes the test.
bool word_passes(const WordTest& test, std::string_view word);
// True when the row's family (FAMSTR) and qualifier select it for these words under
// the operation letter STYPE.
bool row_selects(const RequestRow& row, const RequestWords& words);
// The first row of word that selects; nullptr when none does.
const RequestRow* find_request_row(std::span<const RequestRow> rows, std::string_view word,
                                   const RequestWords& words);
// True when some row has the parameter literal word, whatever its qualifier.
bool has_request_word(std::span<const RequestRow> rows, std::string_view word);

} // namespace cuebench
