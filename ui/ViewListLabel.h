#pragma once

#include "ViewSimpleScroll.h"

#include <QList>
#include <QStringList>
#include <cstdint>

class QMouseEvent;
class ViewLabel;

// Lines of text one under another, scrolling when they overflow; a left click on a line reports
// its index.
class ViewListLabel : public ViewSimpleScroll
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

public slots:
    void ViewLabel_Clic(uint32_t senderTag, Qt::KeyboardModifiers flags);
    void ViewLabel_RightClic(uint32_t senderTag, const QMouseEvent* event);

signals:
    void ViewListLabelDelegate_ClicLine(uint32_t senderTag, uint32_t nIndexLine);

private:
    void append_label(const QString& text);
};
