#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class ViewLabel;
class ViewTabBtnPrivate;

/// A tab button of a ViewTabAndContent.
///
/// A tab button of a ViewTabAndContent, in the first tab look. Its own click selects it; only its
/// container deselects it.
class OSTREVANE_TOOLKIT_EXPORT ViewTabBtn : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)

public:
    /// Creates the tab button at geometry (pixels, in the parent's coordinates), owned by parent, showing text.
    explicit ViewTabBtn(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), const QString& text = QString());
    ~ViewTabBtn() override;

    /// Tag carried by ViewTabBtnDelegate_Clic.
    uint32_t senderTag = 0;
    /// Whether the button shows as selected.
    bool selected = false;
    /// Text shown while selected; owned by the button.
    ViewLabel* selectedLabel = nullptr;
    /// Text shown while not selected; owned by the button.
    ViewLabel* unselectedLabel = nullptr;

    /// Shows the selected or the unselected look, without any signal.
    void set_selected(bool value);

    /// Sets senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Selects the button and reports it, unless it was selected already.
    void ViewLabel_Clic();

Q_SIGNALS:
    /// The user selected the button.
    void ViewTabBtnDelegate_Clic(uint32_t senderTag);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<ViewTabBtnPrivate> const d;
};
