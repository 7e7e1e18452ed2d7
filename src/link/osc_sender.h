// Encodes the current message as one OSC packet, sends it to the console and lets
// the link dispatch whatever came back. Also the program's read-then-compute types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cuebench {

void OSCSENDMSG();

// Sends address with one argument per type letter, each from its own word as it
// stands: a string word is one argument whatever it holds (blanks, double quotes), so
// a text read back from the console goes back unchanged. Words that do not suit their
// letters get the same error lines as a value text and nothing is sent.
void send_value_words(const std::string& address, const std::string& types, const std::vector<std::string>& words);

// Reads the integer parameter at address and returns it with one bit changed by
// STYPE; nothing when the console did not answer (or sending is off).
std::optional<int32_t> OSCBITMAPCHANGE(const std::string& address, int32_t bit, int32_t value);

// FX type number of a slot as the console reports it; -1 when nothing answers.
int32_t GETFXTYPE(const std::string& slot);

// The sender's own value: the number of expected replies decoded so far; a
// read-then-compute type compares it around its query to know whether the console
// answered.
struct SenderState {
  int64_t EXPECTED_REPLIES = 0;

  bool operator==(const SenderState&) const = default;
};

extern SenderState sender_state;

inline int64_t& EXPECTED_REPLIES = sender_state.EXPECTED_REPLIES;

// Sends the current message as a query: it waits up to the link's time-out for the
// console's answer to its address, also when the message carries arguments (the node
// query "/node ,s path"). Tells whether that answer was decoded; false with sending off.
bool send_query();
// The line a command adds when the console did not answer a query it needed.
void report_no_reply(const std::string& address);

// The wait after each send: DTIME bounded to 0..65535 ms.
void osc_delay_wait(int32_t ms);

// Sends raw bytes to the console when sending is on, waits DTIME and dispatches what
// has arrived; after a query (a query packet, or the message of send_query) it waits
// up to the link's time-out for the answer. A packet larger than one datagram is
// refused with an error line naming its size.
void send_and_dispatch(const std::string& packet);

} // namespace cuebench
