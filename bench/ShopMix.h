#pragma once

#include "core/Amount.h"

#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

namespace tutarix {

// A shop's mix of amounts, the same in every run: whole TL prices, YTL amounts with kurus, and
// TL amounts converted from YTL.
struct ShopMix {
    std::vector<Amount> tl;
    std::vector<Amount> ytl;

    static const ShopMix& instance() {
        static const ShopMix m = [] {
            ShopMix out;
            std::mt19937_64 random(2005);
            std::uniform_int_distribution<std::int64_t> kurus(1, 99'999'999);
            std::uniform_int_distribution<std::int64_t> lira(1, 999'999'999'999);
            for (int i = 0; i < 1024; ++i) {
                const Amount ytl = static_cast<Amount>(kurus(random)) / 100;
                out.ytl.push_back(ytl);
                out.tl.push_back(i % 2 == 0 ? static_cast<Amount>(lira(random)) : ytl * TlPerYtl);
            }
            return out;
        }();
        return m;
    }
};

// Gives `work` the next element of `list` at each iteration, walking the list over and over;
// comparing instead of dividing keeps the walk's own cost small beside what is measured.
template <typename T, typename Work>
void EachInTurn(benchmark::State& state, const std::vector<T>& list, Work&& work) {
    std::size_t i = 0;
    for (auto _ : state) {
        work(list[i]);
        i = i + 1 == list.size() ? 0 : i + 1;
    }
}

} // namespace tutarix
