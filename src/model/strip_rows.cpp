/*
 * Holds the strip processor's parameter rows as data and applies them. apply_strip_rows packs a
 * StripWords into RequestWords, maps an alias key onto the key whose rows it shares, then hands
 * kRows to apply_request_rows with the strip prefix. Rows of one key stand next to each other in
 * kRows and are tried in order, the first selected one deciding. So a qualified row must precede
 * its key's unqualified row, which would otherwise catch the line first. Each row names its value
 * word, its conversion, its range or list, and the console family it is limited to.
 */
#include "model/strip_rows.h"

#include <utility>

#include "model/name_tables.h"
#include "request/request_rows.h"

namespace cuebench {

namespace {

using C = Conversion;
using F = RequestFamily;
using W = RequestWord;

// Sub-words: value word n cut to `letters` letters; the area word as the dispatcher cut it.
constexpr WordTest first(uint8_t letters, std::string_view text) { return {W::after1, letters, text}; }
// second() tests the second word after the parameter, cut to the given letters. The mono rows use
// it to choose "on", "leve" or "fade", and the insert position rows use it to choose "pre" or
// "post".
constexpr WordTest second(uint8_t letters, std::string_view text) { return {W::after2, letters, text}; }
// area() compares against the area word, which CHSTRIPPROCESS already cut to four letters. That is
// why the length here is four: "dca" then picks the DCA variants of mute and fader, whose params
// lack the "/mix" part.
constexpr WordTest area(std::string_view text) { return {W::area, 4, text}; }

// Keys that name the rows of another key.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"main", "st"}, {"lr", "st"}, {"m", "mono"}, {"auto", "autom"}};

// Example: "insert position pre" has key "inser", and its first value word cuts to "posit". With
// second word "pre" it selects the row that sends the fixed "off" to /insert/pos and reads no
// value word. The aux "sourc" row sits before the general XAir one, so an aux strip takes the
// "auxsr" list instead of "insrc".
constexpr RequestRow kRows[] = {
    // The trim and invert rows read the second word; the first is a filler ("level").
    {.word = "trim", .value = W::after2, .param = "/preamp/trim", .conversion = C::linear, .low = -18, .high = 18},
    {.word = "st", .param = "/mix/st", .conversion = C::on_off, .family = F::x32},
    {.word = "st", .param = "/mix/lr", .conversion = C::on_off, .family = F::xair},
    {.word = "sourc", .param = "/config/source", .conversion = C::list, .list = "sourc", .family = F::x32},
    {.word = "sourc", .qualifier = {area("aux")}, .param = "/config/insrc", .conversion = C::list, .list = "auxsr",
     .family = F::xair},
    {.word = "sourc", .param = "/config/insrc", .conversion = C::list, .list = "insrc", .family = F::xair},
    {.word = "retur", .qualifier = {first(4, "trim")}, .value = W::after2, .param = "/preamp/rtntrim",
     .conversion = C::linear, .low = -18, .high = 18},
    {.word = "retur", .qualifier = {first(4, "swit")}, .value = W::after2, .param = "/preamp/rtnsw",
     .conversion = C::on_off},
    {.word = "retur", .qualifier = {first(4, "sour"), area("aux")}, .value = W::after2, .param = "/config/insrc",
     .conversion = C::list, .list = "auxsr"},
    {.word = "retur", .qualifier = {first(4, "sour")}, .value = W::after2, .param = "/config/insrc",
     .conversion = C::list, .list = "insrc"},
    {.word = "retso", .param = "/config/rtnsrc", .conversion = C::list, .list = "rtnsr"},
    {.word = "pan", .param = "/mix/pan", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "on", .param = "/mix/on", .conversion = C::on_off},
    // Group rows: the 1st word is the group, the 2nd the on/off word.
    {.word = "muteg", .value = W::after2, .param = "/grp/mute", .conversion = C::group},
    {.word = "mute", .qualifier = {area("dca")}, .param = "/on", .conversion = C::on_off_inverted},
    {.word = "mute", .param = "/mix/on", .conversion = C::on_off_inverted},
    {.word = "mono", .qualifier = {second(4, "on")}, .value = W::after3, .param = "/mix/mono",
     .conversion = C::on_off, .family = F::x32},
    {.word = "mono", .qualifier = {second(4, "leve")}, .value = W::after3, .param = "/mix/mlevel",
     .conversion = C::level, .family = F::x32},
    {.word = "mono", .qualifier = {second(4, "fade")}, .value = W::after3, .param = "/mix/mlevel",
     .conversion = C::level, .family = F::x32},
    {.word = "inver", .value = W::after2, .param = "/preamp/invert", .conversion = C::on_off},
    {.word = "insou", .param = "/config/insrc", .conversion = C::list, .list = "insrc"},
    {.word = "inser", .qualifier = {first(5, "selec")}, .value = W::after2, .param = "/insert/sel",
     .conversion = C::list, .list = "insel"},
    {.word = "inser", .qualifier = {first(5, "sel")}, .value = W::after2, .param = "/insert/sel",
     .conversion = C::list, .list = "insel"},
    // The insert position is a switch phrased pre (0) and post (1).
    {.word = "inser", .qualifier = {first(5, "posit"), second(4, "pre")}, .value = W::none, .fixed = "off",
     .param = "/insert/pos", .conversion = C::on_off},
    {.word = "inser", .qualifier = {first(5, "posit"), second(4, "post")}, .value = W::none, .fixed = "on",
     .param = "/insert/pos", .conversion = C::on_off},
    {.word = "inser", .qualifier = {first(5, "pos"), second(4, "pre")}, .value = W::none, .fixed = "off",
     .param = "/insert/pos", .conversion = C::on_off},
    {.word = "inser", .qualifier = {first(5, "pos"), second(4, "post")}, .value = W::none, .fixed = "on",
     .param = "/insert/pos", .conversion = C::on_off},
    {.word = "inser", .qualifier = {first(5, "on")}, .param = "/insert/on", .conversion = C::on_off},
    {.word = "inser", .qualifier = {first(5, "off")}, .param = "/insert/on", .conversion = C::on_off},
    {.word = "inser", .qualifier = {first(5, "")}, .param = "/insert/on", .conversion = C::on_off},
    {.word = "fader", .qualifier = {area("dca")}, .param = "/fader", .conversion = C::level},
    {.word = "fader", .param = "/mix/fader", .conversion = C::level},
    {.word = "dca", .value = W::after2, .param = "/grp/dca", .conversion = C::group},
    {.word = "color", .param = "/config/color", .conversion = C::list, .list = "color"},
    // Automix: "w…" and "g…" name what the 2nd word sets; any other 1st word is the group.
    {.word = "autom", .qualifier = {first(1, "w")}, .value = W::after2, .param = "/automix/weight",
     .conversion = C::linear, .low = -12, .high = 12},
    {.word = "autom", .qualifier = {first(1, "g")}, .value = W::after2, .param = "/automix/group",
     .conversion = C::list, .list = "autog"},
    {.word = "autom", .param = "/automix/group", .conversion = C::list, .list = "autog"},
};

} // namespace

// kRows is a constexpr array at namespace scope, so the returned span stays valid for the whole
// run.
std::span<const RequestRow> strip_request_rows() { return kRows; }

bool apply_strip_rows(const StripWords& w) {
  // The after words are what the first()/second() tests read. A row's value word can select v2 or
  // v3 instead of the default v1, as trim and invert do with the second word.
  const RequestWords words{.parameter = w.param, .area = w.area, .after = {w.v1, w.v2, w.v3}, .value = w.v1};
  // key views w.key, and each alias target views a literal, so both outlive the lookup. Aliases
  // are resolved in one pass and never chain. For example, "main" becomes "st", which sends to
  // /mix/st on X32 and to /mix/lr on XAir.
  std::string_view key = w.key;
  for (const auto& [alias, of] : kAliases)
    if (key == alias) key = of;
  // A false result means no row has this key. strip_row then goes on to its coded keys, such as
  // solo, name, link, icon and gain.
  return apply_request_rows(kRows, key, words, w.prefix, &LISTIDX);
}

} // namespace cuebench
