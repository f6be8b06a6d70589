#pragma once

#include "DialogAsk.h"

// A centred message with a single "Ok" button.
class DialogSimpleMsg : public DialogAsk
{
    Q_OBJECT

public:
    explicit DialogSimpleMsg(QWidget* parent = nullptr, const QString& message = QString());
};
