// Test programs' main: a Qt application for the sockets (and widgets), the search
// pointed at the loopback address, and every test started from the start-up state
// but for the link's time-out (support/answer_timeout.h).
#ifdef CUEBENCH_TEST_WIDGETS
#include <QApplication>
#endif
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

#include "engine.h"
#include "link/appvars.h"
#include "link/osc_connect.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "support/answer_timeout.h"
#ifdef CUEBENCH_TEST_WIDGETS
#include "ui/window_state.h"
#endif

namespace {

class ResetListener : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    cuebench::BROADCASTADDR = "127.0.0.1";
#ifdef CUEBENCH_TEST_WIDGETS
    cuebench::reset_window_state(); // the shared state, then the window's and the dialogs seam
#else
    cuebench::reset_shared_state();
#endif
    cuebench::apply_window_settings(cuebench::WindowSettings{});
    // Tests run beside other work: the fake console's answers get a margin.
    if (cuebench::LUDP) cuebench::LUDP->set_timeout(cuebench::test::ANSWER_TIMEOUT_MS);
  }
};

} // namespace

int main(int argc, char** argv) {
  // Never send a datagram anywhere but the loopback address.
  cuebench::BROADCASTADDR = "127.0.0.1";
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  std::unique_ptr<QCoreApplication> app;
#ifdef CUEBENCH_TEST_WIDGETS
  app = std::make_unique<QApplication>(argc, argv);
#else
  app = std::make_unique<QCoreApplication>(argc, argv);
#endif
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
  return RUN_ALL_TESTS();
}
