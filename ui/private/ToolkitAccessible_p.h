#pragma once

#include <QAccessible>

class QAccessibleEvent;

namespace ToolkitAccessible {

// Hands an event of the toolkit to the listening tools; nothing happens while none listens.
void send(QAccessibleEvent& event);
// Tests see the toolkit's events through `listener` even on a platform without assistive tools
// (offscreen); null stops it.
void listen_for_tests(QAccessible::UpdateHandler listener);

}  // namespace ToolkitAccessible
