#pragma once

#include "OstrevaneToolkitExport.h"

#include "BaseDialog.h"

#include <memory>

class DialogModalSingleTaskIndeterminateTimePrivate;
class QProgressBar;
class ViewLabel;

/// Working dialog for a task of unknown length, with an Abort button.
///
/// "Working..." dialog for a task of unknown length: a message, a busy indicator and an Abort
/// button. Abort, or Escape, emits clic_btn_dialog_3 and hides the dialog; the owner stops the task.
class OSTREVANE_TOOLKIT_EXPORT DialogModalSingleTaskIndeterminateTime : public BaseDialog
{
    Q_OBJECT

public:
    /// Creates the dialog showing message and a busy indicator, owned by parent.
    explicit DialogModalSingleTaskIndeterminateTime(QWidget* parent = nullptr, const QString& message = QString(),
                                           const QString& abortText = QString());
    ~DialogModalSingleTaskIndeterminateTime() override;

    /// The message; owned by the dialog.
    ViewLabel* messageLabel = nullptr;
    /// The busy indicator; owned by the dialog.
    QProgressBar* busyIndicator = nullptr;

    /// Replaces the message.
    void set_message(const QString& message);
    /// Places the message, the indicator and the button.
    void relayout() override;

public Q_SLOTS:
    /// Emits clic_btn_dialog_3 and closes the dialog, as its button and Escape do.
    void close_dialog_abort() override;

protected:
    /// Escape aborts like the button, so the task is never left running behind a hidden dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<DialogModalSingleTaskIndeterminateTimePrivate> const d;
};
