// Request rows of the FX parameters of the equalisers and de-essers (types 27 to 36).
#include "fx/fx_request_maps.h"

namespace cuebench {

namespace {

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

} // namespace cuebench
