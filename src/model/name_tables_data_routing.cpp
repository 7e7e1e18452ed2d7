// Names of the routing sources, taps, input blocks, aux-in remaps and output blocks.
// Position = console value.
#include <iterator>
#include <string_view>

#include "model/name_tables.h"

namespace cuebench {
namespace {

// X-Air routing sources, named under "/routing/aux/", "/routing/p16/" and "/routing/usb/" replies
// without "/pos", and looked up for the "rout1" key on the X-Air. The routing words "RIGH" and
// "LEFT" are turned into "R" and "L" before the lookup, so "right" finds position 37.
constexpr std::string_view airrouting1_names[] = {
    /*  0 */ "CH01", "CH02", "CH03", "CH04", "CH05", "CH06", "CH07", "CH08", "CH09", "CH10",
           "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
    /* 16 */ "AuxL", "AuxR",
    /* 18 */ "Fx1L", "Fx1R", "Fx2L", "Fx2R", "Fx3L", "Fx3R", "Fx4L", "Fx4R",
    /* 26 */ "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6",
    /* 32 */ "Send1", "Send2", "Send3", "Send4",
    /* 36 */ "L", "R",
    /* 38 */ "U01", "U02", "U03", "U04", "U05", "U06", "U07", "U08", "U09", "U10", "U11", "U12",
           "U13", "U14", "U15", "U16", "U17", "U18",
};
// TEXT2ENUM steps through 0..size-1, so these 56 entries give 0..55. Inserting an entry moves
// every later name off its console value, which this count guards.
static_assert(std::size(airrouting1_names) == 56);

// Names of "/routing/main/" reply values: the two main pairs, then the USB pairs from position 2.
constexpr std::string_view airrouting2_names[] = {
    /*  0 */ "LR", "MON",
    /*  2 */ "U0102", "U0304", "U0506", "U0708", "U0910", "U1112", "U1314", "U1516", "U1718",
};
static_assert(std::size(airrouting2_names) == 11);

// X-Air tap points for routing addresses that hold "/pos" and for the "routt" key. Each tap sits
// at an even position with its "+M" form at the next odd one, except "POST" at 10.
constexpr std::string_view airroutingtap_names[] = {
    /*  0 */ "AIN", "AIN+M", "IN", "IN+M", "PREEQ", "PREEQ+M", "POSTEQ", "POSTEQ+M", "PRE",
           "PRE+M", "POST",
};
static_assert(std::size(airroutingtap_names) == 11);

// The X32 outputs have nine tap points of their own; "/outputs/.../pos" takes 0..8.
constexpr std::string_view x32routingtap_names[] = {
    /*  0 */ "IN/LC", "IN/LC+M", "<-EQ", "<-EQ+M", "EQ->", "EQ->+M", "PRE", "PRE+M", "POST",
};
// Stepping the "routt" key on the X32 therefore runs over 0..8.
static_assert(std::size(x32routingtap_names) == 9);

// Position 0 is no speaker and 1..6 are the six speaker types, matching the SPKVAL values that
// select a model table. It names "/outputs/.../iQ/speaker" replies and the "iqspk" key.
constexpr std::string_view x32routingiqsp_names[] = {
    /*  0 */ "none", "iQ8", "iQ10", "iQ12", "iQ15", "iQ15B", "iQ18B",
};
static_assert(std::size(x32routingiqsp_names) == 7);

// Names "/outputs/.../iQ/eq" replies and the "iqeq" key.
constexpr std::string_view x32routingiqeq_names[] = {
    /*  0 */ "Linear", "Live", "Speech", "Playback", "User",
};
static_assert(std::size(x32routingiqeq_names) == 5);

// X32 input blocks of eight for "/routing/IN/" addresses that hold neither "/IN/AUX" nor
// "/PLAY/AUX". Four analog, six A, six B and four card blocks come first, so "B1-8" is value 10.
constexpr std::string_view x32routing1_names[] = {
    /*  0 */ "AN1-8", "AN9-16", "AN17-24", "AN25-32",
    /*  4 */ "A1-8", "A9-16", "A17-24", "A25-32", "A33-40", "A41-48",
    /* 10 */ "B1-8", "B9-16", "B17-24", "B25-32", "B33-40", "B41-48",
    /* 16 */ "CARD1-8", "CARD9-16", "CARD17-24", "CARD25-32",
    /* 20 */ "OUT1-8", "OUT9-16",
    /* 22 */ "P161-8", "P169-16",
    /* 24 */ "AUX1-6/Mon", "AuxIN1-6/TB",
};
static_assert(std::size(x32routing1_names) == 26);

// Aux-in remaps for "/routing/IN/" addresses that hold "/IN/AUX" or "/PLAY/AUX". After "AuxIN" at
// 0, each source has three widths in a row, so "CARD1-4" is 11.
constexpr std::string_view x32routing2_names[] = {
    /*  0 */ "AuxIN",
    /*  1 */ "AN1-2", "AN1-4", "AN1-6",
    /*  4 */ "A1-2", "A1-4", "A1-6",
    /*  7 */ "B1-2", "B1-4", "B1-6",
    /* 10 */ "CARD1-2", "CARD1-4", "CARD1-6",
    /* 13 */ "UIN1-2", "UIN1-4", "UIN1-6",
};
static_assert(std::size(x32routing2_names) == 16);

// Sources of "/outputs/.../src" replies. A direct channel n sits at 25 + n, so "DirectCH01" is 26
// and "DirectCH32" is 57.
constexpr std::string_view x32routing3_names[] = {
    /*  0 */ "OFF", "MainL", "MainR", "M/C",
    /*  4 */ "MixBus01", "MixBus02", "MixBus03", "MixBus04", "MixBus05", "MixBus06", "MixBus07",
           "MixBus08", "MixBus09", "MixBus10", "MixBus11", "MixBus12", "MixBus13", "MixBus14",
           "MixBus15", "MixBus16",
    /* 20 */ "Matrix1", "Matrix2", "Matrix3", "Matrix4", "Matrix5", "Matrix6",
    /* 26 */ "DirectCH01", "DirectCH02", "DirectCH03", "DirectCH04", "DirectCH05", "DirectCH06",
           "DirectCH07", "DirectCH08", "DirectCH09", "DirectCH10", "DirectCH11", "DirectCH12",
           "DirectCH13", "DirectCH14", "DirectCH15", "DirectCH16", "DirectCH17", "DirectCH18",
           "DirectCH19", "DirectCH20", "DirectCH21", "DirectCH22", "DirectCH23", "DirectCH24",
           "DirectCH25", "DirectCH26", "DirectCH27", "DirectCH28", "DirectCH29", "DirectCH30",
           "DirectCH31", "DirectCH32",
    /* 58 */ "DirectAux1", "DirectAux2", "DirectAux3", "DirectAux4", "DirectAux5", "DirectAux6",
           "DirectAux7", "DirectAux8",
    /* 66 */ "DirectFX1L", "DirectFX1R", "DirectFX2L", "DirectFX2R", "DirectFX3L", "DirectFX3R",
           "DirectFX4L", "DirectFX4R",
    /* 74 */ "MonitorL", "MonitorR", "Talkback",
};
static_assert(std::size(x32routing3_names) == 77);

// Names for "/routing/AES50" and "/routing/CARD" replies. Positions 0..25 repeat the input blocks
// of x32routing1_names, and the USB output and input blocks follow at 26 and 32.
constexpr std::string_view x32routing4_names[] = {
    /*  0 */ "AN1-8", "AN9-16", "AN17-24", "AN25-32",
    /*  4 */ "A1-8", "A9-16", "A17-24", "A25-32", "A33-40", "A41-48",
    /* 10 */ "B1-8", "B9-16", "B17-24", "B25-32", "B33-40", "B41-48",
    /* 16 */ "CARD1-8", "CARD9-16", "CARD17-24", "CARD25-32",
    /* 20 */ "OUT1-8", "OUT9-16",
    /* 22 */ "P161-8", "P169-16",
    /* 24 */ "AUX1-6/Mon", "AuxIN1-6/TB",
    /* 26 */ "UOUT1-8", "UOUT9-16", "UOUT17-24", "UOUT25-32", "UOUT33-40", "UOUT41-48",
    /* 32 */ "UIN1-8", "UIN9-16", "UIN17-24", "UIN25-32", "UIN33-40", "UIN41-48",
};
static_assert(std::size(x32routing4_names) == 38);

// Each entry is the first four of the block at the same position in x32routing4_names. Value 4,
// for example, is "A1-4" against "A1-8".
constexpr std::string_view x32routing5_names[] = {
    /*  0 */ "AN1-4", "AN9-12", "AN17-20", "AN25-28",
    /*  4 */ "A1-4", "A9-12", "A17-20", "A25-28", "A33-36", "A41-44",
    /* 10 */ "B1-4", "B9-12", "B17-20", "B25-28", "B33-36", "B41-44",
    /* 16 */ "CARD1-4", "CARD9-12", "CARD17-20", "CARD25-28",
    /* 20 */ "OUT1-4", "OUT9-12",
    /* 22 */ "P161-4", "P169-12",
    /* 24 */ "AUX1-4", "AuxIN1-4",
    /* 26 */ "UOUT1-4", "UOUT9-12", "UOUT17-20", "UOUT25-28", "UOUT33-36", "UOUT41-44",
    /* 32 */ "UIN1-4", "UIN9-12", "UIN17-20", "UIN25-28", "UIN33-36", "UIN41-44",
};
static_assert(std::size(x32routing5_names) == 38);

// The second four of the same blocks, used for "/OUT/5-8" and "/OUT/13-16" replies.
constexpr std::string_view x32routing6_names[] = {
    /*  0 */ "AN5-8", "AN13-16", "AN21-24", "AN29-32",
    /*  4 */ "A5-8", "A13-16", "A21-24", "A29-32", "A37-40", "A45-48",
    /* 10 */ "B5-8", "B13-16", "B21-24", "B29-32", "B37-40", "B45-48",
    /* 16 */ "CARD5-8", "CARD13-16", "CARD21-24", "CARD29-32",
    /* 20 */ "OUT5-8", "OUT13-16",
    /* 22 */ "P165-8", "P1613-16",
    /* 24 */ "AUX5-6/Mon", "AuxIN5-6/TB",
    /* 26 */ "UOUT5-8", "UOUT13-16", "UOUT21-24", "UOUT29-32", "UOUT37-40", "UOUT45-48",
    /* 32 */ "UIN5-8", "UIN13-16", "UIN21-24", "UIN29-32", "UIN37-40", "UIN45-48",
};
static_assert(std::size(x32routing6_names) == 38);

} // namespace

// Each span takes its size from its array, so name_at and TEXT2ENUM see the counts checked above.
constexpr NameTable AIRROUTING1{airrouting1_names};
constexpr NameTable AIRROUTING2{airrouting2_names};
constexpr NameTable AIRROUTINGTAP{airroutingtap_names};
constexpr NameTable X32ROUTING1{x32routing1_names};

constexpr NameTable X32ROUTINGTAP{x32routingtap_names};
constexpr NameTable X32ROUTING2{x32routing2_names};
constexpr NameTable X32ROUTING3{x32routing3_names};
constexpr NameTable X32ROUTING4{x32routing4_names};
constexpr NameTable X32ROUTING5{x32routing5_names};
constexpr NameTable X32ROUTING6{x32routing6_names};

constexpr NameTable X32ROUTINGIQSP{x32routingiqsp_names};
constexpr NameTable X32ROUTINGIQEQ{x32routingiqeq_names};

// Nothing settles the model names of each speaker type, so these stay empty: a model
// word reports "Incorrect value" and a model reply shows its number.
constexpr NameTable X32ROUTINGIQ8{};
// An empty span leaves TMAX as it was when a step request is made.
constexpr NameTable X32ROUTINGIQ10{};
constexpr NameTable X32ROUTINGIQ12{};
constexpr NameTable X32ROUTINGIQ15{};
constexpr NameTable X32ROUTINGIQ15B{};
constexpr NameTable X32ROUTINGIQ18B{};

} // namespace cuebench
