#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class ViewCheckbox;
class ViewSimpleScroll;
class ViewListCheckboxPrivate;

/// Checkboxes one under another below an all-rows box.
///
/// Checkboxes one under another, scrolling when they overflow, below an all-rows box that sets
/// every row at once. Any change by the user is reported with ViewListCheckbox_StateChanged.
class OSTREVANE_TOOLKIT_EXPORT ViewListCheckbox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)

public:
    /// Creates the list at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewListCheckbox(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 200, 200),
                              const QString& allText = QString());
    ~ViewListCheckbox() override;

    /// Height of a row, in pixels.
    static constexpr int rowHeight = 25;

    /// Tag carried by ViewListCheckbox_StateChanged.
    uint32_t senderTag = 0;
    /// The checkbox that checks or clears every row; owned by the list.
    ViewCheckbox* allCheckbox = nullptr;
    QList<ViewCheckbox*> rows;  ///< row i has the sender tag i
    /// The scroll area holding the rows; owned by the list.
    ViewSimpleScroll* scroll = nullptr;

    /// Adds a row showing text; the row is owned by the list.
    ViewCheckbox* add_row(const QString& text, bool checked = false);
    /// Places the all checkbox and the rows.
    void relayout();
    /// Sets senderTag; emits senderTagChanged when it changes.
    void setSenderTag(uint32_t tag);

public Q_SLOTS:
    /// Checks or clears every row after a click on the all checkbox.
    void act_cb_all();
    /// Reports a click on a row.
    void act_cb_list();

Q_SIGNALS:
    /// The user checked or cleared rows; read the rows' is_checked().
    void ViewListCheckbox_StateChanged(uint32_t senderTag);
    /// senderTag changed through setSenderTag.
    void senderTagChanged(uint32_t senderTag);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

public:
    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

private:
    std::unique_ptr<ViewListCheckboxPrivate> const d;
};
