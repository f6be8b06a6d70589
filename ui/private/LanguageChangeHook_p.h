#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Keeps a text that a widget was given at construction in the current language: the text is set
// once now and again whenever the widget hears that the installed translations changed. Lives as
// a child of the widget, so it goes with it.
class LanguageChangeHook : public QObject
{
    Q_OBJECT

public:
    static void keep_translated(QWidget* widget, std::function<void()> apply);
    // Only on later changes, for a text the widget was already given in the current language: a
    // label whose text is set again after construction costs more than one built with it.
    static void on_change(QWidget* widget, std::function<void()> apply);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LanguageChangeHook(QWidget* widget, std::function<void()> apply);

    std::function<void()> apply;
};
