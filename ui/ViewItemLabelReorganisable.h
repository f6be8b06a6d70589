#pragma once

#include "OstrevaneToolkitExport.h"

#include "ViewItemReorganisable.h"

#include <memory>

class ViewLabel;
class ViewItemLabelReorganisablePrivate;

// A list row carrying one text label, coloured by its position in the list.
/// List row carrying one text label, coloured by its position.
class OSTREVANE_TOOLKIT_EXPORT ViewItemLabelReorganisable : public ViewItemReorganisable
{
    Q_OBJECT

public:
    /// Creates the row at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewItemLabelReorganisable(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewItemLabelReorganisable() override;

    /// The row's text; owned by the row.
    ViewLabel* label = nullptr;

    /// Height of one row, in pixels.
    int get_need_height() override;
    /// Sets the row's text.
    void set_row_text(const QString& text);
    /// A 25-pixel line centred in the row, 5 pixels in from each side.
    void layout_label();
    /// The highlight when selected, else the even or odd row colour of the index.
    void apply_row_color(int index);

protected:
    /// Once the row is given another size than it was made with, the label follows it (layout_label).
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ViewItemLabelReorganisablePrivate> const d;
};
