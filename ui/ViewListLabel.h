#pragma once

#include "OstrevaneToolkitExport.h"

#include "ViewSimpleScroll.h"

#include <QList>
#include <QStringList>
#include <cstdint>

class QMouseEvent;
class ViewLabel;

// Lines of text one under another, scrolling when they overflow; a left click on a line reports
// its index.
/// Lines of text one under another; a click on a line reports it.
class OSTREVANE_TOOLKIT_EXPORT ViewListLabel : public ViewSimpleScroll
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)

public:
    explicit ViewListLabel(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 200, 200));

    static constexpr int lineHeight = 25;

    uint32_t senderTag = 0;
    QList<ViewLabel*> lines;  // line i has the sender tag i

    // Shows exactly these lines, reusing the existing labels.
    void set_lines(const QStringList& texts);
    void add_line(const QString& text);
    void update_scroll_layout() override;

public Q_SLOTS:
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    void ViewLabel_RightClic(uint32_t senderTag, const QMouseEvent* event);

Q_SIGNALS:
    void ViewListLabelDelegate_ClicLine(uint32_t senderTag, uint32_t nIndexLine);

private:
    void append_label(const QString& text);
};
