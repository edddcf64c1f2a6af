// Percentiles sort a copy, once at the end of a run.
#include "app/frame_times.h"

#include <algorithm>
#include <cmath>

double FrameTimes::percentile(double p) const {
    if (times_.empty()) return 0;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    const double rank = std::ceil(p / 100.0 * static_cast<double>(sorted.size()));
    const size_t index = rank < 1 ? 0 : std::min(sorted.size(), static_cast<size_t>(rank)) - 1;
    return sorted[index];
}

double FrameTimes::max() const { return times_.empty() ? 0 : *std::max_element(times_.begin(), times_.end()); }
