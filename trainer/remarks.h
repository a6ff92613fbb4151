#pragma once

#include <array>
#include <string_view>

namespace trainer {

// Indexed by CoefX1 - 1: the remark follows the first x-coefficient.
extern const std::array<std::string_view, 10> RightRemarks;
extern const std::array<std::string_view, 10> WrongRemarks;

extern const std::string_view TenOfTenText;
extern const std::string_view HundredOfHundredText;

} // namespace trainer
