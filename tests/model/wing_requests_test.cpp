// Wing request lines: node paths built from the words of the line, against a fake Wing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/interpreter.h"
#include "language/triggers.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "model/wing_requests.h"
#include "support/console_fixture.h"

namespace cuebench {
namespace {

using test::arg_i;
using test::arg_s;
using test::ConsoleFixture;
using test::FakeConsole;
using test::LineCase;

// A Wing that answers every value it is sent, so no send waits out the link's time-out.
struct WingConsole {
  // Echo is switched on before any line runs, so a set never waits on the link for an answer; the
  // tests that need a value read back first load it with set_value.
  WingConsole() : f(FakeConsole::Family::Wing) { f.console.set_echo(true); }

  // Clearing the fake console's record and the message list first means the checks after a run see
  // only this line's packets and messages, never those of an earlier line.
  void run(const std::string& line) {
    f.console.clear();
    MESSAGESSL.clear();
    RUNTIDBITCMD(line);
  }
  // Every packet, queries included.
  void run_cases(const std::vector<LineCase>& cases) { test::run_line_cases(f, cases, test::Packets::all); }

  // Tests reach through f to load console values and to read what was sent, with all() for every
  // packet and written() for the writes only.
  ConsoleFixture f;
};

// Each case pairs a line with every packet it must send, queries included. A range such as "1-4"
// or a list such as "1-2,5" gives one packet per index, in order; "-oo" and "oo" both become
// -144.00; the descending range "8-1" sends nothing.
TEST(WingRequests, PathsFromWords) {
  WingConsole w;
  w.run_cases({
      {"set ch 1-4 fader -10", {"/ch/1/fdr ,s -10", "/ch/2/fdr ,s -10", "/ch/3/fdr ,s -10", "/ch/4/fdr ,s -10"}},
      {"set ch 10 fdr 0", {"/ch/10/fdr ,s 0"}}, // the value is cut from the end only
      {"set ch 1-2,5 mute 1", {"/ch/1/mute ,s 1", "/ch/2/mute ,s 1", "/ch/5/mute ,s 1"}},
      {"get ch 1 fdr", {"/ch/1/fdr ,"}},
      {"get ch 1 fader", {"/ch/1/fader ,"}}, // a synonym needs a blank after its word
      {"set ch 3 send 2 fader -6", {"/ch/3/send/2/lvl ,s -6"}},
      {"set ch 3 sends 2 level -6", {"/ch/3/send/2/lvl ,s -6"}},
      {"set ch 4 main 1 fader -3", {"/ch/4/main/1/lvl ,s -3"}}, // a strip's send to a main
      {"set main 1 fader -oo", {"/main/1/fdr ,s -144.00"}},
      {"set main 2 fader oo", {"/main/2/fdr ,s -144.00"}},
      {"set bus 2 mute on", {"/bus/2/mute ,s on"}},
      {"set ch 1 solo on", {"/ch/1/$solo ,s on"}},
      {"set ch 1 color 3", {"/ch/1/col ,s 3"}},
      {"set ch 1 compressor on 1", {"/ch/1/dyn/on ,s 1"}},
      {"set ch 1 comp thr -20", {"/ch/1/dyn/thr ,s -20"}},
      {"set ch 1 input filter width 2", {"/ch/1/in/flt/wid ,s 2"}},
      {"set ch 1 tag #D1", {"/ch/1/tags ,s #D1"}},
      {"set ch 1 eq;hi=gain 3", {"/ch/1/eq/hi/gain ,s 3"}}, // ";" and "=" separate words too
      {"set ch 1 Fader to -10 dB", {"/ch/1/fdr ,s -10"}},
      {"set dca 2 fader 0", {"/dca/2/fdr ,s 0"}},
      {"set mtx 1 fader 0", {"/mtx/1/fdr ,s 0"}},
      {"set matrix 3 fader 0", {"/mtx/3/fdr ,s 0"}},
      {"set aux 3 fader 0", {"/aux/3/fdr ,s 0"}},
      {"set channel 7 pan 20", {"/ch/7/pan ,s 20"}},
      {"set fx 1 mix 50", {"/fx/1/mix ,s 50"}},
      {"set effects 2 mix 50", {"/fx/2/mix ,s 50"}},
      {"set wlive 1 mode on", {"/cards/wlive/1/mode ,s on"}},
      {"set mutegroup 3 on", {"/mgrp/3 ,s on"}},
      {"mute ch 3", {"/ch/3/mute ,s on"}},
      {"unmute ch 3", {"/ch/3/mute ,s off"}},
      {"change ch 1 fdr -3", {"/ch/1/fdr ,s -3"}}, // the value is taken, as for a set
      {"set ch 8-1 fader 0", {}},
  });
}

// Text between quotes goes out as one string with its blanks kept, the double blank of "Mains
// level" too, and words inside it such as fader, send or aux are not replaced by their node names.
TEST(WingRequests, QuotedTextKeepsItsWords) {
  WingConsole w;
  w.run_cases({
      {"set ch 1 name \"Lead solo vox\"", {"/ch/1/name ,s Lead solo vox"}},
      {"set ch 2 name \"Kick input gate\"", {"/ch/2/name ,s Kick input gate"}},
      {"set ch 3 name \"Send fader to aux\"", {"/ch/3/name ,s Send fader to aux"}},
      {"set bus 1 name \"Mains  level\"", {"/bus/1/name ,s Mains  level"}},
  });
}

// The word after input or output picks the node segment, with the spelling and case the expected
// packets show: "card" gives CRD, "audio" gives USB and "stage" gives SC, while "usb" and "aes50"
// add no segment at all, so "usb 3 phantom" reaches /io/in/3/vph.
TEST(WingRequests, RoutingWords) {
  WingConsole w;
  w.run_cases({
      {"set routing input card 1 polarity 1", {"/io/in/CRD/1/pol ,s 1"}},
      {"set routing input local 1 gain 10", {"/io/in/lcl/1/g ,s 10"}}, // the synonym came first
      {"set routing input usb 3 phantom on", {"/io/in/3/vph ,s on"}},
      {"set routing input audio 3 gain 2", {"/io/in/USB/3/g ,s 2"}},
      {"set routing output aes50 2 group 4", {"/io/out/2/grp ,s 4"}},
      {"set routing input aes 2 gain 3", {"/io/in/AES/2/g ,s 3"}},
      {"set routing input stage 5 gain 3", {"/io/in/SC/5/g ,s 3"}},
      {"set routing input module 5 gain 3", {"/io/in/MOD/5/g ,s 3"}},
      {"set routing output main 1 player 2", {"/io/out/$MAIN/1/PLAY ,s 2"}},
      {"set routing output matrix 1 monitor 2", {"/io/out/$MTX/1/$MON ,s 2"}},
      {"set routing input user signals 2 group 1", {"/io/in/USR/2/grp ,s 1"}},
      {"set routing input user 2 group 1", {"/io/in/USR/2/grp ,s 1"}},
      {"set routing input card user 2", {"/io/in/CRD/user ,s 2"}}, // "user" only as word 4
      {"get routing input card 1 polarity", {"/io/in/CRD/1/pol ,"}},
      {"set routing output card 1 name \"my input bus\"", {"/io/out/CRD/1/name ,s my input bus"}},
  });
}

// A range fault stops at the bad range only: in "1-2,3-99999" both packets of the first range are
// still sent before the error.
TEST(WingRequests, FaultsSendNothingAndSayWhy) {
  WingConsole w;
  w.run_cases({
      {"set family X32", {}, {"Error: Unknown Wing area family"}}, // "set mixer" changes the family
      {"set widget 1 level 3", {}, {"Error: Unknown Wing area widget"}},
      {"set", {}, {"Error: Something is missing. Try again"}},
      {"store ch 1 fader 3", {}, {"Error: Storing is not available for the Wing family"}},
      {"set ch 1-2000000000 fader 0", {}, {"Error: Index range 1-2000000000 is too large"}},
      {"set ch 1-2,3-99999 fader 0", {"/ch/1/fdr ,s 0", "/ch/2/fdr ,s 0"}, {"Error: Index range 3-99999 is too large"}},
  });
  // The refused "set family X32" leaves the family at Wing.
  EXPECT_EQ(FAMSTR, "Wing");
  // Storing was refused, so nothing was kept in STORE3.
  EXPECT_TRUE(STORE3.empty());
}

// An increase or decrease queries the node, then writes the changed text. From -10: "increase -3"
// writes -13 and leaves STYPE at D, "decrease 2.5 db" writes -12.5, and "decrease -4" turns into
// an increase and writes -6.
TEST(WingRequests, IncreaseAndDecreaseChangeTheConsolesText) {
  WingConsole w;
  struct Step {
    const char* line;
    const char* stype; // after the line: a "-" turns an increase into a decrease
    const char* sent;
  };
  for (const Step& s : {Step{"increase ch 1 fdr -3", "D", "-13"}, Step{"increase ch 1 fdr 3", "I", "-7"},
                        Step{"decrease ch 1 fader 2.5 db", "D", "-12.5"}, Step{"decrease ch 1 fdr -4", "I", "-6"}}) {
    SCOPED_TRACE(s.line);
    // Reloading -10 on each pass makes every step start from the same value rather than from the
    // previous step's result.
    w.f.console.set_value("/ch/1/fdr", {arg_s("-10")});
    w.run(s.line);
    EXPECT_EQ(w.f.all(), (std::vector<std::string>{"/ch/1/fdr", std::string("/ch/1/fdr ,s ") + s.sent}));
    EXPECT_EQ(STYPE, s.stype);
  }
  // Every index of a range starts from the line's own step, not the last result.
  w.f.console.set_value("/ch/1/fdr", {arg_s("-10")});
  w.f.console.set_value("/ch/2/fdr", {arg_s("-20")});
  // Each index adds 3 to its own reply: channel 1 goes from -10 to -7 and channel 2 from -20 to
  // -17.
  w.run("increase ch 1-2 fdr 3");
  EXPECT_EQ(w.f.written(), (std::vector<std::string>{"/ch/1/fdr ,s -7", "/ch/2/fdr ,s -17"}));
  EXPECT_TRUE(CHRANGE);
  // No reply: nothing is computed from nothing.
  w.run("increase ch 9 fdr 3");
  EXPECT_TRUE(w.f.written().empty());
  EXPECT_EQ(MESSAGESSL, StringList{"Error: No reply from the console to /ch/9/fdr"});
}

// A toggle reads the switch and writes 1 minus its value as an int: 1 becomes 0 and 0 becomes 1.
// The stale range 0..60 set first must not change that.
TEST(WingRequests, TogglesStepBetweenZeroAndOne) {
  WingConsole w;
  TMIN = 0;
  TMAX = 60; // left by an earlier line
  for (int32_t now : {1, 0}) {
    SCOPED_TRACE(now);
    w.f.console.set_value("/ch/1/mute", {arg_i(now)});
    w.run("toggle ch 1 mute");
    EXPECT_EQ(w.f.all(), (std::vector<std::string>{"/ch/1/mute", "/ch/1/mute ,i " + std::to_string(1 - now)}));
  }
}

TEST(WingRequests, SettingsAreas) {
  WingConsole w;
  w.run("set suspend on");
  EXPECT_TRUE(SUSPENDMULTI);
  // A get switches suspend off as well; the last run shows that a word other than on, in any case,
  // does the same.
  w.run("get suspend"); // a get switches them off too
  EXPECT_FALSE(SUSPENDMULTI);
  w.run("set suspend ON");
  EXPECT_TRUE(SUSPENDMULTI);
  w.run("set suspend maybe");
  EXPECT_FALSE(SUSPENDMULTI);

  w.run("set delay 20");
  EXPECT_EQ(DTIME, 20);
  // The delay goes from 20 by -5 to 15, which the get below reports.
  w.run("increase delay -5"); // an increase by -5, as in the other families
  EXPECT_EQ(DTIME, 15);
  w.run("get delay");
  EXPECT_EQ(MESSAGESSL, StringList{"Delay is set to 15 ms"});
  w.run("set fadedelay 50");
  EXPECT_EQ(FADEDELAY, 50);
  w.run("set newfade off");
  EXPECT_FALSE(NEWFADE);
  w.run("set strip off");
  EXPECT_EQ(MESSAGESSL, StringList{"Strip commandline is off"});
  // None of these settings lines sent or asked the console anything.
  EXPECT_TRUE(w.f.all().empty());

  // Synonyms leave the quoted command of a trigger alone.
  w.run("set trigger 1 21:30:00 daily \"set ch 1 fader -10\"");
  // Asserting here stops the test before the slot is dereferenced if the trigger was not stored.
  ASSERT_NE(trigger_slot(1), nullptr);
  EXPECT_EQ(trigger_slot(1)->TIDBIT, "set ch 1 fader -10");
  EXPECT_EQ(trigger_slot(1)->REPEATSTR, "daily");
  w.run("set countdown 2 1:30 once \"mute ch 1\"");
  // A countdown is kept in its slot as kind 'c', with its quoted command unchanged.
  EXPECT_EQ(trigger_slot(2)->KIND, 'c');
  EXPECT_EQ(trigger_slot(2)->TIDBIT, "mute ch 1");

  // Unlike "set family", "set mixer" moves the family along with the mixer.
  w.run("set mixer X32");
  EXPECT_EQ(MIXERSTR, "X32");
  EXPECT_EQ(FAMSTR, "X32");
}

// WGETSVALUE returns the line without its value, keeps the value in SVALUE and may turn the step
// around: "increase -3" becomes a decrease by 3 and "decrease --3" an increase by 3. An unclosed
// quote gives an empty value.
TEST(WingRequests, ValueCutOffTheLine) {
  struct V {
    const char* stype;
    const char* line;
    const char* rest;
    const char* value;
    const char* stype_after;
  };
  const V cases[] = {
      {"S", "set ch 10 fdr 0", "set ch 10 fdr ", "0", "S"},
      {"S", "set ch 10 fdr 0 ", "set ch 10 fdr ", "0", "S"},
      {"S", "set ch 1 name \"A B\"", "set ch 1 name ", "A B", "S"},
      {"S", "set ch 1 name \"A B", "set ch 1 name ", "", "S"}, // unclosed: no quote stays in the path
      {"C", "change ch 1 fdr 3", "change ch 1 fdr ", "3", "C"},
      {"I", "increase ch 1 fdr -3", "increase ch 1 fdr ", "3", "D"},
      {"D", "decrease ch 1 fdr --3", "decrease ch 1 fdr ", "3", "I"},
      {"I", "increase ch 1 fdr 3", "increase ch 1 fdr ", "3", "I"},
      {"S", "set main 1 fdr -oo", "set main 1 fdr ", "-144.00", "S"},
      {"G", "get ch 1 fdr", "get ch 1 fdr", "left", "G"},
      {"T", "toggle ch 1 mute", "toggle ch 1 mute", "left", "T"},
  };
  for (const V& v : cases) {
    SCOPED_TRACE(v.line);
    STYPE = v.stype;
    // SVALUE starts as "left" so the get and toggle cases show it is untouched when a line carries
    // no value.
    SVALUE = "left";
    EXPECT_EQ(WGETSVALUE(v.line), v.rest);
    EXPECT_EQ(SVALUE, v.value);
    EXPECT_EQ(STYPE, v.stype_after);
  }
}

// Blanks, ";" and "=" all separate words; runs of them yield no empty words, so a line of
// separators only gives an empty list.
TEST(WingRequests, DelimitedWords) {
  EXPECT_EQ(delimited_words("a;b=c  d "), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(delimited_words(" ;= ").empty());
  EXPECT_TRUE(delimited_words("").empty());
}

} // namespace
} // namespace cuebench
