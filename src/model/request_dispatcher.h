// The request dispatcher: get/set/change/toggle/increase/decrease/store lines
// about one area of a console become OSC messages.
#pragma once

#include <string>

#include "language/commands.h"
