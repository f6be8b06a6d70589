#pragma once

#include "ChangeNotice_p.h"
#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class ViewBarInsertScroll;
class ViewBtnImage;
class ViewBtnText;
class ViewLabel;

/// Collapsible parameter group with a title, an optional Reset button and its content.
///
/// A collapsible parameter group: header with open/close triangle, title, optional Reset button and
/// separator line, above a content area shown only while the group is open. The owner sizes the group
/// and moves the groups below it when it opens or closes.
class OSTREVANE_TOOLKIT_EXPORT ViewClosableParams : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(QString title READ title WRITE set_title)
    Q_PROPERTY(bool closed READ is_closed WRITE write_closed NOTIFY closedChanged)

public:
    /// Height of the title row, in pixels.
    static constexpr int headerHeight = 32;

    /// Creates the group at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewClosableParams(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                const QString& title = QString());

    /// The reset button of the title row; owned by the group.
    ViewBtnText* resetButton = nullptr;
    int32_t contentHeight = 0;  ///< 0: the group has no content
    /// Whether the reset button shows.
    bool resetVisible = true;
    /// Whether the separator under the title shows.
    bool separatorVisible = true;
    /// Whether the content is hidden.
    bool closed = true;
    /// Least width of the title, in pixels.
    float minTitleWidth = 150.0f;
    /// Tag carried by this group's signals.
    uint32_t senderTag = 0;
    /// The content under the title, or null; owned by the group.
    QWidget* contentWidget = nullptr;
    /// A disabled group ignores clicks.
    bool enabled = true;
    /// Whether the arrow can close the group.
    bool closable = true;
    /// The open and close arrow; owned by the group.
    ViewBtnImage* arrowButton = nullptr;
    /// The title; owned by the group.
    ViewLabel* titleLabel = nullptr;
    /// The separator under the title; owned by the group.
    ViewBarInsertScroll* separator = nullptr;

    /// Opens or closes the group from code: the state, the triangle's picture and the content follow.
    void set_closed(bool value);
    /// The height the group needs now: header plus the content while it shows.
    int current_height();

public Q_SLOTS:
    /// Height of the content when open, in pixels.
    virtual int get_content_height();
    /// Returns the content to its defaults on a click of the reset button; subclasses override it.
    virtual void reset_ui();
    /// Enables or disables the group.
    virtual void set_enabled(bool value);
    /// Places the title row and the content.
    virtual void update_layout();
    /// Resets the content and reports it.
    void act_btn_reset();
    /// Opens or closes the group on a click of the arrow.
    void ViewBtnImage_Clic(uint32_t, Qt::KeyboardModifiers flags);

Q_SIGNALS:
    /// The user opened or closed the group; nCloseState is the new state.
    void ViewClosableParams_OpenCloseGroup(uint32_t senderTag, bool nCloseState);
    /// The user asked to open or close every group at once (Ctrl-click); nCloseState is the new state.
    void ViewClosableParams_OpenCloseAllGroup(uint32_t senderTag, bool nCloseState);
    /// The user clicked the reset button.
    void ViewClosableParams_ClicReset(uint32_t senderTag);

public:
    /// The title text.
    QString title() const;
    /// Sets the title text.
    void set_title(const QString& title);
    /// True while the content is hidden.
    bool is_closed() const { return closed; }
    /// set_closed, then closedChanged when the state moved.
    void write_closed(bool value);
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The closed state moved, by the user or through the property.
    void closedChanged(bool closed);

private:
    void notify_closed();
    void finish_qt_setup();
    ChangeNotice<bool> closedNotice;
};
