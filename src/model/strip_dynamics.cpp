// Gate, compressor, EQ and send rows of the strip processor.
#include "model/area_processors.h"
#include "model/strip_processor.h"

namespace cuebench {

bool strip_dynamics_eq_sends(const StripWords& w) {
  const std::string& k = w.key;
  if (k == "sends" || k == "send" || k == "peq" || k == "param" || k == "gate" || k == "eq" || k == "dyn" ||
      k == "compr" || k == "comp") {
    report_area_not_available("dynamics, EQ and sends");
    return true;
  }
  return false;
}

} // namespace cuebench
