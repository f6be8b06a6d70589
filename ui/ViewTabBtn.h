#pragma once

#include "OstrevaneToolkitExport.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class ViewLabel;

// A tab button of a ViewTabAndContent, in the first tab look. Its own click selects it; only its
// container deselects it.
/// A tab button of a ViewTabAndContent.
class OSTREVANE_TOOLKIT_EXPORT ViewTabBtn : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)

public:
    explicit ViewTabBtn(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), const QString& text = QString());

    uint32_t senderTag = 0;
    bool selected = false;
    ViewLabel* selectedLabel = nullptr;
    ViewLabel* unselectedLabel = nullptr;

    // Shows the selected or the unselected look, without any signal.
    void set_selected(bool value);

public Q_SLOTS:
    void ViewLabel_Clic();

Q_SIGNALS:
    void ViewTabBtnDelegate_Clic(uint32_t senderTag);

protected:
    void resizeEvent(QResizeEvent* event) override;

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
