#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

class ViewLabel;
class View_SimpleImage;
class CustomItemPrivate;

/// A menu-like row that can be ticked, chosen and removed, for lists of user-made entries.
///
/// A menu-like row that can be ticked, chosen and removed, for lists of user-made entries
/// (presets, recent items). From left to right: a check zone with the check mark, the text, and a
/// remove button. Left presses only, as everywhere in the toolkit; the owner decides what each
/// report means.
class OSTREVANE_TOOLKIT_EXPORT CustomItem : public QWidget
{
    Q_OBJECT

public:
    /// Creates the row at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit CustomItem(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                        const QString& text = QString());
    ~CustomItem() override;

    /// Whether the check mark shows.
    bool checked = false;
    /// The row's text; owned by the row.
    ViewLabel* label = nullptr;
    /// The remove button at the right end; owned by the row.
    ViewLabel* removeButton = nullptr;
    /// The check mark; owned by the row.
    View_SimpleImage* checkMark = nullptr;

    /// Sets the state and the check mark without reporting it.
    void set_checked(bool value);

Q_SIGNALS:
    void toggled(bool checked);  ///< a press on the check zone flipped the state
    void activated();            ///< a press on the text
    void removeClicked();        ///< a press on the remove button

protected:
    /// A left press on the check zone flips the state and emits toggled.
    void mousePressEvent(QMouseEvent* event) override;
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

public:
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

private:
    std::unique_ptr<CustomItemPrivate> const d;
};
