#pragma once

#include "OstrevaneToolkitExport.h"

#include <QFileDialog>
#include <QString>
#include <functional>

class QWidget;

/// The platform's folder picker used by the choosers, replaceable by an embedding application.
///
/// The platform's folder picker shared by the choosers: only folders shown, symbolic links not
/// resolved. The real picker blocks until the user closes it, so it sits behind one replaceable
/// function through which tests (or an embedding application) answer in place of the user.
class OSTREVANE_TOOLKIT_EXPORT FolderPicker
{
public:
    /// A folder chooser: returns the chosen folder, or an empty string when cancelled.
    using Function = std::function<QString(QWidget* parent, const QString& title, const QString& startFolder,
                                           QFileDialog::Options options)>;

    /// The chosen folder, or an empty string when the user cancelled.
    static QString choose(QWidget* parent, const QString& title, const QString& startFolder);

    /// Puts another picker in; an empty function brings back QFileDialog::getExistingDirectory.
    static void set_action(Function function);
};
