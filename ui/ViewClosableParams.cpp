#include "ViewClosableParams.h"

#include "MemberWrite_p.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ViewBarInsertScroll.h"
#include "ViewBarInsertScroll_p.h"
#include "ViewBtnImage.h"
#include "ViewBtnImage_p.h"
#include "ViewBtnText.h"
#include "ViewBtnText_p.h"
#include "SharedText_p.h"
#include "ViewClosableParams_p.h"
#include "ViewLabel.h"

#include "ToolkitLog_p.h"

#include <QEvent>
#include <QGuiApplication>

namespace {
constexpr uint32_t closedImage = 0;
constexpr uint32_t openImage = 1;

// The group hears its triangle and its Reset button first, as the first receiver of their click
// signals, without connections (a connection costs its button a few hundred bytes). Only the
// group that made them, while it is their parent: the group is found at each click.
class GroupButtons final : public ViewBtnImagePrivate::Listener, public ViewBtnTextPrivate::Listener
{
public:
    void button_clicked(ViewBtnImage* button) override
    {
        auto* group = qobject_cast<ViewClosableParams*>(button->parentWidget());
        if (group && group->arrowButton == button)
            group->ViewBtnImage_Clic(button->senderTag, QGuiApplication::keyboardModifiers());
    }
    void button_clicked(ViewBtnText* button) override
    {
        auto* group = qobject_cast<ViewClosableParams*>(button->parentWidget());
        if (group && group->resetButton == button)
            group->act_btn_reset();
    }
};

GroupButtons groupButtons;

}  // namespace

ViewClosableParams::ViewClosableParams(QWidget* parent, QRect geometry, const QString& title)
    : QWidget(parent)
    , d(std::make_unique<ViewClosableParamsPrivate>(this))
{
    // One list for every group: the paths are not converted again for each triangle.
    static const QStringList arrowPictures{QStringLiteral(":/Rsc/RESSOURCES_UI/TRIANGLE_CLOSE.png"),
                                           QStringLiteral(":/Rsc/RESSOURCES_UI/TRIANGLE_OPEN.png")};
    arrowButton = new ViewBtnImage(this, QRect(0, 0, 25, 25), arrowPictures);
    ViewBtnImagePrivate::get(arrowButton)->listener = &groupButtons;

    // Later language changes reach the text through changeEvent().
    // In the dark button colours from the start (set_default_colors).
    resetButton = ViewBtnTextPrivate::make(this, QRect(0, 0, 100, 25), ViewClosableParamsPrivate::reset_text(), &groupButtons);

    titleLabel = new ViewLabel(this, QRect(0, 0, geometry.width(), 25), title, 2);

    separator = ViewBarInsertScrollPrivate::make(this, QRect(0, 0, geometry.width(), 2), Theme::panel());

    contentWidget = new QWidget(this);
    d->laidOutSize = size();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    d->closedNotice.prime(closed);
}

ViewClosableParams::~ViewClosableParams() = default;

ViewClosableParamsPrivate::ViewClosableParamsPrivate(ViewClosableParams* group)
    : q(group)
{
}

QString ViewClosableParamsPrivate::reset_text()
{
    //: Button that puts a group's parameters back to their defaults
    static QString shown;
    return shared_text(shown, ViewClosableParams::tr("Reset"));
}

// Emits no closedChanged; write_closed adds that for the property. The flag is stored first
// because update_layout reads it to show or hide the content.
void ViewClosableParams::set_closed(bool value)
{
    closed = value;
    ToolkitAccessible::state_changed(this, ToolkitAccessible::Changed::Expanded);
    arrowButton->set_image_index(value ? closedImage : openImage, false);
    update_layout();
}

// With a content height of 80, an open group needs 32 + 80 = 112 pixels and a closed one 32. A
// group that is not closable counts as open whatever closed says.
int ViewClosableParams::current_height()
{
    const int content = get_content_height();
    const bool showsContent = content != 0 && !(closable && closed);
    return headerHeight + (showsContent ? content : 0);
}

int ViewClosableParams::get_content_height()
{
    return contentHeight;
}

void ViewClosableParams::reset_ui()
{
    qCDebug(lcOstrevane) << "Reset UI from parent class";
}

void ViewClosableParams::set_enabled(bool value)
{
    enabled = value;
    titleLabel->set_enabled(is_enabled());
}

void ViewClosableParams::update_layout()
{
    d->laidOutSize = size();
    const int w = width();
    const int titleHeight = titleLabel->height();
    const int resetWidth = resetButton->width();

    int left = 5;
    if (closable) {
        arrowButton->setGeometry(5, 7, 25, 25);
        arrowButton->show();
        left = 35;
    } else {
        arrowButton->hide();
    }

    const float available = static_cast<float>(w - left - 5);
    float titleWidth = available;
    if (resetVisible && minTitleWidth <= available - resetWidth - 5 - 15) {
        resetButton->setGeometry(w - resetWidth - 15, 7, resetWidth, titleHeight);
        resetButton->show();
        titleWidth = available - resetWidth - 20;
    } else {
        resetButton->hide();
    }
    titleLabel->setGeometry(left, 7, static_cast<int>(titleWidth), titleHeight);

    if (separatorVisible) {
        separator->setGeometry(left, 0, w - left - 15, 2);
        separator->show();
    } else {
        separator->hide();
    }

    const int content = get_content_height();
    if (content == 0) {
        contentWidget->hide();
    } else {
        contentWidget->setGeometry(0, headerHeight, w, content);
        contentWidget->setVisible(!(closable && closed));
    }
}

void ViewClosableParams::act_btn_reset()
{
    if (!resetVisible)
        return;
    // Runs before the signal, so a receiver reads the values that reset_ui has already put back.
    reset_ui();
    emit ViewClosableParams_ClicReset(senderTag);
}

void ViewClosableParams::ViewBtnImage_Clic(uint32_t, Qt::KeyboardModifiers flags)
{
    if (!closable)
        return;
    closed = arrowButton->image_index() == closedImage;
    ToolkitAccessible::state_changed(this, ToolkitAccessible::Changed::Expanded);
    // closedChanged goes first, as from a slot of the group's own made before any other, and only
    // when the group's signals are delivered at all.
    if (!signalsBlocked())
        d->notify_closed();
    if (flags & Qt::ControlModifier)
        emit ViewClosableParams_OpenCloseAllGroup(senderTag, closed);
    else
        emit ViewClosableParams_OpenCloseGroup(senderTag, closed);
}

void ViewClosableParams::resizeEvent(QResizeEvent*)
{
    // Only a size someone gave (the owner, a layout): a group nobody sized, which Qt fits to its
    // size hint when shown, stays as its constructor made it.
    if (testAttribute(Qt::WA_Resized) && size() != d->laidOutSize)
        update_layout();
}

void ViewClosableParams::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        titleLabel->set_enabled(is_enabled());
    else if (event->type() == QEvent::LanguageChange)
        resetButton->set_text(ViewClosableParamsPrivate::reset_text());
}

bool ViewClosableParams::is_enabled() const
{
    return enabled && isEnabled();
}

void ViewClosableParams::setSenderTag(uint32_t tag)
{
    write_member(this, senderTag, tag, &ViewClosableParams::senderTagChanged);
}

QString ViewClosableParams::title() const
{
    return titleLabel->fullText;
}

void ViewClosableParams::setTitle(const QString& title)
{
    if (title == this->title())
        return;
    set_title(title);
    emit titleChanged(title);
}

void ViewClosableParams::set_title(const QString& title)
{
    titleLabel->set_text(title);
}

bool ViewClosableParams::isClosed() const
{
    return closed;
}

bool ViewClosableParams::is_closed() const
{
    return isClosed();
}

void ViewClosableParams::setClosed(bool value)
{
    if (value == closed)
        return;
    set_closed(value);
    d->notify_closed();
}

void ViewClosableParamsPrivate::notify_closed()
{
    if (closedNotice.moved(q->closed))
        emit q->closedChanged(q->closed);
}

QSize ViewClosableParams::sizeHint() const
{
    // The header (triangle, title, Reset) over the content when open.
    const int titleWidth = qMax(static_cast<int>(minTitleWidth), titleLabel->sizeHint().width());
    // The cast is needed because current_height and the virtual method it calls are not const.
    return QSize(25 + titleWidth + resetButton->width() + 10,
                 qMax(headerHeight, const_cast<ViewClosableParams*>(this)->current_height()));
}

QSize ViewClosableParams::minimumSizeHint() const
{
    // Shares the preferred height, so only the title's width can be squeezed.
    return QSize(25 + resetButton->width() + 10, sizeHint().height());
}
