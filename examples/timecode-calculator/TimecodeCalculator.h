#pragma once

#include <QWidget>

#include <cstdint>

class DataSourceSubMenu;
class ViewCombobox;
class ViewEditableTimeSpendTotal;
class ViewEntryTimecode;
class ViewItemsSubMenu;

// Adds or subtracts two timecodes at a chosen frame rate. The entries normalise what is typed;
// a text that is not a timecode is reported in a message dialog.
class TimecodeCalculator : public QWidget
{
    Q_OBJECT

public:
    explicit TimecodeCalculator(QWidget* parent = nullptr);

    // Reads both entries and shows a + sign * b; false (after the message) when one is unreadable.
    bool compute(int sign);

private:
    ViewEntryTimecode* add_entry(int y, const QString& caption, QString* typed);
    void open_rate_menu(DataSourceSubMenu* source);
    void apply_rate();
    bool read(const QString& typed, const QString& name, uint32_t* frames);
    void tell(const QString& message);

    ViewEntryTimecode* first = nullptr;
    ViewEntryTimecode* second = nullptr;
    QString firstTyped;  // what the user typed, before the entry normalised it
    QString secondTyped;
    ViewCombobox* rate = nullptr;
    ViewItemsSubMenu* rateMenu = nullptr;  // while open
    int rateIndex = 1;
    ViewEditableTimeSpendTotal* result = nullptr;
};
