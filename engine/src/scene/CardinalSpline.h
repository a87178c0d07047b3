#pragma once
// A path through points: a cardinal spline (tension 0 = Catmull-Rom) over equal time shares
// per segment. splineAt passes through points[k] at t = k / (n - 1).
#include <vector>

#include "Motions.h"

namespace engine {

Point splineAt(const std::vector<Point>& points, float tension, float t);

class SplineMotion : public Interval {
public:
    SplineMotion(double d, std::vector<Point> points, float tension)
        : Interval(d), points_(std::move(points)), tension_(tension) {}
    void update(float t) override;

private:
    std::vector<Point> points_;
    float tension_;
};

}  // namespace engine
