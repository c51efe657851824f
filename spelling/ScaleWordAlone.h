#pragma once

#include <cstddef>
#include <cstdint>

namespace tutarix {

// "Bin", never "Bir Bin": a thousands group of one is said by its scale word alone, while every
// other group of one keeps its "Bir" ("Bir", "Bir Milyon"). The group stands for
// group x 1000^power: power 0 for the ones, 1 for the thousands.
constexpr bool SaysScaleWordAlone(std::uint64_t group, std::size_t power) {
    return power == 1 && group == 1;
}

} // namespace tutarix
