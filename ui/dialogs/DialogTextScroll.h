#pragma once

#include "OstrevaneToolkitExport.h"

#include "BaseDialog.h"

#include <QStringList>

class ViewBtnText;
class ViewLabel;
class ViewTextScrollable;

// A heading line over a scrollable text, with one to three 80-pixel buttons under it (OK role
// rightmost). Lays its children out itself; the BaseDialog row stays empty.
/// Heading over a scrollable text, with one to three buttons.
class OSTREVANE_TOOLKIT_EXPORT DialogTextScroll : public BaseDialog
{
    Q_OBJECT

public:
    explicit DialogTextScroll(QWidget* parent = nullptr, int width = 100, int height = 100,
                              const QString& headingText = QString(), const QStringList& buttonTexts = QStringList());

    ViewLabel* heading = nullptr;
    ViewTextScrollable* textView = nullptr;
    ViewBtnText* buttonOk = nullptr;
    ViewBtnText* buttonCancel = nullptr;  // null with fewer than two button texts
    ViewBtnText* buttonAbort = nullptr;   // null with fewer than three
    int32_t buttonCount = 0;

    void relayout() override;

private:
    ViewBtnText* create_button(const QString& text, void (BaseDialog::*closeSlot)());
};
