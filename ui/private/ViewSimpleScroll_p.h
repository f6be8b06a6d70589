#pragma once

class ViewSimpleScroll;

// The container's state lives in its public members, which owners and subclasses read; what is
// here is only its own bookkeeping.
class ViewSimpleScrollPrivate
{
public:
    explicit ViewSimpleScrollPrivate(ViewSimpleScroll* owner) : q(owner) {}

    // Back to idle: the pending timer, if any, is stopped and handed to deleteLater(); the step stays.
    void stop_auto_scroll();

    ViewSimpleScroll* const q;
};
