// The engine's reset is complete: every value of every module's struct, and the test
// seams, come back to their start-up values, whatever a test or a command left there.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "engine.h"
#include "language/triggers.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/osc_connect.h"
#include "link/osc_receive.h"
#include "link/osc_sender.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "model/name_tables.h"
#include "model/reply_text.h"
#include "support/fake_console.h"
#include "support/recording_view.h"

namespace cuebench {
namespace {

// The number of members of an aggregate, so that a member added later cannot escape
// the dirtying below unnoticed.
struct AnyValue {
  // Converts to any type and is only named inside the unevaluated requires-expression below, so it
  // needs no definition.
  template <class T>
  operator T() const;
};

template <class T, class... A>
constexpr size_t member_count() {
  // Tries brace-initialising T with one more AnyValue and recurses while that compiles; the count
  // where it stops is the member count. For a two-member aggregate, T{}, T{a} and T{a,a} compile
  // but T{a,a,a} does not, giving 2.
  if constexpr (requires { T{A{}..., AnyValue{}}; }) return member_count<T, A..., AnyValue>();
  else return sizeof...(A);
}

// Each dirty overload moves a value away from what it held, so the result differs from its
// start-up value whatever that is.
void dirty(std::string& v) { v += "x"; }
void dirty(int32_t& v) { v += 7; }
void dirty(int64_t& v) { v += 7; }
void dirty(float& v) { v += 1.5f; }
void dirty(double& v) { v += 1.5; }
void dirty(bool& v) { v = !v; }
// Swapping between 'c' and 't' changes the char even when it already held one of the two.
void dirty(char& v) { v = v == 'c' ? 't' : 'c'; }
void dirty(StringList& v) { v.push_back("x"); }
// Replaces the seam with a test lambda that the reset then has to undo.
void dirty(std::function<TDateTime()>& f) { f = [] { return 1.0; }; }
void dirty(std::function<void(int64_t)>& f) { f = [](int64_t) {}; }
void dirty(ReceiveView*& v) {
  // Static, so the pointer stays valid after this returns.
  static test::RecordingView view;
  v = &view;
}

// Declared ahead of dirty_each so the call inside it can find these; their bodies use dirty_each
// themselves and so come after it.
void dirty(TTriggerRec& t);
void dirty(std::array<TTriggerRec, TRIGGER_SLOTS>& slots);

// Changes every member of s; the list must name them all.
template <class S, class... M>
void dirty_each(S& s, M... members) {
  // Adding a member to a struct without naming it in the call stops the build here.
  static_assert(member_count<S>() == sizeof...(M), "dirty every member of the struct");
  (dirty(s.*members), ...);
}

void dirty(TTriggerRec& t) {
  dirty_each(t, &TTriggerRec::NEXTTIME, &TTriggerRec::TIDBIT, &TTriggerRec::REPEATSTR, &TTriggerRec::INTERVALSTR,
             &TTriggerRec::KIND);
}
void dirty(std::array<TTriggerRec, TRIGGER_SLOTS>& slots) {
  for (TTriggerRec& t : slots) dirty(t);
}

void dirty_everything() {
  dirty_each(appvars, &AppVars::COMMANDSTR, &AppVars::TYPESTR, &AppVars::SVALUE, &AppVars::IVALUE, &AppVars::FVALUE,
             &AppVars::VALUESTR, &AppVars::EXPECTEDCMD, &AppVars::STYPE, &AppVars::OSCCOMMANDSTR,
             &AppVars::RECEIVESTR, &AppVars::TILDESTR, &AppVars::RECLENGTH, &AppVars::REALSTR, &AppVars::PVALUE,
             &AppVars::DVALUE, &AppVars::LVALUE, &AppVars::MINVALUE, &AppVars::MAXVALUE, &AppVars::TMIN,
             &AppVars::TMAX, &AppVars::BITNUM, &AppVars::FAMSTR, &AppVars::MIXERSTR, &AppVars::VERSTR,
             &AppVars::CURRIP, &AppVars::PORTSTR, &AppVars::DEFIP, &AppVars::DTIME, &AppVars::FADEDELAY,
             &AppVars::TAPCOUNT, &AppVars::TAPMIN, &AppVars::TAPPARNO, &AppVars::REALVALUES,
             &AppVars::SUSPENDMULTI, &AppVars::NEWFADE, &AppVars::CHRANGE, &AppVars::SHOWREPLY, &AppVars::CHATMODE,
             &AppVars::ONTYPE, &AppVars::FLOATDIGITS, &AppVars::APPPATH, &AppVars::APPVER, &AppVars::TIDBITDIR,
             &AppVars::STORE0, &AppVars::STORE1, &AppVars::STORE2, &AppVars::STORE3, &AppVars::STORE4,
             &AppVars::STORE5, &AppVars::STORE6, &AppVars::STORE7, &AppVars::STORE8, &AppVars::STORE9);
  dirty_each(commonutils, &CommonUtils::MESSAGESSL, &CommonUtils::RANGESL, &CommonUtils::BUFVAL,
             &CommonUtils::STRIPCMD);
  dirty_each(osctxrx, &OscTxRx::UDPCONNECTED, &OscTxRx::SENDOSC, &OscTxRx::VERIFYCONNECT, &OscTxRx::SCENEWAIT,
             &OscTxRx::SNAPWAIT, &OscTxRx::PRESETWAIT, &OscTxRx::STARTTIME, &OscTxRx::CURTIME, &OscTxRx::CONVOK,
             &OscTxRx::FXTYPEIDX, &OscTxRx::fx_type_slot);
  dirty_each(clock_seams, &ClockSeams::now, &ClockSeams::sleeper);
  dirty_each(receive_state, &ReceiveState::view, &ReceiveState::first_int, &ReceiveState::first_float,
             &ReceiveState::first_str);
  dirty_each(sender_state, &SenderState::EXPECTED_REPLIES);
  dirty_each(trigger_table, &TriggerTable::TRIGGERARRAY, &TriggerTable::CNTR, &TriggerTable::checking);
  dirty_each(name_table_state, &NameTableState::SPKVAL, &NameTableState::DELUNIT);
  // The reply-text step lives outside the structs, so it is dirtied on its own and checked below
  // against OSCRET2REALVALUE.
  set_reply_text_step(nullptr);
}

TEST(Reset, EveryModuleComesBackAsAFreshOne) {
  test::FakeConsole console;
  // Opening the component and changing its time-out, queue limit and may_bind gives the reset a
  // live, altered link to close and restore.
  ASSERT_TRUE(LUDP->Connect("127.0.0.1", console.port()));
  LUDP->set_timeout(3);
  LUDP->set_queue_limit(5);
  LUDP->may_bind = [] { return false; };
  dirty_everything();
  // Proves every dirtying took effect, so the equality checks after the reset cannot pass for a
  // struct that never changed.
  EXPECT_NE(appvars, AppVars{});
  EXPECT_NE(commonutils, CommonUtils{});
  EXPECT_NE(osctxrx, OscTxRx{});
  EXPECT_NE(clock_seams, ClockSeams{});
  EXPECT_NE(receive_state, ReceiveState{});
  EXPECT_NE(sender_state, SenderState{});
  EXPECT_NE(trigger_table, TriggerTable{});
  EXPECT_NE(name_table_state, NameTableState{});

  reset_shared_state();

  EXPECT_EQ(appvars, AppVars{});
  EXPECT_EQ(commonutils, CommonUtils{});
  // The link object stamps the time of the reset, from the real clock again.
  OscTxRx fresh_link;
  // A fresh object stamps STARTTIME from the clock when it is constructed, so the reset's value is
  // copied in and the comparison covers every other member.
  fresh_link.STARTTIME = STARTTIME;
  EXPECT_EQ(osctxrx, fresh_link);
  EXPECT_NE(STARTTIME, 1.0 + 1.5);
  EXPECT_GT(STARTTIME, 40000.0); // a date of this century
  EXPECT_EQ(clock_seams, ClockSeams{});
  EXPECT_EQ(receive_state, ReceiveState{});
  EXPECT_EQ(sender_state, SenderState{});
  EXPECT_EQ(trigger_table, TriggerTable{});
  EXPECT_EQ(name_table_state, NameTableState{});
  EXPECT_EQ(reply_text_step(), &OSCRET2REALVALUE);
  // The one component stays, closed, with its own time-out.
  ASSERT_NE(LUDP, nullptr);
  // The same object as before the reset, now closed and with its settings back at their defaults.
  EXPECT_FALSE(LUDP->connected());
  EXPECT_EQ(LUDP->timeout(), 100);
  EXPECT_EQ(LUDP->queue_limit(), RECEIVE_QUEUE_LIMIT);
  EXPECT_FALSE(LUDP->may_bind);
  // A parameter, not start-up state: tests keep the search on the loopback address.
  EXPECT_EQ(BROADCASTADDR, "127.0.0.1");
}

} // namespace
} // namespace cuebench
