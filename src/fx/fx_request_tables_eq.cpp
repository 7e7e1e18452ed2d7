// Request rows of the FX parameters of the equalisers and de-essers (types 27 to 36).
#include "fx/fx_request_maps.h"

namespace cuebench {

namespace {

using A = Absent;
using C = Conversion;
using W = RequestWord;

} // namespace

// 27 Dual Graphics EQ
constexpr std::array<RequestRow, 5> kDualGraphicsEQRequests = {{
    {.word = "a", .conversion = C::band, .band = W::after1},
    {.word = "b", .conversion = C::band, .band = W::after1, .side_b = true},
    {.word = "eq", .qualifier = {{W::after1, 1, "a"}}, .conversion = C::band, .band = W::after2},
    {.word = "eq", .qualifier = {{W::after1, 1, "b"}}, .conversion = C::band, .band = W::after2, .side_b = true},
    {.word = "eq", .conversion = C::band, .band = W::after1},
}};

// 28 Stereo Graphics EQ
constexpr std::array<RequestRow, 5> kStereoGraphicsEQRequests = {{
    {.word = "a", .conversion = C::band, .band = W::after1},
    {.word = "eq", .qualifier = {{W::after1, 1, "a"}}, .conversion = C::band, .band = W::after2},
    {.word = "eq", .qualifier = {{W::after1, 1, "b"}}, .conversion = C::band, .band = W::after2, .side_b = true},
    {.word = "eq", .conversion = C::band, .band = W::after1},
    {.word = "ster", .qualifier = {{W::after1, 4, "eq"}}, .conversion = C::band, .band = W::after2},
}};

// 31 Dual DeEsser
constexpr std::array<RequestRow, 8> kDualDeEsserRequests = {{
    // steps in real units, like the hi band
    {.word = "lo band", .qualifier = {{W::after2, 1, "a"}},
     .param = "01", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "hi band", .qualifier = {{W::after2, 1, "l"}},
     .param = "02", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "hi band", .qualifier = {{W::after2, 1, "a"}},
     .param = "02", .conversion = C::linear, .low = 0, .high = 50},
    // steps in real units, like the hi band
    {.word = "lo band", .qualifier = {{W::after2, 1, "b"}},
     .param = "03", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "hi band", .qualifier = {{W::after2, 1, "r"}},
     .param = "04", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "hi band", .qualifier = {{W::after2, 1, "b"}},
     .param = "04", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "voic", .qualifier = {{W::after1, 4, "a"}}, .param = "05", .conversion = C::list, .list = "voice"},
    {.word = "voic", .qualifier = {{W::after1, 4, "b"}}, .param = "06", .conversion = C::list, .list = "voice"},
}};

// 32 Stereo DeEsser
constexpr std::array<RequestRow, 8> kStereoDeEsserRequests = {{
    // steps in real units, like the hi band
    {.word = "lo band", .qualifier = {{W::after2, 1, "l"}},
     .param = "01", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "hi band", .qualifier = {{W::after2, 1, "l"}},
     .param = "02", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "hi band", .qualifier = {{W::after2, 1, "a"}},
     .param = "02", .conversion = C::linear, .low = 0, .high = 50},
    // steps in real units, like the hi band
    {.word = "lo band", .qualifier = {{W::after2, 1, "r"}},
     .param = "03", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "hi band", .qualifier = {{W::after2, 1, "r"}},
     .param = "04", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "hi band", .qualifier = {{W::after2, 1, "b"}},
     .param = "04", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "voic", .param = "05", .conversion = C::list, .list = "voice"},
    {.word = "mode", .param = "06", .conversion = C::list, .list = "deessmode"},
}};

// 33 Stereo XTec EQ1
constexpr std::array<RequestRow, 19> kStereoXTecEQ1Requests = {{
    {.word = "gain", .param = "02", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo boos", .qualifier = {{W::after2, 1, "a"}, {}, A::value_but_get},
     .param = "03", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "lo freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "04", .conversion = C::list, .list = "xtec1lo"},
    {.word = "lo atte", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "05", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi band", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "06", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi boos", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "07", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "08", .conversion = C::list, .list = "xtec1hi"},
    {.word = "hi atte", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "09", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "atte", .qualifier = {{W::after1, 4, "a"}, {}, A::value_on_set},
     .param = "10", .conversion = C::list, .list = "attsel"},
    {.word = "tran", .qualifier = {{W::after1, 1, "a"}, {}, A::value_on_set}, .param = "11", .conversion = C::on_off},
    {.word = "lo boos", .qualifier = {{W::after2, 1, "b"}},
     .param = "14", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "lo freq", .qualifier = {{W::after2, 1, "b"}}, .param = "15", .conversion = C::list, .list = "xtec1lo"},
    {.word = "lo atte", .qualifier = {{W::after2, 1, "b"}},
     .param = "16", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi band", .qualifier = {{W::after2, 1, "b"}},
     .param = "17", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi boos", .qualifier = {{W::after2, 1, "b"}},
     .param = "18", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi freq", .qualifier = {{W::after2, 1, "b"}}, .param = "19", .conversion = C::list, .list = "xtec1hi"},
    {.word = "hi atte", .qualifier = {{W::after2, 1, "b"}},
     .param = "20", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "atte", .qualifier = {{W::after1, 4, "b"}}, .param = "21", .conversion = C::list, .list = "attsel"},
    {.word = "tran", .qualifier = {{W::after1, 1, "b"}}, .param = "22", .conversion = C::on_off},
}};

// 34 Dual XTec EQ1
constexpr std::array<RequestRow, 20> kDualXTecEQ1Requests = {{
    {.word = "gain", .qualifier = {{W::after1, 1, "a"}},
     .param = "02", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo boos", .qualifier = {{W::after2, 1, "a"}, {}, A::value_but_get},
     .param = "03", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "lo freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "04", .conversion = C::list, .list = "xtec1lo"},
    {.word = "lo atte", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "05", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi band", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "06", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi boos", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "07", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "08", .conversion = C::list, .list = "xtec1hi"},
    {.word = "hi atte", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "09", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "atte", .qualifier = {{W::after1, 4, "a"}, {}, A::value_on_set},
     .param = "10", .conversion = C::list, .list = "attsel"},
    {.word = "tran", .qualifier = {{W::after1, 1, "a"}, {}, A::value_on_set}, .param = "11", .conversion = C::on_off},
    {.word = "gain", .qualifier = {{W::after1, 1, "b"}},
     .param = "13", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo boos", .qualifier = {{W::after2, 1, "b"}},
     .param = "14", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "lo freq", .qualifier = {{W::after2, 1, "b"}}, .param = "15", .conversion = C::list, .list = "xtec1lo"},
    {.word = "lo atte", .qualifier = {{W::after2, 1, "b"}},
     .param = "16", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi band", .qualifier = {{W::after2, 1, "b"}},
     .param = "17", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi boos", .qualifier = {{W::after2, 1, "b"}},
     .param = "18", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi freq", .qualifier = {{W::after2, 1, "b"}}, .param = "19", .conversion = C::list, .list = "xtec1hi"},
    {.word = "hi atte", .qualifier = {{W::after2, 1, "b"}},
     .param = "20", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "atte", .qualifier = {{W::after1, 4, "b"}}, .param = "21", .conversion = C::list, .list = "attsel"},
    {.word = "tran", .qualifier = {{W::after1, 1, "b"}}, .param = "22", .conversion = C::on_off},
}};

// 35 Stereo XTec EQ5
constexpr std::array<RequestRow, 15> kStereoXTecEQ5Requests = {{
    {.word = "gain", .param = "02", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "03", .conversion = C::list, .list = "xtec5lo"},
    {.word = "lo boos", .qualifier = {{W::after2, 1, "a"}, {}, A::value_but_get},
     .param = "04", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "mid freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "05", .conversion = C::list, .list = "xtec5mid"},
    {.word = "mid cut", .qualifier = {{W::after2, 1, "a"}, {}, A::empty},
     .param = "06", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "07", .conversion = C::list, .list = "xtec5hi"},
    {.word = "hi boos", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "08", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "tran", .qualifier = {{W::after1, 1, "a"}, {}, A::value_on_set}, .param = "09", .conversion = C::on_off},
    {.word = "lo freq", .qualifier = {{W::after2, 1, "b"}}, .param = "12", .conversion = C::list, .list = "xtec5lo"},
    {.word = "lo boos", .qualifier = {{W::after2, 1, "b"}},
     .param = "13", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "mid freq", .qualifier = {{W::after2, 1, "b"}}, .param = "14", .conversion = C::list, .list = "xtec5mid"},
    {.word = "mid cut", .qualifier = {{W::after2, 1, "b"}},
     .param = "15", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi freq", .qualifier = {{W::after2, 1, "b"}}, .param = "16", .conversion = C::list, .list = "xtec5hi"},
    {.word = "hi boos", .qualifier = {{W::after2, 1, "b"}},
     .param = "17", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "tran", .qualifier = {{W::after1, 1, "b"}}, .param = "18", .conversion = C::on_off},
}};

// 36 Dual XTec EQ5
constexpr std::array<RequestRow, 16> kDualXTecEQ5Requests = {{
    {.word = "gain", .qualifier = {{W::after1, 1, "a"}},
     .param = "02", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "03", .conversion = C::list, .list = "xtec5lo"},
    {.word = "lo boos", .qualifier = {{W::after2, 1, "a"}, {}, A::value_but_get},
     .param = "04", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "mid freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "05", .conversion = C::list, .list = "xtec5mid"},
    {.word = "mid cut", .qualifier = {{W::after2, 1, "a"}, {}, A::empty},
     .param = "06", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi freq", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "07", .conversion = C::list, .list = "xtec5hi"},
    {.word = "hi boos", .qualifier = {{W::after2, 1, "a"}, {}, A::value_on_set},
     .param = "08", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "tran", .qualifier = {{W::after1, 1, "a"}, {}, A::value_on_set}, .param = "09", .conversion = C::on_off},
    {.word = "gain", .qualifier = {{W::after1, 1, "b"}},
     .param = "11", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo freq", .qualifier = {{W::after2, 1, "b"}}, .param = "12", .conversion = C::list, .list = "xtec5lo"},
    {.word = "lo boos", .qualifier = {{W::after2, 1, "b"}},
     .param = "13", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "mid freq", .qualifier = {{W::after2, 1, "b"}}, .param = "14", .conversion = C::list, .list = "xtec5mid"},
    {.word = "mid cut", .qualifier = {{W::after2, 1, "b"}},
     .param = "15", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "hi freq", .qualifier = {{W::after2, 1, "b"}}, .param = "16", .conversion = C::list, .list = "xtec5hi"},
    {.word = "hi boos", .qualifier = {{W::after2, 1, "b"}},
     .param = "17", .conversion = C::linear, .low = 0, .high = 10},
    {.word = "tran", .qualifier = {{W::after1, 1, "b"}}, .param = "18", .conversion = C::on_off},
}};

} // namespace cuebench
