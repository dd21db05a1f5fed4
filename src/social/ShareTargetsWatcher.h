#pragma once

// What wants to hear when the share targets were checked again (after a return to the game): the
// shop shows the offers of the apps installed now.
class ShareTargetsWatcher {
public:
    virtual void ShareTargetsChanged() = 0;

protected:
    ~ShareTargetsWatcher() = default;
};
