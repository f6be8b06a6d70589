#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class ViewLabel;

// A tab button of a ViewTabAndContent, in the first tab look. Its own click selects it; only its
// container deselects it.
class ViewTabBtn : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)

public:
    explicit ViewTabBtn(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10), const QString& text = "");

    uint32_t senderTag = 0;
    bool selected = false;
    ViewLabel* selectedLabel = nullptr;
    ViewLabel* unselectedLabel = nullptr;

    // Shows the selected or the unselected look, without any signal.
    void set_selected(bool value);

public slots:
    void ViewLabel_Clic();

signals:
    void ViewTabBtnDelegate_Clic(uint32_t senderTag);

protected:
    void resizeEvent(QResizeEvent* event) override;

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
