#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QSplitter>

// Two panes side by side, divided by an invisible handle.
/// Two panes side by side divided by an invisible handle.
class OSTREVANE_TOOLKIT_EXPORT ViewVerticalSplit : public QSplitter
{
    Q_OBJECT

public:
    explicit ViewVerticalSplit(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

    QWidget* firstPane = nullptr;
    QWidget* secondPane = nullptr;

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
