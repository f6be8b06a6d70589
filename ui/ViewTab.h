#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class ViewLabel;
class ViewTabPrivate;

/// A tab of a group of tabs; selecting it deselects the others.
///
/// A tab drawn by two labels; selecting it deselects the other tabs of its group (groupTabs, filled by
/// the owner, never holds the tab itself).
class OSTREVANE_TOOLKIT_EXPORT ViewTab : public QWidget
{
    Q_OBJECT

public:
    /// Creates the tab at geometry (pixels, in the parent's coordinates), owned by parent, showing text.
    explicit ViewTab(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), const QString& text = QString(),
                     uint32_t style = 0);
    ~ViewTab() override;

    /// Whether the tab shows as selected.
    bool selected = false;
    /// The tab's text.
    QString text;
    /// The look of the tab's labels, chosen at construction.
    uint32_t style = 0;
    /// Text shown while selected; owned by the tab.
    ViewLabel* selectedLabel = nullptr;
    /// Text shown while not selected; owned by the tab.
    ViewLabel* unselectedLabel = nullptr;
    /// The tabs selected one at a time with this one; not owned.
    QList<ViewTab*> groupTabs;

    /// Preferred size, in pixels: the size the tab was built at.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Selects this tab and unselects the others of its group.
    void ViewLabel_Clic();

Q_SIGNALS:
    /// The user selected the tab; not emitted when it was selected already.
    void ViewTab_Clic();

protected:
    /// Fits both labels to the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ViewTabPrivate> const d;
};
