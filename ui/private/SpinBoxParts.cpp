#include "SpinBoxParts_p.h"

#include "ErrorPicture_p.h"
#include "SharedText_p.h"
#include "View_SimpleImage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>

namespace {

const QString upPicture = QStringLiteral(":/Rsc/RESSOURCES_UI/SPINBOX_UP.png");
const QString downPicture = QStringLiteral(":/Rsc/RESSOURCES_UI/SPINBOX_DOWN.png");
const QRect arrowRect(0, 0, 10, 7);
constexpr int gap = 5;

}  // namespace

SpinBoxParts::SpinBoxParts(QWidget* box, QRect geometry, SpinBoxKind kind)
{
    box->setGeometry(geometry);
    entry = new ViewTextEntry(box, QRect(0, 0, 100, geometry.height()));
    entry->clearFocus();
    entry->align_center();
    // Filled with its own Base colour the entry is opaque again: the box's repaints (an arrow's
    // state, a change of value) then leave out the entry, which repaints itself when its text
    // changes. Among its three siblings an opaque entry costs the window's first frame little.
    entry->setBackgroundRole(QPalette::Base);
    upButton = new ViewBtnImage(box, arrowRect, upPicture);
    downButton = new ViewBtnImage(box, arrowRect, downPicture);
    // The entry is the spin box's one Tab stop; its Up and Down keys press the arrows.
    for (ViewBtnImage* arrow : {upButton, downButton})
        arrow->setFocusPolicy(Qt::NoFocus);
    name_arrows(upButton, downButton);
    if (kind == SpinBoxKind::Evaluating)
        errorPicture = ErrorPicture::create(box);
    place(geometry.size());
}

void SpinBoxParts::name_arrows(ViewBtnImage* up, ViewBtnImage* down)
{
    static QString upName;
    static QString downName;
    //: Accessible name of the arrow that steps a spin box's value up
    up->setAccessibleName(shared_text(upName, QCoreApplication::translate("SpinBoxParts", "Up")));
    //: Accessible name of the arrow that steps a spin box's value down
    down->setAccessibleName(shared_text(downName, QCoreApplication::translate("SpinBoxParts", "Down")));
}

void SpinBoxParts::place(QSize boxSize) const
{
    const int w = boxSize.width();
    const int h = boxSize.height();
    const QSize arrow = upButton->size();
    // Without a picture the arrows sit at the right edge; with one, a gap and the picture follow.
    const int trailing = errorPicture ? errorPicture->width() + gap : 0;
    const int arrowX = w - arrow.width() - trailing;
    entry->setGeometry(0, 0, qMax(0, arrowX - gap), h);
    upButton->move(arrowX, h / 2 - arrow.height() - 2);
    downButton->move(arrowX, h / 2 + 2);
    if (errorPicture)
        errorPicture->move(arrowX + arrow.width() + gap, (h - errorPicture->height()) / 2);
}

QSize SpinBoxParts::trailing_size() const
{
    const QSize arrow = upButton->size();
    // place() puts the arrows 2 pixels above and below the middle.
    const QSize arrows(gap + arrow.width(), 2 * (arrow.height() + 2));
    if (!errorPicture)
        return arrows;
    return QSize(arrows.width() + gap + errorPicture->width(), qMax(arrows.height(), errorPicture->height()));
}

QSize SpinBoxParts::minimum_size() const
{
    const QSize text = entry->minimumSizeHint();
    const QSize trailing = trailing_size();
    return QSize(text.width() + trailing.width(), qMax(text.height(), trailing.height()));
}

bool SpinBoxParts::holds(QSize boxSize) const
{
    const QSize trailing = trailing_size();
    return boxSize.width() > trailing.width() && boxSize.height() >= trailing.height();
}

void SpinBoxParts::set_arrows(bool downEnabled, bool upEnabled) const
{
    downButton->set_enabled(downEnabled);
    upButton->set_enabled(upEnabled);
}

void SpinBoxParts::show_error(const QString& tooltip) const
{
    if (!errorPicture)
        return;
    ErrorPicture::show(errorPicture, tooltip);
}

void SpinBoxParts::hide_error() const
{
    if (errorPicture)
        errorPicture->hide();
}

bool SpinBoxParts::press_asks_default(const QMouseEvent* event) const
{
    if (!QRect(QPoint(0, 0), entry->size()).contains(event->position().toPoint()))
        return false;
    if (QGuiApplication::keyboardModifiers() & Qt::AltModifier)
        return true;
    entry->set_focus();
    entry->selectAll();
    return false;
}
