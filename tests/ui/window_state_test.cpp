// The window's state has one reset, which also resets the engine and the dialogs seam.
#include <gtest/gtest.h>

#include <array>

#include "link/appvars.h"
#include "ui/dialogs.h"
#include "ui/window_state.h"
#include "window_fixture.h"

namespace cuebench {
namespace {

TEST(WindowState, OneResetPutsEveryValueBackWithTheEngineAndTheRealDialogs) {
  HDRPREFIX = "#2.00#";
  ADVTIDBIT = true;
  AMCHSTART = 8;
  AMMIN = -12;
  TMPSL = {"1,2,3"};
  CURRCAB = "/shows/Show.cot";
  FPOS = 12;
  SHOWFINDRESULTS = true;
  PULEFT = PUTOP = PUWIDTH = PUHEIGHT = 500;
  window_state.tidbit_runner = [](const std::string&) {}; // a test's recorder
  DTIME = 99;
  test::FakeDialogs fake;
  set_dialogs(&fake);
  ASSERT_NE(window_state, WindowState{});

  reset_window_state();
  EXPECT_EQ(window_state, WindowState{});
  EXPECT_EQ(HDRPREFIX, "#1.10#");
  EXPECT_EQ(AMMIN, -24);
  EXPECT_EQ(FPOS, 0);
  EXPECT_EQ((std::array{PULEFT, PUTOP, PUWIDTH, PUHEIGHT}), (std::array{100, 100, 220, 140}));
  EXPECT_EQ(window_state.tidbit_runner, &RUNTIDBITCMD);
  EXPECT_EQ(DTIME, 5); // the engine's own start, before the settings are applied
  EXPECT_NE(&dialogs(), &fake);
}

} // namespace
} // namespace cuebench
