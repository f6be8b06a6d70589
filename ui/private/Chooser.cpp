/*
 * Keeps the path, the link that shows it and the rules for reporting a change, shared by the
 * folder chooser and the path chooser. Plain setters and take_choice change what is shown and stay
 * silent. setPath and notify_path compare with the path last reported and emit pathChanged only
 * when it differs, so one move is announced once whichever way it came. The public members of both
 * classes are thin forwards to the shared object.
 */
#include "Chooser_p.h"

#include "FolderPicker.h"
#include "ViewBtnText.h"
#include "ViewChooseFolder.h"
#include "ViewChoosePath.h"
#include "ViewFileLink.h"
#include "ViewLabel.h"

#include <QFileDialog>
#include <utility>

namespace {
constexpr int captionGap = 5;
constexpr int captionHeight = 20;
constexpr int linkHeight = 20;
}  // namespace

ChooserPrivate::ChooserPrivate(QWidget* chooser)
    : owner(chooser)
{
}

ChooserPrivate::~ChooserPrivate()
{
    // The dialog goes with the chooser's children, after this part: its answer must not reach it.
    if (fileDialog)
        QObject::disconnect(fileDialog, nullptr, owner, nullptr);
}

void ChooserPrivate::set_path(const QString& newPath)
{
    // The last reported path is left alone, so a later notify_path still announces this move.
    path = newPath;
    link->set_path(newPath);
}

void ChooserPrivate::set_multiple_values(bool multiple)
{
    multipleValues = multiple;
    link->multipleValues = multiple;
    link->update_display();
}

QString ChooserPrivate::start_path() const
{
    // The fallback is the working directory and is only handed to the picker; the stored path
    // stays empty.
    return path.isEmpty() ? QStringLiteral(".") : path;
}

QString ChooserPrivate::pick_folder(const QString& title) const
{
    return FolderPicker::choose(owner, title, start_path());
}

void ChooserPrivate::take_choice(const QString& chosen)
{
    multipleValues = false;
    path = chosen;
    link->clear_multiple_values();
    link->set_path(chosen);
}

bool ChooserPrivate::write_path(const QString& newPath)
{
    // Two checks apply: the new path must differ from the current one and from the last reported
    // one. If "/a" was reported, set_path("/b") ran silently and "/a" is now written, the link
    // changes back but the result is false.
    if (newPath == path)
        return false;
    set_path(newPath);
    return path_moved();
}

bool ChooserPrivate::path_moved()
{
    return pathNotice.moved(path);
}

void ChooserPrivate::lay_out()
{
    // The button keeps its own size and the rest adapts: with a 300-pixel owner and a 100-pixel
    // button, the button sits at x 200 and the caption is 195 wide.
    const int buttonWidth = button->width();
    const int buttonHeight = button->height();
    button->setGeometry(owner->width() - buttonWidth, 0, buttonWidth, buttonHeight);
    if (caption)
        caption->setGeometry(0, 0, owner->width() - buttonWidth - captionGap, captionHeight);
    link->setGeometry(0, owner->height() - buttonHeight, owner->width(), linkHeight);
}

void ChooserPrivate::finish_setup()
{
    // Needs the button and the link to exist already; only the caption may be null.
    lay_out();
    owner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The initial path counts as already reported, so notify_path emits nothing until the path
    // moves away from it.
    pathNotice.prime(path);
}

namespace {

// Either chooser's pathChanged, when moved says the path moved.
template <class Chooser>
void report_path(Chooser* chooser, bool moved)
{
    if (moved)
        emit chooser->pathChanged(chooser->path());
}

template <class Chooser>
void set_sender_tag(Chooser* chooser, uint32_t tag)
{
    // The new tag is stored before the signal goes out, so a receiver reading senderTag finds it;
    // an equal tag emits nothing.
    if (std::exchange(chooser->senderTag, tag) != tag)
        emit chooser->senderTagChanged(tag);
}

}  // namespace

// The calls both choosers answer alike, each pair side by side.

ViewChooseFolder::~ViewChooseFolder() = default;
ViewChoosePath::~ViewChoosePath() = default;

const QString& ViewChooseFolder::path() const { return d->path; }
const QString& ViewChoosePath::path() const { return d->path; }

void ViewChooseFolder::set_path(const QString& path) { d->set_path(path); }
void ViewChoosePath::set_path(const QString& path) { d->set_path(path); }

void ViewChooseFolder::setPath(const QString& path) { report_path(this, d->write_path(path)); }
void ViewChoosePath::setPath(const QString& path) { report_path(this, d->write_path(path)); }

void ViewChooseFolder::write_path(const QString& path) { setPath(path); }
void ViewChoosePath::write_path(const QString& path) { setPath(path); }

void ViewChooseFolder::notify_path() { report_path(this, d->path_moved()); }
void ViewChoosePath::notify_path() { report_path(this, d->path_moved()); }

void ViewChooseFolder::set_multiple_values(bool multiple) { d->set_multiple_values(multiple); }
void ViewChoosePath::set_multiple_values(bool multiple) { d->set_multiple_values(multiple); }

bool ViewChooseFolder::has_multiple_values() const { return d->multipleValues; }
bool ViewChoosePath::has_multiple_values() const { return d->multipleValues; }

ViewBtnText* ViewChooseFolder::choose_button() const { return d->button; }
ViewBtnText* ViewChoosePath::choose_button() const { return d->button; }

ViewFileLink* ViewChooseFolder::file_link() const { return d->link; }
ViewFileLink* ViewChoosePath::file_link() const { return d->link; }

void ViewChooseFolder::setSenderTag(uint32_t tag) { set_sender_tag(this, tag); }
void ViewChoosePath::setSenderTag(uint32_t tag) { set_sender_tag(this, tag); }

void ViewChooseFolder::resizeEvent(QResizeEvent*) { d->lay_out(); }
void ViewChoosePath::resizeEvent(QResizeEvent*) { d->lay_out(); }

// The button row over the link, as the resize layout places them.
QSize ViewChooseFolder::sizeHint() const { return QSize(300, 45); }
QSize ViewChoosePath::sizeHint() const { return QSize(300, 45); }

QSize ViewChooseFolder::minimumSizeHint() const { return QSize(150, 45); }
QSize ViewChoosePath::minimumSizeHint() const { return QSize(150, 45); }
