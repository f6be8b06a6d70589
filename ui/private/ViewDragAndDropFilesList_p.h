#pragma once

#include <QFont>
#include <QMetaObject>
#include <QObject>

class ViewDragAndDropFilesList;
class ViewItemLabelReorganisable;
class QWidget;

// Paints the hint of an empty list ("Drop files here") on the view, below the content; it follows
// the language at every paint.
class FileListHint : public QObject
{
public:
    FileListHint(ViewDragAndDropFilesList* list, QWidget* view);

    // Repaints the view when the list becomes empty or stops being so.
    void follow_entries();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewDragAndDropFilesList* const list;
    QWidget* const view;
    bool shown = true;
    QFont font;  // label type 0's, chosen at the first paint
    bool fontChosen = false;
};

// The binding of the few row widgets to the entries in view. One object per list: nothing here
// grows with the entries.
class ViewDragAndDropFilesListPrivate
{
public:
    explicit ViewDragAndDropFilesListPrivate(ViewDragAndDropFilesList* owner) : q(owner) {}

    struct Span
    {
        int first = 0;
        int count = 0;
    };
    // The entries the view shows at the current scroll position.
    Span visible_entries() const;
    // How many rows can be in view at once, with a spare one for a partly scrolled view.
    int row_capacity() const;
    // Makes rows show the entries from the first visible one on; rows that leave the view go. With
    // `rebindAll` every row takes its entry again (the entries changed); otherwise a row that stays in
    // view keeps its entry.
    void bind_rows(bool rebindAll);
    void bind(ViewItemLabelReorganisable* row, int index);
    void place(ViewItemLabelReorganisable* row, int index);
    ViewItemLabelReorganisable* new_row();

    ViewDragAndDropFilesList* const q;
    int firstEntry = 0;       // the entry rows[0] shows
    int placedTop = 0;        // the content_top() the rows were placed for
    bool refreshing = false;  // the rows are about to be bound to changed entries
    QMetaObject::Connection scrolled;  // the bar's moves rebind the rows
    FileListHint* hint = nullptr;      // a child of the list
};
