/*
 * Defines, once for the program, the logging category its header declares.
 */
#include "ToolkitLog_p.h"

Q_LOGGING_CATEGORY(lcOstrevane, "ostrevane")
