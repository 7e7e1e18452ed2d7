// Request rows applied through the change helpers, and the strip rows against the
// reply texts: whatever a row sends reads back as the value that was asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_format.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "model/name_tables.h"
#include "model/reply_text.h"
#include "model/strip_dynamics.h"
#include "model/strip_rows.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"
#include "request/request_rows.h"

namespace cuebench {
namespace {

TEST(RequestRows, SetOnlyRowsAndSteppingRanges) {
  constexpr RequestRow row{.word = "x", .param = "/config/color", .conversion = Conversion::list, .list = "color",
                           .step_low = 0, .step_high = 8, .set_only = true};
  const RequestWords words{.after = {"Red"}, .value = "Red"};
  STYPE = "I";
  processor_frame();
  apply_request_row(row, words, "/ch/01/config/color", &LISTIDX);
  EXPECT_EQ(COMMANDSTR, "/ch/01/config/color");
  EXPECT_EQ(TYPESTR, "t"); // the frame's step, within the row's range
  EXPECT_EQ(TMIN, 0);
  EXPECT_EQ(TMAX, 8);
  STYPE = "G";
  processor_frame();
  apply_request_row(row, words, "/ch/01/config/color", &LISTIDX);
  EXPECT_EQ(TYPESTR, "");
  STYPE = "S";
  processor_frame();
  apply_request_row(row, words, "/ch/01/config/color", &LISTIDX);
  EXPECT_EQ(TYPESTR, "i");
  EXPECT_EQ(IVALUE, name_index(STRIPCOLOR, "Red"));
}

// Rows whose reply is not on the row's scale, as given. Each names its parameter
// (and list, where the parameter has two) and says why.
struct Exempt {
  std::string_view param;
  std::string_view list;
};
constexpr Exempt kExempt[] = {
    // No reply text is given for these parameters; the raw value is shown.
    {"/preamp/trim", {}},
    {"/preamp/rtntrim", {}},
    {"/preamp/rtnsw", {}},
    {"/grp/mute", {}},
    {"/grp/dca", {}},
    {"/insert/pos", {}},
    {"/insert/on", {}},
    // A DCA's mute and a bus send's switch are ".../on"; the mute reply reads "/mix/on" only.
    {"/on", {}},
    // Switches of the gate, the side-chain filters and the low cut, and the low-cut
    // frequency: no reply text is given for them.
    {"/gate/on", {}},
    {"/gate/filter/on", {}},
    {"/dyn/filter/on", {}},
    {"/preamp/hpon", {}},
    {"/preamp/hpf", {}},
    // The scales differ as given: the aux input's source request takes the return
    // sources, while the reply of "/config/insrc" names the input sources.
    {"/config/insrc", "auxsr"},
};

const Exempt* exempt_of(const RequestRow& row) {
  for (const Exempt& e : kExempt)
    if (e.param == row.param && (e.list.empty() || e.list == row.list)) return &e;
  return nullptr;
}

struct Context {
  const char* family;
  const char* mixer;
  RequestFamily fits;
};
constexpr Context kContexts[] = {{"X32", "X32", RequestFamily::x32}, {"X-Air", "XR18", RequestFamily::xair}};

// A strip the row applies to: the area its qualifier names, else channel 1.
std::string sample_prefix(const RequestRow& row) {
  for (const WordTest& t : {row.qualifier.test, row.qualifier.also}) {
    if (t.word != RequestWord::area) continue;
    if (t.text == "dca") return "/dca/1";
    if (t.text == "aux") return FAMSTR == "X32" ? "/auxin/01" : "/rtn/aux";
  }
  // The band type reply names every strip's types from the main EQ's list, whose
  // first six are a channel's.
  if (row.list == "eqtyp") return "/main/st";
  return "/ch/01";
}

std::string reply_of(const std::string& address) {
  COMMANDSTR = address;
  OSCRET2REALVALUE();
  return REALSTR;
}

// Sends value with the row (a set) and reads the reply of what it prepared.
std::string round_trip(const RequestRow& row, const std::string& address, const std::string& value) {
  STYPE = "S";
  processor_frame();
  const RequestWords words{.after = {value, value, value}, .value = value};
  apply_request_row(row, words, address, &LISTIDX);
  EXPECT_TRUE(CONVOK) << value;
  EXPECT_EQ(COMMANDSTR, address);
  return reply_of(address);
}

void expect_near_text(const std::string& text, float v, float span) {
  float r = 0.0f;
  ASSERT_TRUE(try_str_to_float(text, r)) << "no reply number for " << v << ": \"" << text << "\"";
  EXPECT_NEAR(r, v, 1e-4f * span) << text;
}

// True when the row was checked in this context (its list exists here).
bool check_row(const RequestRow& row, const std::string& address) {
  switch (row.conversion) {
    case Conversion::linear:
    case Conversion::log: {
      const float span = std::max({std::fabs(row.low), std::fabs(row.high), 1.0f});
      const float mid =
          row.conversion == Conversion::log ? std::sqrt(row.low * row.high) : (row.low + row.high) / 2.0f;
      for (float v : {row.low, mid, row.high})
        expect_near_text(round_trip(row, address, general_float_text(v)), v, span);
      return true;
    }
    case Conversion::level:
      for (float v : {-60.0f, -10.0f, 0.0f, 10.0f})
        expect_near_text(round_trip(row, address, general_float_text(v)), v, 10.0f);
      return true;
    case Conversion::on_off:
    case Conversion::on_off_inverted:
      if (row.value == RequestWord::none) {
        // A fixed word: the row's own mapping, which must reach a reply.
        EXPECT_NE(round_trip(row, address, ""), "");
      } else {
        EXPECT_EQ(round_trip(row, address, "on"), "ON");
        EXPECT_EQ(round_trip(row, address, "off"), "OFF");
      }
      return true;
    case Conversion::list: {
      // The request's positions (its stepping range) and the reply's names.
      COMMANDSTR = address;
      STYPE = "T";
      TMAX = -1;
      TEXT2ENUM(row.list, "");
      const int32_t count = TMAX + 1;
      if (count <= 0) return false; // no list for this family or model
      for (int32_t i = 0; i <= count; ++i) {
        IVALUE = i;
        const std::string name = reply_of(address);
        if (i == count) {
          EXPECT_EQ(name, "") << "the reply names more values than the request has";
          break;
        }
        if (name.empty()) {
          ADD_FAILURE() << "no reply name for " << i;
          break;
        }
        // Asked by its reply name, the request finds that name again.
        EXPECT_TRUE(same_text(round_trip(row, address, name), name)) << i;
      }
      return true;
    }
    default:
      ADD_FAILURE() << "a strip row whose reply this test cannot read";
      return true;
  }
}

// The strip's row tables, each with the address part between the strip and a row's
// param: element 1 of the tables that walk a range.
struct RowSet {
  std::span<const RequestRow> rows;
  std::string element;
};

std::vector<RowSet> strip_row_sets() {
  std::vector<RowSet> sets{{strip_request_rows(), ""}};
  for (const StripRowTable& t : strip_dynamics_tables())
    if (t.element.empty()) sets.push_back({t.rows, ""});
    else sets.push_back({t.rows, std::string(t.element) + (t.digits > 0 ? ADDZEROPREFIX(1, t.digits) : "1")});
  return sets;
}

TEST(StripRows, EveryRowReadsBackOnItsOwnScale) {
  SENDOSC = false; // a set prepares its message without asking the console
  std::vector<int> exempt_used(std::size(kExempt), 0);
  for (const RowSet& set : strip_row_sets()) {
    for (const RequestRow& row : set.rows) {
      SCOPED_TRACE(std::string(row.word) + " " + set.element + std::string(row.param) + " " + std::string(row.list));
      if (row.conversion == Conversion::linear || row.conversion == Conversion::log) {
        EXPECT_NE(row.low, row.high);
      }
      if (const Exempt* e = exempt_of(row)) {
        ++exempt_used[static_cast<size_t>(e - kExempt)];
        continue;
      }
      bool checked = false;
      for (const Context& c : kContexts) {
        if (row.family != RequestFamily::any && row.family != c.fits) continue;
        SCOPED_TRACE(c.mixer);
        FAMSTR = c.family;
        MIXERSTR = c.mixer;
        ONTYPE = "ON";
        checked = check_row(row, sample_prefix(row) + set.element + std::string(row.param)) || checked;
      }
      EXPECT_TRUE(checked) << "no family or model has this row";
    }
  }
  for (size_t i = 0; i < std::size(kExempt); ++i)
    EXPECT_GT(exempt_used[i], 0) << "no row needs the exemption of " << kExempt[i].param;
}

} // namespace
} // namespace cuebench
