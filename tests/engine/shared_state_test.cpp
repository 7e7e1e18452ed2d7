/*
 * Checks the engine's shared state against its start-up values: what reset_shared_state leaves on
 * its own, what apply_window_settings then takes from a WindowSettings, the valid index ranges of
 * store_list and trigger_slot, that a reset undoes edits, and which values OSCCLEARVALUES keeps.
 */
#include <gtest/gtest.h>

#include "engine.h"
#include "language/triggers.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"

namespace cuebench {
namespace {

TEST(SharedState, StartUpDefaultsBeforeAndAfterTheWindowSettings) {
  set_fx_type_in_hand(3, 7);
  reset_shared_state();
  // Before the window reads its settings the link object's delay stands.
  EXPECT_EQ(DTIME, 5);
  EXPECT_EQ(FAMSTR, "");
  // Default WindowSettings replace the reset's values: DTIME goes from 5 to 10 and FAMSTR from
  // empty to X-Air, so these defaults come from the settings and not from the reset.
  apply_window_settings(WindowSettings{});
  EXPECT_EQ(DTIME, 10);
  EXPECT_EQ(FADEDELAY, 90);
  EXPECT_EQ(SNAPWAIT, 1000);
  EXPECT_EQ(PRESETWAIT, 3000);
  EXPECT_EQ(SCENEWAIT, 7000);
  EXPECT_EQ(BUFVAL, 3);
  EXPECT_FALSE(REALVALUES);
  EXPECT_TRUE(NEWFADE);
  EXPECT_TRUE(SENDOSC);
  EXPECT_TRUE(STRIPCMD);
  EXPECT_EQ(FAMSTR, "X-Air");
  EXPECT_EQ(MIXERSTR, "");
  EXPECT_EQ(EXPECTEDCMD, "");
  EXPECT_FALSE(CHATMODE);
}

TEST(SharedState, LinkObjectAndInitialiserDefaults) {
  // The test programs lengthen the link's time-out for every test; this one looks at
  // the start-up state itself.
  reset_shared_state();
  apply_window_settings(WindowSettings{});
  EXPECT_TRUE(COMMANDSTR.empty());
  EXPECT_TRUE(TYPESTR.empty());
  EXPECT_TRUE(SVALUE.empty());
  EXPECT_EQ(IVALUE, 0);
  EXPECT_EQ(FVALUE, 0.0f);
  EXPECT_EQ(PVALUE, 0.0f);
  EXPECT_EQ(DVALUE, 0.0f);
  EXPECT_EQ(TAPCOUNT, 0);
  EXPECT_EQ(TAPMIN, 3);
  EXPECT_EQ(TAPPARNO, "01");
  EXPECT_EQ(TMIN, 0);
  EXPECT_EQ(TMAX, 1);
  EXPECT_EQ(BITNUM, -1);
  EXPECT_EQ(FLOATDIGITS, 4);
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_TRUE(VERIFYCONNECT);
  EXPECT_TRUE(CONVOK);
  EXPECT_EQ(ONTYPE, "ON");
  EXPECT_EQ(FXTYPEIDX, -1);
  EXPECT_EQ(fx_type_slot, 0);
  EXPECT_FALSE(CHRANGE);
  EXPECT_FALSE(SUSPENDMULTI);
  EXPECT_TRUE(CURRIP.empty());
  EXPECT_TRUE(SHOWREPLY);
  EXPECT_TRUE(DEFIP.empty());
  EXPECT_NE(LUDP, nullptr);
  EXPECT_EQ(LUDP ? LUDP->timeout() : 0, 100);
  // Store lists are numbered 0 to 9; any number outside that gives null, as 10 and -1 show.
  for (int n = 0; n <= 9; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(store_list(n)->empty());
  }
  EXPECT_EQ(store_list(10), nullptr);
  EXPECT_EQ(store_list(-1), nullptr);
  EXPECT_TRUE(MESSAGESSL.empty());
  EXPECT_TRUE(RANGESL.empty());
  EXPECT_EQ(CNTR, 20);
}

TEST(SharedState, TriggerSlotsStartUnarmed) {
  // Trigger slots are numbered from 1 to 20; 0 and 21 give null.
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    const TTriggerRec* t = trigger_slot(n);
    EXPECT_NE(t, nullptr);
    // EXPECT does not end the test, so a null slot is skipped rather than dereferenced.
    if (!t) continue;
    EXPECT_EQ(t->NEXTTIME, 0.0);
    EXPECT_TRUE(t->TIDBIT.empty());
    EXPECT_EQ(t->REPEATSTR, "once");
    EXPECT_EQ(t->KIND, 't');
    EXPECT_TRUE(t->INTERVALSTR.empty());
  }
  EXPECT_EQ(trigger_slot(0), nullptr);
  EXPECT_EQ(trigger_slot(21), nullptr);
}

TEST(SharedState, ResetUndoesChanges) {
  STORE3.push_back("/ch/01/mix/fader ,f 0.5");
  MESSAGESSL.push_back("x");
  TRIGGERARRAY[4].TIDBIT = "mute ch 1";
  REALVALUES = true;
  FAMSTR = "Wing";
  reset_shared_state();
  EXPECT_TRUE(STORE3.empty());
  EXPECT_TRUE(MESSAGESSL.empty());
  EXPECT_TRUE(TRIGGERARRAY[4].TIDBIT.empty());
  EXPECT_FALSE(REALVALUES);
  EXPECT_EQ(FAMSTR, "");
}

TEST(SharedState, ClearValuesKeepsTheExpectedAddress) {
  COMMANDSTR = "/a";
  TYPESTR = "i";
  SVALUE = "x";
  VALUESTR = "1";
  IVALUE = 4;
  FVALUE = 0.5f;
  EXPECTEDCMD = "/ch/01/mix/fader";
  STYPE = "S";
  REALSTR = "0";
  PVALUE = 3;
  // Clears the command, type and value fields but leaves the expected address, STYPE, REALSTR and
  // PVALUE as they were.
  OSCCLEARVALUES();
  EXPECT_TRUE(COMMANDSTR.empty() && TYPESTR.empty() && SVALUE.empty() && VALUESTR.empty());
  EXPECT_EQ(IVALUE, 0);
  EXPECT_EQ(FVALUE, 0.0f);
  EXPECT_EQ(EXPECTEDCMD, "/ch/01/mix/fader");
  EXPECT_EQ(STYPE, "S");
  EXPECT_EQ(REALSTR, "0");
  EXPECT_EQ(PVALUE, 3.0f);
}

TEST(SharedState, WindowSettingsAreTakenOver) {
  WindowSettings s;
  s.osc_delay = 25;
  s.real_values = true;
  s.send_to_osc = false;
  s.fade_delay = 50;
  s.tidbit_dir = "/tmp/t/";
  // Each field set here lands in its shared value; tidbit_dir is taken over as given, trailing
  // slash included.
  apply_window_settings(s);
  EXPECT_EQ(DTIME, 25);
  EXPECT_TRUE(REALVALUES);
  EXPECT_FALSE(SENDOSC);
  EXPECT_EQ(FADEDELAY, 50);
  EXPECT_EQ(TIDBITDIR, "/tmp/t/");
}

} // namespace
} // namespace cuebench
