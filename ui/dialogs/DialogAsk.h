#pragma once

#include "OstrevaneToolkitExport.h"

#include "BaseDialog.h"

#include <QStringList>
#include <memory>

class DialogAskPrivate;
class ViewLabel;

/// Message over one to three answer buttons.
///
/// A one-block message over one to three answer buttons: the first text is the OK-role button
/// (rightmost, clic_btn_dialog_1), the second the cancel role, the third the abort role.
class OSTREVANE_TOOLKIT_EXPORT DialogAsk : public BaseDialog
{
    Q_OBJECT

public:
    /// Creates the dialog showing message with one to three buttons, owned by parent.
    explicit DialogAsk(QWidget* parent = nullptr, const QString& message = QString(),
                       const QStringList& buttonTexts = QStringList{QStringLiteral("Ok")});
    ~DialogAsk() override;

    ViewLabel* messageLabel = nullptr;  ///< null when the button texts were not 1 to 3

    /// Places the message and the buttons.
    void relayout() override;

private:
    std::unique_ptr<DialogAskPrivate> const d;
};
