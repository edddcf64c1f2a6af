// The times the frames of a timing run took, and the figures quoted from them.
#pragma once
#include <vector>

class FrameTimes {
public:
    void add(double seconds) { times_.push_back(seconds); }
    int count() const { return static_cast<int>(times_.size()); }
    // The nearest-rank percentile, p from 0 to 100; 0 with no frames.
    double percentile(double p) const;
    double max() const;

private:
    std::vector<double> times_;
};
