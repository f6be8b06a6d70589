#pragma once

#include "OstrevaneToolkitExport.h"

#include <QLineEdit>
#include <QRect>
#include <cstdint>

// Themed single-line entry. Return/Enter end the edit by dropping the focus, so every edit ends
// the same way (focus out), whichever way the user finishes it.
/// Themed single-line text entry that reports the end of every edit.
class OSTREVANE_TOOLKIT_EXPORT ViewTextEntry : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(bool clickReporting MEMBER clickReporting WRITE set_click_reporting)

public:
    explicit ViewTextEntry(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

    uint32_t senderTag = 0;
    bool clickReporting = true;  // whether presses are reported with ViewTextEntry_Clic

    void set_text(const QString& text);
    void set_focus();
    void align_center();
    void set_click_reporting(bool value);

Q_SIGNALS:
    void end_text_edit(uint32_t tag_view);
    void ViewTextEntry_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    void ViewTextEntry_EndEdit(uint32_t senderTag);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
