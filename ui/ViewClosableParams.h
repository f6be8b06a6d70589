#pragma once

#include "ChangeNotice.h"
#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class ViewBarInsertScroll;
class ViewBtnImage;
class ViewBtnText;
class ViewLabel;

// A collapsible parameter group: header with open/close triangle, title, optional Reset button and
// separator line, above a content area shown only while the group is open. The owner sizes the group
// and moves the groups below it when it opens or closes.
/// Collapsible parameter group with a title, an optional Reset button and its content.
class OSTREVANE_TOOLKIT_EXPORT ViewClosableParams : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(QString title READ title WRITE set_title)
    Q_PROPERTY(bool closed READ is_closed WRITE write_closed NOTIFY closedChanged)

public:
    static constexpr int headerHeight = 32;

    explicit ViewClosableParams(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10),
                                const QString& title = QString());

    ViewBtnText* resetButton = nullptr;
    int32_t contentHeight = 0;  // 0: the group has no content
    bool resetVisible = true;
    bool separatorVisible = true;
    bool closed = true;
    float minTitleWidth = 150.0f;
    uint32_t senderTag = 0;
    QWidget* contentWidget = nullptr;
    bool enabled = true;
    bool closable = true;
    ViewBtnImage* arrowButton = nullptr;
    ViewLabel* titleLabel = nullptr;
    ViewBarInsertScroll* separator = nullptr;

    // Opens or closes the group from code: the state, the triangle's picture and the content follow.
    void set_closed(bool value);
    // The height the group needs now: header plus the content while it shows.
    int current_height();

public Q_SLOTS:
    virtual int get_content_height();
    virtual void reset_ui();
    virtual void set_enabled(bool value);
    virtual void update_layout();
    void act_btn_reset();
    void ViewBtnImage_Clic(uint32_t, Qt::KeyboardModifiers flags);

Q_SIGNALS:
    void ViewClosableParams_OpenCloseGroup(uint32_t senderTag, bool nCloseState);
    void ViewClosableParams_OpenCloseAllGroup(uint32_t senderTag, bool nCloseState);
    void ViewClosableParams_ClicReset(uint32_t senderTag);

public:
    QString title() const;
    void set_title(const QString& title);
    bool is_closed() const { return closed; }
    // set_closed, then closedChanged when the state moved.
    void write_closed(bool value);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void closedChanged(bool closed);

private:
    void notify_closed();
    void finish_qt_setup();
    ChangeNotice<bool> closedNotice;
};
