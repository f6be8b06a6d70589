#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class ViewLabel;

// A tab drawn by two labels; selecting it deselects the other tabs of its group (groupTabs, filled by
// the owner, never holds the tab itself).
/// A tab of a group of tabs; selecting it deselects the others.
class OSTREVANE_TOOLKIT_EXPORT ViewTab : public QWidget
{
    Q_OBJECT

public:
    explicit ViewTab(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), const QString& text = QString(),
                     uint32_t style = 0);

    bool selected = false;
    QString text;
    uint32_t style = 0;
    ViewLabel* selectedLabel = nullptr;
    ViewLabel* unselectedLabel = nullptr;
    QList<ViewTab*> groupTabs;

public Q_SLOTS:
    void ViewLabel_Clic();

Q_SIGNALS:
    void ViewTab_Clic();

private:
    void show_selected(bool value);

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize builtSize;  // the children keep the places the constructor gave them
};
