#pragma once

#include <QString>
#include <QWidget>

// One page of the content panel's gallery: a family of toolkit widgets, created and wired the way
// an owner would, each user action reported as one line of the event log.
class GalleryPage : public QWidget
{
    Q_OBJECT

public:
    explicit GalleryPage(QWidget* parent) : QWidget(parent) {}

    // Places the page's widgets for its current size.
    virtual void relayout() = 0;

signals:
    // One line per signal: its name, the sender tag and the arguments.
    void event_logged(const QString& line);

protected:
    void resizeEvent(QResizeEvent*) override { relayout(); }
};
