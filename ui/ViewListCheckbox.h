#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class ViewCheckbox;
class ViewSimpleScroll;

// Checkboxes one under another, scrolling when they overflow, below an all-rows box that sets
// every row at once. Any change by the user is reported with ViewListCheckbox_StateChanged.
/// Checkboxes one under another below an all-rows box.
class OSTREVANE_TOOLKIT_EXPORT ViewListCheckbox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)

public:
    explicit ViewListCheckbox(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 200, 200),
                              const QString& allText = QString());

    static constexpr int rowHeight = 25;

    uint32_t senderTag = 0;
    ViewCheckbox* allCheckbox = nullptr;
    QList<ViewCheckbox*> rows;  // row i has the sender tag i
    ViewSimpleScroll* scroll = nullptr;

    ViewCheckbox* add_row(const QString& text, bool checked = false);
    void relayout();

public Q_SLOTS:
    void act_cb_all();
    void act_cb_list();

Q_SIGNALS:
    void ViewListCheckbox_StateChanged(uint32_t senderTag);

protected:
    void resizeEvent(QResizeEvent* event) override;

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
