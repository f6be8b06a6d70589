#pragma once

#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;
class ViewLabel;

// The two labels that draw a tab: a full-height bright one shown while selected, and a lower, darker
// one (the bottom 80 %) shown otherwise. Shared by tabs and tab buttons.
struct TabLabels
{
    ViewLabel* selectedLabel = nullptr;
    ViewLabel* unselectedLabel = nullptr;

    // Style 0 is the first look (types 11/12), any other value the second (types 13/14).
    static TabLabels create(QWidget* owner, QSize size, const QString& text, uint32_t style);

    void show_selected(bool selected) const;
    void resize(QSize size) const;
};
