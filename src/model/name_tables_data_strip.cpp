// Names of the strip parameters: colours, sources, inserts, dynamics, EQ types, solo
// switches and send taps. Position = console value.
#include <iterator>
#include <string_view>

#include "model/name_tables.h"

namespace cuebench {
namespace {

constexpr std::string_view stripcolor_names[] = {
    /*  0 */ "OFF", "RED", "GREEN", "YELLOW", "BLUE", "MAGENTA", "CYAN", "WHITE",
    /*  8 */ "IOFF", "IRED", "IGREEN", "IYELLOW", "IBLUE", "IMAGENTA", "ICYAN", "IWHITE",
};
// The count is checked at compile time, so an added or dropped name stops the build instead of
// shifting every later value.
static_assert(std::size(stripcolor_names) == 16);

// OFF at 0 puts input n at value n, for example IN05 at 5. The later groups start where the
// comments mark them, so BUS01 is 49.
constexpr std::string_view chansource_names[] = {
    /*  0 */ "OFF",
    /*  1 */ "IN01", "IN02", "IN03", "IN04", "IN05", "IN06", "IN07", "IN08", "IN09", "IN10",
           "IN11", "IN12", "IN13", "IN14", "IN15", "IN16", "IN17", "IN18", "IN19", "IN20", "IN21",
           "IN22", "IN23", "IN24", "IN25", "IN26", "IN27", "IN28", "IN29", "IN30", "IN31", "IN32",
    /* 33 */ "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6",
    /* 39 */ "USBL", "USBR",
    /* 41 */ "FX1L", "FX1R", "FX2L", "FX2R", "FX3L", "FX3R", "FX4L", "FX4R",
    /* 49 */ "BUS01", "BUS02", "BUS03", "BUS04", "BUS05", "BUS06", "BUS07", "BUS08", "BUS09",
           "BUS10", "BUS11", "BUS12", "BUS13", "BUS14", "BUS15", "BUS16",
};
// 1 OFF + 32 inputs + 6 aux + 2 USB + 8 FX halves + 16 buses = 65.
static_assert(std::size(chansource_names) == 65);

// Unlike the source list above, there is no OFF at 0: INP n sits at n-1 and OFF is the last value,
// 18.
constexpr std::string_view insource_names[] = {
    /*  0 */ "INP01", "INP02", "INP03", "INP04", "INP05", "INP06", "INP07", "INP08", "INP09",
           "INP10", "INP11", "INP12", "INP13", "INP14", "INP15", "INP16",
    /* 16 */ "LINE17", "LINE18", "OFF",
};
static_assert(std::size(insource_names) == 19);

// USB n is at n-1, so USB18 is 17.
constexpr std::string_view rtnsource_names[] = {
    /*  0 */ "USB01", "USB02", "USB03", "USB04", "USB05", "USB06", "USB07", "USB08", "USB09",
           "USB10", "USB11", "USB12", "USB13", "USB14", "USB15", "USB16", "USB17", "USB18",
};
static_assert(std::size(rtnsource_names) == 18);

// Value k names the pair of USB returns 2k+1 and 2k+2, for example 4 is U0910.
constexpr std::string_view rtnsource2_names[] = {
    /*  0 */ "U0102", "U0304", "U0506", "U0708", "U0910", "U1112", "U1314", "U1516", "U1718",
};
static_assert(std::size(rtnsource2_names) == 9);

// After OFF, FXnL is at 2n-1 and FXnR at 2n, so FX3R is 6.
constexpr std::string_view inssel_names[] = {
    /*  0 */ "OFF",
    /*  1 */ "FX1L", "FX1R", "FX2L", "FX2R", "FX3L", "FX3R", "FX4L", "FX4R",
};
static_assert(std::size(inssel_names) == 9);

// Whole FX units, with FXn at value n.
constexpr std::string_view inssel2_names[] = {
    /*  0 */ "OFF", "FX1", "FX2", "FX3", "FX4",
};
static_assert(std::size(inssel2_names) == 5);

// Eight FX units in halves as in INSSEL, then AUX1 to AUX6 at 17 to 22.
constexpr std::string_view inssel3_names[] = {
    /*  0 */ "OFF",
    /*  1 */ "FX1L", "FX1R", "FX2L", "FX2R", "FX3L", "FX3R", "FX4L", "FX4R", "FX5L", "FX5R",
           "FX6L", "FX6R", "FX7L", "FX7R", "FX8L", "FX8R",
    /* 17 */ "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6",
};
static_assert(std::size(inssel3_names) == 23);

constexpr std::string_view gatemode_names[] = {
    /*  0 */ "EXP2", "EXP3", "EXP4", "GATE", "DUCK",
};
static_assert(std::size(gatemode_names) == 5);

// SELF at 0, channel n at n, bus n at 16+n, so BUS06 is 22.
constexpr std::string_view gatekey_names[] = {
    /*  0 */ "SELF",
    /*  1 */ "CH01", "CH02", "CH03", "CH04", "CH05", "CH06", "CH07", "CH08", "CH09", "CH10",
           "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
    /* 17 */ "BUS01", "BUS02", "BUS03", "BUS04", "BUS05", "BUS06",
};
static_assert(std::size(gatekey_names) == 23);

// Four slope texts, then five number texts from 4 on, shown as written.
constexpr std::string_view gatetype_names[] = {
    /*  0 */ "LC6", "LC12", "HC6", "HC12",
    /*  4 */ "1.0", "2.0", "3.0", "5.0", "10.0",
};
static_assert(std::size(gatetype_names) == 9);

// Ratio texts in rising order, 1.1 at 0 to 100.0 at 11.
constexpr std::string_view dynratio_names[] = {
    /*  0 */ "1.1", "1.3", "1.5", "2.0", "2.5", "3.0", "4.0", "5.0", "7.0", "10.0", "20.0",
           "100.0",
};
static_assert(std::size(dynratio_names) == 12);

// The six basic types; EQTYPE2 repeats them at the same values.
constexpr std::string_view eqtype_names[] = {
    /*  0 */ "LCUT", "LSHV", "PEQ", "VEQ", "HSHV", "HCUT",
};
static_assert(std::size(eqtype_names) == 6);

// The first six values read the same as EQTYPE, and values 6 to 13 add the filter texts. The reply
// text for "/eq/.../type" reads this table.
constexpr std::string_view eqtype2_names[] = {
    /*  0 */ "LCUT", "LSHV", "PEQ", "VEQ", "HSHV", "HCUT",
    /*  6 */ "BU6", "BU12", "BS12", "LR12", "BU18", "BU24", "BS24", "LR24",
};
static_assert(std::size(eqtype2_names) == 14);

// 1 + 32 + 8 + 8 + 16 + 6 + 2 + 8 = 81, with each group starting at the marked value, for example
// MTX01 at 65.
constexpr std::string_view solosw_names[] = {
    /*  0 */ "OFF",
    /*  1 */ "CH01", "CH02", "CH03", "CH04", "CH05", "CH06", "CH07", "CH08", "CH09", "CH10",
           "CH11", "CH12", "CH13", "CH14", "CH15", "CH16", "CH17", "CH18", "CH19", "CH20", "CH21",
           "CH22", "CH23", "CH24", "CH25", "CH26", "CH27", "CH28", "CH29", "CH30", "CH31", "CH32",
    /* 33 */ "AUX01", "AUX02", "AUX03", "AUX04", "AUX05", "AUX06", "AUX07", "AUX08",
    /* 41 */ "FXRTN01", "FXRTN02", "FXRTN03", "FXRTN04", "FXRTN05", "FXRTN06", "FXRTN07",
           "FXRTN08",
    /* 49 */ "BUS01", "BUS02", "BUS03", "BUS04", "BUS05", "BUS06", "BUS07", "BUS08", "BUS09",
           "BUS10", "BUS11", "BUS12", "BUS13", "BUS14", "BUS15", "BUS16",
    /* 65 */ "MTX01", "MTX02", "MTX03", "MTX04", "MTX05", "MTX06",
    /* 71 */ "L/R", "M/C",
    /* 73 */ "DCA01", "DCA02", "DCA03", "DCA04", "DCA05", "DCA06", "DCA07", "DCA08",
};
static_assert(std::size(solosw_names) == 81);

// A smaller layout: 1 + 16 + 1 + 4 + 18 + 6 + 4 + 1 + 4 = 55, so the same name can have a
// different value than in SOLOSW; BUS1 is 40 here.
constexpr std::string_view solosw2_names[] = {
    /*  0 */ "OFF",
    /*  1 */ "CH01", "CH02", "CH03", "CH04", "CH05", "CH06", "CH07", "CH08", "CH09", "CH10",
           "CH11", "CH12", "CH13", "CH14", "CH15", "CH16",
    /* 17 */ "AUX",
    /* 18 */ "FXRTN1", "FXRTN2", "FXRTN3", "FXRTN4",
    /* 22 */ "USB01", "USB02", "USB03", "USB04", "USB05", "USB06", "USB07", "USB08", "USB09",
           "USB10", "USB11", "USB12", "USB13", "USB14", "USB15", "USB16", "USB17", "USB18",
    /* 40 */ "BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6",
    /* 46 */ "SEND1", "SEND2", "SEND3", "SEND4",
    /* 50 */ "L/R",
    /* 51 */ "DCA1", "DCA2", "DCA3", "DCA4",
};
static_assert(std::size(solosw2_names) == 55);

// Tap points in signal order, INPUT at 0 to GROUP at 5.
constexpr std::string_view sendstap_names[] = {
    /*  0 */ "INPUT", "PREEQ", "POSTEQ", "PREFADER", "POSTFADER", "GROUP",
};
static_assert(std::size(sendstap_names) == 6);

} // namespace

// Each public table is built from the private array of the same name above, so other files reach
// the arrays only through these tables.
constexpr NameTable STRIPCOLOR{stripcolor_names};
constexpr NameTable CHANSOURCE{chansource_names};
constexpr NameTable INSOURCE{insource_names};
constexpr NameTable RTNSOURCE{rtnsource_names};
constexpr NameTable RTNSOURCE2{rtnsource2_names};
constexpr NameTable INSSEL{inssel_names};
constexpr NameTable INSSEL2{inssel2_names};
constexpr NameTable INSSEL3{inssel3_names};
constexpr NameTable GATEMODE{gatemode_names};
constexpr NameTable GATEKEY{gatekey_names};
constexpr NameTable GATETYPE{gatetype_names};
constexpr NameTable DYNRATIO{dynratio_names};
constexpr NameTable EQTYPE{eqtype_names};
constexpr NameTable EQTYPE2{eqtype2_names};
constexpr NameTable SOLOSW{solosw_names};
constexpr NameTable SOLOSW2{solosw2_names};
constexpr NameTable SENDSTAP{sendstap_names};

} // namespace cuebench
