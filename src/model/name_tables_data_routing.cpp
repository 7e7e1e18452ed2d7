// Names of the routing sources, taps and input blocks. Position = console value.
#include <iterator>
#include <string_view>

#include "model/name_tables.h"

namespace cuebench {
namespace {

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
static_assert(std::size(airrouting1_names) == 56);

constexpr std::string_view airrouting2_names[] = {
    /*  0 */ "LR", "MON",
    /*  2 */ "U0102", "U0304", "U0506", "U0708", "U0910", "U1112", "U1314", "U1516", "U1718",
};
static_assert(std::size(airrouting2_names) == 11);

constexpr std::string_view airroutingtap_names[] = {
    /*  0 */ "AIN", "AIN+M", "IN", "IN+M", "PREEQ", "PREEQ+M", "POSTEQ", "POSTEQ+M", "PRE",
           "PRE+M", "POST",
};
static_assert(std::size(airroutingtap_names) == 11);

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

} // namespace

constexpr NameTable AIRROUTING1{airrouting1_names};
constexpr NameTable AIRROUTING2{airrouting2_names};
constexpr NameTable AIRROUTINGTAP{airroutingtap_names};
constexpr NameTable X32ROUTING1{x32routing1_names};

// Nothing settles these names yet, so the tables stay empty: a lookup reports
// "Incorrect value" and a reply value shows no name.
constexpr NameTable X32ROUTING2{};
constexpr NameTable X32ROUTING3{};
constexpr NameTable X32ROUTING4{};
constexpr NameTable X32ROUTING5{};
constexpr NameTable X32ROUTING6{};
constexpr NameTable X32ROUTINGTAP{};
constexpr NameTable X32ROUTINGIQSP{};
constexpr NameTable X32ROUTINGIQEQ{};
constexpr NameTable X32ROUTINGIQ8{};
constexpr NameTable X32ROUTINGIQ10{};
constexpr NameTable X32ROUTINGIQ12{};
constexpr NameTable X32ROUTINGIQ15{};
constexpr NameTable X32ROUTINGIQ15B{};
constexpr NameTable X32ROUTINGIQ18B{};

} // namespace cuebench
