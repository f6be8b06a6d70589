#pragma once

#include "ChangeNotice_p.h"

#include <QRect>
#include <QString>

class ViewCheckbox;

// The checkbox's label rule and the state it last reported through checkedChanged.
class ViewCheckboxPrivate
{
public:
    explicit ViewCheckboxPrivate(ViewCheckbox* box);

    QRect label_geometry() const;  // where the label rule puts the label
    void layout_label();
    void create_label(const QString& text);
    void notify_checked();

    ViewCheckbox* const q;
    ChangeNotice<bool> checkedNotice;
};
