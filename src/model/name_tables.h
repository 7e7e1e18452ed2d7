// Name tables of the console's named integer parameters (colours, sources, inserts,
// dynamics and EQ choices, solo switches, taps, routing blocks) and the lookups between
// a name and its console value. Position p (from 0) of a table names console value p.
// The tables are constant data; nothing fills or frees them at run time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cuebench {

using NameTable = std::span<const std::string_view>;

// Strip parameters.
extern const NameTable STRIPCOLOR;
extern const NameTable CHANSOURCE;
extern const NameTable INSOURCE;
extern const NameTable RTNSOURCE;
extern const NameTable RTNSOURCE2;
extern const NameTable INSSEL;
extern const NameTable INSSEL2;
extern const NameTable INSSEL3;
extern const NameTable GATEMODE;
extern const NameTable GATEKEY;
extern const NameTable GATETYPE;
extern const NameTable DYNRATIO;
extern const NameTable EQTYPE;
extern const NameTable EQTYPE2;
extern const NameTable SOLOSW;
extern const NameTable SOLOSW2;
extern const NameTable SENDSTAP;

// Routing.
extern const NameTable AIRROUTING1;
extern const NameTable AIRROUTING2;
extern const NameTable AIRROUTINGTAP;
extern const NameTable X32ROUTING1;
extern const NameTable X32ROUTING2; // aux-in remaps
extern const NameTable X32ROUTING3; // output sources
extern const NameTable X32ROUTING4; // AES50 and card blocks
extern const NameTable X32ROUTING5; // XLR output blocks 1-4 and 9-12
extern const NameTable X32ROUTING6; // XLR output blocks 5-8 and 13-16
extern const NameTable X32ROUTINGTAP;

// iQ tables that have no entries yet: a lookup in them finds nothing and a reply
// value shows no name.
extern const NameTable X32ROUTINGIQSP;
extern const NameTable X32ROUTINGIQEQ;
extern const NameTable X32ROUTINGIQ8;
extern const NameTable X32ROUTINGIQ10;
extern const NameTable X32ROUTINGIQ12;
extern const NameTable X32ROUTINGIQ15;
extern const NameTable X32ROUTINGIQ15B;
extern const NameTable X32ROUTINGIQ18B;

// Position of the first entry equal to name without regard to (ASCII) case, -1 if none.
int32_t name_index(NameTable table, std::string_view name);
// The entry at position value; empty for a value outside the table (negative included).
std::string_view name_at(NameTable table, int32_t value);

// Values the X32 output routing leaves for the reply texts, at their start-up values.
struct NameTableState {
  // The iQ speaker type read before a model request (1..6 select a model table).
  int32_t SPKVAL = 0;
  // Unit of the last delay-time query: "ms", "m" or "ft"; empty until one is made.
  std::string DELUNIT;

  bool operator==(const NameTableState&) const = default;
};

extern NameTableState name_table_state;

inline int32_t& SPKVAL = name_table_state.SPKVAL;
inline std::string& DELUNIT = name_table_state.DELUNIT;

// Name to console value for the list key (cut to five letters) under STYPE:
// "S" looks the name up (position, or -1 with "Incorrect value" in the message list and
// CONVOK cleared); "T", "I", "D" set the stepping range TMIN..TMAX and the step type and
// give 0; any other letter gives 0 and leaves a query. Writes TYPESTR, IVALUE and CONVOK.
int32_t TEXT2ENUM(std::string_view key, std::string_view value);

// COMMANDSTR := address; then, unless the operation is a get, IVALUE := TEXT2ENUM.
void LISTIDX(std::string_view key, std::string_view value, std::string_view address);

// Name of a console reply's integer value for its address; empty when it has none.
std::string ENUM2TEXT(int32_t value, std::string_view address);

} // namespace cuebench
