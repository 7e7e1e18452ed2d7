/*
 * Tests the trigger table: STR2DATETIME turns clock times ('t') and countdown lengths ('c') into
 * day-based TDateTime values, TIMEDATESTR formats them, TRIGGERCHG sets or reports a slot, and
 * CHECKTRIGGERS runs the slots that are due. The fixture swaps the clock for the settable now_, so
 * time moves only when a test assigns it. A run shows up as a change of the global DTIME, because
 * every stored command is "delay N". TRIGGERARRAY, MESSAGESSL and DTIME are shared globals, so
 * each test first arms a slot with TRIGGERCHG, then moves time, then checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "language/triggers.h"
#include "link/appvars.h"
#include "link/clock.h"
#include "link/commonutils.h"
#include "link/number_parse.h"

namespace cuebench {
namespace {

// TDateTime counts days, so one second is 1/86400 of a day. For example, a countdown of 1:30
// equals 90 * SECOND.
constexpr double SECOND = 1.0 / 86400.0;

// The clock stands still until a test moves it; the fired commands ("delay N") show in DTIME.
class TriggerTest : public testing::Test {
protected:
  void SetUp() override {
    // The lambda reads now_ on every call, so later assignments to now_ move the clock without
    // calling set_clock again.
    set_clock([this] { return now_; });
    now_ = at("12:00:00-2024/5/17");
  }
  // A 't' text without a date takes the clock's day, as TriggerTimes checks against floor(now_).
  static TDateTime at(const std::string& text) { return STR2DATETIME(text, 't'); }
  void move_to(const std::string& text) { now_ = at(text); }
  // Runs a check and tells whether a command set DTIME.
  bool fired() {
    // 10 acts as a sentinel value: no test stores "delay 10", so DTIME stays 10 only when no slot
    // ran during this check.
    DTIME = 10;
    CHECKTRIGGERS();
    return DTIME != 10;
  }
  // "both" prints hour:min:sec:ms-year:month:day without zero padding, for example
  // "21:30:0:0-2024:5:18".
  static std::string next_of(int n) { return TIMEDATESTR(trigger_slot(n)->NEXTTIME, "both"); }
  static std::string report(const std::string& line, const std::string& slot) {
    MESSAGESSL.clear();
    TRIGGERCHG(line, slot, "G");
    return MESSAGESSL.empty() ? std::string("<none>") : MESSAGESSL.back();
  }

  TDateTime now_ = 0.0;
};

TEST(TimeTexts, TimeDateStr) {
  const TDateTime evening = STR2DATETIME("21:30:00-2024/5/17", 't');
  // Mode names match in any case, and an unknown or empty mode yields "". NaN and values too large
  // for a date also yield "". For example, 1.5 s + 0.25 s = 1.75 s prints as "21:30:1:750", and
  // one tenth of a millisecond before day 1 rounds up to that day's midnight.
  const struct {
    TDateTime value;
    const char* mode;
    const char* text;
  } cases[] = {
      {0.0, "both", "0:0:0:0-1899:12:30"},
      {evening, "BOTH", "21:30:0:0-2024:5:17"},
      {evening, "Time", "21:30:0:0"},
      {evening, "date", "2024:5:17"},
      {evening, "day", ""},
      {evening, "", ""},
      {evening + 1.5 * SECOND + 0.25 * SECOND, "time", "21:30:1:750"},
      {1.0 - 0.0001 * SECOND, "both", "0:0:0:0-1899:12:31"}, // rounds to the millisecond
      {std::numeric_limits<double>::quiet_NaN(), "both", ""},
      {1e300, "both", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " " << c.mode);
    EXPECT_EQ(TIMEDATESTR(c.value, c.mode), c.text);
  }
}

TEST_F(TriggerTest, TriggerTimes) {
  // floor() of a TDateTime is midnight of that day, so a time-only text equals this value plus its
  // seconds.
  const TDateTime today = std::floor(now_);
  EXPECT_DOUBLE_EQ(STR2DATETIME("21:30:00", 't'), today + (21 * 3600 + 30 * 60) * SECOND);
  EXPECT_DOUBLE_EQ(STR2DATETIME("8.05.07", 't'), today + (8 * 3600 + 5 * 60 + 7) * SECOND);
  EXPECT_EQ(TIMEDATESTR(STR2DATETIME("8:00:00-2025/1/31", 't'), "both"), "8:0:0:0-2025:1:31");
  EXPECT_EQ(TIMEDATESTR(STR2DATETIME("23:59:59-2024/2/29", 't'), "both"), "23:59:59:0-2024:2:29");
  // A date needs both "/" and "-"; otherwise later fields are ignored and the day is today.
  EXPECT_EQ(TIMEDATESTR(STR2DATETIME("8:00:00-2025-1-31", 't'), "date"), "2024:5:17");
  // Each text below fails in its own way: it has fewer than three time fields, an hour of 24 or
  // more, minutes or seconds of 60, February 29 in a non-leap year, month 0 or 13, year 0, a
  // missing day, or day 32.
  for (const char* refused : {"", "8:00", "8", "8:x:00", "8:00:", "24:00:00", "8:60:00", "8:00:60",
                              "8:00:00-2025/2/29", "8:00:00-2025/13/1", "8:00:00-2025/0/1",
                              "8:00:00-0/1/1", "8:00:00-2025/1", "8:00:00-2025/1/32"}) {
    SCOPED_TRACE(refused);
    EXPECT_THROW(STR2DATETIME(refused, 't'), EConvertError);
  }
}

TEST(TimeTexts, CountdownIntervals) {
  const struct {
    const char* text;
    int seconds;
  } cases[] = {{"10", 10}, {"59", 59}, {"1:30", 90}, {"0:10", 10}, {"5:00", 300},
               {"2:00:00", 7200}, {"25:00:00", 90000}, {"1.2.3", 3723}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Dividing by SECOND turns the day fraction back into seconds. NEAR absorbs the floating-point
    // error of that division.
    EXPECT_NEAR(STR2DATETIME(c.text, 'c') / SECOND, c.seconds, 1e-6);
  }
  // A lone 90 or 60 is refused because single-field seconds must stay below 60. Signs, suffixes
  // and empty fields are refused as well.
  for (const char* refused : {"90", "60", "1:60", "1:2:3:4", "", ":", "a", "1:", "-5", "1:30s"}) {
    SCOPED_TRACE(refused);
    EXPECT_THROW(STR2DATETIME(refused, 'c'), EConvertError);
  }
}

TEST_F(TriggerTest, EmptySlotReport) {
  // An untouched slot reports time 0 (1899:12:30), repeat "once" and an empty command.
  EXPECT_EQ(report("get trigger 7", "7"), "Trigger 7 at 0:0:0:0-1899:12:30 once, do ");
}

TEST_F(TriggerTest, SetAndReport) {
  // The filler words "to" and "do" are skipped between the fields.
  TRIGGERCHG("set trigger 1 to 21:30:00 daily do \"mute ch 1\"", "1", "S");
  EXPECT_EQ(report("get trigger 1", "1"), "Trigger 1 at 21:30:0:0-2024:5:17 daily, do mute ch 1");

  // "ONCE" is stored in lower case, and single quotes inside the command become double quotes. The
  // countdown is due at 12:00:00 + 5:00 = 12:05:00.
  TRIGGERCHG("set countdown 2 for 5:00 ONCE \"set ch 1 name 'Vox'\"", "2", "S");
  const TTriggerRec& c = *trigger_slot(2);
  EXPECT_EQ(c.KIND, 'c');
  EXPECT_EQ(c.INTERVALSTR, "5:00");
  EXPECT_EQ(c.REPEATSTR, "once");
  EXPECT_EQ(c.TIDBIT, "set ch 1 name \"Vox\"");
  EXPECT_EQ(report("get countdown 2", "2"), "Countdown 2 at 12:5:0:0-2024:5:17 once, do set ch 1 name \"Vox\"");

  // The filler words go only outside the quoted command, so a name in it keeps them.
  TRIGGERCHG("set trigger 4 10:00:00 once \"set ch 1 name 'Song for you' do 'To go'\"", "4", "S");
  EXPECT_EQ(trigger_slot(4)->TIDBIT, "set ch 1 name \"Song for you\" do \"To go\"");

  // A set without a time empties the slot.
  TRIGGERCHG("set trigger 1", "1", "S");
  EXPECT_EQ(report("get trigger 1", "1"), "Trigger 1 at 0:0:0:0-1899:12:30 once, do ");
  MESSAGESSL.clear();
  // An operation other than "S" or "G" leaves the slot as it was and posts no message.
  TRIGGERCHG("increase trigger 2 1:00 once \"delay 1\"", "2", "I");
  EXPECT_EQ(trigger_slot(2)->INTERVALSTR, "5:00");
  EXPECT_TRUE(MESSAGESSL.empty());
}

TEST_F(TriggerTest, SlotOutsideTheTableIsReportedAndChangesNothing) {
  // Slot 20, the last valid slot, holds data first, so a write just past the table's end would
  // show up as a change in the snapshot below.
  TRIGGERCHG("set trigger 20 13:00:00 daily \"delay 33\"", "20", "S");
  const auto before = TRIGGERARRAY;
  // 0 and 21 fall just outside 1..20; -1 and the int maximum test the far extremes.
  for (const char* slot : {"0", "21", "-1", "2147483647"}) {
    for (const char* op : {"S", "G"}) {
      SCOPED_TRACE(testing::Message() << slot << " " << op);
      MESSAGESSL.clear();
      TRIGGERCHG(std::string("set trigger ") + slot + " 13:00:00 once \"delay 1\"", slot, op);
      EXPECT_EQ(MESSAGESSL, StringList{"Slot can only be 1 to 20"});
    }
  }
  for (int i = 0; i < TRIGGER_SLOTS; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TRIGGERARRAY[i].NEXTTIME, before[i].NEXTTIME);
    EXPECT_EQ(TRIGGERARRAY[i].TIDBIT, before[i].TIDBIT);
  }
  // A slot that is not a number, or an empty one, throws EConvertError instead of posting the
  // range message.
  EXPECT_THROW(TRIGGERCHG("set trigger x 13:00:00 once \"delay 1\"", "x", "S"), EConvertError);
  EXPECT_THROW(TRIGGERCHG("get trigger", "", "G"), EConvertError);
}

// A refused time must not leave the new command armed at the slot's old time.
TEST_F(TriggerTest, RefusedTimeLeavesTheSlotUnarmed) {
  const struct {
    const char* line;
    const char* slot;
  } cases[] = {
      {"set trigger 3 25:00:00 once \"delay 33\"", "3"},
      {"set trigger 3 8:00 once \"delay 33\"", "3"},
      {"set trigger 3 8:00:00-2025/2/30 once \"delay 33\"", "3"},
      {"set countdown 3 90 once \"delay 33\"", "3"},
      {"set countdown 3 1:2:3:4 once \"delay 33\"", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case first re-arms slot 3 for 12:30 daily with another command, so the refused time
    // meets an armed slot.
    TRIGGERCHG("set trigger 3 12:30:00 daily \"delay 44\"", "3", "S");
    EXPECT_THROW(TRIGGERCHG(c.line, c.slot, "S"), EConvertError);
    EXPECT_EQ(trigger_slot(3)->NEXTTIME, 0.0);
    EXPECT_EQ(trigger_slot(3)->TIDBIT, "delay 33"); // fields set before the time stay
    // At 12:31 the old 12:30 time would be due, so a missing run proves the refused line left
    // NEXTTIME at 0. Moving back to 12:00 restores the start for the next case.
    move_to("12:31:00-2024/5/17");
    EXPECT_FALSE(fired());
    move_to("12:00:00-2024/5/17");
  }
}

TEST_F(TriggerTest, UnknownRepeatWordIsRefused) {
  TRIGGERCHG("set trigger 6 12:30:00 daily \"delay 44\"", "6", "S");
  // "o" has too few letters to match a word. The quoted command in the repeat position leaves no
  // repeat word at all.
  for (const char* word : {"twice", "o", "\"delay 33\"", ""}) {
    SCOPED_TRACE(word);
    MESSAGESSL.clear();
    TRIGGERCHG(std::string("set trigger 6 10:00:00 ") + word + " \"delay 33\"", "6", "S");
    EXPECT_EQ(MESSAGESSL,
              StringList{"Repeat can only be once, repeat, minute, hourly, daily, weekly, monthly or yearly"});
  }
  EXPECT_EQ(trigger_slot(6)->NEXTTIME, 0.0);
  // Set on 5/18 at 13:00, the time-only 10:00:00 lands on that day and is already past, so the
  // next check fires it.
  move_to("13:00:00-2024/5/18");
  EXPECT_FALSE(fired());
  // The words count by their first two letters, in any case.
  TRIGGERCHG("set trigger 6 10:00:00 DAYS \"delay 33\"", "6", "S");
  EXPECT_EQ(trigger_slot(6)->REPEATSTR, "days");
  EXPECT_TRUE(fired());
}

TEST_F(TriggerTest, CountdownOnceFiresThenEmptiesItsSlot) {
  TRIGGERCHG("set countdown 3 1:30 once \"delay 33\"", "3", "S");
  // 89 s into the 90 s countdown the slot is not due yet. At exactly 90 s it is, so the due time
  // itself counts as reached.
  now_ += 89 * SECOND;
  EXPECT_FALSE(fired());
  now_ += 1 * SECOND;
  CHECKTRIGGERS();
  EXPECT_EQ(DTIME, 33);
  const TTriggerRec& t = *trigger_slot(3);
  EXPECT_TRUE(t.TIDBIT.empty());
  EXPECT_EQ(t.NEXTTIME, 0.0);
  // Emptying the slot also turns it back into a plain trigger ('t').
  EXPECT_EQ(t.KIND, 't');
  // A whole day later nothing fires, because the once countdown did not re-arm.
  now_ += 1.0;
  EXPECT_FALSE(fired());
}

TEST_F(TriggerTest, DailyTriggerFiresOncePerDay) {
  TRIGGERCHG("set trigger 1 to 21:30:00 daily do \"delay 33\"", "1", "S");
  move_to("21:29:59-2024/5/17");
  EXPECT_FALSE(fired());
  move_to("21:30:00-2024/5/17");
  EXPECT_TRUE(fired());
  // The next time is the due time plus one day, not the check time plus one day.
  EXPECT_EQ(next_of(1), "21:30:0:0-2024:5:18");
  move_to("23:00:00-2024/5/17");
  EXPECT_FALSE(fired());
  // This check comes 5 s late, yet NEXTTIME below stays at 21:30:00.
  move_to("21:30:05-2024/5/18");
  EXPECT_TRUE(fired());
  EXPECT_EQ(next_of(1), "21:30:0:0-2024:5:19");
}

TEST_F(TriggerTest, TimeAlreadyPastTodayFiresAtTheNextCheck) {
  // At 12:00 the 8:00 time of today is already past, so the first check runs it. Because the
  // repeat is once, the second check finds nothing.
  TRIGGERCHG("set trigger 4 8:00:00 once \"delay 33\"", "4", "S");
  EXPECT_TRUE(fired());
  EXPECT_FALSE(fired());
}

// Each repeat word re-arms from the due time by its period.
TEST_F(TriggerTest, RepeatPeriods) {
  const struct {
    const char* word;
    const char* next;
  } cases[] = {
      {"yearly", "8:0:0:0-2026:1:31"}, {"weekly", "8:0:0:0-2025:2:7"},  {"monthly", "8:0:0:0-2025:2:28"},
      {"minute", "8:1:0:0-2025:1:31"}, {"hourly", "9:0:0:0-2025:1:31"}, {"daily", "8:0:0:0-2025:2:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // Every case reuses slot 2 and moves the clock back to 7:59:59, so each starts just before its
    // due time.
    TRIGGERCHG(std::string("set trigger 2 8:00:00-2025/1/31 ") + c.word + " \"delay 33\"", "2", "S");
    move_to("7:59:59-2025/1/31");
    EXPECT_FALSE(fired());
    move_to("8:00:00-2025/1/31");
    EXPECT_TRUE(fired());
    EXPECT_EQ(next_of(2), c.next);
  }
}

TEST_F(TriggerTest, MonthlyTriggerKeepsFiringAtTheMonthsEnd) {
  TRIGGERCHG("set trigger 2 8:00:00-2025/1/31 monthly \"delay 33\"", "2", "S");
  move_to("8:00:00-2025/1/31");
  EXPECT_TRUE(fired());
  move_to("8:00:00-2025/2/28");
  EXPECT_TRUE(fired());
  // Continuing from 2/28 gives 3/28, even though the first due day was the 31st.
  EXPECT_EQ(next_of(2), "8:0:0:0-2025:3:28"); // one month after the last due time
}

// Overdue by several periods: one run, and the next time lies in the future.
TEST_F(TriggerTest, OverdueTriggerFiresOnceAndCatchesUp) {
  const struct {
    const char* set;
    const char* now;
    const char* next;
  } cases[] = {
      {"8:00:00-2024/5/10 daily", "22:00:00-2024/5/17", "8:0:0:0-2024:5:18"},
      {"8:00:00-2024/5/17 daily", "8:00:00-2024/5/20", "8:0:0:0-2024:5:21"},
      {"8:00:00-2024/5/17 hourly", "11:30:00-2024/5/17", "12:0:0:0-2024:5:17"},
      {"8:00:00-2020/1/1 minute", "11:30:30-2024/5/17", "11:31:0:0-2024:5:17"},
      {"8:00:00-2024/4/1 weekly", "9:00:00-2024/5/13", "8:0:0:0-2024:5:20"},
      {"8:00:00-2025/1/31 monthly", "9:00:00-2025/6/15", "8:0:0:0-2025:6:30"},
      {"8:00:00-2025/1/31 monthly", "7:00:00-2025/6/30", "8:0:0:0-2025:6:30"},
      {"8:00:00-2020/2/29 yearly", "9:00:00-2024/2/29", "8:0:0:0-2025:2:28"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set << " at " << c.now);
    TRIGGERCHG(std::string("set trigger 9 ") + c.set + " \"delay 33\"", "9", "S");
    move_to(c.now);
    EXPECT_TRUE(fired());
    EXPECT_EQ(next_of(9), c.next);
    // The catch-up happens in a single run: the following check finds nothing due.
    EXPECT_FALSE(fired());
  }
}

TEST_F(TriggerTest, RepeatCountdownCountsFromTheCheckThatFiredIt) {
  TRIGGERCHG("set countdown 5 0:10 repeat \"delay 33\"", "5", "S");
  now_ += 9 * SECOND;
  EXPECT_FALSE(fired());
  // The check comes at 12 s, 2 s after the 10 s due time.
  now_ += 3 * SECOND; // checked 2 s late
  const TDateTime check = now_;
  EXPECT_TRUE(fired());
  // A repeat countdown re-arms from the check, giving a next time of 22 s. A daily trigger instead
  // keeps its due time.
  EXPECT_NEAR((trigger_slot(5)->NEXTTIME - check) / SECOND, 10.0, 1e-3);
  now_ += 9 * SECOND;
  EXPECT_FALSE(fired());
  // 12 + 9 = 21 s is not due; 22 s is.
  now_ += 1 * SECOND;
  EXPECT_TRUE(fired());
  EXPECT_EQ(trigger_slot(5)->TIDBIT, "delay 33");
}

// A trigger has no interval: "repeat" fires it once and leaves it unarmed.
TEST_F(TriggerTest, RepeatWithoutIntervalFiresOnce) {
  TRIGGERCHG("set trigger 5 11:00:00 repeat \"delay 33\"", "5", "S");
  EXPECT_TRUE(fired());
  // With no interval to add, NEXTTIME goes back to 0.
  EXPECT_EQ(trigger_slot(5)->NEXTTIME, 0.0);
  now_ += 1.0;
  EXPECT_FALSE(fired());
}

TEST_F(TriggerTest, DueSlotsRunInOrder) {
  // Slots 12 and 3 are both past due at 12:00, and slot 7 at 13:00 is not. DTIME ends as 44, so
  // both due slots run in one check in ascending slot order, slot 12 last.
  TRIGGERCHG("set trigger 12 11:00:00 once \"delay 44\"", "12", "S");
  TRIGGERCHG("set trigger 3 11:00:00 once \"delay 33\"", "3", "S");
  TRIGGERCHG("set trigger 7 13:00:00 once \"delay 55\"", "7", "S");
  CHECKTRIGGERS();
  EXPECT_EQ(DTIME, 44);
  EXPECT_EQ(trigger_slot(7)->TIDBIT, "delay 55");
}

// A failing command ends the check with its error, but its slot has moved on already,
// so it does not fail again at every check.
TEST_F(TriggerTest, FailingCommandDoesNotFireAgain) {
  TRIGGERCHG("set trigger 1 11:00:00 once \"delay x\"", "1", "S");
  TRIGGERCHG("set trigger 2 11:00:00 daily \"delay y\"", "2", "S");
  // "delay x" throws from inside the check. Slot 1, a once slot, was emptied before its command
  // ran.
  EXPECT_THROW(CHECKTRIGGERS(), EConvertError);
  EXPECT_TRUE(trigger_slot(1)->TIDBIT.empty());
  // The throw ended the first check before slot 2 ran. Its daily re-arm happened before its own
  // throw, so the next time is already 5/18.
  EXPECT_THROW(CHECKTRIGGERS(), EConvertError); // slot 2 in its turn
  EXPECT_EQ(next_of(2), "11:0:0:0-2024:5:18");
  EXPECT_NO_THROW(CHECKTRIGGERS());
}

} // namespace
} // namespace cuebench
