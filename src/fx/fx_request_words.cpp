// The FX slot request frame's own tables: the parameter words, their aliases and
// second words, the styles that choose a type, the on and off switches, the band
// words of the graphic equalisers and the value lists of the parameter maps.
#include "fx/fx_request_tables.h"

namespace cuebench {

namespace {

using A = Absent;
using C = Conversion;
using W = RequestWord;

// The parameter words as the chain compares them, in its order.
constexpr std::string_view kParameterWords[] = {
    "xove", "xfee", "x-ov", "widt", "wave", "voic", "vint", "type", "tran", "time", "thre", "tail", "sust", "styl",
    "stop", "ster", "stag", "sque", "spre", "spin", "spee", "slow", "size", "side", "shap", "setu", "sbc", "rise",
    "reve", "reso", "rele", "refl", "rati", "rate", "rang", "pred", "pre", "posi", "phas", "patt", "pan", "outp",
    "on", "offs", "off", "oct2", "oct1", "mono", "modu", "mode", "mod", "mix", "mid", "low", "lo", "leve", "knee",
    "inpu", "hold", "high", "hi", "gain", "free", "feed", "fast", "fact", "er", "eq", "envi", "env", "echo", "dry",
    "driv", "dist", "dire", "diff", "dept", "dens", "dela", "deca", "damp", "cros", "bass", "base", "bala", "b",
    "auto", "atte", "atta", "att", "acti", "acce", "a", "4",
};

// Words read as another: the parameter words, and the second words after "hi" and "lo".
constexpr FxWordAlias kAliases[] = {
    {"x-ov", "xove"}, {"pre", "pred"}, {"low", "lo"}, {"high", "hi"}, {"env", "envi"}, {"att", "atte"},
    {"sv", "shel"},
};

// The second words that "hi" takes; "sv" is read as "shel" through the alias table, so "hi sv" and
// "hi shel" end up the same, as the reverb rows' "hi shel" expects.
constexpr std::string_view kAfterHi[] = {
    "sv", "spee", "shel", "mult", "freq", "damp", "cut", "boos", "band", "atte", "att",
};
// The second words that "lo" takes: the "hi" set without "sv", "shel" and "damp".
constexpr std::string_view kAfterLo[] = {"spee", "mult", "freq", "cut", "boos", "band", "atte", "att"};
// "mid" takes only a frequency or cut word after it.
constexpr std::string_view kAfterMid[] = {"freq", "cut"};

// The words whose second word names the parameter, with the second words they take.
constexpr FxTwoWord kTwoWords[] = {{"hi", kAfterHi}, {"lo", kAfterLo}, {"mid", kAfterMid}};

// Style words 5 to 7 (empty: not compared) and the type they choose in slots 1-4 and
// in slots 5-8; -1 where the slot group has no such type.
constexpr FxStyleRow kStyles[] = {
    {"hall", "", "", 0, -1},
    {"ambi", "", "", 1, -1},
    {"rich", "", "", 2, -1},
    {"room", "", "", 3, -1},
    {"cham", "", "", 4, -1},
    {"plat", "", "", 5, -1},
    {"gate", "", "", 8, -1},
    {"reve", "", "", 9, -1},
    {"thre", "", "", 11, -1},
    {"3tap", "", "", 11, -1},
    {"3", "", "", 11, -1},
    {"rhyt", "", "", 12, -1},
    {"dime", "", "", 16, -1},
    {"mood", "", "", 17, 31},
    {"roto", "", "", 18, -1},
    {"trem", "", "", 19, 32},
    {"subo", "", "", 20, 33},
    {"chor", "", "", 22, -1},
    {"flan", "", "", 23, -1},
    {"modu", "", "", 26, -1},
    {"wave", "", "", 37, 10},
    {"prec", "", "", 38, 11},
    {"ms", "", "", 42, 13},
    {"m/s", "", "", 42, 13},
    {"edis", "", "", 53, 24},
    {"soun", "", "", 54, 25},
    {"vint", "reve", "", 6, -1},
    {"vint", "room", "", 7, -1},
    {"dela", "cham", "", 21, -1},
    {"dela", "chor", "", 24, -1},
    {"dela", "flan", "", 25, -1},
    {"ster", "dela", "", 10, -1},
    {"ster", "chor", "", 13, -1},
    {"ster", "flan", "", 14, -1},
    {"ster", "phas", "", 15, 30},
    {"ster", "grap", "", 28, 1},
    {"dual", "grap", "", 27, 0},
    {"ster", "true", "", 30, 3},
    {"dual", "true", "", 29, 2},
    {"ster", "dees", "", 32, 5},
    {"dual", "dees", "", 31, 4},
    {"ster", "eq1", "", 33, 6},
    {"dual", "eq1", "", 34, 7},
    {"ster", "eq5", "", 35, 8},
    {"dual", "eq5", "", 36, 9},
    {"ster", "xtec", "eq1", 33, 6},
    {"dual", "xtec", "eq1", 34, 7},
    {"ster", "xtec", "eq5", 35, 8},
    {"dual", "xtec", "eq5", 36, 9},
    {"ster", "comb", "", 39, -1},
    {"dual", "comb", "", 40, -1},
    {"ster", "fair", "", 41, 12},
    {"dual", "fair", "", 43, 14},
    {"ster", "leis", "", 44, 15},
    {"dual", "leis", "", 45, 16},
    {"ster", "ulti", "", 46, 17},
    {"dual", "ulti", "", 47, 18},
    {"ster", "enha", "", 49, 20},
    {"dual", "enha", "", 48, 19},
    {"ster", "exci", "", 51, 22},
    {"dual", "exci", "", 50, 21},
    {"ster", "imag", "", 52, 23},
    {"ster", "guit", "", 56, 27},
    {"dual", "guit", "", 55, 26},
    {"ster", "tube", "", 58, 29},
    {"dual", "tube", "", 57, 28},
    {"ster", "pitc", "", 60, -1},
    {"dual", "pitc", "", 59, -1},
};

// The switches: "on" and "off" with their fixed word, "acti" with the value word.
constexpr FxSwitchRow kSwitches[] = {
    {fx_types({16, 33, 35, 39, 41, 44, 46, 53, 54}),
     {.word = "on", .value = W::none, .fixed = "on", .param = "01", .conversion = C::on_off}},
    {fx_types({16, 33, 35, 39, 41, 44, 46, 53, 54}),
     {.word = "off", .value = W::none, .fixed = "off", .param = "01", .conversion = C::on_off}},
    {fx_types({16, 33, 35, 39, 41, 44, 46, 53, 54}),
     {.word = "acti", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set}, .param = "01", .conversion = C::on_off}},
    {fx_types({20, 34, 36, 40, 42, 43, 45, 47}),
     {.word = "acti", .qualifier = {{W::after1, 4, "a"}}, .param = "01", .conversion = C::on_off}},
    {fx_types({20, 45}),
     {.word = "acti", .qualifier = {{W::after1, 4, "b"}}, .param = "06", .conversion = C::on_off}},
    {fx_types({34}),
     {.word = "acti", .qualifier = {{W::after1, 4, "b"}}, .param = "12", .conversion = C::on_off}},
    {fx_types({36}),
     {.word = "acti", .qualifier = {{W::after1, 4, "b"}}, .param = "10", .conversion = C::on_off}},
    {fx_types({40}),
     {.word = "acti", .qualifier = {{W::after1, 4, "b"}}, .param = "30", .conversion = C::on_off}},
    {fx_types({42, 43}),
     {.word = "acti", .qualifier = {{W::after1, 4, "b"}}, .param = "08", .conversion = C::on_off}},
    {fx_types({47}),
     {.word = "acti", .qualifier = {{W::after1, 4, "b"}}, .param = "07", .conversion = C::on_off}},
    {fx_types({54}),
     {.word = "acti", .qualifier = {{W::after1, 4, "b"}}, .param = "05", .conversion = C::on_off}},
};

// The band words of the graphic equalisers: band 1 to 31 and the master, 32.
constexpr FxBandWord kBandWords[] = {
    {"20", 1}, {"25", 2}, {"31.5", 3}, {"40", 4}, {"50", 5}, {"63", 6}, {"80", 7}, {"100", 8}, {"125", 9},
    {"160", 10}, {"200", 11}, {"250", 12}, {"315", 13}, {"400", 14}, {"500", 15}, {"630", 16}, {"800", 17},
    {"1k", 18}, {"1000", 18}, {"1k25", 19}, {"1250", 19}, {"1k6", 20}, {"1600", 20}, {"2k", 21}, {"2000", 21},
    {"2k5", 22}, {"2500", 22}, {"3k15", 23}, {"3150", 23}, {"4k", 24}, {"4000", 24}, {"5k", 25}, {"5000", 25},
    {"6k3", 26}, {"6300", 26}, {"8k", 27}, {"8000", 27}, {"10k", 28}, {"10000", 28}, {"12k5", 29}, {"12500", 29},
    {"16k", 30}, {"16000", 30}, {"20k", 31}, {"20000", 31}, {"mast", 32},
};

// Compared against word 5 by its first two letters and only on a set, so "front" gives "fr" and 0,
// "rear" gives "re" and 1; the Vintage Reverb "posi" row names this list.
constexpr FxListKey kPositionKeys[] = {{"fr", 0}, {"re", 1}};
// Only the first letter counts, and "x" and "c" both give 1, so "cross" gives "c" and 1.
constexpr FxListKey kDelaymodeKeys[] = {{"s", 0}, {"x", 1}, {"c", 1}, {"m", 2}};
// The first three letters of the value word count; a shorter value such as "2" is compared whole
// and gives 7, and "3/2" gives 6.
constexpr FxListKey kFactorKeys[] = {
    {"1/4", 0}, {"3/8", 1}, {"1/2", 2}, {"2/3", 3}, {"1", 4}, {"4/3", 5}, {"3/2", 6}, {"2", 7}, {"3", 8},
};
// Four letters keep each "x" key apart from its plain fraction: "3/4" gives 5 but "3/4x" gives 12.
constexpr FxListKey kPatternKeys[] = {
    {"1/4", 0}, {"1/3", 1}, {"3/8", 2}, {"1/2", 3}, {"2/3", 4}, {"3/4", 5}, {"1", 6}, {"1/4x", 7}, {"1/3x", 8},
    {"3/8x", 9}, {"1/2x", 10}, {"2/3x", 11}, {"3/4x", 12}, {"1x", 13},
};
// Compared against word 5 rather than the value word, and its false flag means it is looked up on
// more than a set.
constexpr FxListKey kModdelayKeys[] = {{"1", 0}, {"1/2", 1}, {"2/3", 2}, {"3/2", 3}};
// "parallel" gives "par" and 0, "serial" gives "ser" and 1.
constexpr FxListKey kSetupKeys[] = {{"par", 0}, {"ser", 1}};
// Three letters, so "hall" gives "hal" and 2, and "club" gives 1.
constexpr FxListKey kRevtypeKeys[] = {{"amb", 0}, {"clu", 1}, {"hal", 2}};
// One letter: "mono" gives 0, "stereo" gives 1.
constexpr FxListKey kStmonoKeys[] = {{"m", 0}, {"s", 1}};
// Each of the four values is chosen by its first letter alone.
constexpr FxListKey kMoodmodeKeys[] = {{"l", 0}, {"h", 1}, {"b", 2}, {"n", 3}};
// Four letters with several spellings and a digit for each value; "sawtooth" gives "sawt" and 2
// while "saw-" gives 3, and "6" or "rnd" gives 6. Its false flag means it is looked up on more
// than a set.
constexpr FxListKey kWaveKeys[] = {
    {"tri", 0}, {"0", 0}, {"sine", 1}, {"sin", 1}, {"1", 1}, {"sawt", 2}, {"saw", 2}, {"2", 2}, {"saw-", 3},
    {"3", 3}, {"rmp", 4}, {"4", 4}, {"squa", 5}, {"squ", 5}, {"5", 5}, {"roun", 6}, {"rnd", 6}, {"6", 6},
};
// Two letters, so "mid" gives "mi" and 1.
constexpr FxListKey kRangeKeys[] = {{"lo", 0}, {"mi", 1}, {"hi", 2}};
// One letter: "female" gives 0, "male" gives 1.
constexpr FxListKey kVoiceKeys[] = {{"f", 0}, {"m", 1}};
// One letter picks each of the two modes.
constexpr FxListKey kDeessmodeKeys[] = {{"s", 0}, {"m", 1}};
// Only the first letter counts, so "20" gives "2" and 0, "60" gives 2 and "100" gives "1" and 3.
constexpr FxListKey kXtec1loKeys[] = {{"2", 0}, {"3", 1}, {"6", 2}, {"1", 3}};
// Two letters: "3k", "30" and a lone "3" all give 0, while "10", "12" and "16" stay apart, e.g.
// "12k" gives "12" and 5.
constexpr FxListKey kXtec1hiKeys[] = {
    {"3k", 0}, {"30", 0}, {"3", 0}, {"4k", 1}, {"40", 1}, {"4", 1}, {"5k", 2}, {"50", 2}, {"5", 2}, {"8k", 3},
    {"80", 3}, {"8", 3}, {"10", 4}, {"12", 5}, {"16", 6},
};
// Two letters: "5k", "50" and "5" give 0, "10" gives 1, "20" gives 2.
constexpr FxListKey kAttselKeys[] = {{"5k", 0}, {"50", 0}, {"5", 0}, {"10", 1}, {"20", 2}};
// One letter: "70" gives "7" and 3, "150" gives "1" and 4.
constexpr FxListKey kXtec5loKeys[] = {{"2", 0}, {"3", 1}, {"5", 2}, {"7", 3}, {"1", 4}};
// Four letters, with the plain and "k" spellings sharing a value: "1500" and "1k5" both give 5.
constexpr FxListKey kXtec5midKeys[] = {
    {"200", 0}, {"300", 1}, {"500", 2}, {"700", 3}, {"1000", 4}, {"1k", 4}, {"1500", 5}, {"1k5", 5}, {"2000", 6},
    {"2k", 6}, {"3000", 7}, {"3k", 7}, {"4000", 8}, {"4k", 8}, {"5000", 9}, {"5k", 9}, {"7000", 10}, {"7k", 10},
};
// Two letters: "1.5k" gives "1." and "15" gives "15", both 0; "2k", "20" and "2" give 1.
constexpr FxListKey kXtec5hiKeys[] = {
    {"1k", 0}, {"15", 0}, {"1.", 0}, {"2k", 1}, {"20", 1}, {"2", 1}, {"3k", 2}, {"30", 2}, {"3", 2}, {"4k", 3},
    {"40", 3}, {"4", 3}, {"5k", 4}, {"50", 4}, {"5", 4},
};
// A count of 0 compares the whole word as written, so every spelling needs its own key: "2" and
// "2.0" both give 5, and "lim" gives 13.
constexpr FxListKey kRatioKeys[] = {
    {"1.1", 0}, {"1.2", 1}, {"1.3", 2}, {"1.5", 3}, {"1.7", 4}, {"2", 5}, {"2.0", 5}, {"2.5", 6}, {"3", 7},
    {"3.0", 7}, {"3.5", 8}, {"4", 9}, {"4.0", 9}, {"5", 10}, {"5.0", 10}, {"7", 11}, {"7.0", 11}, {"10", 12},
    {"10.0", 12}, {"lim", 13},
};
// Also compared whole: only "12" or "48" as written match.
constexpr FxListKey kSlopeKeys[] = {{"12", 0}, {"48", 1}};
// One letter picks each of the two modes.
constexpr FxListKey kLeismodeKeys[] = {{"c", 0}, {"l", 1}};

// Each list: the word it compares (the value word or word 5), how many of its first
// letters (lower case; 0: the whole word as written), and whether only a set looks it up.
constexpr FxList kLists[] = {
    {"position", W::after1, 2, true, kPositionKeys},
    {"delaymode", W::value, 1, true, kDelaymodeKeys},
    {"factor", W::value, 3, true, kFactorKeys},
    {"pattern", W::value, 4, true, kPatternKeys},
    {"moddelay", W::after1, 4, false, kModdelayKeys},
    {"setup", W::value, 3, true, kSetupKeys},
    {"revtype", W::value, 3, true, kRevtypeKeys},
    {"stmono", W::value, 1, true, kStmonoKeys},
    {"moodmode", W::value, 1, true, kMoodmodeKeys},
    {"wave", W::value, 4, false, kWaveKeys},
    {"range", W::value, 2, true, kRangeKeys},
    {"voice", W::value, 1, true, kVoiceKeys},
    {"deessmode", W::value, 1, true, kDeessmodeKeys},
    {"xtec1lo", W::value, 1, true, kXtec1loKeys},
    {"xtec1hi", W::value, 2, true, kXtec1hiKeys},
    {"attsel", W::value, 2, true, kAttselKeys},
    {"xtec5lo", W::value, 1, true, kXtec5loKeys},
    {"xtec5mid", W::value, 4, true, kXtec5midKeys},
    {"xtec5hi", W::value, 2, true, kXtec5hiKeys},
    {"ratio", W::value, 0, true, kRatioKeys},
    {"slope", W::value, 0, true, kSlopeKeys},
    {"leismode", W::value, 1, true, kLeismodeKeys},
};

} // namespace

// The span keeps the table's order, in which each short word such as "pre", "off", "mod", "lo",
// "hi", "att" or "a" stands after the longer words that begin with it. The table has static
// storage, so the view stays valid for the whole run.
std::span<const std::string_view> fx_parameter_words() { return kParameterWords; }
// "sv" is not a parameter word; it is mapped to "shel" as a second word after "hi".
std::span<const FxWordAlias> fx_word_aliases() { return kAliases; }
// Each entry pairs a first word with the span of second words it accepts, as listed above.
std::span<const FxTwoWord> fx_two_words() { return kTwoWords; }
// Rows give the types for slots 1-4 and for slots 5-8, -1 where that group has none. A lone "reve"
// gives 9, but "vint" with "reve" gives 6. "ster grap" gives 28 in slots 1-4 and 1 in slots 5-8,
// and "xtec" rows need word 7 to tell eq1 from eq5.
std::span<const FxStyleRow> fx_style_rows() { return kStyles; }
// The same "acti b" row maps to a different parameter per type: "06" for types 20 and 45, "12" for
// 34 and "30" for 40.
std::span<const FxSwitchRow> fx_switch_rows() { return kSwitches; }
// Both spellings of a frequency name one band, e.g. "1k" and "1000" give 18; "mast" gives 32, the
// master.
std::span<const FxBandWord> fx_band_words() { return kBandWords; }
// The lists are named as the parameter rows' list field names them, e.g. "position" in the Vintage
// Reverb table.
std::span<const FxList> fx_lists() { return kLists; }

} // namespace cuebench
