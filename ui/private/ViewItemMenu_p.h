#pragma once

// The state of a menu row that its menu reads through calls.
class ViewItemMenuPrivate
{
public:
    bool highlighted = false;
};
