// Request rows of the FX parameters of the dynamics processors (types 37 to 47).
#include "fx/fx_request_maps.h"

namespace cuebench {

namespace {

using A = Absent;
using C = Conversion;
using W = RequestWord;

} // namespace

// 37 Wave Designer
constexpr std::array<RequestRow, 6> kWaveDesignerRequests = {{
    {.word = "atta", .qualifier = {{W::after1, 1, "a"}},
     .param = "01", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "sust", .qualifier = {{W::after1, 4, "a"}},
     .param = "02", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "gain", .qualifier = {{W::after1, 1, "a"}},
     .param = "03", .conversion = C::linear, .low = -24, .high = 24},
    {.word = "atta", .qualifier = {{W::after1, 1, "b"}},
     .param = "04", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "sust", .qualifier = {{W::after1, 4, "b"}},
     .param = "05", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "gain", .qualifier = {{W::after1, 1, "b"}},
     .param = "06", .conversion = C::linear, .low = -24, .high = 24},
}};

// 38 Precision Limiter
constexpr std::array<RequestRow, 8> kPrecisionLimiterRequests = {{
    {.word = "inpu", .param = "01", .conversion = C::linear, .low = 0, .high = 18},
    {.word = "outp", .param = "02", .conversion = C::linear, .low = -18, .high = 0},
    {.word = "sque", .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "knee", .param = "04", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "atta", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "05", .conversion = C::log, .low = 0.05f, .high = 1},
    {.word = "rele", .param = "06", .conversion = C::log, .low = 20, .high = 2000},
    {.word = "ster", .param = "07", .conversion = C::on_off},
    {.word = "auto", .param = "08", .conversion = C::on_off},
}};

// 39 Stereo Combinator
constexpr std::array<RequestRow, 10> kStereoCombinatorRequests = {{
    {.word = "mix", .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "atta", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "04", .conversion = C::linear, .low = 0, .high = 19},
    {.word = "rele", .param = "05", .conversion = C::log, .low = 20, .high = 3000},
    {.word = "auto", .param = "06", .conversion = C::on_off},
    {.word = "cros", .param = "09", .conversion = C::linear, .low = -50, .high = 50},
    {.word = "xove", .qualifier = {{W::after1, 5, "slope"}}, .param = "10", .conversion = C::list, .list = "slope"},
    {.word = "xove", .param = "09", .conversion = C::linear, .low = -50, .high = 50},
    {.word = "rati", .param = "11", .conversion = C::list, .list = "ratio"},
    {.word = "thre", .param = "12", .conversion = C::linear, .low = -40, .high = 0},
    {.word = "gain", .param = "13", .conversion = C::linear, .low = -10, .high = 10},
}};

// 40 Dual Combinator
constexpr std::array<RequestRow, 20> kDualCombinatorRequests = {{
    {.word = "mix", .qualifier = {{W::after1, 4, "a"}}, .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "atta", .qualifier = {{W::after1, 1, "a"}}, .param = "04", .conversion = C::linear, .low = 0, .high = 19},
    {.word = "rele", .qualifier = {{W::after1, 4, "a"}}, .param = "05", .conversion = C::log, .low = 20, .high = 3000},
    {.word = "auto", .qualifier = {{W::after1, 4, "a"}}, .param = "06", .conversion = C::on_off},
    {.word = "cros", .qualifier = {{W::after1, 1, "a"}},
     .param = "09", .conversion = C::linear, .low = -50, .high = 50},
    {.word = "xove", .qualifier = {{W::after2, 5, "slope"}, {W::after1, 1, "a"}},
     .param = "10", .conversion = C::list, .list = "slope"},
    {.word = "xove", .qualifier = {{W::after1, 1, "a"}},
     .param = "09", .conversion = C::linear, .low = -50, .high = 50},
    {.word = "rati", .qualifier = {{W::after1, 1, "a"}}, .param = "11", .conversion = C::list, .list = "ratio"},
    {.word = "thre", .qualifier = {{W::after1, 4, "a"}}, .param = "12", .conversion = C::linear, .low = -40, .high = 0},
    {.word = "gain", .qualifier = {{W::after1, 1, "a"}},
     .param = "13", .conversion = C::linear, .low = -10, .high = 10},
    {.word = "mix", .qualifier = {{W::after1, 4, "b"}}, .param = "32", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "atta", .qualifier = {{W::after1, 1, "b"}}, .param = "33", .conversion = C::linear, .low = 0, .high = 19},
    {.word = "rele", .qualifier = {{W::after1, 4, "b"}}, .param = "34", .conversion = C::log, .low = 20, .high = 3000},
    {.word = "auto", .qualifier = {{W::after1, 4, "b"}}, .param = "35", .conversion = C::on_off},
    {.word = "cros", .qualifier = {{W::after1, 1, "b"}},
     .param = "38", .conversion = C::linear, .low = -50, .high = 50},
    {.word = "xove", .qualifier = {{W::after2, 5, "slope"}, {W::after1, 1, "b"}},
     .param = "39", .conversion = C::list, .list = "slope"},
    {.word = "xove", .qualifier = {{W::after1, 1, "b"}},
     .param = "38", .conversion = C::linear, .low = -50, .high = 50},
    {.word = "rati", .qualifier = {{W::after1, 1, "b"}}, .param = "40", .conversion = C::list, .list = "ratio"},
    {.word = "thre", .qualifier = {{W::after1, 4, "b"}}, .param = "41", .conversion = C::linear, .low = -40, .high = 0},
    {.word = "gain", .qualifier = {{W::after1, 1, "b"}},
     .param = "42", .conversion = C::linear, .low = -10, .high = 10},
}};

// 41 Stereo Fair Compressor
constexpr std::array<RequestRow, 3> kStereoFairCompressorRequests = {{
    {.word = "thre", .param = "03", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "gain", .param = "06", .conversion = C::linear, .low = -18, .high = 6},
    {.word = "bala", .param = "07", .conversion = C::linear, .low = -100, .high = 100},
}};

// 42 M/S Fair Compressor
constexpr std::array<RequestRow, 4> kMSFairCompressorRequests = {{
    {.word = "thre", .qualifier = {{W::after1, 4, "a"}}, .param = "03", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "gain", .qualifier = {{W::after1, 1, "a"}}, .param = "06", .conversion = C::linear, .low = -18, .high = 6},
    {.word = "thre", .qualifier = {{W::after1, 4, "b"}}, .param = "10", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "gain", .qualifier = {{W::after1, 1, "b"}}, .param = "13", .conversion = C::linear, .low = -18, .high = 6},
}};

// 44 Stereo Leisure Compressor
constexpr std::array<RequestRow, 2> kStereoLeisureCompressorRequests = {{
    {.word = "gain", .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "mode", .param = "04", .conversion = C::list, .list = "leismode"},
}};

// 45 Dual Leisure Compressor
constexpr std::array<RequestRow, 4> kDualLeisureCompressorRequests = {{
    {.word = "gain", .qualifier = {{W::after1, 1, "a"}}, .param = "02", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "mode", .qualifier = {{W::after1, 1, "a"}}, .param = "04", .conversion = C::list, .list = "leismode"},
    {.word = "gain", .qualifier = {{W::after1, 1, "b"}}, .param = "07", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "mode", .qualifier = {{W::after1, 1, "b"}}, .param = "09", .conversion = C::list, .list = "leismode"},
}};

// 46 Stereo Ultimo Compressor
constexpr std::array<RequestRow, 1> kStereoUltimoCompressorRequests = {{
    {.word = "atta", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "04", .conversion = C::linear, .low = 1, .high = 7},
}};

// 47 Dual Ultimo Compressor
constexpr std::array<RequestRow, 2> kDualUltimoCompressorRequests = {{
    {.word = "atta", .qualifier = {{W::after1, 1, "a"}}, .param = "04", .conversion = C::linear, .low = 1, .high = 7},
    {.word = "atta", .qualifier = {{W::after1, 1, "b"}}, .param = "10", .conversion = C::linear, .low = 1, .high = 7},
}};

} // namespace cuebench
