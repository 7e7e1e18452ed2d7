/*
 * Picks the request row that a line's words select. find_request_row walks the rows in order and
 * returns the first whose parameter literal equals the word and whose family and qualifier pass;
 * row_selects checks the family against FAMSTR, then the "also" test, then the side test, where an
 * empty side word, or one equal to the value word, may still pass under the row's Absent rule.
 * has_request_word tells a known word whose words select nothing from an unknown word.
 */
#include "request/request_row.h"

#include <string>

#include "link/appvars.h"
#include "link/commonutils.h"

namespace cuebench {

bool word_passes(const WordTest& test, std::string_view word) {
  if (test.word == RequestWord::none) return true;
  // With letters 0 the whole word in lower case must equal text; otherwise the word as TRIMSTR
  // cuts it to that many letters must.
  return (test.letters == 0 ? lower_str(word) : TRIMSTR(word, test.letters)) == test.text;
}

namespace {

bool family_fits(RequestFamily family) {
  switch (family) {
    case RequestFamily::any: return true;
    case RequestFamily::x32: return FAMSTR == "X32";
    case RequestFamily::xair: return FAMSTR == "X-Air";
  }
  return false;
}

bool stands_absent(Absent absent, std::string_view word, std::string_view value) {
  if (absent == Absent::never) return false;
  // Checked after never, so an empty word fails under never but stands absent under every other
  // rule.
  if (word.empty()) return true;
  // The value written where the side word would stand leaves the side out.
  if (absent == Absent::value_on_set) return STYPE == "S" && word == value;
  // So a get keeps the side word as a real test, while every other request may take the value in
  // its place.
  if (absent == Absent::value_but_get) return STYPE != "G" && word == value;
  return false;
}

} // namespace

bool row_selects(const RequestRow& row, const RequestWords& words) {
  if (!family_fits(row.family)) return false;
  const Qualifier& q = row.qualifier;
  if (!word_passes(q.also, words.word(q.also.word))) return false;
  // A row with no side test is chosen on family and "also" alone; an "also" of none always passes.
  if (q.test.word == RequestWord::none) return true;
  const std::string_view w = words.word(q.test.word);
  return word_passes(q.test, w) || stands_absent(q.absent, w, words.value);
}

const RequestRow* find_request_row(std::span<const RequestRow> rows, std::string_view word,
                                   const RequestWords& words) {
  // The first selecting row wins, so a narrower row must come before a catch-all row of the same
  // word.
  for (const RequestRow& row : rows)
    if (row.word == word && row_selects(row, words)) return &row;
  return nullptr;
}

bool has_request_word(std::span<const RequestRow> rows, std::string_view word) {
  for (const RequestRow& row : rows)
    if (row.word == word) return true;
  return false;
}

} // namespace cuebench
