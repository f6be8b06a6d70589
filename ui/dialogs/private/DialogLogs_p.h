#pragma once

// Room for the internal state DialogLogs gains later; what it holds so far is public.
class DialogLogsPrivate {};
