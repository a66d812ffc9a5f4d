#pragma once
// Repeated measurements of one figure, told by their median so that one run disturbed by
// the machine's other work does not move the result.
#include <algorithm>
#include <vector>

namespace quire::bench {

class Samples {
public:
    /// Adds one measurement.
    void add(double value) { values_.push_back(value); }
    /// True before the first measurement.
    bool empty() const { return values_.empty(); }
    /// The largest measurement.
    double highest() const { return *std::max_element(values_.begin(), values_.end()); }
    /// The middle measurement (the mean of the two middle ones for an even count).
    double median() const
    {
        std::vector<double> sorted = values_;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t middle = sorted.size() / 2;
        return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }

private:
    std::vector<double> values_;
};

}  // namespace quire::bench
