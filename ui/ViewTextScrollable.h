#pragma once

#include "OstrevaneToolkitExport.h"

#include <QPlainTextEdit>
#include <QRect>
#include <cstdint>

// The toolkit's multi-line text area: frameless, dark, read-only when created. The owner appends to
// it, clears it, and makes it editable (or lets a click do so); every key release is reported.
/// Frameless dark multi-line text area, read-only when created.
class OSTREVANE_TOOLKIT_EXPORT ViewTextScrollable : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)
    Q_PROPERTY(bool editOnClic MEMBER editOnClic)

public:
    explicit ViewTextScrollable(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));

    uint32_t senderTag = 0;
    bool editOnClic = false;  // a press makes the view editable

    // Inserts at the end of the document without moving the view's own cursor.
    void append_text(const QString& text, bool newline);
    void clear_text();
    void set_editable(bool editable);

Q_SIGNALS:
    void ViewTextScrollable_textDidChange(uint32_t senderTag);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
