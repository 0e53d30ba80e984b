#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace bench {

// Times `count` subjects in turns, `runs` rounds after one untimed round that
// warms the caches, and gives each one's median. Taking turns means that
// drift in the machine's speed hits every subject alike; the median keeps a
// few slow runs from moving the figure. `timeOnce(i)` times subject i once
// and is negative when it failed, which ends the timing with nothing.
template <typename TimeOnce>
std::optional<std::vector<double>> mediansInTurns(int runs, std::size_t count, TimeOnce timeOnce)
{
    std::vector<std::vector<double>> times(count);
    for (int run = -1; run < runs; ++run) {
        for (std::size_t i = 0; i < count; ++i) {
            const double time = timeOnce(i);
            if (time < 0)
                return std::nullopt;
            if (run >= 0)
                times[i].push_back(time);
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& each : times) {
        std::sort(each.begin(), each.end());
        medians.push_back(each[each.size() / 2]);
    }
    return medians;
}

}  // namespace bench
