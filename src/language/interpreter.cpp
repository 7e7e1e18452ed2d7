/*
 * Runs one command line. Informal verbs are rewritten first and the command prefix is stripped.
 * The first five letters of the first word then choose both the STYPE letter and the handler. The
 * Wing family has its own routines for fades, two-sided fades and usb. The store verb has two
 * paths, one for a slot number and one for a raw-value line. The pause, delay and buffer verbs act
 * here directly; buffer sets FADEDELAY to its number plus 90, summed in 64 bits before clamping.
 */
#include "language/interpreter.h"

#include <algorithm>
#include <cstdint>

#include "language/commands.h"
#include "language/tidbit_files.h"
#include "link/appvars.h"
#include "link/commonutils.h"
#include "link/number_parse.h"
#include "link/osc_connect.h"
#include "link/osc_sender.h"
#include "link/scoped_value.h"
#include "model/request_dispatcher.h"

namespace cuebench {

namespace {

// Replaces a whole word (between blanks or the line's ends), without case.
std::string replace_word(const std::string& s, std::string_view word, std::string_view with) {
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t hit = find_nocase(s, word, pos);
    // Hits inside longer words are skipped. In "tone to", the hit at 0 is followed by "n", so the
    // search resumes at 1 and takes the "to" at 5.
    while (hit != std::string::npos) {
      const bool start_ok = hit == 0 || s[hit - 1] == ' ';
      const size_t end = hit + word.size();
      if (start_ok && (end >= s.size() || s[end] == ' ')) break;
      hit = find_nocase(s, word, hit + 1);
    }
    if (hit == std::string::npos) break;
    out.append(s, pos, hit - pos);
    out.append(with);
    pos = hit + word.size();
  }
  out.append(s, pos);
  return out;
}

bool has_word_outside_quotes(const std::string& line, std::string_view word) {
  bool found = false;
  outside_quotes(line, [&](const std::string& part) {
    // A part that changed means the word occurred. The part itself is returned unchanged, so the
    // rebuilt line is discarded.
    if (replace_word(part, word, "") != part) found = true;
    return part;
  });
  return found;
}

int32_t clamp_to_int32(int64_t v) {
  // Negative values become 0, and values above INT32_MAX stop there.
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, INT32_MAX));
}

} // namespace

std::string rewrite_informal_verbs(const std::string& line) {
  // One "to" anywhere outside quotes decides for both verbs. "raise ch 1 fader to -10" becomes a
  // set, and "lower ch 1 fader 3" becomes a decrease.
  const bool to = has_word_outside_quotes(line, "to");
  std::string s = outside_quotes(line, [&](const std::string& part) {
    return replace_word(part, "raise", to ? "set" : "increase");
  });
  return outside_quotes(s, [&](const std::string& part) {
    return replace_word(part, "lower", to ? "set" : "decrease");
  });
}

void RUNTIDBITCMD(const std::string& input) {
  const std::string line = rewrite_informal_verbs(input);
  const std::string s = STRIPCMDSTR(line);
  const std::string& cmd = s;
  // Verbs are told apart by five letters, so "increase" and "incre" match the same branch. Shorter
  // verbs such as "go" compare whole.
  const std::string verb = TRIMSTR(GETWORD(1, cmd), 5);

  // STYPE is cleared first, so a verb outside the list leaves it empty rather than holding the
  // previous command's letter.
  STYPE.clear();
  if (verb == "unmut" || verb == "show" || verb == "set" || verb == "mute" || verb == "delet" || verb == "add") STYPE = "S";
  else if (verb == "toggl") STYPE = "T";
  else if (verb == "store") STYPE = "O";
  else if (verb == "incre") STYPE = "I";
  else if (verb == "get") STYPE = "G";
  else if (verb == "decre") STYPE = "D";
  else if (verb == "chang") STYPE = "C";

  const std::string w2 = GETWORD(2, s), w3 = GETWORD(3, s), w4 = GETWORD(4, s);
  const bool wing = FAMSTR == "Wing";

  // An unknown verb falls through every branch and does nothing. The verbs "unmut" and "mute" are
  // rebuilt as set lines on words 2 and 3.
  if (verb == "xlive" || verb == "x-liv") XLIVECMD(s);
  else if (verb == "xfade") wing ? WXFADECMD(s) : XFADECMD(s);
  else if (verb == "wave") WAVECMD(s);
  else if (verb == "usb") wing ? WUSBCMD(s) : USBCMD(s);
  else if (verb == "updat") UPDATECMD(s);
  else if (verb == "unmut") GETSETCHGCMD("set " + w2 + " " + w3 + " mute off");
  else if (verb == "toggl" || verb == "set" || verb == "incre" || verb == "get" || verb == "decre" || verb == "chang")
    GETSETCHGCMD(cmd);
  else if (verb == "tapte") TAPTEMPOCMD(w2, w3);
  else if (verb == "strip") STRIPFILECMD(s);
  else if (verb == "store") {
    int32_t slot = 0;
    // A whole number as the second word goes to the slot store. Any other word runs the whole line
    // through the get and set path.
    if (try_str_to_int(w2, slot)) {
      STORECMD(w2, w3, w4);
    } else {
      // Stored values are raw console values; the switch comes back even when the line fails.
      const ScopedSet raw(REALVALUES, false);
      GETSETCHGCMD(cmd);
    }
  } else if (verb == "show") SHOWCMD(s);
  else if (verb == "searc") CONNECTCMD("", w2, "S");
  else if (verb == "save") SAVECMD(s);
  else if (verb == "reset") RESETCMD(w2, w3, w4);
  else if (verb == "recal") RECALLCMD(w2, w3, w4);
  else if (verb == "pause") osc_delay_wait(str_to_int(w2)); // bounded to 0..65535 ms
  else if (verb == "mute") GETSETCHGCMD("set " + w2 + " " + w3 + " mute on");
  else if (verb == "load") LOADCMD(s);
  else if (verb == "launc") LAUNCHCMD(s);
  else if (verb == "impor") IMPORTCMD(s);
  else if (verb == "go") GOCMD(s);
  else if (verb == "fader" || verb == "fade") wing ? WFADECMD(s) : FADECMD(s);
  else if (verb == "expor") EXPORTCMD(s);
  else if (verb == "disco") OSCDISCONNECT();
  else if (verb == "delet") DELETECMD(s);
  else if (verb == "delay") DTIME = clamp_to_int32(str_to_int(w2)); // a delay is never negative
  else if (verb == "cross") CROSSFADECMD(s);
  else if (verb == "conne") CONNECTCMD(w2, w3, "C");
  else if (verb == "clear") CLEARCMD(s);
  else if (verb == "buffe") FADEDELAY = clamp_to_int32(int64_t{str_to_int(w2)} + 90);
  else if (verb == "add") ADDCMD(s);
}

} // namespace cuebench
