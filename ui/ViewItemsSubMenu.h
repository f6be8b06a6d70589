#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class DataSourceSubMenu;
class ViewItemMenu;

// An open menu: a transparent overlay over its window with one row per entry, anchored on the
// data source's anchor rectangle, and one level of submenus opening to the right of their rows.
// Every press ends it with exactly one signal: a choice or a cancel. The owner hides and deletes
// it then; the overlay never closes itself.
class ViewItemsSubMenu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag)

public:
    // geometry: the whole area of the window the anchor rectangle refers to.
    ViewItemsSubMenu(QWidget* parent, QRect geometry, DataSourceSubMenu* source);

    uint32_t senderTag = 0;
    QString src_obj_tag;                 // returned with both signals
    DataSourceSubMenu* source = nullptr; // not owned; read by the constructor only
    QList<ViewItemMenu*> rows;           // top-level and submenu rows, in creation order

signals:
    void viewItemsSubMenuClose(QString src_obj_tag, uint32_t senderTag, uint index, uint section);
    void viewItemsSubMenuCancel(QString src_obj_tag, uint32_t senderTag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void build_rows();
    QPoint pointer_position(const QMouseEvent* event) const;
    ViewItemMenu* row_with_id(int32_t rowId) const;
    void show_submenu_of(const ViewItemMenu* row);
    void hide_submenus();

    // Keyboard: the current row is the highlighted row of the deepest open level.
    ViewItemMenu* current_row() const;
    void move_highlight(int step);
    bool open_submenu(ViewItemMenu* row);
    void close_submenu();
    void choose(const ViewItemMenu* row);

    QPointer<QWidget> focusBeforeShow;
};
