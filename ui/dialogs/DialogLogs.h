#pragma once

#include "DialogTextScroll.h"

// A 600 x 400 text dialog with a single "Close" button that shows log lines, one per line.
class DialogLogs : public DialogTextScroll
{
    Q_OBJECT

public:
    explicit DialogLogs(QWidget* parent = nullptr, const QString& heading = QString(),
                        const QStringList& lines = QStringList());
};
