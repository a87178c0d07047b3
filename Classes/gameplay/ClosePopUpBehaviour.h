#pragma once
// What the back key does while an object is in front.
class ClosePopUpBehaviour {
public:
    virtual ~ClosePopUpBehaviour() = default;
    virtual void closeActionHandling() = 0;
    bool isOpen = false;
};
