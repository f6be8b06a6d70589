#pragma once

#include "OstrevaneToolkitExport.h"

#include "DialogTextScroll.h"

#include <memory>

class DialogLogsPrivate;

// A 600 x 400 text dialog with a single "Close" button that shows log lines, one per line.
/// Text dialog showing log lines, with a "Close" button.
class OSTREVANE_TOOLKIT_EXPORT DialogLogs : public DialogTextScroll
{
    Q_OBJECT

public:
    /// Creates the dialog with heading over the log lines, one a line, owned by parent.
    explicit DialogLogs(QWidget* parent = nullptr, const QString& heading = QString(),
                        const QStringList& lines = QStringList());
    ~DialogLogs() override;

private:
    std::unique_ptr<DialogLogsPrivate> const d;
};
