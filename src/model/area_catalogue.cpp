/*
 * Holds the area table as a constexpr array and answers lookups over it. find_area scans the rows
 * in order for a word carrying the requested use bit, and area_column picks the X32 or the other
 * column of a row. pair_link_prefix maps three letters to a link prefix, and strip_without_index
 * tests an address prefix. Two static_asserts check the table at compile time: a word may appear
 * only once per use, must have one to four letters, and three matching letters must never name two
 * different links. This rules out ambiguous lookups before the program is built.
 */
#include "model/area_catalogue.h"

namespace cuebench {

namespace {

using enum AreaRun;

// Short names for the use bits keep each row on one line; a word's uses are these ORed together,
// such as R | S | F.
constexpr uint8_t R = area_request, S = area_strip, F = area_fade, W = area_wing;

// The first row that holds a request's area word wins. The X32 and X-Air fades take a
// few words of their own ("buse", "mtx", "auxr") and the Wing's take the strips' names.
constexpr AreaRow AREA_ROWS[] = {
    {.words = {{{"xliv", R}, {"x-li", R}}}, .x32 = {.run = xlive}, .others = {.run = xlive}},
    {.words = {{{"usb", R}}}, .x32 = {.run = usb}, .others = {.run = usb}},
    {.words = {{{"send", R | S}}},
     .x32 = {.run = none, .prefix = "/fxsend/"},
     .others = {.run = strip, .prefix = "/fxsend/", .last = 4},
     .xair_only = true,
     .solo = "SEND"},
    {.words = {{{"rta", R}}}, .x32 = {.run = rta}, .others = {.run = rta}},
    {.words = {{{"rout", R}}}, .x32 = {.run = x32_routing}, .others = {.run = air_routing}},
    {.words = {{{"mute", R}}},
     .x32 = {.run = mute_group, .prefix = "/config/mute/", .digits = 1, .last = 6},
     .others = {.run = mute_group, .prefix = "/config/mute/", .last = 4}},
    {.words = {{{"mono", R | S | F}}},
     .x32 = {.run = strip, .prefix = "/main/m"},
     .others = {.run = strip, .prefix = "/main/m"},
     .solo = "M/C"},
    {.words = {{{"mixb", R | F}}},
     .x32 = {.run = strip, .prefix = "/bus/", .last = 16, .fade_digits = 2},
     .others = {.run = strip, .prefix = "/bus/", .last = 6, .fade_digits = 1},
     .link = "/config/buslink/"},
    {.words = {{{"mc", R | S}}},
     .x32 = {.run = strip, .prefix = "/main/m"},
     .others = {.run = strip, .prefix = "/main/m"},
     .solo = "M/C"},
    {.words = {{{"matr", R | S | F | W}, {"mtx", F | W}}},
     .x32 = {.run = strip, .prefix = "/mtx/", .last = 6, .fade_digits = 2},
     .others = {.run = strip, .prefix = "/mtx/", .last = 6, .fade_digits = 2},
     .link = "/config/mtxlink/",
     .solo = "MTX",
     .wing = "/mtx/"},
    {.words = {{{"main", R | S | F | W}, {"lr", R | S | F}}},
     .x32 = {.run = strip, .prefix = "/main/st"},
     .others = {.run = strip, .prefix = "/lr"},
     .solo = "L/R",
     .wing = "/main/"},
    {.words = {{{"head", R}, {"ha", R}}},
     .x32 = {.run = headamp, .prefix = "/headamp", .digits = 3, .from_zero = true, .last = 128},
     .others = {.run = headamp, .prefix = "/headamp", .last = 24}},
    {.words = {{{"glob", R}}}, .x32 = {.run = x32_global}, .others = {.run = air_global}},
    {.words = {{{"fxse", R | S | F}}},
     .x32 = {.run = none, .prefix = "/fxsend/", .fade_digits = 1},
     .others = {.run = strip, .prefix = "/fxsend/", .last = 4, .fade_digits = 1},
     .xair_only = true,
     .solo = "SEND"},
    {.words = {{{"fxrt", R | S | F}, {"fxre", R | S | F}}},
     .x32 = {.run = strip, .prefix = "/fxrtn/", .last = 8, .fade_digits = 2},
     .others = {.run = strip, .prefix = "/rtn/", .last = 4, .fade_digits = 1},
     .link = "/config/fxlink/",
     .solo = "FXRTN"},
    // FX slots are no FX returns: "effects" has no pair link.
    {.words = {{{"fx", R}, {"effe", R}}},
     .x32 = {.run = fx_slot, .digits = 1, .last = 8},
     .others = {.run = fx_slot, .last = 4}},
    {.words = {{{"dp48", R}}}, .x32 = {.run = dp48}, .others = {.run = dp48}},
    {.words = {{{"dca", R | S | F | W}}},
     .x32 = {.run = strip, .prefix = "/dca/", .digits = 1, .last = 8, .fade_digits = 1, .solo_digits = 2},
     .others = {.run = strip, .prefix = "/dca/", .last = 4, .fade_digits = 1},
     .solo = "DCA",
     .wing = "/dca/",
     .fader = "/fader"},
    {.words = {{{"conf", R}}}, .x32 = {.run = config}, .others = {.run = config}},
    {.words = {{{"chan", R | S | F | W}, {"ch", R | F | W}}},
     .x32 = {.run = strip, .prefix = "/ch/", .last = 32, .fade_digits = 2},
     .others = {.run = strip, .prefix = "/ch/", .digits = 2, .last = 16, .fade_digits = 2},
     .link = "/config/chlink/",
     .solo = "CH",
     .wing = "/ch/"},
    {.words = {{{"bus", R | S | F | W}, {"buse", F}}},
     .x32 = {.run = strip, .prefix = "/bus/", .last = 16, .fade_digits = 2},
     .others = {.run = strip, .prefix = "/bus/", .last = 6, .fade_digits = 1},
     .link = "/config/buslink/",
     .solo = "BUS",
     .wing = "/bus/"},
    {.words = {{{"auxi", R | F}, {"aux", R | S | F | W}, {"auxr", F}}},
     .x32 = {.run = strip, .prefix = "/auxin/", .last = 8, .fade_digits = 2},
     .others = {.run = strip, .prefix = "/rtn/aux"},
     .link = "/config/auxlink/",
     .solo = "AUX",
     .wing = "/aux/"},
};

// The first three letters, or the whole word when it is shorter: "mixb" gives "mix", "ch" gives
// "ch".
constexpr std::string_view letters3(std::string_view word) { return word.substr(0, 3); }

// Each use finds one row for a word, so the order of the rows decides nothing between
// two of them; the strip's own names are request words.
constexpr bool words_sound() {
  // For each use: a word carrying it must have 1 to 4 letters, and a strip name must also be a
  // request word. No word in the same or a later row may have the same text and the same use.
  // Empty slots have no use bits, so the continue skips them before the length test. Starting j at
  // i also compares the words of one row with each other, and &a != &b keeps a word from matching
  // itself.
  for (const AreaUse use : {area_request, area_strip, area_fade, area_wing}) {
    for (size_t i = 0; i < std::size(AREA_ROWS); ++i) {
      for (const AreaWord& a : AREA_ROWS[i].words) {
        if (!(a.uses & use)) continue;
        if (a.word.empty() || a.word.size() > 4) return false;
        if ((a.uses & area_strip) && !(a.uses & area_request)) return false;
        for (size_t j = i; j < std::size(AREA_ROWS); ++j)
          for (const AreaWord& b : AREA_ROWS[j].words)
            if (&a != &b && (b.uses & use) && a.word == b.word) return false;
      }
    }
  }
  return true;
}
// A table that breaks the rule fails the build.
static_assert(words_sound());

// The three letters of word 2 name one pair link.
constexpr bool link_letters_sound() {
  // Compares every word of a linked row with every word of every linked row. For example, "buse"
  // and "bus" both give "bus" and sit in one row, so they agree. "mixb" gives "mix", which no
  // other linked row's words give.
  for (const AreaRow& r : AREA_ROWS)
    for (const AreaWord& a : r.words)
      for (const AreaRow& s : AREA_ROWS)
        for (const AreaWord& b : s.words)
          if (!r.link.empty() && !s.link.empty() && !a.word.empty() && letters3(a.word) == letters3(b.word) &&
              r.link != s.link)
            return false;
  return true;
}
static_assert(link_letters_sound());

} // namespace

// A span over the static array, valid for the whole run of the program.
std::span<const AreaRow> area_catalogue() { return AREA_ROWS; }

const AreaRow* find_area(std::string_view word, AreaUse use) {
  if (word.empty()) return nullptr;
  // Because words_sound forbids a repeated word within one use, the first match is the only one.
  // For example, "lr" as a request finds the main row.
  for (const AreaRow& r : AREA_ROWS)
    for (const AreaWord& a : r.words)
      if ((a.uses & use) && a.word == word) return &r;
  return nullptr;
}

const AreaColumn& area_column(const AreaRow& row, bool x32) { return x32 ? row.x32 : row.others; }

std::string_view pair_link_prefix(std::string_view letters) {
  if (letters.empty()) return {};
  // Only linked rows are searched, comparing the first three letters of each word. For example,
  // "bus" gives "/config/buslink/" from the bus row, and "cha" gives "/config/chlink/".
  for (const AreaRow& r : AREA_ROWS) {
    if (r.link.empty()) continue;
    for (const AreaWord& a : r.words)
      if (!a.word.empty() && letters3(a.word) == letters) return r.link;
  }
  return {};
}

bool strip_without_index(std::string_view prefix) {
  // Both columns of every row are checked. For example, "/main/st", "/lr", "/main/m" and the X-Air
  // "/rtn/aux" qualify, while "/ch/" does not, since its last is 32 or 16. The X32 "/fxsend/"
  // column does not count either, since its run is none.
  for (const AreaRow& r : AREA_ROWS)
    for (const AreaColumn* c : {&r.x32, &r.others})
      if (c->run == AreaRun::strip && c->last == 0 && c->prefix == prefix) return true;
  return false;
}

} // namespace cuebench
