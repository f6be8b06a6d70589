#pragma once

#include <QAccessible>

class QAccessibleEvent;
class QLabel;
class QWidget;

namespace ToolkitAccessible {

// Hands an event of the toolkit to the listening tools; nothing happens while none listens.
void send(QAccessibleEvent& event);
// Tests see the toolkit's events through `listener` even on a platform without assistive tools
// (offscreen); null stops it.
void listen_for_tests(QAccessible::UpdateHandler listener);
// The field of the row whose label is `label` in a form layout, or null.
QWidget* form_field_of(const QLabel* label);

}  // namespace ToolkitAccessible
