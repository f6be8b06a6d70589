#pragma once

// Room for the internal state DialogAsk gains later; what it holds so far is public.
class DialogAskPrivate {};
