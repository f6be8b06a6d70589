/*
 * Shows a target in an elided label and turns a press on it into an action: reveal it in the file
 * manager, open it as an address, or ask for a new path in a dialog. The label's click signal
 * leads to act_clic, which picks the action from the public members linkType, path and
 * multipleValues. Those members can be written directly, and update_display then has to run to
 * bring the label in line. The target dialog does not block: its answer comes back later through
 * close_dialog_set_target_file.
 */
#include "ViewFileLink.h"

#include "DesktopLauncher.h"
#include "KeyboardFocus_p.h"
#include "ViewFileLink_p.h"
#include "ViewLabel.h"

#include "ToolkitLog_p.h"
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

// Asked once, by the constructor, so a later write to linkType changes what a click does but not
// the label's type.
uint32_t label_type_for(uint32_t linkType)
{
    switch (linkType) {
    case ViewFileLink::LinkFullPath:
    case ViewFileLink::LinkFolder:
    case ViewFileLink::LinkUrl:
        return 7;
    case ViewFileLink::LinkTextOnly:
        return 1;
    default:
        return 6;
    }
}

}  // namespace

ViewFileLink::ViewFileLink(QWidget* parent, QRect geometry, uint32_t type)
    : QWidget(parent), linkType(type), d(std::make_unique<ViewFileLinkPrivate>())
{
    setGeometry(geometry);
    label = new ViewLabel(this, rect(), QString(), label_type_for(type));
    label->set_elide_middle();
    connect(label, &ViewLabel::ViewLabel_Clic, this, &ViewFileLink::act_clic);
    KeyboardFocus::make_pressable(this, label);
    KeyboardFocus::draw_ring_outside(this);  // its text starts at its left edge
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ViewFileLink::~ViewFileLink() = default;

// The label is refreshed even for an unchanged path, because other members may have been written
// directly; pathChanged goes out only for a real change, once the new path is stored and shown.
// multipleValues stays as it is, so while it is set the label keeps its several-values text.
void ViewFileLink::set_path(const QString& newPath)
{
    const bool changed = newPath != path;
    path = newPath;
    update_display();
    if (changed)
        emit pathChanged(path);
}

void ViewFileLink::setPath(const QString& newPath)
{
    set_path(newPath);
}

void ViewFileLink::setSenderTag(uint32_t tag)
{
    if (tag == senderTag)
        return;
    senderTag = tag;
    emit senderTagChanged(senderTag);
}

void ViewFileLink::clear_multiple_values()
{
    multipleValues = false;
    update_display();
}

// The first case that applies wins: several values, then displayText, then the path. With
// LinkFileName, "/media/clip.mov" shows as "clip.mov".
void ViewFileLink::update_display()
{
    if (multipleValues)
        //: Shown in place of a path when several items with different paths are selected
        label->set_text(tr("<multiple values>"));
    else if (!displayText.isEmpty())
        label->set_text(displayText);
    else if (linkType != LinkFileName)
        label->set_text(path);
    else
        label->set_text(path.isEmpty() ? QString() : QFileInfo(path).fileName());
}

void ViewFileLink::set_text_centered()
{
    label->set_align_center();
}

void ViewFileLink::act_clic()
{
    if (multipleValues)
        return;
    // Tested before the empty path, since a link without a target must still be able to ask for
    // one.
    if (linkType == LinkChooseTarget) {
        ViewFileLinkPrivate::open_target_dialog(this);
        return;
    }
    if (linkType == LinkTextOnly || path.isEmpty())
        return;
    if (linkType == LinkUrl) {
        DesktopLauncher::open_url(QUrl(path, QUrl::TolerantMode));
        return;
    }
    ViewFileLinkPrivate::reveal(this);
}

void ViewFileLinkPrivate::reveal(const ViewFileLink* q)
{
    // The outcome may come after the link is gone: the answer only writes the log.
    DesktopLauncher::reveal(QDir::toNativeSeparators(q->path), [](DesktopLauncher::RevealResult result) {
        switch (result) {
        case DesktopLauncher::RevealResult::NoSuchItem:
            qCDebug(lcOstrevane) << "Fail to reveal file (2)";
            break;
        case DesktopLauncher::RevealResult::NotOpened:
            qCDebug(lcOstrevane) << "Fail to reveal file (1)";
            break;
        case DesktopLauncher::RevealResult::Shown:
            break;
        }
    });
}

void ViewFileLinkPrivate::open_target_dialog(ViewFileLink* q)
{
    if (q->fileDialog) {
        // Its late answer must not count for the new one.
        QObject::disconnect(q->fileDialog, nullptr, q, nullptr);
        q->fileDialog->deleteLater();
        q->fileDialog = nullptr;
    }
    auto* dialog = new QFileDialog(q);
    q->fileDialog = dialog;
    dialog->setSupportedSchemes(QStringList{QStringLiteral("file")});
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // With AnyFile the user may name a file that does not exist yet; nothing is created here.
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!q->path.isEmpty()) {
        const QFileInfo current(q->path);
        dialog->setDirectory(current.absolutePath());
        dialog->selectFile(current.fileName());
    }
    QObject::connect(dialog, &QFileDialog::finished, q, &ViewFileLink::close_dialog_set_target_file);
    dialog->setModal(true);
    dialog->show();
}

// Runs for a cancelled dialog too: only an accepted result with a file changes the path. Choosing
// the current path again emits nothing.
void ViewFileLink::close_dialog_set_target_file(int result)
{
    if (!fileDialog)
        return;
    const QStringList chosen = fileDialog->selectedFiles();
    if (result == QDialog::Accepted && !chosen.isEmpty()) {
        if (chosen.first() == path) {
            qCDebug(lcOstrevane) << "Choose file name idem";
        } else {
            path = chosen.first();
            update_display();
            emit ViewFileLink_ChooseNewPath(senderTag, path);
            emit pathChanged(path);
        }
    }
    // Deleted later, because this slot runs inside the dialog's own finished signal.
    fileDialog->deleteLater();
    fileDialog = nullptr;
}

void ViewFileLink::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // The enabled state can change while the pointer rests on the link, so the cursor is put right
    // here instead of at the next enter or leave.
    if (!isEnabled())
        d->hoverCursor.pop();
    else if (underMouse())
        d->hoverCursor.push();
}

void ViewFileLink::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // A link Qt disabled does nothing on a click: no pointing hand.
    if (isEnabled())
        d->hoverCursor.push();
}

void ViewFileLink::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    d->hoverCursor.pop();
}

void ViewFileLink::hideEvent(QHideEvent* event)
{
    // A link hidden under the pointer gets no leave: give the cursor back here.
    QWidget::hideEvent(event);
    d->hoverCursor.pop();
}

void ViewFileLink::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    label->setGeometry(0, 0, width(), height());
}

QSize ViewFileLink::sizeHint() const
{
    return QSize(label->sizeHint().width(), qMax(20, label->sizeHint().height()));
}

QSize ViewFileLink::minimumSizeHint() const
{
    // The height is that of sizeHint, so only the width can shrink.
    return QSize(label->minimumSizeHint().width(), sizeHint().height());
}
