#pragma once

// Room for the internal state DialogAskStringAdvanced gains later; what it holds so far is public.
class DialogAskStringAdvancedPrivate {};
