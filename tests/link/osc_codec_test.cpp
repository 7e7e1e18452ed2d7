// The OSC codec alone: packets from an address, type letters and values, and datagrams
// read field by field, with no socket and no shared state.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/osc_codec.h"
#include "support/fake_console.h"

namespace cuebench {
namespace {

using namespace std::string_literals;
using test::arg_f;
using test::arg_i;
using test::arg_s;
using test::osc_bytes;

TEST(OscCodec, BigEndianWordsAndTypeTags) {
  EXPECT_EQ(int_be(1), "\0\0\0\x01"s);
  EXPECT_EQ(int_be(-2), "\xFF\xFF\xFF\xFE"s);
  EXPECT_EQ(int_be(INT32_MIN), "\x80\0\0\0"s);
  EXPECT_EQ(float_be(0.75f), "\x3F\x40\0\0"s);
  EXPECT_EQ(float_be(-0.0f), "\x80\0\0\0"s);
  EXPECT_EQ(type_tag('f'), ",f\0\0"s);
}

// Each "i", "f" and "s" takes the next word; "T" and its kind take none.
TEST(OscCodec, WordsBecomeOneArgumentEach) {
  const EncodedWords sff = encode_words("/ch/01/config", "sff", {"Main 1", "0.5", "0.25"});
  EXPECT_EQ(sff.outcome, EncodedWords::Outcome::whole);
  EXPECT_EQ(sff.packet, "/ch/01/config\0\0\0" ",sff\0\0\0\0" "Main 1\0\0" "\x3F\0\0\0" "\x3E\x80\0\0"s);
  EXPECT_TRUE(sff.errors.empty());
  EXPECT_FALSE(sff.last_int.has_value());
  EXPECT_EQ(sff.last_float, 0.25f);

  const EncodedWords its = encode_words("/x", "iTs", {"-2", "a b"});
  EXPECT_EQ(its.outcome, EncodedWords::Outcome::whole);
  EXPECT_EQ(its.packet, "/x\0\0" ",iTs\0\0\0\0" "\xFF\xFF\xFF\xFE" "a b\0"s);
  EXPECT_EQ(its.last_int, -2);
}

// A fault comes back with its lines, in the order the sender reports them; the message
// list and the current message are left alone.
TEST(OscCodec, FaultsComeBackWithTheirLines) {
  const std::string missing = "Error: One of the values seems to be missing";
  const std::string mismatch = "Error: One of the values do not match one of the types";
  struct Case {
    const char* types;
    std::vector<std::string> words;
    EncodedWords::Outcome outcome;
    std::vector<std::string> errors;
    std::optional<int32_t> last_int;
  };
  using enum EncodedWords::Outcome;
  const Case cases[] = {
      {"ii", {"1"}, bare_address, {missing}, 1},
      {"if", {"3", "x"}, bare_address, {mismatch}, 3},
      {"ifi", {"x", "1"}, bare_address, {missing, mismatch}, std::nullopt},
      {"s", {"a\0b"s}, bare_address, {mismatch}, std::nullopt},
      {"qi", {"x"}, refused, {mismatch, "Error: The type letters ,qi hold a type that cannot be sent"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.types);
    const EncodedWords e = encode_words("/x", c.types, c.words);
    EXPECT_EQ(e.outcome, c.outcome);
    EXPECT_EQ(e.packet, "/x\0\0"s); // the bare address
    EXPECT_EQ(e.errors, c.errors);
    EXPECT_EQ(e.last_int, c.last_int);
  }
  EXPECT_TRUE(MESSAGESSL.empty());
  EXPECT_EQ(IVALUE, 0);
}

// Only a query waits for an answer; a packet that carries a value never does.
TEST(QueryPackets, AQueryCarriesNoArgument) {
  struct Case {
    std::string packet;
    bool query;
  };
  const Case cases[] = {
      {PADSTR("/ch/01/mix/fader"), true},                     // read query
      {PADSTR("/ch/01/mix/fader") + ",\0\0\0"s, true},       // explicit query
      {PADSTR("/abc") + ",\0\0\0"s, true},                   // address of a multiple of 4
      {PADSTR("/ch/01/mix/on") + ",i\0\0\0\0\0\x01"s, false},
      {PADSTR("/x") + ",T\0\0"s, false},
      {"/x", false}, // no address end at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.packet));
    EXPECT_EQ(is_query_packet(c.packet), c.query);
  }
}


// The parse alone reads the fields and leaves the current message alone.
TEST(ParseDatagram, ReadsTheFieldsOnly) {
  COMMANDSTR = "/keep";
  const std::string bytes = osc_bytes("/ch/01/config", {arg_s("Main 1"), arg_i(-2), arg_f(0.25f)});
  OscDatagram d; // its texts are views into bytes
  ASSERT_EQ(parse_datagram(bytes, d), DecodeStatus::accepted);
  EXPECT_EQ(d.address, "/ch/01/config");
  EXPECT_EQ(d.types, "sif");
  ASSERT_EQ(d.values.size(), 3u);
  EXPECT_EQ(d.values[0].s, "Main 1");
  EXPECT_EQ(d.values[1].i, -2);
  EXPECT_EQ(d.values[2].f, 0.25f);
  EXPECT_EQ(COMMANDSTR, "/keep");
  EXPECT_EQ(RECEIVESTR, "");
  // The same record serves the next datagram, with nothing left of the last one.
  const std::string next = "/b\0\0,\0\0\0"s;
  ASSERT_EQ(parse_datagram(next, d), DecodeStatus::accepted);
  EXPECT_EQ(d.address, "/b");
  EXPECT_TRUE(d.types.empty());
  EXPECT_TRUE(d.values.empty());
}

} // namespace
} // namespace cuebench
