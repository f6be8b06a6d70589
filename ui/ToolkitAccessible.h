#pragma once

/// \file
/// Accessibility notifications for the toolkit widgets.

#include "OstrevaneToolkitExport.h"

#include <QAccessible>
#include <QVariant>

class QObject;

/// What assistive tools see of the toolkit's custom-painted widgets.
///
/// What assistive tools (screen readers) see of the toolkit's custom-painted widgets. Every
/// toolkit class gets its interface from one factory, registered when the library is loaded:
/// its role, a name (the text shown, or the tooltip of a picture button), its states, a value
/// where it has one, and the press or toggle action that does what a click does.
namespace ToolkitAccessible {

/// Which state changed, for state_changed().
enum class Changed { Selected, Checked, Expanded };

/// Tell listening tools that a widget's value or one of its states changed; nothing happens while
/// none listens.
OSTREVANE_TOOLKIT_EXPORT void value_changed(QObject* widget, const QVariant& value);
/// Tells listening tools that one state of widget changed.
OSTREVANE_TOOLKIT_EXPORT void state_changed(QObject* widget, Changed what);
/// Tells listening tools that a popup menu opened (opened true) or closed.
OSTREVANE_TOOLKIT_EXPORT void popup_changed(QObject* menu, bool opened);
/// Tells listening tools that the description of widget changed.
OSTREVANE_TOOLKIT_EXPORT void description_changed(QObject* widget);

}  // namespace ToolkitAccessible
