#pragma once

#include "GalleryPage.h"

class ViewEditableTimeSpendTotal;
class ViewEntryTimecode;
class ViewLabel;

// The timecode entry and the media position read-out, owned the way a player would own them: the
// read-out moves to the times typed into it.
class TimePage : public GalleryPage
{
    Q_OBJECT

public:
    explicit TimePage(QWidget* parent);
    void relayout() override;

    ViewEntryTimecode* entry = nullptr;
    ViewEditableTimeSpendTotal* position = nullptr;

private:
    void move_to(int64_t frame);

    ViewLabel* entryCaption = nullptr;
    ViewLabel* positionCaption = nullptr;
};
