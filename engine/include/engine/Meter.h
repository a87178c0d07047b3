#pragma once
// Something that shows a percentage (a progress bar). Action::meterTo drives any node that is
// also a Meter.
namespace engine {

class Meter {
public:
    virtual ~Meter() = default;
    virtual void setPercent(float percent) = 0;
    virtual float percent() const = 0;
};

}  // namespace engine
