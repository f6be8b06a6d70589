#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class ViewBarInsertScroll;
class ViewBtnImage;
class ViewBtnText;
class ViewClosableParamsPrivate;
class ViewLabel;

/// Collapsible parameter group with a title, an optional Reset button and its content.
///
/// A collapsible parameter group: header with open/close triangle, title, optional Reset button and
/// separator line, above a content area shown only while the group is open. The owner sizes the group
/// and moves the groups below it when it opens or closes.
class OSTREVANE_TOOLKIT_EXPORT ViewClosableParams : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool closed READ isClosed WRITE setClosed NOTIFY closedChanged)

public:
    /// Height of the title row, in pixels.
    static constexpr int headerHeight = 32;

    /// Creates the group at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewClosableParams(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                const QString& title = QString());
    ~ViewClosableParams() override;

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

    /// True while the group shows as enabled: enabled is on and so is the widget (Qt's
    /// setEnabled, also through a disabled parent).
    bool is_enabled() const;

    /// Sets senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);
    /// The title text.
    QString title() const;
    /// Sets the title text; titleChanged when it moved.
    void setTitle(const QString& title);
    /// True while the content is hidden.
    bool isClosed() const;
    /// set_closed when the state moves, then closedChanged.
    void setClosed(bool value);

    /// Sets the title text, without titleChanged.
    void set_title(const QString& title);
    /// isClosed().
    bool is_closed() const;

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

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
    /// The closed state moved, by the user or through setClosed.
    void closedChanged(bool closed);
    /// The title moved through setTitle.
    void titleChanged(const QString& title);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);

protected:
    /// Lays the group out again when it is given a size other than the one it was last laid out at,
    /// so that a layout that sizes it finds it placed; an owner that places it calls update_layout()
    /// as before.
    void resizeEvent(QResizeEvent* event) override;
    /// Shows the title dimmed while the widget is disabled, and the reset button's text in the
    /// language installed.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ViewClosableParamsPrivate> const d;
};
