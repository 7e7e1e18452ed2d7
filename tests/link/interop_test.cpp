// Interop with liblo, an OSC implementation we did not write (liblo-tools): what our
// sender puts on the wire must read the same in oscdump, and what oscsend puts on the
// wire must decode the same in our decoder. The tools are a test dependency
// (scripts/install-deps): when they are missing these tests fail, they never skip.
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/appvars.h"
#include "link/osc_sender.h"
#include "link/osc_text_line.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"

namespace cuebench {
namespace {

constexpr int kToolWaitMs = 5000;

uint16_t free_loopback_port() {
  QUdpSocket probe;
  if (!probe.bind(QHostAddress::LocalHost, 0)) return 0;
  return probe.localPort();
}

// The tools print and read numbers with "." whatever the machine's locale.
void use_c_locale(QProcess& proc) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C");
  proc.setProcessEnvironment(env);
}

QStringList to_args(const std::vector<std::string>& words) {
  QStringList out;
  for (const std::string& w : words) out << QString::fromStdString(w);
  return out;
}

// oscdump as a child process on a loopback port, killed when the test ends.
class OscDump {
public:
  ~OscDump() { stop(); }

  // Starts oscdump and waits until it prints a probe sent to it.
  bool start(std::string& error) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      port_ = free_loopback_port();
      if (port_ == 0) continue;
      use_c_locale(proc_);
      proc_.start("oscdump", {"-L", QString::number(port_)});
      if (!proc_.waitForStarted(kToolWaitMs)) {
        error = "oscdump could not be started (" + proc_.errorString().toStdString() +
                "); scripts/install-deps installs liblo-tools";
        return false;
      }
      if (wait_for_probe()) return true;
      stop(); // the port was taken between the probe and the start: try another
    }
    error = "oscdump never printed the probe sent to it";
    return false;
  }

  uint16_t port() const { return port_; }

  // Reads until a line beginning with address arrives; false after the time limit.
  bool wait_for_line(const std::string& address) {
    QDeadlineTimer deadline(kToolWaitMs);
    for (;;) {
      for (const std::string& line : lines())
        if (line.rfind(address, 0) == 0) return true;
      if (deadline.hasExpired() || proc_.state() != QProcess::Running) return false;
      proc_.waitForReadyRead(50);
      out_ += proc_.readAllStandardOutput().toStdString();
    }
  }

  // Printed messages without oscdump's time tag and trailing blanks, probes left out.
  std::vector<std::string> lines() {
    out_ += proc_.readAllStandardOutput().toStdString();
    std::vector<std::string> result;
    size_t start = 0;
    for (size_t nl = out_.find('\n'); nl != std::string::npos; start = nl + 1, nl = out_.find('\n', start)) {
      std::string line = out_.substr(start, nl - start);
      // The time tag is the first word, two hexadecimal halves around a point.
      const size_t sp = line.find(' ');
      if (sp != std::string::npos && line.find('.') < sp && line[0] != '/') line.erase(0, sp + 1);
      while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
      if (line.rfind(kProbe, 0) != 0) result.push_back(line);
    }
    return result;
  }

  std::string errors() { return proc_.readAllStandardError().toStdString(); }

  void stop() {
    if (proc_.state() != QProcess::NotRunning) {
      proc_.kill();
      proc_.waitForFinished(kToolWaitMs);
    }
    out_.clear();
  }

private:
  static constexpr const char* kProbe = "/cuebench/probe";

  bool wait_for_probe() {
    QUdpSocket sender;
    // "/cuebench/probe" ",\0\0\0"
    const QByteArray probe("/cuebench/probe\0,\0\0\0", 20);
    QDeadlineTimer deadline(kToolWaitMs);
    while (!deadline.hasExpired() && proc_.state() == QProcess::Running) {
      sender.writeDatagram(probe, QHostAddress::LocalHost, port_);
      proc_.waitForReadyRead(50);
      out_ += proc_.readAllStandardOutput().toStdString();
      if (out_.find(kProbe) != std::string::npos) return true;
    }
    return false;
  }

  QProcess proc_;
  uint16_t port_ = 0;
  std::string out_;
};

// Runs oscsend to 127.0.0.1 port with these arguments; false when it did not run.
bool run_oscsend(uint16_t port, const std::vector<std::string>& args, std::string& error) {
  QProcess proc;
  use_c_locale(proc);
  proc.start("oscsend", QStringList{"127.0.0.1", QString::number(port)} + to_args(args));
  if (!proc.waitForStarted(kToolWaitMs)) {
    error = "oscsend could not be started (" + proc.errorString().toStdString() +
            "); scripts/install-deps installs liblo-tools";
    return false;
  }
  if (!proc.waitForFinished(kToolWaitMs)) {
    proc.kill();
    proc.waitForFinished(kToolWaitMs);
    error = "oscsend did not finish";
    return false;
  }
  if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0) {
    error = "oscsend failed: " + proc.readAllStandardError().toStdString();
    return false;
  }
  return true;
}

TEST(LibloInterop, OscdumpReadsWhatOurSenderSends) {
  OscDump dump;
  std::string error;
  ASSERT_TRUE(dump.start(error)) << error;

  // The link points at oscdump, which never answers: no waits for replies.
  ASSERT_TRUE(LUDP->Connect("127.0.0.1", dump.port()));
  LUDP->set_timeout(0);
  DTIME = 0;

  struct Case {
    const char* line;    // as a user writes it
    const char* printed; // as oscdump prints it (after its time tag)
  };
  const Case cases[] = {
      {"/ch/01/mix/on ,i 1", "/ch/01/mix/on i 1"},
      {"/ch/01/mix/fader ,f 0.75", "/ch/01/mix/fader f 0.750000"},
      {"/ch/01/mix/fader ,f -1234.5", "/ch/01/mix/fader f -1234.500000"},
      {"/-prefs/x ,i -2147483648", "/-prefs/x i -2147483648"},
      // Eight letters: the string needs a whole word of NULs after it.
      {"/ch/01/config/name ,s \"Lead Vox\"", "/ch/01/config/name s \"Lead Vox\""},
      {"/ch/02/config/name ,s Snare", "/ch/02/config/name s \"Snare\""},
      {"/x ,sff \"Main 1\" 0.5 0.25", "/x sff \"Main 1\" 0.500000 0.250000"},
      {"/x ,ifs -7 2.5 \"a b\"", "/x ifs -7 2.500000 \"a b\""},
      {"/x ,si \"\" 3", "/x si \"\" 3"},
      {"/x ,iTFs 1 abcd", "/x iTFs 1 #T #F \"abcd\""},
      {"/ch/01/grp/mute ,% 000101", "/ch/01/grp/mute i 5"},
      {"/ch/01/preamp/trim ,l 6 -18 18", "/ch/01/preamp/trim f 0.666667"},
      // The explicit query: a type tag with no letters.
      {"/ch/01/mix/fader", "/ch/01/mix/fader"},
      // The console's own command line keeps the quotes (X-Air family here).
      {"/ ,s \"ab\"", "/ s \"\"ab\"\""},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(STRTOOSC(c.line));
    OSCSENDMSG();
    expected.emplace_back(c.printed);
  }
  // Sent last through the same socket, so everything before it has arrived when it shows.
  ASSERT_TRUE(STRTOOSC("/cuebench/done ,i 1"));
  OSCSENDMSG();
  ASSERT_TRUE(dump.wait_for_line("/cuebench/done")) << "oscdump printed:\n" << testing::PrintToString(dump.lines());
  expected.emplace_back("/cuebench/done i 1");

  EXPECT_EQ(dump.lines(), expected);
  // liblo reports every packet it cannot read on its error output.
  EXPECT_EQ(dump.errors(), "");
}

// oscsend sends from a port of its own choosing, and the link only takes datagrams
// from its peer. So the test plays the console's side: oscsend sends to a loopback
// socket of the test, which passes the very bytes on from the peer's address, and the
// link connected to that address receives and decodes them the normal way.
class OscsendToDecoder : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(relay_.bind(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(LUDP->Connect("127.0.0.1", relay_.localPort()));
  }

  // oscsend -> relay -> link; false with error when a step failed.
  bool deliver(const std::vector<std::string>& args, std::string& error) {
    if (!run_oscsend(relay_.localPort(), args, error)) return false;
    if (!relay_.hasPendingDatagrams() && !relay_.waitForReadyRead(kToolWaitMs)) {
      error = "nothing arrived from oscsend";
      return false;
    }
    const QNetworkDatagram dg = relay_.receiveDatagram();
    relay_.writeDatagram(dg.data(), QHostAddress::LocalHost, LUDP->local_port());
    LUDP->CallAction();
    return true;
  }

  QUdpSocket relay_;
};

TEST_F(OscsendToDecoder, DecodesWhatOscsendSends) {
  struct Case {
    std::vector<std::string> args; // address, types, values
    const char* family;
    const char* types;
    int32_t i;
    float f;
    const char* s;
    const char* shown; // VALUESTR
  };
  const Case cases[] = {
      {{"/ch/01/mix/fader", "f", "0.75"}, "X32", "f", 0, 0.75f, "", "0.7500"},
      {{"/ch/01/mix/on", "i", "1"}, "X32", "i", 1, 0.0f, "", "1"},
      {{"/x", "i", "-2147483648"}, "X-Air", "i", INT32_MIN, 0.0f, "", "-2147483648"},
      {{"/x", "f", "-0.5"}, "X-Air", "f", 0, -0.5f, "", "-0.5000"},
      {{"/ch/01/config/name", "s", "Lead Vox"}, "X32", "s", 0, 0.0f, "Lead Vox", "Lead Vox"},
      {{"/ch/01/config", "sii", "Main 1", "3", "-2"}, "X32", "sii", 3, 0.0f, "Main 1", "Main 1 3 -2"},
      {{"/x", "sff", "abcd", "0.5", "0.25"}, "X32", "sff", 0, 0.5f, "abcd", "abcd 0.5000 0.2500"},
      // Types the program does not show are stepped over by their size.
      {{"/x", "hdScmi", "5", "2.5", "sym", "a", "01020304", "7"}, "X32", "hdScmi", 7, 0.0f, "", "7"},
      {{"/x", "TFNIf", "0.25"}, "X32", "TFNIf", 0, 0.25f, "", "0.2500"},
      {{"/ch/1/fdr", "f", "0.75"}, "Wing", "f", 0, 0.75f, "", "[0.7500]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " ," + c.args[1]);
    FAMSTR = c.family;
    EXPECTEDCMD = c.args[0];
    std::string error;
    ASSERT_TRUE(deliver(c.args, error)) << error;
    EXPECT_TRUE(UDPCONNECTED);
    EXPECT_EQ(COMMANDSTR, c.args[0]);
    EXPECT_EQ(TYPESTR, c.types);
    EXPECT_EQ(IVALUE, c.i);
    EXPECT_EQ(FVALUE, c.f);
    EXPECT_EQ(SVALUE, c.s);
    EXPECT_EQ(VALUESTR, c.shown);
  }
}

TEST_F(OscsendToDecoder, IdentityReplyNamesTheModel) {
  FAMSTR = "X-Air";
  EXPECTEDCMD = "/info";
  std::string error;
  ASSERT_TRUE(deliver({"/info", "ssss", "V0.04", "XR18-5E-91-5A", "XR18", "1.15"}, error)) << error;
  EXPECT_EQ(COMMANDSTR, "/info");
  EXPECT_EQ(MIXERSTR, "XR18");
  EXPECT_EQ(VERSTR, "1.15");
  EXPECT_EQ(SVALUE, "V0.04");
}

TEST_F(OscsendToDecoder, AStrangersDatagramIsDropped) {
  EXPECTEDCMD = "/ch/01/mix/on";
  std::string error;
  // Straight from oscsend to the link's own port: not from the peer.
  ASSERT_TRUE(run_oscsend(LUDP->local_port(), {"/ch/01/mix/on", "i", "1"}, error)) << error;
  LUDP->CallAction();
  EXPECT_FALSE(UDPCONNECTED);
  EXPECT_EQ(COMMANDSTR, "");

  // The peer's datagram right after it is the one decoded.
  ASSERT_TRUE(deliver({"/ch/01/mix/on", "i", "5"}, error)) << error;
  EXPECT_TRUE(UDPCONNECTED);
  EXPECT_EQ(COMMANDSTR, "/ch/01/mix/on");
  EXPECT_EQ(IVALUE, 5);
  EXPECT_EQ(VALUESTR, "5");
}

} // namespace
} // namespace cuebench
