#pragma once

#include "OstrevaneToolkitExport.h"

#include <QPlainTextEdit>
#include <QRect>
#include <cstdint>
#include <memory>

class ViewTextScrollablePrivate;

/// Frameless dark multi-line text area, read-only when created.
///
/// The toolkit's multi-line text area: frameless, dark, read-only when created. The owner appends to
/// it, clears it, and makes it editable (or lets a click do so); every key release is reported.
class OSTREVANE_TOOLKIT_EXPORT ViewTextScrollable : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(bool editOnClic MEMBER editOnClic WRITE setEditOnClic NOTIFY editOnClicChanged)

public:
    /// Creates the view at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewTextScrollable(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewTextScrollable() override;

    /// Tag carried by ViewTextScrollable_textDidChange.
    uint32_t senderTag = 0;
    bool editOnClic = false;  ///< a press makes the view editable

    /// Inserts at the end of the document without moving the view's own cursor.
    void append_text(const QString& text, bool newline);
    /// Empties the text.
    void clear_text();
    /// Lets the user edit the text, or not.
    void set_editable(bool editable);

    /// As writing senderTag; senderTagChanged() follows a change.
    void setSenderTag(uint32_t senderTag);
    /// As writing editOnClic; editOnClicChanged() follows a change.
    void setEditOnClic(bool editOnClic);

Q_SIGNALS:
    /// The user edited the text.
    void ViewTextScrollable_textDidChange(uint32_t senderTag);
    /// The tag changed through setSenderTag() or the property.
    void senderTagChanged(uint32_t senderTag);
    /// editOnClic changed through setEditOnClic() or the property.
    void editOnClicChanged(bool editOnClic);

protected:
    /// A press makes the view editable while editOnClic is on; it places no cursor.
    void mousePressEvent(QMouseEvent* event) override;
    /// Reports a typed key with ViewTextScrollable_textDidChange.
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<ViewTextScrollablePrivate> const d;
};
