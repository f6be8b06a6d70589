#pragma once

#include "OstrevaneToolkitExport.h"
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>

class DataSourceSubMenu;
class ViewComboboxBasePrivate;
class ViewLabel;

/// What both combo boxes share: the current choice shown on a dark field.
///
/// What both combo boxes share: the current choice as a centred label on a dark field, and the
/// menu data they hand to their owner, who opens the menu and applies the choice, unless the
/// combo box was asked to open its menu itself.
class OSTREVANE_TOOLKIT_EXPORT ViewComboboxBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(int currentIndex MEMBER currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(int defaultIndex MEMBER defaultIndex WRITE setDefaultIndex NOTIFY defaultIndexChanged)

public:
    ~ViewComboboxBase() override;

    /// Tag carried by the combo box's signals.
    uint32_t senderTag = 0;
    DataSourceSubMenu* dataSource = nullptr;  ///< the menu entries; owned by the combo box
    bool enabled = true;                      ///< while false, clicks are ignored
    /// Index of the chosen item, -1 for none.
    int32_t currentIndex = -1;
    int32_t defaultIndex = -1;  ///< where Alt-click returns; -1 for none
    /// The text shown; owned by the combo box.
    ViewLabel* label = nullptr;

    /// Applies a choice: the index and its entry's text, with the label at full opacity.
    /// -1 shows an empty text; an index that names no entry changes nothing.
    void set_current_index(int32_t index);

    /// The text shown for the current choice (a submenu choice shows the submenu entry's text).
    QString current_text() const;

    /// When on, a click also opens the toolkit's menu over the window and applies the choice;
    /// off by default: the owner opens the menu.
    void set_opens_own_menu(bool on);
    /// True while clicks open the toolkit's own menu.
    bool opens_own_menu() const;

    /// Applies a choice made in the menu: an entry of the data source, or of one of its submenus,
    /// whose parent entry then becomes current, showing the chosen text, with the choice ticked.
    /// False when index and section name no enabled entry.
    bool apply_menu_choice(uint index, uint section);

    /// The combo box's rectangle in the coordinates of its window.
    QRect window_rect() const;

    /// True while clicks are handled: enabled is on and so is the widget (Qt's setEnabled, also
    /// through a disabled parent).
    bool is_enabled() const;

    /// Sets senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);
    /// The texts of the top-level choices.
    QStringList items() const;
    /// Replaces the choices (their submenus too) with one per text; the current index is kept while
    /// it still names a choice, and an index written before the choices that named none yet is
    /// applied now if it does.
    void setItems(const QStringList& texts);
    /// As set_current_index when the index moves. An index past the choices is kept and applied
    /// once setItems brings enough of them, as a form writes currentIndex before items.
    void setCurrentIndex(int index);
    /// Sets defaultIndex; defaultIndexChanged when it moved.
    void setDefaultIndex(int index);

    /// Index of the chosen item, -1 for none.
    int32_t current_index() const;
    /// items().
    QStringList item_texts() const;
    /// setItems(texts).
    void set_item_texts(const QStringList& texts);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The current index moved, by the user, set_current_index or the property.
    void currentIndexChanged(int index);
    /// The choices were replaced through setItems.
    void itemsChanged(const QStringList& items);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);
    /// defaultIndex moved through setDefaultIndex.
    void defaultIndexChanged(int index);

protected:
    /// Creates the combo box at geometry (pixels, in the parent's coordinates), owned by parent.
    ViewComboboxBase(QWidget* parent, QRect geometry);

    /// Readies the data source for a menu over this combo box. False when the click is to be
    /// ignored: the combo box is disabled or has nothing to choose between.
    bool prepare_data_source();

    /// After a click has been reported: opens the menu when the combo box opens its own.
    void open_own_menu_if_on();

    /// Reports a choice made in the combo box's own menu, as its owner learns of a change.
    virtual void report_menu_choice() = 0;

    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;
    /// Fills the panel colour.
    void paintEvent(QPaintEvent* event) override;
    /// Dims the label while the widget is disabled.
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ViewComboboxBasePrivate> const d;
};
