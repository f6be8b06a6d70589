#pragma once

/// \file
/// The toolkit's widget classes as form tools see them.

#include "OstrevaneToolkitExport.h"

#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

/// The toolkit's widget classes, for Qt Designer's widget box and form loaders.
///
/// The toolkit's widget classes as form tools see them: Qt Designer's widget box, form loaders and
/// anything else that makes widgets by class name. Menu overlays (built from menu data) and dialogs
/// (top-level windows) are not form widgets and are not listed.
namespace ToolkitWidgets {

/// One widget class as form tools see it.
struct Entry
{
    /// The class name, as forms write it.
    const char* className;
    /// The tooltip of the class in the widget box.
    const char* toolTip;
    const char* badge;     ///< the letters of the class's icon, unique within the toolkit
    QRect geometry;        ///< the size a new widget gets in a form
    const char* textHint;  ///< the text a new widget shows in a form, or null
    /// Makes a new widget of the class at geometry, owned by parent.
    QWidget* (*create)(QWidget* parent, QRect geometry);
};

/// Every form widget class of the toolkit.
OSTREVANE_TOOLKIT_EXPORT const QList<Entry>& entries();
/// The entry of a class, or null for a class not listed.
OSTREVANE_TOOLKIT_EXPORT const Entry* find(const QString& className);

/// A new widget of that class at the entry's geometry, or null for a class not listed.
OSTREVANE_TOOLKIT_EXPORT QWidget* create(const QString& className, QWidget* parent);

/// The class's own icon: its badge letters on the toolkit's panel colour.
OSTREVANE_TOOLKIT_EXPORT QIcon icon(const Entry& entry);

/// The widget box's XML of a new widget: the class, an object name and the default geometry.
OSTREVANE_TOOLKIT_EXPORT QString dom_xml(const Entry& entry);

}  // namespace ToolkitWidgets
