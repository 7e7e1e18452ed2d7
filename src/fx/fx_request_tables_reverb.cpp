// Request rows of the FX parameters of the reverbs (types 0 to 9).
#include "fx/fx_request_maps.h"

namespace cuebench {

namespace {

using A = Absent;
using C = Conversion;
using W = RequestWord;

} // namespace

// 0 Hall
constexpr std::array<RequestRow, 12> kHallRequests = {{
    {.word = "pred", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "02", .conversion = C::log, .low = 0.2f, .high = 5},
    {.word = "size", .param = "03", .conversion = C::linear, .low = 2, .high = 100},
    {.word = "damp", .param = "04", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "diff", .param = "05", .conversion = C::linear, .low = 1, .high = 30},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "bass", .qualifier = {{W::after1, 4, "mult"}, {}, A::value_on_set},
     .param = "09", .conversion = C::log, .low = 0.5f, .high = 2},
    {.word = "spre", .param = "10", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "shap", .param = "11", .conversion = C::linear, .low = 0, .high = 250},
    {.word = "mod", .qualifier = {{W::after1, 4, "spee"}},
     .param = "12", .conversion = C::linear, .low = 0, .high = 100},
}};

// 1 Ambience
constexpr std::array<RequestRow, 10> kAmbienceRequests = {{
    {.word = "pred", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "02", .conversion = C::log, .low = 0.2f, .high = 7.3f},
    {.word = "size", .param = "03", .conversion = C::linear, .low = 2, .high = 100},
    {.word = "damp", .param = "04", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "diff", .param = "05", .conversion = C::linear, .low = 1, .high = 30},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "modu", .param = "09", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "tail", .param = "10", .conversion = C::linear, .low = 0, .high = 100},
}};

// 2 Rich Plate Reverb
constexpr std::array<RequestRow, 20> kRichPlateReverbRequests = {{
    {.word = "pred", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "02", .conversion = C::log, .low = 0.3f, .high = 29},
    {.word = "size", .param = "03", .conversion = C::linear, .low = 4, .high = 39},
    {.word = "damp", .param = "04", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "diff", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "bass", .qualifier = {{W::after1, 4, "mult"}, {}, A::value_on_set},
     .param = "09", .conversion = C::log, .low = 0.25f, .high = 4},
    {.word = "spre", .param = "10", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "atta", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "11", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "spin", .param = "12", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "echo", .qualifier = {{W::after1, 4, "left"}},
     .param = "13", .conversion = C::linear, .low = 0, .high = 1200},
    {.word = "echo", .qualifier = {{W::after1, 4, "l"}},
     .param = "13", .conversion = C::linear, .low = 0, .high = 1200},
    {.word = "echo", .qualifier = {{W::after1, 4, "righ"}},
     .param = "14", .conversion = C::linear, .low = 0, .high = 1200},
    {.word = "echo", .qualifier = {{W::after1, 4, "r"}},
     .param = "14", .conversion = C::linear, .low = 0, .high = 1200},
    {.word = "echo", .qualifier = {{W::after2, 4, "left"}, {W::after1, 4, "feed"}},
     .param = "15", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "echo", .qualifier = {{W::after2, 4, "l"}, {W::after1, 4, "feed"}},
     .param = "15", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "echo", .qualifier = {{W::after2, 4, "righ"}, {W::after1, 4, "feed"}},
     .param = "16", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "echo", .qualifier = {{W::after2, 4, "r"}, {W::after1, 4, "feed"}},
     .param = "16", .conversion = C::linear, .low = -100, .high = 100},
}};

// 3 Room Reverb
constexpr std::array<RequestRow, 20> kRoomReverbRequests = {{
    {.word = "pred", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "02", .conversion = C::log, .low = 0.3f, .high = 29},
    {.word = "size", .param = "03", .conversion = C::linear, .low = 4, .high = 76},
    {.word = "damp", .param = "04", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "diff", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "bass", .qualifier = {{W::after1, 4, "mult"}, {}, A::value_on_set},
     .param = "09", .conversion = C::log, .low = 0.25f, .high = 4},
    {.word = "spre", .param = "10", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "shap", .param = "11", .conversion = C::linear, .low = 0, .high = 250},
    {.word = "spin", .param = "12", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "echo", .qualifier = {{W::after1, 4, "left"}},
     .param = "13", .conversion = C::linear, .low = 0, .high = 1200},
    {.word = "echo", .qualifier = {{W::after1, 4, "l"}},
     .param = "13", .conversion = C::linear, .low = 0, .high = 1200},
    {.word = "echo", .qualifier = {{W::after1, 4, "righ"}},
     .param = "14", .conversion = C::linear, .low = 0, .high = 1200},
    {.word = "echo", .qualifier = {{W::after1, 4, "r"}},
     .param = "14", .conversion = C::linear, .low = 0, .high = 1200},
    {.word = "echo", .qualifier = {{W::after2, 4, "left"}, {W::after1, 4, "feed"}},
     .param = "15", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "echo", .qualifier = {{W::after2, 4, "l"}, {W::after1, 4, "feed"}},
     .param = "15", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "echo", .qualifier = {{W::after2, 4, "righ"}, {W::after1, 4, "feed"}},
     .param = "16", .conversion = C::linear, .low = -100, .high = 100},
    {.word = "echo", .qualifier = {{W::after2, 4, "r"}, {W::after1, 4, "feed"}},
     .param = "16", .conversion = C::linear, .low = -100, .high = 100},
}};

// 4 Chamber Reverb
constexpr std::array<RequestRow, 16> kChamberReverbRequests = {{
    {.word = "pred", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "02", .conversion = C::log, .low = 0.3f, .high = 29},
    {.word = "size", .param = "03", .conversion = C::linear, .low = 4, .high = 76},
    {.word = "damp", .param = "04", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "diff", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "bass", .qualifier = {{W::after1, 4, "mult"}, {}, A::value_on_set},
     .param = "09", .conversion = C::log, .low = 0.25f, .high = 4},
    {.word = "spre", .param = "10", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "shap", .param = "11", .conversion = C::linear, .low = 0, .high = 250},
    {.word = "spin", .param = "12", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "refl", .qualifier = {{W::after1, 1, "l"}}, .param = "13", .conversion = C::linear, .low = 0, .high = 500},
    {.word = "refl", .qualifier = {{W::after1, 1, "r"}}, .param = "14", .conversion = C::linear, .low = 0, .high = 500},
    {.word = "refl", .qualifier = {{W::after2, 1, "l"}, {W::after1, 4, "gain"}},
     .param = "15", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "refl", .qualifier = {{W::after2, 1, "r"}, {W::after1, 4, "gain"}},
     .param = "16", .conversion = C::linear, .low = 0, .high = 100},
}};

// 5 Plate Reverb
constexpr std::array<RequestRow, 13> kPlateReverbRequests = {{
    {.word = "pred", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "02", .conversion = C::log, .low = 0.5f, .high = 10},
    {.word = "size", .param = "03", .conversion = C::linear, .low = 2, .high = 100},
    {.word = "damp", .param = "04", .conversion = C::log, .low = 1000, .high = 20000},
    {.word = "diff", .param = "05", .conversion = C::linear, .low = 1, .high = 30},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "bass", .qualifier = {{W::after1, 4, "mult"}, {}, A::value_on_set},
     .param = "09", .conversion = C::log, .low = 0.5f, .high = 2},
    {.word = "cros", .param = "10", .conversion = C::log, .low = 10, .high = 500},
    {.word = "xove", .param = "10", .conversion = C::log, .low = 10, .high = 500},
    {.word = "mod", .qualifier = {{W::after1, 4, "dep"}, {}, A::value_on_set},
     .param = "11", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "mod", .qualifier = {{W::after1, 4, "spee"}},
     .param = "12", .conversion = C::linear, .low = 0, .high = 100},
}};

// 6 Vintage Reverb
constexpr std::array<RequestRow, 10> kVintageReverbRequests = {{
    {.word = "pred", .param = "01", .conversion = C::linear, .low = 0, .high = 120},
    {.word = "deca", .param = "02", .conversion = C::linear, .low = 0.4f, .high = 4.5f},
    {.word = "modu", .param = "03", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "vint", .param = "04", .conversion = C::on_off},
    {.word = "posi", .param = "05", .conversion = C::list, .list = "position"},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 10000, .high = 20000},
    {.word = "lo mult", .param = "09", .conversion = C::log, .low = 0.5f, .high = 2},
    {.word = "hi mult", .param = "10", .conversion = C::log, .low = 0.25f, .high = 1},
}};

// 7 Vintage Room
constexpr std::array<RequestRow, 16> kVintageRoomRequests = {{
    {.word = "dela", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "reve", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "02", .conversion = C::log, .low = 0.1f, .high = 20},
    {.word = "size", .param = "03", .conversion = C::linear, .low = 2, .high = 100},
    {.word = "dens", .param = "04", .conversion = C::linear, .low = 0, .high = 30},
    {.word = "er", .qualifier = {{W::after1, 4, "leve"}},
     .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo mult", .param = "07", .conversion = C::log, .low = 0.1f, .high = 10},
    {.word = "hi mult", .param = "08", .conversion = C::log, .low = 0.1f, .high = 10},
    {.word = "lo cut", .param = "09", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "10", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "er", .qualifier = {{W::after1, 4, "left"}},
     .param = "11", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "er", .qualifier = {{W::after1, 4, "l"}}, .param = "11", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "er", .qualifier = {{W::after1, 4, "righ"}},
     .param = "12", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "er", .qualifier = {{W::after1, 4, "r"}}, .param = "12", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "free", .param = "13", .conversion = C::on_off},
}};

// 8 Gated Reverb
constexpr std::array<RequestRow, 12> kGatedReverbRequests = {{
    {.word = "pred", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "02", .conversion = C::linear, .low = 140, .high = 1000},
    {.word = "atta", .qualifier = {{W::after1, 4, ""}, {}, A::value_on_set},
     .param = "03", .conversion = C::linear, .low = 0, .high = 30},
    {.word = "dens", .param = "04", .conversion = C::linear, .low = 0, .high = 50},
    {.word = "spre", .param = "05", .conversion = C::linear, .low = 0, .high = 100},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "hi shel", .qualifier = {{W::after2, 2, "fr"}},
     .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "hi shel", .qualifier = {{W::after2, 2, "cu"}},
     .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "hi shel", .qualifier = {{W::after2, 2, "ga"}},
     .param = "09", .conversion = C::linear, .low = -30, .high = 0},
    {.word = "diff", .param = "10", .conversion = C::linear, .low = 1, .high = 30},
}};

// 9 Reverse Reverb
constexpr std::array<RequestRow, 11> kReverseReverbRequests = {{
    {.word = "pred", .param = "01", .conversion = C::linear, .low = 0, .high = 200},
    {.word = "deca", .param = "02", .conversion = C::log, .low = 140, .high = 1000},
    {.word = "rise", .param = "03", .conversion = C::linear, .low = 1, .high = 50},
    {.word = "diff", .param = "04", .conversion = C::linear, .low = 1, .high = 30},
    {.word = "spre", .param = "05", .conversion = C::linear, .low = 1, .high = 100},
    {.word = "leve", .param = "06", .conversion = C::linear, .low = -12, .high = 12},
    {.word = "lo cut", .param = "07", .conversion = C::log, .low = 10, .high = 500},
    {.word = "hi cut", .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "hi shel", .qualifier = {{W::after2, 2, "fr"}},
     .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "hi shel", .qualifier = {{W::after2, 2, "cu"}},
     .param = "08", .conversion = C::log, .low = 200, .high = 20000},
    {.word = "hi shel", .qualifier = {{W::after2, 2, "ga"}},
     .param = "09", .conversion = C::linear, .low = -30, .high = 0},
}};

} // namespace cuebench
