#pragma once

#include <QList>
#include <QWidget>

class ViewBtnImage;
class ViewBtnText;
class ViewLabel;
class ViewTextEntry;

// The panel below the main window's menu bar, showing the toolkit's widgets.
class ContentPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ContentPanel(QWidget* parent);

    // Called once, at the end of the main window's construction.
    void start_up();
    // Places the children for the current size; called after every geometry change.
    void relayout();

private:
    QList<ViewLabel*> labels;
    QList<ViewBtnText*> buttons;
    QList<ViewBtnImage*> imageButtons;
    ViewTextEntry* entry = nullptr;
};
