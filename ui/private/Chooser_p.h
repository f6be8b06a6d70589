#pragma once

#include "ChangeNotice_p.h"

#include <QString>

class QFileDialog;
class QWidget;
class ViewBtnText;
class ViewFileLink;
class ViewLabel;

/// The state and workings the folder chooser and the path chooser share: a choose button at the
/// top right, a link across the bottom showing the chosen path, and that path.
class ChooserPrivate
{
public:
    /// For owner, the chooser; the children are made by the chooser's constructor.
    explicit ChooserPrivate(QWidget* owner);
    ~ChooserPrivate();

    /// The chooser.
    QWidget* const owner;
    /// The folder chooser's caption, left of the button; null in the path chooser.
    ViewLabel* caption = nullptr;
    /// Opens the picker.
    ViewBtnText* button = nullptr;
    /// Shows the path.
    ViewFileLink* link = nullptr;
    /// The chosen path.
    QString path;
    /// The chooser stands for several differing paths.
    bool multipleValues = false;
    /// The path chooser's open file dialog, or null.
    QFileDialog* fileDialog = nullptr;
    /// The path last reported with pathChanged.
    ChangeNotice<QString> pathNotice;

    /// Shows path; reports nothing.
    void set_path(const QString& newPath);
    /// Shows the link as standing for several paths, or the path again.
    void set_multiple_values(bool multiple);
    /// Where a picker starts: the path, or "." without one.
    QString start_path() const;
    /// The platform's folder picker from start_path(); empty when cancelled.
    QString pick_folder(const QString& title) const;
    /// A choice of the user: the multiple values are gone, the path and the link show it.
    void take_choice(const QString& chosen);
    /// A property write: true when the path moved and pathChanged is due.
    bool write_path(const QString& newPath);
    /// True when the path differs from the one last reported.
    bool path_moved();
    /// Button at the top right, caption left of it, link across the full width along the bottom.
    void lay_out();
    /// What both constructors end with, once the children are made.
    void finish_setup();
};
