#pragma once

#include "OstrevaneToolkitExport.h"

#include "BaseDialog.h"

#include <QStringList>
#include <memory>

class DialogTextScrollPrivate;
class ViewBtnText;
class ViewLabel;
class ViewTextScrollable;

/// Heading over a scrollable text, with one to three buttons.
///
/// A heading line over a scrollable text, with one to three 80-pixel buttons under it (OK role
/// rightmost). Lays its children out itself; the BaseDialog row stays empty.
class OSTREVANE_TOOLKIT_EXPORT DialogTextScroll : public BaseDialog
{
    Q_OBJECT

public:
    /// Creates the dialog, width by height pixels, with a heading and scrolling text, owned by parent.
    explicit DialogTextScroll(QWidget* parent = nullptr, int width = 100, int height = 100,
                              const QString& headingText = QString(), const QStringList& buttonTexts = QStringList());
    ~DialogTextScroll() override;

    /// The heading; owned by the dialog.
    ViewLabel* heading = nullptr;
    /// The scrolling text; owned by the dialog.
    ViewTextScrollable* textView = nullptr;
    /// The first button; owned by the dialog.
    ViewBtnText* buttonOk = nullptr;
    ViewBtnText* buttonCancel = nullptr;  ///< null with fewer than two button texts
    ViewBtnText* buttonAbort = nullptr;   ///< null with fewer than three
    /// Number of buttons, 1 to 3.
    int32_t buttonCount = 0;

    /// Places the heading, the text and the buttons.
    void relayout() override;

private:
    std::unique_ptr<DialogTextScrollPrivate> const d;
};
