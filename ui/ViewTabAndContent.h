#pragma once

#include "OstrevaneToolkitExport.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class ViewTabAndContentPrivate;
class ViewTabBtn;

/// A row of tab buttons above one content area.
///
/// A row of tab buttons above one content area; the content of the selected button is shown.
/// Ctrl+Tab and Ctrl+Page Down select the next tab from anywhere inside, Ctrl+Shift+Tab and
/// Ctrl+Page Up the previous one, each as a click on that tab's button.
class OSTREVANE_TOOLKIT_EXPORT ViewTabAndContent : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint senderTag MEMBER senderTag WRITE setSenderTag NOTIFY senderTagChanged)
    Q_PROPERTY(uint currentIndex MEMBER currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    /// Height of the tab bar, in pixels.
    static constexpr int tabBarHeight = 30;

    /// Creates the tab view at geometry (pixels, in the parent's coordinates), owned by parent.
    explicit ViewTabAndContent(QWidget* parent = nullptr, QRect geometry = QRect(0, 0, 10, 10));
    ~ViewTabAndContent() override;

    /// Tag carried by ViewTabAndContent_Clic.
    uint32_t senderTag = 0;
    QList<ViewTabBtn*> buttons;  ///< the sender tag of button i is i
    QList<QWidget*> contents;    ///< content i belongs to button i
    /// Index of the tab shown.
    uint32_t currentIndex = 0;

    /// Adds a button and its content (re-parented to the container); the first tab starts selected.
    /// Returns the new tab's index.
    uint32_t add_tab(const QString& text, QWidget* content);

    /// The area below the buttons where contents are placed.
    QRect content_rect() const;

    /// Selects the next (step 1) or previous (-1) tab, wrapping, as a press on its button would; a
    /// tab button that had the focus hands it on. What Ctrl+Tab does, for owners that bind the keys
    /// to a wider area than the container.
    void select_neighbour(int step);

    /// Sets senderTag; senderTagChanged when it moved.
    void setSenderTag(uint32_t tag);
    /// Shows that tab and its content, as a click on it does, without the click signal. An index
    /// past the tabs is kept and applied once add_tab brings that tab, as a form sets currentIndex
    /// before its owner adds the tabs.
    void setCurrentIndex(uint32_t index);

    /// Index of the tab shown.
    int current_index() const;
    /// setCurrentIndex for the index of a tab; any other index is ignored.
    void set_current_index(int index);

    /// Preferred size, in pixels.
    QSize sizeHint() const override;
    /// Smallest useful size, in pixels.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Shows the content of the clicked tab button.
    void ViewTabBtnDelegate_Clic(uint32_t senderTag);

Q_SIGNALS:
    /// The user chose tab indexBtnSender.
    void ViewTabAndContent_Clic(uint32_t senderTag, uint32_t indexBtnSender);
    /// The current index moved, by the user or through setCurrentIndex.
    void currentIndexChanged(uint index);
    /// senderTag moved through setSenderTag.
    void senderTagChanged(uint senderTag);

protected:
    /// Places the children for the new size.
    void resizeEvent(QResizeEvent* event) override;
    /// Handles the keys the widget answers to.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<ViewTabAndContentPrivate> const d;
};
