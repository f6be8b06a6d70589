#pragma once

#include "OstrevaneToolkitExport.h"

#include "DialogAsk.h"

// A centred message with a single "Ok" button.
/// Centred message with a single "Ok" button.
class OSTREVANE_TOOLKIT_EXPORT DialogSimpleMsg : public DialogAsk
{
    Q_OBJECT

public:
    explicit DialogSimpleMsg(QWidget* parent = nullptr, const QString& message = QString());
};
