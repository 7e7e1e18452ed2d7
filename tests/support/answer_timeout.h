// How long a test lets the link wait for the fake console's answer. The link's own
// 100 ms is met on an idle machine, but not always while every core is busy (the
// suite beside other builds): an answer that comes later counts as none. An answered
// query returns as soon as its answer arrives, so only queries that get no answer pay
// for the margin; a test where nothing answers sets a short time-out of its own.
#pragma once

#include <cstdint>

namespace cuebench::test {

constexpr int32_t ANSWER_TIMEOUT_MS = 500;

} // namespace cuebench::test
