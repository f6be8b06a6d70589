#pragma once

#include "HoverCursor_p.h"

class ViewFileLink;

// A file link's state beside its public members.
class ViewFileLinkPrivate
{
public:
    HoverCursorPrivate hoverCursor;

    static void reveal(const ViewFileLink* q);
    static void open_target_dialog(ViewFileLink* q);
};
