#include "engine.h"

#include "language/triggers.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/osc_receive.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "model/name_tables.h"
#include "model/reply_text.h"
#include "model/setting_changers.h"

namespace cuebench {

void reset_shared_state() {
  // The test seams first: the link object below reads the clock.
  clock_seams = {};
  receive_state = {};
  sender_state = {};

  // The start-up order: the shared-state unit; the utilities, which also empty the
  // trigger slots of the command language; the link and model flags with the link
  // object; then the name tables' values.
  appvars = {};
  commonutils = {};
  trigger_table = {};
  osctxrx = {};
  TOscUDP link;
  (void)link;
  name_table_state = {};

  // The decoder shows replies as real-world values through the model's texts, and
  // the model's trigger requests reach the command language's trigger table.
  set_reply_text_step(&OSCRET2REALVALUE);
  set_trigger_step(&TRIGGERCHG);
}

} // namespace cuebench
