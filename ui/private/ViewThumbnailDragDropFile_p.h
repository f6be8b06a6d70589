#pragma once

// Nothing of its own yet: the tag and the accepted extensions are public members, the picture is
// its base's. Kept so that state can be added later without changing the public class's size.
class ViewThumbnailDragDropFilePrivate
{
};
