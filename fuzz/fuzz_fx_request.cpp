// Fuzzes the FX slot request resolver: the first byte picks a catalogue type (some
// outside the catalogue), the second the operation letter, the rest is the request
// line. The resolved row is applied with sending off; no socket is opened. Whatever
// the words, the row comes from the type's tables and the message addresses one
// parameter of the slot.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine.h"
#include "fx/fx_request_tables.h"
#include "fx/fx_slot_request.h"
#include "fx/fx_types.h"
#include "link/appvars.h"
#include "link/number_parse.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "request/change_helpers.h"
#include "request/processor_frame.h"

namespace {

using namespace cuebench;

void check(bool ok) {
  if (!ok) std::abort();
}

bool from_tables(const RequestRow* row, int32_t type) {
  for (const RequestRow& r : fx_request_maps()[static_cast<size_t>(type)])
    if (&r == row) return true;
  for (const FxSwitchRow& s : fx_switch_rows())
    if (&s.row == row) return fx_type_in(s.types, type);
  return false;
}

// "/fx/1/par/NN" with NN 01 to 64, or nothing at all.
bool one_parameter(const std::string& address) {
  if (address.empty()) return true;
  if (address.size() != 12 || address.compare(0, 10, "/fx/1/par/") != 0) return false;
  const int nn = (address[10] - '0') * 10 + (address[11] - '0');
  return address[10] >= '0' && address[10] <= '9' && address[11] >= '0' && address[11] <= '9' && nn >= 1 && nn <= 64;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static const char* const letters[] = {"S", "G", "T", "I", "D", "C", "O"};
  const int32_t type = data[0] % 64 - 2;
  const std::string_view line(reinterpret_cast<const char*>(data + 2), size - 2);
  reset_shared_state();
  SENDOSC = false; // the relative changes read nothing and send nothing
  STYPE = letters[data[1] % 7];
  processor_frame("f");
  const FxRequestLine request = fx_request_line(line);
  const FxResolved r = resolve_fx_request(type, request);
  if (r.row) {
    check(type >= 0 && type < FX_CATALOGUE_SIZE);
    check(from_tables(r.row, type));
    try {
      apply_fx_row(*r.row, r.words, "1");
    } catch (const EConvertError&) {
      // a direct-linear word that is no number: the run time's conversion error
    }
    check(one_parameter(COMMANDSTR));
  }
  const int32_t slot = data[0] % 8 + 1;
  const int32_t style = fx_style_type(slot, request.after[0], request.after[1], request.after[2]);
  check(style >= -1 && style < (slot > 4 ? static_cast<int32_t>(FXTYPE2.size()) : FX_CATALOGUE_SIZE));
  const int32_t band = fx_band_number(request.after[0]);
  check(band >= 0 && band <= 32);
  if (LUDP && LUDP->connected()) std::abort();
  return 0;
}
