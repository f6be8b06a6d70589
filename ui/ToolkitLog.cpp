/*
 * Defines the category object that qCDebug checks before writing a line.
 */
#include "ToolkitLog.h"

Q_LOGGING_CATEGORY(lcOstrevane, "ostrevane")
