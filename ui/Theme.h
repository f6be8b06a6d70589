#pragma once

/// \file
/// The dark theme: colours, style sheets and palette helpers.

#include "OstrevaneToolkitExport.h"

#include <QColor>
#include <QPalette>

class QApplication;
class QWidget;

// The dark theme shared by every toolkit widget: colours, style sheets and the palette helper.
/// The dark theme shared by every toolkit widget: colours, style sheets, palettes.
namespace Theme {

/// Background of windows and dialogs.
inline QColor window_background() { return QColor(14, 19, 24); }
/// Background of panels, entries and menus.
inline QColor panel() { return QColor(35, 45, 54); }          // #232D36
/// Highlighted rows and hovered items.
inline QColor highlight() { return QColor(69, 88, 106); }     // #45586A
/// Background of scroll areas.
inline QColor scroll_area() { return QColor(50, 64, 77); }
/// Even list rows; also the unselected tab.
inline QColor row_even() { return QColor(15, 28, 36); }       // #0F1C24, also the unselected tab
/// Odd list rows.
inline QColor row_odd() { return QColor(18, 33, 42); }        // #12212A
/// Normal text.
inline QColor text() { return QColor(255, 255, 255); }
/// Dimmed text.
inline QColor text_dimmed() { return QColor(213, 213, 213); }
/// Accent text, such as links.
inline QColor text_accent() { return QColor(106, 186, 253); }
/// Text of unselected tabs.
inline QColor text_unselected_tab() { return QColor(100, 102, 103); }
/// Slider knob when disabled.
inline QColor knob_disabled() { return QColor(160, 160, 160); }
/// Lit clip light.
inline QColor clip_lit() { return QColor(245, 70, 70); }
/// Unlit clip lights and empty meter bars.
inline QColor meter_unlit() { return QColor(23, 29, 35); }  // unlit clip lights, empty meter bars

/// Application-wide menus (set on the application object at start-up).
inline constexpr const char* menuStyleSheet =
    "QMenu::item:selected {color : white;background: #45586A;}QMenu::item:disabled {color : gray;}"
    "QMenu {color : white;background-color: #232D36;}QMenuBar {color : white;background-color: #232D36;}"
    "QMenuBar::item:selected {color : white;background: #45586A;}";

/// 10-pixel scroll bars with a #232D36 groove, a #45586A handle and no arrow buttons.
inline constexpr const char* scrollBarStyleSheet =
    "QScrollBar:vertical, QScrollBar:horizontal {background: #232D36;margin: 0;}QScrollBar:vertical{width: 10px;}"
    "QScrollBar:horizontal{height: 10px;}QScrollBar::handle:vertical, QScrollBar::handle:horizontal "
    "{background: #45586A;} QScrollBar::add-line:vertical { height: 0px;}QScrollBar::sub-line:vertical "
    "{height: 0px;}QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical, QScrollBar::add-page:horizontal, "
    "QScrollBar::sub-page:horizontal {background: none;}QScrollBar::add-page:vertical, "
    "QScrollBar::sub-page:vertical {height: 0px;} QScrollBar::add-line:horizontal { width: 0px;}"
    "QScrollBar::sub-line:horizontal {width: 0px;}QScrollBar::add-page:horizontal, "
    "QScrollBar::sub-page:horizontal {width: 0px;}";

/// Text entries: no border, 8-pixel side padding, panel background. ViewTextEntry has this look
/// through its palette and text margins, without the sheet.
inline constexpr const char* textEntryStyleSheet =
    "QLineEdit {border: 0px;border-radius: 0px;padding: 0 8px;background: #232D36;"
    "selection-background-color: darkgray;}";

/// The whole application in the theme, in one call before the first window: the menu style sheet
/// and an application palette in the theme's colours, so that stock Qt widgets, tooltips and Qt's
/// own dialogs (message boxes, non-native file and colour dialogs) look like the toolkit. Text
/// buttons still need their set_default_colors().
OSTREVANE_TOOLKIT_EXPORT void apply(QApplication& app);

/// The application palette that apply() sets.
OSTREVANE_TOOLKIT_EXPORT QPalette palette();

/// Sets a solid brush for one palette role in every colour group and applies the palette.
OSTREVANE_TOOLKIT_EXPORT void set_palette_color(QWidget* widget, QPalette::ColorRole role, const QColor& color);

/// A palette that sets only this role (all colour groups), shared by every caller asking for the same
/// role and colour. For widgets that have no palette of their own yet: many labels then share one palette
/// instead of each detaching a copy. GUI thread only.
OSTREVANE_TOOLKIT_EXPORT const QPalette& shared_palette(QPalette::ColorRole role, const QColor& color);

/// As above, with automatic background filling switched on first.
OSTREVANE_TOOLKIT_EXPORT void set_background(QWidget* widget, QPalette::ColorRole role, const QColor& color);

}  // namespace Theme
