// Request rows of the FX parameters of the delays, modulation and combined effects (types 10 to 26).
#include "fx/fx_request_maps.h"

namespace cuebench {

namespace {

using A = Absent;
using C = Conversion;
using W = RequestWord;

} // namespace

// 10 Stereo Delay
constexpr std::array<RequestRow, 14> kStereoDelayRequests = {{
    {.word = "mix", .param = "01", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "time", .param = "02", .conversion = C::linear, .low = 1, .high = 3000},
    {.word = "mode", .param = "03", .conversion = C::list, .list = "delaymode"},
    {.word = "fact", .qualifier = {{W::after1, 1, "l"}}, .param = "04", .conversion = C::list, .list = "factor"},
    {.word = "fact", .qualifier = {{W::after1, 1, "r"}}, .param = "05", .conversion = C::list, .list = "factor"},
    {.word = "offs", .param = "06", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "feed", .qualifier = {{W::after1, 2, "lo"}}, .param = "09", .conversion = C::log, .low = 10, .high = 500},
    {.word = "feed", .qualifier = {{W::after1, 2, "le"}},
     .param = "10", .conversion = C::linear, .low = 1, .high = 100},
    {.word = "feed", .qualifier = {{W::after1, 4, "l"}}, .param = "10", .conversion = C::linear, .low = 1, .high = 100},
    {.word = "feed", .qualifier = {{W::after1, 2, "ri"}},
     .param = "11", .conversion = C::linear, .low = 1, .high = 100},
    {.word = "feed", .qualifier = {{W::after1, 4, "r"}}, .param = "11", .conversion = C::linear, .low = 1, .high = 100},
    {.word = "feed", .qualifier = {{W::after1, 2, "hi"}},
     .param = "12", .conversion = C::log, .low = 200, .high = 20000},
}};

// 11 3 Tap Delay
constexpr std::array<RequestRow, 15> k3TapDelayRequests = {{
    {.word = "time", .param = "01", .conversion = C::linear, .low = 1, .high = 3000},
    {.word = "gain", .qualifier = {{W::after1, 2, "ba"}},
     .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "pan", .qualifier = {{W::after1, 2, "ba"}},
     .param = "03", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "feed", .param = "04", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "lo cut", .param = "05", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "06", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "fact", .qualifier = {{W::after1, 1, "a"}}, .param = "07", .conversion = C::list, .list = "factor"},
    {.word = "gain", .qualifier = {{W::after1, 4, "a"}}, .param = "08", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "pan", .qualifier = {{W::after1, 4, "a"}},
     .param = "09", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "fact", .qualifier = {{W::after1, 1, "b"}}, .param = "10", .conversion = C::list, .list = "factor"},
    {.word = "gain", .qualifier = {{W::after1, 4, "b"}}, .param = "11", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "pan", .qualifier = {{W::after1, 4, "b"}},
     .param = "12", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "cros", .value = W::after1, .param = "13", .conversion = C::on_from_word},
    {.word = "mono", .param = "14", .conversion = C::on_off},
    {.word = "dry", .param = "15", .conversion = C::on_off},
}};

// 12 Rhythm Delay
constexpr std::array<RequestRow, 15> kRhythmDelayRequests = {{
    {.word = "time", .param = "01", .conversion = C::linear, .low = 1, .high = 3000},
    {.word = "gain", .qualifier = {{W::after1, 2, "ba"}},
     .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "feed", .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "lo cut", .param = "04", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "05", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "spre", .param = "06", .conversion = C::linear, .low = 0, .high = 6},
    {.word = "fact", .qualifier = {{W::after1, 1, "a"}}, .param = "07", .conversion = C::list, .list = "factor"},
    {.word = "gain", .qualifier = {{W::after1, 4, "a"}}, .param = "08", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "fact", .qualifier = {{W::after1, 1, "b"}}, .param = "09", .conversion = C::list, .list = "factor"},
    {.word = "gain", .qualifier = {{W::after1, 4, "b"}}, .param = "10", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "fact", .qualifier = {{W::after1, 1, "c"}}, .param = "11", .conversion = C::list, .list = "factor"},
    {.word = "gain", .qualifier = {{W::after1, 4, "c"}}, .param = "12", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "cros", .value = W::after1, .param = "13", .conversion = C::on_from_word},
    {.word = "mono", .param = "14", .conversion = C::on_off},
    {.word = "dry", .param = "15", .conversion = C::on_off},
}};

// 13 Stereo Chorus
constexpr std::array<RequestRow, 13> kStereoChorusRequests = {{
    {.word = "spee", .param = "01", .conversion = C::log, .low = 0.05f, .high = 5},
    {.word = "dept", .qualifier = {{W::after1, 4, "l"}}, .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "widt", .qualifier = {{W::after1, 1, "l"}}, .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dept", .qualifier = {{W::after1, 4, "r"}}, .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "widt", .qualifier = {{W::after1, 1, "r"}}, .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dela", .qualifier = {{W::after1, 1, "l"}}, .param = "04", .conversion = C::log, .low = 0.5f, .high = 50},
    {.word = "dela", .qualifier = {{W::after1, 1, "r"}}, .param = "05", .conversion = C::log, .low = 0.5f, .high = 50},
    {.word = "mix", .param = "06", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "phas", .param = "09", .conversion = C::linear, .low = 0, .high = 180},
    {.word = "wave", .param = "10", .conversion = C::direct_linear, .low = 0, .high = 100},
    {.word = "spre", .param = "11", .conversion = C::linear, .low = 0, .high = 100},
}};

// 14 Stereo Flanger
constexpr std::array<RequestRow, 14> kStereoFlangerRequests = {{
    {.word = "spee", .param = "01", .conversion = C::log, .low = 0.05f, .high = 5},
    {.word = "dept", .qualifier = {{W::after1, 4, "l"}}, .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "widt", .qualifier = {{W::after1, 1, "l"}}, .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dept", .qualifier = {{W::after1, 4, "r"}}, .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "widt", .qualifier = {{W::after1, 1, "r"}}, .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dela", .qualifier = {{W::after1, 1, "l"}}, .param = "04", .conversion = C::log, .low = 0.5f, .high = 20},
    {.word = "dela", .qualifier = {{W::after1, 1, "r"}}, .param = "05", .conversion = C::log, .low = 0.5f, .high = 20},
    {.word = "mix", .param = "06", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "phas", .param = "09", .conversion = C::linear, .low = 0, .high = 180},
    {.word = "feed", .qualifier = {{W::after1, 1, "l"}}, .param = "10", .conversion = C::log, .low = 10, .high = 500},
    {.word = "feed", .qualifier = {{W::after1, 1, "h"}},
     .param = "11", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "feed", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "12", .conversion = C::linear, .low = -90, .high = 90},
}};

// 15 Stereo Phaser
constexpr std::array<RequestRow, 12> kStereoPhaserRequests = {{
    {.word = "spee", .param = "01", .conversion = C::log, .low = 0.05f, .high = 5},
    {.word = "dept", .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "reso", .param = "03", .conversion = C::linear, .low = 0, .high = 80},
    {.word = "base", .param = "04", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "stag", .param = "05", .conversion = C::linear, .low = 2, .high = 12},
    {.word = "mix", .param = "06", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "wave", .param = "07", .conversion = C::direct_linear, .low = -50, .high = 50},
    {.word = "phas", .param = "08", .conversion = C::linear, .low = 0, .high = 180},
    {.word = "envi", .param = "09", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "atta", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "10", .conversion = C::log, .low = 10, .high = 1000},
    {.word = "hold", .param = "11", .conversion = C::log, .low = 1, .high = 2000},
    {.word = "rele", .param = "12", .conversion = C::log, .low = 10, .high = 1000},
}};

// 16 Dimensional Chorus
constexpr std::array<RequestRow, 7> kDimensionalChorusRequests = {{
    {.word = "mode", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "02", .conversion = C::list, .list = "stmono"},
    {.word = "ster", .param = "02", .conversion = C::on_off},
    {.word = "dry", .param = "03", .conversion = C::on_off},
    {.word = "mode", .qualifier = {{W::after1, 4, "1"}}, .param = "04", .conversion = C::on_off},
    {.word = "mode", .qualifier = {{W::after1, 4, "2"}}, .param = "05", .conversion = C::on_off},
    {.word = "mode", .qualifier = {{W::after1, 4, "3"}}, .param = "06", .conversion = C::on_off},
    {.word = "mode", .qualifier = {{W::after1, 4, "4"}}, .param = "07", .conversion = C::on_off},
}};

// 17 Mood Filter
constexpr std::array<RequestRow, 14> kMoodFilterRequests = {{
    {.word = "spee", .param = "01", .conversion = C::log, .low = 0.05f, .high = 20},
    {.word = "dept", .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "reso", .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "base", .param = "04", .conversion = C::log, .low = 20, .high = 15000},
    {.word = "mode", .param = "05", .conversion = C::list, .list = "moodmode"},
    {.word = "mix", .param = "06", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "wave", .param = "07", .conversion = C::list, .list = "wave"},
    {.word = "phas", .param = "08", .conversion = C::linear, .low = 0, .high = 180},
    {.word = "envi", .param = "09", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "atta", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "10", .conversion = C::log, .low = 10, .high = 250},
    {.word = "rele", .param = "11", .conversion = C::log, .low = 10, .high = 500},
    {.word = "driv", .param = "12", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "4", .param = "13", .conversion = C::on_off},
    {.word = "side", .param = "14", .conversion = C::on_off},
}};

// 18 Rotary Speaker
constexpr std::array<RequestRow, 9> kRotarySpeakerRequests = {{
    {.word = "lo spee", .param = "01", .conversion = C::log, .low = 0.1f, .high = 4},
    {.word = "hi spee", .param = "02", .conversion = C::log, .low = 2, .high = 10},
    {.word = "acce", .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dist", .param = "04", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "bala", .param = "05", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "mix", .param = "06", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "stop", .param = "07", .conversion = C::on_off},
    {.word = "fast", .param = "08", .conversion = C::on_off},
    {.word = "slow", .param = "08", .conversion = C::on_off_inverted},
}};

// 19 Tremola/Panner
constexpr std::array<RequestRow, 11> kTremolaPannerRequests = {{
    {.word = "spee", .param = "01", .conversion = C::log, .low = 0.05f, .high = 5},
    {.word = "phas", .param = "02", .conversion = C::linear, .low = 0, .high = 180},
    {.word = "wave", .param = "03", .conversion = C::direct_linear, .low = -50, .high = 50},
    {.word = "dept", .param = "04", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "envi", .qualifier = {{W::after1, 4, "spee"}},
     .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "envi", .qualifier = {{W::after1, 4, "spd"}},
     .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "envi", .qualifier = {{W::after1, 4, "dpth"}},
     .param = "06", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "envi", .qualifier = {{W::after1, 4, "dept"}},
     .param = "06", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "atta", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "07", .conversion = C::log, .low = 10, .high = 1000},
    {.word = "hold", .param = "08", .conversion = C::log, .low = 1, .high = 2000},
    {.word = "rele", .param = "09", .conversion = C::log, .low = 10, .high = 1000},
}};

// 20 Suboctaver
constexpr std::array<RequestRow, 10> kSuboctaverRequests = {{
    {.word = "rang", .qualifier = {{W::after1, 4, "a"}}, .param = "02", .conversion = C::list, .list = "range"},
    {.word = "dire", .qualifier = {{W::after1, 4, "a"}}, .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dry", .qualifier = {{W::after1, 4, "a"}}, .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "oct1", .qualifier = {{W::after1, 4, "a"}}, .param = "04", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "oct2", .qualifier = {{W::after1, 4, "a"}}, .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "rang", .qualifier = {{W::after1, 4, "b"}}, .param = "07", .conversion = C::list, .list = "range"},
    {.word = "dire", .qualifier = {{W::after1, 4, "b"}}, .param = "08", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dry", .qualifier = {{W::after1, 4, "b"}}, .param = "08", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "oct1", .qualifier = {{W::after1, 4, "b"}}, .param = "09", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "oct2", .qualifier = {{W::after1, 4, "b"}}, .param = "10", .conversion = C::linear, .low = 0, .high = 100},
}};

// 21 Delay + Chamber
constexpr std::array<RequestRow, 13> kDelayChamberRequests = {{
    {.word = "time", .param = "01", .conversion = C::linear, .low = 1, .high = 3000},
    {.word = "patt", .param = "02", .conversion = C::list, .list = "pattern"},
    {.word = "feed", .qualifier = {{W::after1, 1, "h"}},
     .param = "03", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "feed", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "04", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "cros", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "xfee", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "bala", .param = "06", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "pred", .param = "07", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "08", .conversion = C::log, .low = 0.1f, .high = 5},
    {.word = "size", .param = "09", .conversion = C::linear, .low = 2, .high = 100},
    {.word = "damp", .param = "10", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "lo cut", .param = "11", .conversion = C::log, .low = 10, .high = 500},
    {.word = "mix", .param = "12", .conversion = C::linear, .low = 0, .high = 100},
}};

// 22 Chorus + Chamber
constexpr std::array<RequestRow, 13> kChorusChamberRequests = {{
    {.word = "spee", .param = "01", .conversion = C::log, .low = 0.05f, .high = 4},
    {.word = "dept", .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dela", .param = "03", .conversion = C::log, .low = 0.5f, .high = 50},
    {.word = "phas", .param = "04", .conversion = C::linear, .low = 0, .high = 180},
    {.word = "wave", .param = "05", .conversion = C::direct_linear, .low = 0, .high = 100},
    {.word = "xfee", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "bala", .param = "06", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "pred", .param = "07", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "08", .conversion = C::log, .low = 0.1f, .high = 5},
    {.word = "size", .param = "09", .conversion = C::linear, .low = 2, .high = 100},
    {.word = "damp", .param = "10", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "lo cut", .param = "11", .conversion = C::log, .low = 10, .high = 500},
    {.word = "mix", .param = "12", .conversion = C::linear, .low = 0, .high = 100},
}};

// 23 Flanger + Chamber
constexpr std::array<RequestRow, 13> kFlangerChamberRequests = {{
    {.word = "spee", .param = "01", .conversion = C::log, .low = 0.05f, .high = 4},
    {.word = "dept", .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dela", .param = "03", .conversion = C::log, .low = 0.5f, .high = 20},
    {.word = "phas", .param = "04", .conversion = C::linear, .low = 0, .high = 180},
    {.word = "feed", .param = "05", .conversion = C::linear, .low = -90, .high = 90},
    {.word = "xfee", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "bala", .param = "06", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "pred", .param = "07", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "08", .conversion = C::log, .low = 0.1f, .high = 5},
    {.word = "size", .param = "09", .conversion = C::linear, .low = 2, .high = 100},
    {.word = "damp", .param = "10", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "lo cut", .param = "11", .conversion = C::log, .low = 10, .high = 500},
    {.word = "mix", .param = "12", .conversion = C::linear, .low = 0, .high = 100},
}};

// 24 Delay + Chorus
constexpr std::array<RequestRow, 13> kDelayChorusRequests = {{
    {.word = "time", .param = "01", .conversion = C::linear, .low = 1, .high = 3000},
    {.word = "patt", .param = "02", .conversion = C::list, .list = "pattern"},
    {.word = "feed", .qualifier = {{W::after1, 1, "h"}},
     .param = "03", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "feed", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "04", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "cros", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "xfee", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "bala", .param = "06", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "spee", .param = "07", .conversion = C::log, .low = 0.05f, .high = 4},
    {.word = "dept", .param = "08", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dela", .param = "09", .conversion = C::log, .low = 0.5f, .high = 50},
    {.word = "phas", .param = "10", .conversion = C::linear, .low = 0, .high = 180},
    {.word = "wave", .param = "11", .conversion = C::direct_linear, .low = 0, .high = 100},
    {.word = "mix", .param = "12", .conversion = C::linear, .low = 0, .high = 100},
}};

// 25 Delay + Flanger
constexpr std::array<RequestRow, 14> kDelayFlangerRequests = {{
    {.word = "time", .param = "01", .conversion = C::linear, .low = 1, .high = 3000},
    {.word = "patt", .param = "02", .conversion = C::list, .list = "pattern"},
    {.word = "feed", .qualifier = {{W::parameter, 5, "feedb"}},
     .param = "04", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "feed", .qualifier = {{W::after1, 1, "h"}},
     .param = "03", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "feed", .qualifier = {{W::after1, 1, "b"}}, .param = "04", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "cros", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "xfee", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "bala", .param = "06", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "spee", .param = "07", .conversion = C::log, .low = 0.05f, .high = 4},
    {.word = "dept", .param = "08", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "dela", .param = "09", .conversion = C::log, .low = 0.5f, .high = 20},
    {.word = "phas", .param = "10", .conversion = C::linear, .low = 0, .high = 180},
    {.word = "feed", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "11", .conversion = C::linear, .low = -90, .high = 90},
    {.word = "mix", .param = "12", .conversion = C::linear, .low = 0, .high = 100},
}};

// 26 Modulation Delay
constexpr std::array<RequestRow, 14> kModulationDelayRequests = {{
    {.word = "time", .param = "01", .conversion = C::linear, .low = 1, .high = 3000},
    {.word = "dela", .param = "02", .conversion = C::list, .list = "moddelay"},
    {.word = "feed", .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "lo cut", .param = "04", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "05", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "dept", .param = "06", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "rate", .param = "07", .conversion = C::log, .low = 0.05f, .high = 10},
    {.word = "setu", .param = "08", .conversion = C::list, .list = "setup"},
    {.word = "type", .param = "09", .conversion = C::list, .list = "revtype"},
    {.word = "deca", .param = "10", .conversion = C::linear, .low = 1, .high = 10},
    {.word = "damp", .param = "11", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "hi damp", .param = "11", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "bala", .param = "12", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "mix", .param = "13", .conversion = C::linear, .low = 0, .high = 100},
}};

} // namespace cuebench
