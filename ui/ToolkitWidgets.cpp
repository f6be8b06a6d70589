/*
 * Keeps one fixed table of the toolkit's widgets and derives everything else from its rows: a live
 * widget, an icon and a form description in XML. A class name is looked up by scanning the table,
 * and the row found supplies both the construction function and the starting geometry. The icon
 * and XML functions take a row directly and leave it unchanged, so a caller can walk the table or
 * look one row up first. The table is the only state held between calls; it is built on first use
 * and constant afterwards, so pointers to its rows stay valid while the program runs.
 */
#include "ToolkitWidgets.h"

#include "CustomItem.h"
#include "ViewAudioMeterRedClip.h"
#include "ViewBarInsertScroll.h"
#include "ViewBtnImage.h"
#include "ViewBtnMuteSolo.h"
#include "ViewBtnRunPauseStopProcess.h"
#include "ViewBtnText.h"
#include "ViewCheckbox.h"
#include "ViewChooseFolder.h"
#include "ViewChoosePath.h"
#include "ViewClosableParams.h"
#include "ViewCombobox.h"
#include "ViewCombobox2.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewEditableTimeSpendTotal.h"
#include "ViewEntryTimecode.h"
#include "ViewFileLink.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewItemReorganisable.h"
#include "ViewLabel.h"
#include "ViewLevelMeter.h"
#include "ViewListCheckbox.h"
#include "ViewListLabel.h"
#include "ViewLoudnessMeter.h"
#include "ViewParamsColor.h"
#include "ViewProgress.h"
#include "ViewScrollLabelList.h"
#include "ViewSimpleScroll.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxInt.h"
#include "ViewSpinBoxIntEval.h"
#include "ViewTab.h"
#include "ViewTabAndContent.h"
#include "ViewTabBtn.h"
#include "ViewTaskProgressBar.h"
#include "ViewTextEntry.h"
#include "ViewTextScrollable.h"
#include "ViewThumbnailDragDropFile.h"
#include "ViewVerticalSplit.h"
#include "ViewVolumeControls.h"
#include "View_SimpleImage.h"

#include "Theme.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace ToolkitWidgets {

namespace {

// Each widget class gets its own instantiation, and all of them share one signature, so their
// addresses fit the same field of the table. A class can be listed only if it can be constructed
// from a parent and a QRect and converts to QWidget. The widget belongs to the parent; with a null
// parent the caller has to delete it.
template <typename Widget>
QWidget* make(QWidget* parent, QRect geometry)
{
    // Scroll containers leave their own placing to the owner; the others take the geometry already.
    auto* widget = new Widget(parent, geometry);
    widget->setGeometry(geometry);
    return widget;
}

}  // namespace

const QList<Entry>& entries()
{
    // The class name is both the lookup key and the class written into the XML, so it must be
    // unique and spelled exactly as in C++. Badges may differ by case alone, as "Sl" and "SL" do.
    // A null text hint means that no text property is written. A new widget needs its header
    // included above and a row here.
    static const QList<Entry> all{
        {"ViewLabel", "Text in one of the fifteen label types", "Lb", QRect(0, 0, 120, 25), "Label", &make<ViewLabel>},
        {"ViewBtnText", "Text button that reports the press", "Bt", QRect(0, 0, 100, 25), "Button", &make<ViewBtnText>},
        {"ViewBtnImage", "Picture button with press and cross-fade animations", "Bi", QRect(0, 0, 25, 25), nullptr, &make<ViewBtnImage>},
        {"View_SimpleImage", "Picture scaled into the widget, aspect kept", "Im", QRect(0, 0, 64, 64), nullptr, &make<View_SimpleImage>},
        {"ViewTextScrollable", "Scrollable read-only text", "Tx", QRect(0, 0, 300, 150), nullptr, &make<ViewTextScrollable>},
        {"ViewTextEntry", "Themed one-line text entry", "En", QRect(0, 0, 200, 25), nullptr, &make<ViewTextEntry>},
        {"ViewSpinBoxFloat", "Spin box of decimal values", "Sf", QRect(0, 0, 140, 25), nullptr, &make<ViewSpinBoxFloat>},
        {"ViewSpinBoxInt", "Spin box of whole values", "Si", QRect(0, 0, 140, 25), nullptr, &make<ViewSpinBoxInt>},
        {"ViewSpinBoxFloatEval", "Decimal spin box that evaluates expressions", "Ef", QRect(0, 0, 170, 25), nullptr, &make<ViewSpinBoxFloatEval>},
        {"ViewSpinBoxIntEval", "Whole-number spin box that evaluates expressions", "Ei", QRect(0, 0, 170, 25), nullptr, &make<ViewSpinBoxIntEval>},
        {"ViewSlider", "Slider of whole values", "Sl", QRect(0, 0, 85, 11), nullptr, &make<ViewSlider>},
        {"ViewSliderFloat", "Slider of decimal values", "SL", QRect(0, 0, 85, 11), nullptr, &make<ViewSliderFloat>},
        {"ViewSimpleScroll", "Scroll container with auto-scroll", "Sc", QRect(0, 0, 200, 200), nullptr, &make<ViewSimpleScroll>},
        {"ViewBarInsertScroll", "Separator line", "Ba", QRect(0, 0, 200, 2), nullptr, &make<ViewBarInsertScroll>},
        {"ViewScrollLabelList", "Scroll container for label rows", "Sr", QRect(0, 0, 200, 200), nullptr, &make<ViewScrollLabelList>},
        {"ViewItemReorganisable", "List row", "Ro", QRect(0, 0, 200, 25), nullptr, &make<ViewItemReorganisable>},
        {"ViewItemLabelReorganisable", "List row with a label", "Rl", QRect(0, 0, 200, 25), nullptr, &make<ViewItemLabelReorganisable>},
        {"ViewListLabel", "List of clickable text lines", "Ll", QRect(0, 0, 200, 150), nullptr, &make<ViewListLabel>},
        {"ViewListCheckbox", "List of checkboxes with an All box", "Lc", QRect(0, 0, 200, 150), nullptr, &make<ViewListCheckbox>},
        {"ViewDragAndDropFilesList", "File list that takes dropped files", "Fl", QRect(0, 0, 300, 200), nullptr, &make<ViewDragAndDropFilesList>},
        {"ViewCombobox", "Combo box whose owner opens the menu", "Cb", QRect(0, 0, 160, 26), nullptr, &make<ViewCombobox>},
        {"ViewCombobox2", "Combo box that steps with Ctrl and resets with Alt", "C2", QRect(0, 0, 160, 26), nullptr, &make<ViewCombobox2>},
        {"ViewCheckbox", "Animated checkbox with a label", "Ck", QRect(0, 0, 140, 26), "Checkbox", &make<ViewCheckbox>},
        {"CustomItem", "Checkable item with a remove button", "Ci", QRect(0, 0, 200, 25), nullptr, &make<CustomItem>},
        {"ViewTab", "Tab of a tab row", "Tb", QRect(0, 0, 100, 30), nullptr, &make<ViewTab>},
        {"ViewTabBtn", "Tab button of a tab bar", "TB", QRect(0, 0, 100, 30), nullptr, &make<ViewTabBtn>},
        {"ViewTabAndContent", "Tab bar with one content per tab", "Tc", QRect(0, 0, 300, 200), nullptr, &make<ViewTabAndContent>},
        {"ViewClosableParams", "Collapsible parameter group with Reset", "Pg", QRect(0, 0, 300, 32), nullptr, &make<ViewClosableParams>},
        {"ViewVerticalSplit", "Splitter with two panes side by side", "Vs", QRect(0, 0, 400, 200), nullptr, &make<ViewVerticalSplit>},
        {"ViewParamsColor", "Colour swatch that opens a colour dialog", "Co", QRect(0, 0, 40, 25), nullptr, &make<ViewParamsColor>},
        {"ViewEntryTimecode", "Timecode entry", "Tm", QRect(0, 0, 200, 26), nullptr, &make<ViewEntryTimecode>},
        {"ViewEditableTimeSpendTotal", "Time read-out, current and total, editable", "Tt", QRect(0, 0, 320, 26), nullptr, &make<ViewEditableTimeSpendTotal>},
        {"ViewVolumeControls", "Volume strip: mute button, slider, percentage", "Vo", QRect(0, 0, 180, 32), nullptr, &make<ViewVolumeControls>},
        {"ViewBtnMuteSolo", "Mute or solo button of a channel", "Ms", QRect(0, 0, 20, 20), nullptr, &make<ViewBtnMuteSolo>},
        {"ViewAudioMeterRedClip", "Clip indicator", "Cl", QRect(0, 0, 12, 12), nullptr, &make<ViewAudioMeterRedClip>},
        {"ViewLevelMeter", "Level meter: dB scale, peak hold, clip lights", "Lm", QRect(0, 0, 60, 160), nullptr, &make<ViewLevelMeter>},
        {"ViewLoudnessMeter", "Loudness meter: momentary, short-term, integrated, range, true peak", "Lu", QRect(0, 0, 320, 180), nullptr, &make<ViewLoudnessMeter>},
        {"ViewBtnRunPauseStopProcess", "Run/pause and stop buttons of a task", "Rp", QRect(0, 0, 70, 32), nullptr, &make<ViewBtnRunPauseStopProcess>},
        {"ViewProgress", "Thin progress bar", "Pr", QRect(0, 0, 200, 7), nullptr, &make<ViewProgress>},
        {"ViewTaskProgressBar", "Progress bar with its percentage", "Pb", QRect(0, 0, 200, 28), nullptr, &make<ViewTaskProgressBar>},
        {"ViewChooseFolder", "Folder chooser: caption, Choose button, link", "Fo", QRect(0, 0, 300, 45), nullptr, &make<ViewChooseFolder>},
        {"ViewChoosePath", "File or folder chooser with a link", "Pa", QRect(0, 0, 300, 45), nullptr, &make<ViewChoosePath>},
        {"ViewFileLink", "Link that opens an address or reveals a file", "Lk", QRect(0, 0, 200, 20), nullptr, &make<ViewFileLink>},
        {"ViewThumbnailDragDropFile", "Thumbnail that takes a dropped file", "Th", QRect(0, 0, 100, 100), nullptr, &make<ViewThumbnailDragDropFile>},
    };
    return all;
}

// The match is exact and case-sensitive: "ViewLabel" is found, "viewlabel" gives null. The result
// points into the shared table and must not be deleted.
const Entry* find(const QString& className)
{
    // Iterating by reference matters, because the address of the element is returned; a copy would
    // be gone after the loop.
    for (const Entry& entry : entries()) {
        if (className == QLatin1String(entry.className))
            return &entry;
    }
    return nullptr;
}

// An unknown class name gives null, so callers must check the result before using it.
QWidget* create(const QString& className, QWidget* parent)
{
    const Entry* entry = find(className);
    // The create called here is the row's function pointer, not this function, so there is no
    // recursion.
    return entry ? entry->create(parent, entry->geometry) : nullptr;
}

// Theme colours are read during the call, so an icon already made keeps the colours it was drawn
// with.
QIcon icon(const Entry& entry)
{
    QIcon result;
    // Each size is drawn on its own, so that outline and letters fit its pixels instead of being
    // scaled from another size.
    for (const int side : {16, 22, 32, 64}) {
        QPixmap pixmap(side, side);
        // A new pixmap has undefined contents; without this fill the corners outside the rounded
        // rectangle could show garbage.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Integer division gives widths of 1, 1, 2 and 4 pixels for the four sizes; the minimum of
        // 1 would matter for a side below 16.
        painter.setPen(QPen(Theme::highlight(), qMax(1, side / 16)));
        painter.setBrush(Theme::panel());
        // A stroke is centred on its path, so the half-pixel inset lets a 1-pixel outline cover
        // whole pixels: at side 16 the path runs from 0.5 to 15.5 and the stroke from 0 to 16.
        painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 6.0, side / 6.0);
        QFont font;
        font.setBold(true);
        // Multiplying first keeps the integer division from giving zero; the sizes come out as 9,
        // 12, 18 and 36 pixels.
        font.setPixelSize(side * 9 / 16);
        painter.setFont(font);
        // Text is drawn with the pen, which still holds the outline colour until it is replaced
        // here.
        painter.setPen(Theme::text());
        painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QString::fromLatin1(entry.badge));
        // Painting has to finish before the pixmap is copied into the icon; otherwise the painter
        // would stay active on it until the end of the loop body.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

// Builds the XML that Qt Designer uses to describe a widget, with the row's size, position 0,0 and
// an object name derived from the class name.
QString dom_xml(const Entry& entry)
{
    const QString className = QString::fromLatin1(entry.className);
    QString objectName = className;
    objectName.remove(QLatin1Char('_'));
    // With underscores gone and the first letter lowered, "View_SimpleImage" becomes
    // "viewSimpleImage". Indexing the first character relies on the class name having at least one
    // character besides underscores.
    objectName[0] = objectName[0].toLower();
    QString text;
    // Without a hint the text stays empty and its placeholder disappears from the result. The hint
    // is inserted as it stands, so it must not contain characters special to XML, and the widget
    // class needs a text property.
    if (entry.textHint)
        text = QStringLiteral("<property name=\"text\"><string>%1</string></property>").arg(QString::fromLatin1(entry.textHint));
    // The first call fills %1 and %2 together; each later one fills the lowest placeholder left,
    // so the order must stay width, height, text. ViewLabel gets width 120, height 25 and the text
    // "Label".
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect></property>"
                          "%5</widget></ui>")
        .arg(className, objectName)
        .arg(entry.geometry.width())
        .arg(entry.geometry.height())
        .arg(text);
}

}  // namespace ToolkitWidgets
