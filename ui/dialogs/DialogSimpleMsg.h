#pragma once

#include "OstrevaneToolkitExport.h"

#include "DialogAsk.h"

#include <memory>

class DialogSimpleMsgPrivate;

// A centred message with a single "Ok" button.
/// Centred message with a single "Ok" button.
class OSTREVANE_TOOLKIT_EXPORT DialogSimpleMsg : public DialogAsk
{
    Q_OBJECT

public:
    /// Creates the dialog showing message with an OK button, owned by parent.
    explicit DialogSimpleMsg(QWidget* parent = nullptr, const QString& message = QString());
    ~DialogSimpleMsg() override;

private:
    std::unique_ptr<DialogSimpleMsgPrivate> const d;
};
