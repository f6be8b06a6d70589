#pragma once

#include "OstrevaneToolkitExport.h"

#include "ViewSimpleScroll.h"

#include <QList>
#include <QStringList>
#include <cstdint>
#include <memory>

class QMouseEvent;
class ViewLabel;
class ViewListLabelPrivate;

/// Lines of text one under another; a click on a line reports it.
///
/// Lines of text one under another, scrolling when they overflow; a left click on a line reports
/// its index.
class OSTREVANE_TOOLKIT_EXPORT ViewListLabel : public ViewSimpleScroll
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)

public:
    /// Creates the list at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewListLabel(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 200, 200));
    ~ViewListLabel() override;

    /// Height of a line, in pixels.
    static constexpr int lineHeight = 25;

    /// Tag carried by ViewListLabelDelegate_ClicLine.
    uint32_t senderTag = 0;
    QList<ViewLabel*> lines;  ///< line i has the sender tag i

    /// Shows exactly these lines, reusing the existing labels.
    void set_lines(const QStringList& texts);
    /// Adds a line showing text at the end.
    void add_line(const QString& text);
    /// Places the lines and sizes the content.
    void update_scroll_layout() override;
    /// Sets senderTag; emits senderTagChanged when it changes.
    void setSenderTag(uint32_t tag);

public Q_SLOTS:
    /// Reports a click on a line.
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    /// Ignores right presses on lines.
    void ViewLabel_RightClic(uint32_t senderTag, const QMouseEvent* event);

Q_SIGNALS:
    /// The user clicked line nIndexLine.
    void ViewListLabelDelegate_ClicLine(uint32_t senderTag, uint32_t nIndexLine);
    /// senderTag changed through setSenderTag.
    void senderTagChanged(uint32_t senderTag);

private:
    std::unique_ptr<ViewListLabelPrivate> const d;
};
